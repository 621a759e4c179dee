/*
 * Turns a role's endless and world boss state into JSON and back, with the same keys on both sides
 * and a default for each key that a record lacks.
 */
#include "devserver/store/PveModeStore.h"

namespace devserver {

using nlohmann::json;

json PveModesJson(const StoredRole& r) {
  const StoredEndless& e = r.endless;
  const StoredWorldBoss& w = r.worldBoss;
  return {{"endless",
           {{"day", e.day},
            {"bought", e.bought},
            {"used", e.used},
            {"dailyBest", e.dailyBest},
            {"historyBest", e.historyBest}}},
          {"worldBoss",
           {{"day", w.day},
            {"bought", w.bought},
            {"fights", w.fights},
            {"adFights", w.adFights},
            {"totalDamage", w.totalDamage},
            {"reputation", w.reputation}}}};
}

void ReadPveModes(const json& record, StoredRole& r) {
  const json j = record.value("pveModes", json::object());
  const json e = j.value("endless", json::object());
  // The values are matched to the fields by position, so their order here must follow the
  // struct's.
  r.endless = {e.value("day", 0u), e.value("bought", 0), e.value("used", 0), e.value("dailyBest", 0),
               e.value("historyBest", 0)};
  const json w = j.value("worldBoss", json::object());
  // The type of each default decides the type that is read. `uint64_t{0}` keeps a total damage
  // above 4294967295 whole, where `0u` would cut it to 32 bits.
  r.worldBoss = {w.value("day", 0u),
                 w.value("bought", 0),
                 w.value("fights", 0),
                 w.value("adFights", 0),
                 w.value("totalDamage", uint64_t{0}),
                 w.value("reputation", 0u)};
}

}  // namespace devserver
