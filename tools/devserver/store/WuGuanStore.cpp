/*
 * Converts a role's ladder standing, lineup, daily counts and fight records to JSON and back.
 * Unlike the treasure and team-mode readers, this one is given the ladder's own object and does no
 * lookup in the role record, so the caller takes it out first.
 */
#include "devserver/store/WuGuanStore.h"

namespace devserver {

using nlohmann::json;

json WuGuanJson(const StoredWuGuan& h) {
  json lineup = json::array();
  for (const auto& [slot, unit] : h.lineup) lineup.push_back({{"slot", slot}, {"unit", unit}});
  json records = json::array();
  for (const StoredWuGuanRecord& r : h.records) {
    records.push_back({{"rival", r.rivalId},
                       {"time", r.time},
                       {"lastRank", r.lastRank},
                       {"rank", r.rank},
                       {"victory", r.victory},
                       {"defence", r.defence}});
  }
  return {{"rank", h.rank},     {"score", h.score},     {"units", h.units},       {"slots", h.slots},
          {"lineup", lineup},   {"battles", h.battles}, {"day", h.day},           {"used", h.used},
          {"bought", h.bought}, {"changes", h.changes}, {"lastDraw", h.lastDraw}, {"records", records}};
}

// An empty object gives the defaults below, but a null or an array makes `value` throw, as does a
// present field of the wrong type.
void ReadWuGuan(const json& j, StoredWuGuan& h) {
  h.rank = j.value("rank", 0);
  h.score = j.value("score", 0u);
  h.units = j.value("units", std::vector<int32_t>{});
  h.slots = j.value("slots", std::vector<int32_t>{});
  for (const auto& e : j.value("lineup", json::array())) h.lineup[e.value("slot", 0)] = e.value("unit", 0);
  h.battles = j.value("battles", 0);
  h.day = j.value("day", 0u);
  h.used = j.value("used", 0);
  h.bought = j.value("bought", 0);
  h.changes = j.value("changes", 0);
  h.lastDraw = j.value("lastDraw", 0u);
  for (const auto& r : j.value("records", json::array())) {
    // The fields are filled by position. The rival's id is read with a 64-bit default so that
    // large ids are not cut to 32 bits.
    h.records.push_back({r.value("rival", uint64_t{0}), r.value("time", 0u), r.value("lastRank", 0), r.value("rank", 0),
                         r.value("victory", false), r.value("defence", false)});
  }
}

}  // namespace devserver
