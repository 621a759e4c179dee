// The role's shop state in the account file, and in the sample roles.

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

using nlohmann::json;

namespace {

// Converts a role's shop state to JSON and back. ShopJson writes it and ReadShop restores it, so
// the two must agree on every key string: a renamed key is not an error on reading, it just yields
// the default. Maps travel as arrays of "k"/"v" objects through MapJson and MapFrom, which keeps
// integer keys as numbers; an empty map becomes an empty array.
template <class K, class V>
json MapJson(const std::map<K, V>& map) {
  json list = json::array();
  for (const auto& [key, value] : map) list.push_back({{"k", key}, {"v", value}});
  return list;
}

// The types can't be deduced from JSON, so callers name them. An entry without "k" or "v" takes
// the type's zero value, and of two entries with the same key the later one wins.
template <class K, class V>
std::map<K, V> MapFrom(const json& list) {
  std::map<K, V> map;
  for (const json& entry : list) map[entry.value("k", K{})] = entry.value("v", V{});
  return map;
}

}  // namespace

json ShopJson(const StoredRole& r) {
  const StoredShop& s = r.shop;
  json charges = json::array();
  for (const auto& [id, c] : s.charges) {
    charges.push_back({{"id", id}, {"buy", c.buyNum}, {"today", c.todayBuyNum}, {"last", c.lastBuyTime}});
  }
  json ads = json::array();
  for (const auto& [type, a] : s.ads) {
    ads.push_back({{"type", type}, {"watched", a.dailyWatchNum}, {"last", a.lastWatchTime}});
  }
  json exchange = json::array();
  for (const auto& [type, bought] : s.exchangeBought) exchange.push_back({{"type", type}, {"bought", MapJson(bought)}});
  return {{"dailyBuyStma", r.dailyBuyStmaCount},
          {"day", s.day},
          {"charges", charges},
          {"boxFree", MapJson(s.boxLastFreeTime)},
          {"itemBought", MapJson(s.itemBought)},
          {"mysticalRefreshes", s.mysticalRefreshes},
          {"mysticalPage", s.mysticalPage},
          {"quickBought", MapJson(s.quickBought)},
          {"exchangeBought", exchange},
          {"exchangeRefreshes", MapJson(s.exchangeRefreshes)},
          {"ads", ads},
          {"giftCodes", s.giftCodes}};
}

// Shared with the sample data, whose roles may set the same fields.
void ReadShop(const json& j, StoredRole& r) {
  // Without a "shop" object the role keeps what it has, the stamina count included. The test must
  // come first, because operator[] on a const json may not be given a missing key.
  if (!j.contains("shop")) return;
  const json& shop = j["shop"];
  StoredShop& s = r.shop;
  r.dailyBuyStmaCount = shop.value("dailyBuyStma", 0);
  s.day = shop.value("day", 0u);
  for (const json& c : shop.value("charges", json::array())) {
    // The values are placed by position, so their order must follow the struct's members. Entries
    // are added to the charges already present, while the MapFrom fields are replaced whole.
    s.charges[c.value("id", 0)] = {c.value("buy", 0), c.value("today", 0), c.value("last", 0u)};
  }
  s.boxLastFreeTime = MapFrom<uint8_t, uint32_t>(shop.value("boxFree", json::array()));
  s.itemBought = MapFrom<int32_t, int32_t>(shop.value("itemBought", json::array()));
  s.mysticalRefreshes = shop.value("mysticalRefreshes", 0u);
  s.mysticalPage = shop.value("mysticalPage", std::vector<int32_t>{});
  s.quickBought = MapFrom<uint32_t, uint32_t>(shop.value("quickBought", json::array()));
  for (const json& e : shop.value("exchangeBought", json::array())) {
    s.exchangeBought[e.value("type", uint8_t{0})] = MapFrom<uint32_t, uint32_t>(e.value("bought", json::array()));
  }
  s.exchangeRefreshes = MapFrom<uint8_t, uint32_t>(shop.value("exchangeRefreshes", json::array()));
  for (const json& a : shop.value("ads", json::array())) {
    s.ads[a.value("type", 0)] = {a.value("watched", 0), a.value("last", 0u)};
  }
  s.giftCodes = shop.value("giftCodes", std::set<std::string>{});
}

}  // namespace devserver
