/*
 * Turns a role's mount, wing, souls, spirit pool and pills into one JSON object and back. Maps
 * from number to number go through `MapJson` and `MapFrom`, while souls and cooking pills are
 * lists of named fields. Reading supplies a default for each missing key and then makes sure that
 * the next skill gid lies above the gids in use.
 */
#include "devserver/store/MountWingStore.h"

namespace devserver {

using json = nlohmann::json;

namespace {

// Writes pairs instead of an object, which keeps the keys numbers: {4: 2, 9: 1} becomes [[4, 2],
// [9, 1]].
template <class K, class V>
json MapJson(const std::map<K, V>& map) {
  json list = json::array();
  for (const auto& [key, value] : map) list.push_back({key, value});
  return list;
}

// The reverse of `MapJson`. An entry that is no pair is skipped, and of two pairs with the same
// key the later one wins.
template <class K, class V>
std::map<K, V> MapFrom(const json& list) {
  std::map<K, V> map;
  for (const auto& pair : list) {
    if (pair.is_array() && pair.size() == 2) map[pair[0].get<K>()] = pair[1].get<V>();
  }
  return map;
}

}  // namespace

json MountWingJson(const StoredRole& r) {
  json souls = json::array();
  for (const auto& [id, soul] : r.souls) souls.push_back({{"id", id}, {"used", soul.used}, {"level", soul.level}});
  json cooking = json::array();
  for (const auto& b : r.pills.cooking) cooking.push_back({{"id", b.itemId}, {"count", b.count}, {"start", b.start}});
  return {
      {"mount",
       {{"stage", r.mount.stage},
        {"level", r.mount.level},
        {"awake", r.mount.awakeLevel},
        {"riding", r.mount.riding},
        {"skills", MapJson(r.mount.skills)},
        {"nextSkillGid", r.mount.nextSkillGid}}},
      {"wing", {{"stage", r.wing.stage}, {"level", r.wing.level}, {"awake", r.wing.awakeLevel}, {"worn", r.wing.worn}}},
      {"souls", souls},
      {"spiritPool",
       {{"level", r.spiritPool.level}, {"lingQi", r.spiritPool.lingQi}, {"elements", MapJson(r.spiritPool.elements)}}},
      {"pills", {{"cooking", cooking}, {"eaten", MapJson(r.pills.eaten)}}}};
}

// Expects a fresh role: souls and cooking pills are added to what it already holds, while the
// skills, elements and eaten pills are replaced.
void ReadMountWing(const json& record, StoredRole& r) {
  const json j = record.value("mountWing", json::object());
  const json mount = j.value("mount", json::object());
  r.mount.stage = mount.value("stage", 1u);
  r.mount.level = mount.value("level", 0u);
  r.mount.awakeLevel = mount.value("awake", 0u);
  r.mount.riding = mount.value("riding", false);
  r.mount.skills = MapFrom<uint32_t, uint32_t>(mount.value("skills", json::array()));
  r.mount.nextSkillGid = mount.value("nextSkillGid", 1u);
  // Lifts the counter above each gid in use, so that a new skill cannot take the place of one the
  // role has: a stored 5 beside a skill with gid 7 becomes 8. The skills must be read before this.
  for (const auto& [gid, skill] : r.mount.skills) r.mount.nextSkillGid = std::max(r.mount.nextSkillGid, gid + 1);
  const json wing = j.value("wing", json::object());
  r.wing = {wing.value("stage", 1u), wing.value("level", 0u), wing.value("awake", 0u), wing.value("worn", false)};
  for (const auto& s : j.value("souls", json::array())) {
    // A soul without a level counts as level 1, not 0.
    r.souls[s.value("id", 0)] = {s.value("used", 0), s.value("level", 1u)};
  }
  const json pool = j.value("spiritPool", json::object());
  r.spiritPool.level = pool.value("level", 0);
  r.spiritPool.lingQi = pool.value("lingQi", 0u);
  r.spiritPool.elements = MapFrom<int32_t, int32_t>(pool.value("elements", json::array()));
  const json pills = j.value("pills", json::object());
  for (const auto& b : pills.value("cooking", json::array())) {
    r.pills.cooking.push_back({b.value("id", 0u), b.value("count", 0u), b.value("start", 0u)});
  }
  r.pills.eaten = MapFrom<uint32_t, uint32_t>(pills.value("eaten", json::array()));
}

}  // namespace devserver
