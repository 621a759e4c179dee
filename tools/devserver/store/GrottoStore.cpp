/*
 * Turns a role's grotto run into JSON and back. The two functions share key names and the order of
 * values inside a cell, so a change to either has to be made on both sides.
 */
#include "devserver/store/GrottoStore.h"

namespace devserver {

using nlohmann::json;

json GrottoJson(const StoredGrotto& g) {
  json cells = json::array();
  // Each cell is a bare row in the order x, y, type, state, id: [2, 5, 3, 0, 40] is the cell at 2,
  // 5 with type 3, state 0 and id 40.
  for (const StoredGrottoCell& c : g.cells) cells.push_back({c.x, c.y, c.type, c.state, c.id});
  json gifts = json::object();
  // JSON object keys are strings, so the goods id is written as decimal text.
  for (const auto& [goods, bought] : g.gifts) gifts[std::to_string(goods)] = bought;
  return {{"started", g.started}, {"tier", g.tier},          {"gridId", g.gridId},   {"levelId", g.levelId},
          {"succ", g.succ},       {"weapon", g.weaponLevel}, {"stma", g.stma},       {"buyStma", g.buyStma},
          {"rolls", g.rolls},     {"resets", g.resets},      {"crystal", g.crystal}, {"day", g.day},
          {"draws", g.draws},     {"skills", g.skills},      {"cells", cells},       {"gifts", gifts}};
}

void ReadGrotto(const json& record, StoredGrotto& g) {
  const json j = record.value("grotto", json::object());
  // Clears the old run first, since the loops below only add cells and gifts.
  g = {};
  g.started = j.value("started", false);
  g.tier = j.value("tier", 0u);
  g.gridId = j.value("gridId", 0u);
  g.levelId = j.value("levelId", 0);
  g.succ = j.value("succ", false);
  g.weaponLevel = j.value("weapon", 0u);
  g.stma = j.value("stma", 0u);
  g.buyStma = j.value("buyStma", 0u);
  g.rolls = j.value("rolls", 0u);
  g.resets = j.value("resets", 0u);
  g.crystal = j.value("crystal", 0u);
  g.day = j.value("day", 0u);
  g.draws = j.value("draws", 0u);
  g.skills = j.value("skills", std::vector<uint32_t>{});
  const json cells = j.value("cells", json::array());
  for (const json& c : cells) {
    // A row of another shape is skipped and the rest still load; a value of the wrong type inside
    // a good row throws.
    if (!c.is_array() || c.size() != 5) continue;
    g.cells.push_back(
        {c[0].get<int32_t>(), c[1].get<int32_t>(), c[2].get<uint32_t>(), c[3].get<int32_t>(), c[4].get<uint32_t>()});
  }
  const json gifts = j.value("gifts", json::object());
  // `items()` refers to the object it walks, so `gifts` has to be a named value that outlives the
  // loop. A key that does not start with a number makes `stoul` throw.
  for (const auto& [goods, bought] : gifts.items())
    g.gifts[static_cast<uint32_t>(std::stoul(goods))] = bought.get<uint32_t>();
}

}  // namespace devserver
