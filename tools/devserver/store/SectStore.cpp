/*
 * Writes a role's sect state as one JSON object and reads it back. SectJson and ReadSect name the
 * same keys, so a new field has to be added to both. Maps from number to number become objects
 * with text keys, while NPCs and encounters become lists of small objects. A missing key gives a
 * default, but a key holding the wrong type throws out of ReadSect.
 */
#include "devserver/store/SectStore.h"

#include <string>

namespace devserver {

namespace {

using nlohmann::json;

// JSON object keys are text, so the pair 3 and 5 is written as "3": 5.
json CountsJson(const std::map<uint32_t, uint32_t>& counts) {
  json j = json::object();
  for (const auto& [key, value] : counts) j[std::to_string(key)] = value;
  return j;
}

// The reverse of CountsJson; a key that does not start with a number makes stoul throw, and the
// whole read fails with it.
std::map<uint32_t, uint32_t> CountsFrom(const json& j) {
  std::map<uint32_t, uint32_t> counts;
  for (const auto& [key, value] : j.items()) counts[static_cast<uint32_t>(std::stoul(key))] = value.get<uint32_t>();
  return counts;
}

// The map key goes into each entry as its id, from which ReadSect rebuilds the map.
json NpcsJson(const std::map<uint32_t, StoredSectNpc>& npcs) {
  json list = json::array();
  for (const auto& [id, npc] : npcs) {
    list.push_back({{"id", id},
                    {"level", npc.level},
                    {"points", npc.points},
                    {"giftsToday", npc.giftsToday},
                    {"talksToday", npc.talksToday},
                    {"claimed", npc.claimed},
                    {"lastGiftTime", npc.lastGiftTime},
                    {"companion", npc.companion}});
  }
  return list;
}

}  // namespace

json SectJson(const StoredSect& s) {
  json encounters = json::array();
  for (const StoredEncounter& e : s.encounters) encounters.push_back({{"id", e.id}, {"expires", e.expires}});
  return {{"menPaiId", s.menPaiId},
          {"office", s.office},
          {"gongXian", s.gongXian},
          {"donations", CountsJson(s.donations)},
          {"cultivationStart", s.cultivationStart},
          {"cultivationType", s.cultivationType},
          {"cultivationsToday", s.cultivationsToday},
          {"cultivationLevel", s.cultivationLevel},
          {"salaryTaken", s.salaryTaken},
          {"taskId", s.taskId},
          {"taskStart", s.taskStart},
          {"offices", CountsJson(s.offices)},
          {"history", s.history},
          {"npcs", NpcsJson(s.npcs)},
          {"talksToday", s.talksToday},
          {"greetingsToday", s.greetingsToday},
          {"encounters", encounters},
          {"day", s.day}};
}

// Plain fields are overwritten, but npcs and encounters are added to what s holds, so both should
// be empty on entry.
void ReadSect(const json& j, StoredSect& s) {
  s.menPaiId = j.value("menPaiId", 0u);
  s.office = j.value("office", 0u);
  s.gongXian = j.value("gongXian", 0u);
  s.donations = CountsFrom(j.value("donations", json::object()));
  s.cultivationStart = j.value("cultivationStart", 0u);
  s.cultivationType = j.value("cultivationType", 0u);
  s.cultivationsToday = j.value("cultivationsToday", 0u);
  s.cultivationLevel = j.value("cultivationLevel", 0u);
  s.salaryTaken = j.value("salaryTaken", false);
  s.taskId = j.value("taskId", 0u);
  s.taskStart = j.value("taskStart", 0u);
  s.offices = CountsFrom(j.value("offices", json::object()));
  s.history = j.value("history", std::vector<uint32_t>{});
  for (const json& n : j.value("npcs", json::array())) {
    // The values fill StoredSectNpc by position and must stay in the order of its members.
    StoredSectNpc npc{n.value("level", 0u),
                      n.value("points", 0u),
                      n.value("giftsToday", 0u),
                      n.value("talksToday", 0u),
                      n.value("claimed", std::vector<uint32_t>{}),
                      n.value("lastGiftTime", 0u),
                      n.value("companion", false)};
    // Of two entries with one id, the later replaces the earlier.
    s.npcs[n.value("id", 0u)] = std::move(npc);
  }
  s.talksToday = j.value("talksToday", 0u);
  s.greetingsToday = j.value("greetingsToday", 0u);
  for (const json& e : j.value("encounters", json::array())) {
    s.encounters.push_back({e.value("id", 0u), e.value("expires", 0u)});
  }
  s.day = j.value("day", 0u);
}

}  // namespace devserver
