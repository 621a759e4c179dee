/*
 * Turns a role's team-boss claims, ranked boss challenge and current team battle into one JSON
 * object and reads them back. The writer returns the bare object, while the reader takes the whole
 * role record and looks under "teamModes" itself, so a caller has to store the object under that
 * key. The two sides agree only through their key strings, some of which differ from the field
 * names (`battleGid` is "battle"). A key changed on one side alone reads back as the default
 * without an error.
 */
#include "devserver/store/TeamModeStore.h"

namespace devserver {

using nlohmann::json;

json TeamModesJson(const StoredRole& r) {
  json claims = json::array();
  // The level is the map's key, so it is written into each entry to let the reader rebuild the map
  // from a plain array.
  for (const auto& [level, claim] : r.teamBossClaims) {
    claims.push_back({{"level", level},
                      {"firstPass", claim.firstPass},
                      {"personal", claim.personal},
                      {"passTime", claim.passTime},
                      {"firstTeam", claim.firstTeam}});
  }
  const StoredXianYuan& x = r.xianYuan;
  json records = json::array();
  for (const auto& record : x.records) {
    records.push_back({{"time", record.time},
                       {"boss", record.bossId},
                       {"rank", record.rank},
                       {"name", record.name},
                       {"status", record.status}});
  }
  json out = {{"teamBossClaims", claims},
              {"xianYuan",
               {{"boss", x.bossId},
                {"rank", x.rank},
                {"day", x.day},
                {"used", x.used},
                {"bought", x.bought},
                {"gifts", x.gifts},
                {"records", records}}}};
  // With no battle under way the key is left out altogether, which the reader takes as no battle.
  if (const auto& b = r.teamBattle) {
    out["teamBattle"] = {{"process", b->process},
                         {"battle", b->battleGid},
                         {"level", b->levelId},
                         {"stamina", b->stamina},
                         {"towerDay", b->towerDay}};
  }
  return out;
}

void ReadTeamModes(const json& record, StoredRole& r) {
  const json j = record.value("teamModes", json::object());
  for (const auto& c : j.value("teamBossClaims", json::array())) {
    // A repeated level overwrites the earlier entry. The map is not cleared first, so claims the
    // role already holds for other levels stay.
    r.teamBossClaims[c.value("level", 0u)] = {.firstPass = c.value("firstPass", false),
                                              .personal = c.value("personal", false),
                                              .passTime = c.value("passTime", 0u),
                                              .firstTeam = c.value("firstTeam", false)};
  }
  // Cleared first, so that a record whose "teamBattle" is missing, null or not an object leaves no
  // battle behind.
  r.teamBattle.reset();
  if (const auto b = j.find("teamBattle"); b != j.end() && b->is_object()) {
    // The default's type sets the width read: with `0u` in place of `uint64_t{0}`, an id of
    // 4294967296 would come back as 0.
    r.teamBattle = StoredTeamBattle{.process = b->value("process", uint64_t{0}),
                                    .battleGid = b->value("battle", uint64_t{0}),
                                    .levelId = b->value("level", 0u),
                                    .stamina = b->value("stamina", 0u),
                                    .towerDay = b->value("towerDay", 0u)};
  }
  const json x = j.value("xianYuan", json::object());
  StoredXianYuan& y = r.xianYuan;
  // The values go in by position, so their order must follow the struct's fields. Assigning the
  // whole struct also drops earlier records before the loop appends.
  y = {x.value("boss", 0u),
       x.value("rank", 0u),
       x.value("day", 0u),
       x.value("used", 0u),
       x.value("bought", 0u),
       x.value("gifts", std::vector<uint32_t>{}),
       {}};
  for (const auto& e : x.value("records", json::array())) {
    y.records.push_back({e.value("time", 0u), e.value("boss", 0u), e.value("rank", 0u), e.value("name", std::string{}),
                         e.value("status", 0)});
  }
}

}  // namespace devserver
