/*
 * Turns a role's xianDao, heroRoad and secretRealm state into one JSON object and back. The keys
 * RoadModesJson writes must stay the ones ReadRoadModes looks up, which it does under "roadModes"
 * in the record.
 */
#include "devserver/RoadModeStore.h"

#include <string>

namespace devserver {

using nlohmann::json;

json RoadModesJson(const StoredRole& r) {
  const StoredXianDao& x = r.xianDao;
  const StoredHeroRoad& h = r.heroRoad;
  const StoredSecretRealm& s = r.secretRealm;
  json levels = json::object();
  // JSON object keys are strings, so level 12 is written as "12" and turned back with stoul on
  // reading.
  for (const auto& [level, value] : h.levelValues) levels[std::to_string(level)] = value;
  return {
      {"xianDao", {{"day", x.day}, {"used", x.used}, {"bought", x.bought}}},
      {"heroRoad",
       {{"isXiaKe", h.isXiaKe}, {"value", h.value}, {"day", h.day}, {"dailyValue", h.dailyValue}, {"levels", levels}}},
      {"secretRealm",
       {{"day", s.day},
        {"battles", s.battles},
        {"bestToday", s.bestToday},
        {"bestEver", s.bestEver},
        {"score", s.score}}}};
}

void ReadRoadModes(const json& record, StoredRole& r) {
  // An absent section reads as an empty object, so its fields fall back to zero or false.
  const json j = record.value("roadModes", json::object());
  const json x = j.value("xianDao", json::object());
  r.xianDao = {x.value("day", 0u), x.value("used", 0), x.value("bought", 0)};
  const json h = j.value("heroRoad", json::object());
  // The last, empty member clears the levels, so the loop below does not add to old ones.
  r.heroRoad = {h.value("isXiaKe", false), h.value("value", 0u), h.value("day", 0u), h.value("dailyValue", 0u), {}};
  const json levels = h.value("levels", json::object());
  for (const auto& [level, value] : levels.items())
    r.heroRoad.levelValues[static_cast<uint32_t>(std::stoul(level))] = value.get<uint32_t>();
  const json s = j.value("secretRealm", json::object());
  r.secretRealm = {s.value("day", 0u), s.value("battles", 0), s.value("bestToday", 0u), s.value("bestEver", 0u),
                   s.value("score", 0u)};
}

}  // namespace devserver
