/*
 * Converts a role's treasures, the slots they fill, their records and counters to JSON and back.
 * The writer returns the object itself, and the reader looks for it under "treasures" in the role
 * record. Arrays keep the order of the containers they come from.
 */
#include "devserver/store/TreasureStore.h"

namespace devserver {

using nlohmann::json;

json TreasuresJson(const StoredTreasures& t) {
  json list = json::array();
  for (const StoredTreasure& e : t.list) {
    list.push_back({{"id", e.id},
                    {"star", e.star},
                    {"level", e.level},
                    {"chips", e.chips},
                    {"active", e.active},
                    {"resonance", e.resonance},
                    {"bless", e.bless}});
  }
  json battle = json::array();
  for (const auto& [slot, id] : t.battle) battle.push_back({{"slot", slot}, {"id", id}});
  json records = json::array();
  for (const StoredTreasureRecord& r : t.records) {
    records.push_back({{"name", r.name}, {"itemId", r.itemId}, {"count", r.count}, {"time", r.time}});
  }
  return {{"list", list},     {"battle", battle}, {"records", records}, {"ensure", t.ensureCount},
          {"rolls", t.rolls}, {"worn", t.worn}};
}

// The list and records are appended to what `t` holds, while the counters and `worn` are replaced,
// so reading twice into one object would double the entries.
void ReadTreasures(const json& record, StoredTreasures& t) {
  const json j = record.value("treasures", json::object());
  for (const auto& e : j.value("list", json::array())) {
    t.list.push_back({e.value("id", 0u), e.value("star", 0u), e.value("level", 0u), e.value("chips", 0u),
                      e.value("active", false), e.value("resonance", 0u), e.value("bless", 0u)});
  }
  // The last entry for a slot wins: slot 2 with id 5, then slot 2 with id 9, leaves 9.
  for (const auto& b : j.value("battle", json::array())) t.battle[b.value("slot", 0u)] = b.value("id", 0u);
  for (const auto& r : j.value("records", json::array())) {
    t.records.push_back(
        {r.value("name", std::string()), r.value("itemId", 0u), r.value("count", 0u), r.value("time", 0u)});
  }
  // This default is 10 where the other counters take 0, so a record without "ensure" does not
  // start from nothing.
  t.ensureCount = j.value("ensure", 10u);
  t.rolls = j.value("rolls", 0u);
  t.worn = j.value("worn", std::vector<uint32_t>{});
}

}  // namespace devserver
