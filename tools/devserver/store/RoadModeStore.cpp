/*
 * Turns a role's xian dao, hero road, season pass and secret realm state into JSON and back. The
 * season pass has its own pair of helpers, because its claims are keyed by two numbers. Each key
 * is spelled once for writing and once for reading, and the two must stay alike.
 */
#include "devserver/store/RoadModeStore.h"

#include <string>

namespace devserver {

using nlohmann::json;

namespace {

// A claim's key is the pair of level and type, which no single JSON key holds, so each claim
// becomes an entry: level 5, type 1, time 1000 gives {"level": 5, "type": 1, "time": 1000}.
json SeasonPassJson(const StoredSeasonPass& p) {
  json claims = json::array();
  for (const auto& [key, time] : p.claims)
    claims.push_back({{"level", key.first}, {"type", key.second}, {"time", time}});
  return {{"endTime", p.endTime}, {"level", p.level}, {"points", p.points}, {"bought", p.bought}, {"claims", claims}};
}

StoredSeasonPass ReadSeasonPass(const json& j) {
  // Level and points fall back to the struct's own starting values, so a change of those there
  // carries over to here.
  const StoredSeasonPass defaults;
  StoredSeasonPass p{j.value("endTime", 0u),
                     j.value("level", defaults.level),
                     j.value("points", defaults.points),
                     j.value("bought", false),
                     {}};
  for (const auto& c : j.value("claims", json::array())) {
    // Level and type together pick the claim, so the same level may be listed once for each type;
    // a repeated pair keeps the last time.
    p.claims[{c.value("level", 0u), c.value("type", uint8_t{0})}] = c.value("time", 0u);
  }
  return p;
}

}  // namespace

json RoadModesJson(const StoredRole& r) {
  const StoredXianDao& x = r.xianDao;
  const StoredHeroRoad& h = r.heroRoad;
  const StoredSecretRealm& s = r.secretRealm;
  json levels = json::object();
  // The level becomes text, as JSON object keys must be; reading turns "12" back into 12.
  for (const auto& [level, value] : h.levelValues) levels[std::to_string(level)] = value;
  return {
      {"xianDao", {{"day", x.day}, {"used", x.used}, {"bought", x.bought}}},
      {"heroRoad",
       {{"isXiaKe", h.isXiaKe}, {"value", h.value}, {"day", h.day}, {"dailyValue", h.dailyValue}, {"levels", levels}}},
      {"seasonPass", SeasonPassJson(r.seasonPass)},
      {"secretRealm",
       {{"day", s.day},
        {"battles", s.battles},
        {"bestToday", s.bestToday},
        {"bestEver", s.bestEver},
        {"score", s.score}}}};
}

void ReadRoadModes(const json& record, StoredRole& r) {
  const json j = record.value("roadModes", json::object());
  const json x = j.value("xianDao", json::object());
  r.xianDao = {x.value("day", 0u), x.value("used", 0), x.value("bought", 0)};
  const json h = j.value("heroRoad", json::object());
  // Assigning the whole struct also empties the level values, which the loop below then fills.
  r.heroRoad = {h.value("isXiaKe", false), h.value("value", 0u), h.value("day", 0u), h.value("dailyValue", 0u), {}};
  // Kept in a named value because `items()` in the loop only refers to it.
  const json levels = h.value("levels", json::object());
  for (const auto& [level, value] : levels.items())
    r.heroRoad.levelValues[static_cast<uint32_t>(std::stoul(level))] = value.get<uint32_t>();
  r.seasonPass = ReadSeasonPass(j.value("seasonPass", json::object()));
  const json s = j.value("secretRealm", json::object());
  r.secretRealm = {s.value("day", 0u), s.value("battles", 0), s.value("bestToday", 0u), s.value("bestEver", 0u),
                   s.value("score", 0u)};
}

}  // namespace devserver
