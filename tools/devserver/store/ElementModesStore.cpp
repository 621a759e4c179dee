/*
 * Turns a role's custom boss, element team and cellar state into JSON and back. `ElementModesJson`
 * builds the object that `ReadElementModes` looks for under "elementModes", so a key renamed in
 * one must be renamed in the other. Reading fills in a default for each missing key, which lets
 * records written before a key existed still load.
 */
#include "devserver/store/ElementModesStore.h"

#include <nlohmann/json.hpp>

namespace devserver {

using nlohmann::json;

namespace {

// An array keeps the cards in their dealt order, which reading restores.
json CardsJson(const std::vector<StoredCellarCard>& cards) {
  json list = json::array();
  for (const StoredCellarCard& card : cards) list.push_back({{"kind", card.kind}, {"turned", card.turned}});
  return list;
}

// The tower id moves into each entry as a number: tower 3 with floors 12 and 5 becomes {"tower":
// 3, "maxFloor": 12, "dailyMaxFloor": 5}.
json TowersJson(const std::map<uint32_t, StoredTowerFloors>& towers) {
  json list = json::array();
  for (const auto& [id, floors] : towers)
    list.push_back({{"tower", id}, {"maxFloor", floors.maxFloor}, {"dailyMaxFloor", floors.dailyMaxFloor}});
  return list;
}

json GiftsJson(const std::map<uint32_t, int32_t>& gifts) {
  json list = json::array();
  for (const auto& [goods, bought] : gifts) list.push_back({{"goods", goods}, {"bought", bought}});
  return list;
}

}  // namespace

json ElementModesJson(const StoredElementModes& m) {
  const StoredCustomBoss& b = m.customBoss;
  const StoredElementTeam& t = m.elementTeam;
  const StoredCellar& c = m.cellar;
  return {
      {"customBoss", {{"day", b.day}, {"best", b.best}, {"claimed", b.claimed}}},
      {"elementTeam", {{"day", t.day}, {"battles", t.battles}, {"bought", t.bought}, {"towers", TowersJson(t.towers)}}},
      {"cellar",
       {{"floor", c.floor},
        {"items", c.items},
        {"exploring", c.exploring},
        {"finalTaken", c.finalTaken},
        {"bossFights", c.bossFights},
        {"bossDefeated", c.bossDefeated},
        {"cards", CardsJson(c.cards)},
        {"buffs", c.buffs},
        {"spiritBuffs", c.spiritBuffs},
        {"gifts", GiftsJson(c.giftsBought)}}}};
}

// Replaces what `m` held instead of merging into it. A missing key gives its default, but a value
// of the wrong type makes the JSON library throw.
void ReadElementModes(const json& record, StoredElementModes& m) {
  const json j = record.value("elementModes", json::object());
  const json b = j.value("customBoss", json::object());
  m.customBoss = {b.value("day", 0u), b.value("best", 0), b.value("claimed", std::vector<uint32_t>{})};
  const json t = j.value("elementTeam", json::object());
  // The towers start empty here and are filled by the loop below; an id listed twice keeps its
  // last entry.
  m.elementTeam = {t.value("day", 0u), t.value("battles", 0), t.value("bought", 0), {}};
  for (const json& tower : t.value("towers", json::array())) {
    m.elementTeam.towers[tower.value("tower", 0u)] = {tower.value("maxFloor", 0u), tower.value("dailyMaxFloor", 0u)};
  }
  const json c = j.value("cellar", json::object());
  StoredCellar& cellar = m.cellar;
  cellar = {};
  cellar.floor = c.value("floor", 1);
  // The default is -1 and not 0, because 0 would read as a role that has entered and used up its
  // items.
  cellar.items = c.value("items", -1);
  cellar.exploring = c.value("exploring", false);
  cellar.finalTaken = c.value("finalTaken", false);
  cellar.bossFights = c.value("bossFights", 0);
  cellar.bossDefeated = c.value("bossDefeated", false);
  for (const json& card : c.value("cards", json::array()))
    cellar.cards.push_back({card.value("kind", 0), card.value("turned", false)});
  cellar.buffs = c.value("buffs", std::vector<int32_t>{});
  cellar.spiritBuffs = c.value("spiritBuffs", std::vector<int32_t>{});
  for (const json& gift : c.value("gifts", json::array()))
    cellar.giftsBought[gift.value("goods", 0u)] = gift.value("bought", 0);
}

}  // namespace devserver
