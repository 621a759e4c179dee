/*
 * Turns a role's cultivation data into JSON fields and back. Reading fills a StoredCultivation,
 * giving a default to each missing key, and then numbers the talents that came without an id;
 * writing sets the same keys on a role's JSON. The two directions must agree on every key name,
 * since a key changed on one side alone would read back as its default without an error.
 */
#include "devserver/store/CultivationStore.h"

#include <algorithm>

namespace devserver {

namespace {

using nlohmann::json;

// A missing gid becomes 0, which marks the talent for NumberTalents. Defaults stand in for missing
// keys only: a value of the wrong type, such as text for a level, makes the JSON library throw.
std::vector<StoredTalent> TalentsFrom(const json& list) {
  std::vector<StoredTalent> talents;
  for (const auto& t : list) {
    StoredTalent talent{t.value("gid", 0u), t.value("id", 0u), t.value("level", 1u), t.value("pos", 0u), {}};
    for (const auto& a : t.value("adds", json::array())) {
      talent.adds.push_back({a.value("type", 0u), a.value("rate", 0.0f), a.value("quality", 1u)});
    }
    talents.push_back(std::move(talent));
  }
  return talents;
}

json TalentsJson(const std::vector<StoredTalent>& talents) {
  // Starts as an array so that a role without talents is written as [] and not as null.
  json list = json::array();
  for (const StoredTalent& t : talents) {
    json adds = json::array();
    for (const StoredTalentAdd& a : t.adds)
      adds.push_back({{"type", a.qiYuanType}, {"rate", a.rate}, {"quality", a.quality}});
    list.push_back({{"gid", t.gid}, {"id", t.id}, {"level", t.level}, {"pos", t.pos}, {"adds", adds}});
  }
  return list;
}

// A sample role lists its pieces without ids; each gets the next free one.
void NumberTalents(StoredCultivation& c) {
  // Both lists share one counter, and it must pass every id in use before any is given out. With
  // ids 4 and 0 in one list, 0 and 9 in the other and a counter of 1, this pass raises it to 10;
  // the zeros then become 10 and 11, and 12 is next.
  for (auto* list : {&c.qiYuans, &c.qiHuns}) {
    for (const StoredTalent& t : *list) c.nextTalentGid = std::max(c.nextTalentGid, t.gid + 1);
  }
  for (auto* list : {&c.qiYuans, &c.qiHuns}) {
    for (StoredTalent& t : *list) {
      if (t.gid == 0) t.gid = c.nextTalentGid++;
    }
  }
}

}  // namespace

void ReadCultivation(const json& j, StoredCultivation& c) {
  c.qiYuans = TalentsFrom(j.value("qiYuans", json::array()));
  c.qiHuns = TalentsFrom(j.value("qiHuns", json::array()));
  c.qiYuanPos = j.value("qiYuanPos", 1u);
  c.bDiamondQiYuanPos = j.value("bDiamondQiYuanPos", 6u);
  c.qiYuanZhenQi = j.value("qiYuanZhenQi", 0u);
  c.qiHunZhenQi = j.value("qiHunZhenQi", 0u);
  c.nextTalentGid = j.value("nextTalentGid", 1u);
  c.talentCollects = j.value("talentCollects", 0u);
  // Has to follow the reading of both lists and of the stored counter, which would otherwise
  // overwrite the raised one.
  NumberTalents(c);
  // Appended, while the talent lists above are replaced: reading twice into the same object would
  // double these entries, so c should come in empty.
  for (const auto& t : j.value("tianGongs", json::array())) {
    c.tianGongs.push_back({t.value("id", 0u), t.value("level", 1u), t.value("star", 0u), t.value("worn", false)});
  }
  c.tianGongLinks = j.value("tianGongLinks", std::vector<uint32_t>{});
  for (const auto& seal : j.value("seals", json::array())) {
    // Keyed by id, so of two entries with the same id the later one stands.
    c.seals[seal.value("id", 0)] = {seal.value("level", 1), seal.value("stage", 1), seal.value("awake", 1),
                                    seal.value("talents", std::vector<int32_t>{})};
  }
  c.resonances = j.value("resonances", std::vector<int32_t>{});
  for (const auto& t : j.value("tokens", json::array())) c.tokens[t.value("type", 0)] = t.value("level", 0);
  for (const auto& m : j.value("meridians", json::array())) {
    c.meridians[m.value("id", 0u)] = {m.value("level", 1u), m.value("extra", 0u), m.value("exp", 0u)};
  }
  c.maiLuo = j.value("maiLuo", 0u);
}

// The role is taken by value: keys already there under these names are overwritten, its other
// fields stay.
json WithCultivation(json role, const StoredCultivation& c) {
  role["qiYuans"] = TalentsJson(c.qiYuans);
  role["qiHuns"] = TalentsJson(c.qiHuns);
  role["qiYuanPos"] = c.qiYuanPos;
  role["bDiamondQiYuanPos"] = c.bDiamondQiYuanPos;
  role["qiYuanZhenQi"] = c.qiYuanZhenQi;
  role["qiHunZhenQi"] = c.qiHunZhenQi;
  role["nextTalentGid"] = c.nextTalentGid;
  role["talentCollects"] = c.talentCollects;
  json tianGongs = json::array();
  for (const StoredTianGong& t : c.tianGongs) {
    tianGongs.push_back({{"id", t.id}, {"level", t.level}, {"star", t.starLv}, {"worn", t.worn}});
  }
  role["tianGongs"] = tianGongs;
  role["tianGongLinks"] = c.tianGongLinks;
  json seals = json::array();
  // The map's key goes into each entry as its id, from which ReadCultivation builds the map again:
  // seal 3 is written with "id" 3 and returns as seals[3].
  for (const auto& [id, seal] : c.seals) {
    seals.push_back(
        {{"id", id}, {"level", seal.level}, {"stage", seal.stage}, {"awake", seal.awake}, {"talents", seal.talents}});
  }
  role["seals"] = seals;
  role["resonances"] = c.resonances;
  json tokens = json::array();
  for (const auto& [type, level] : c.tokens) tokens.push_back({{"type", type}, {"level", level}});
  role["tokens"] = tokens;
  json meridians = json::array();
  for (const auto& [id, m] : c.meridians) {
    meridians.push_back({{"id", id}, {"level", m.level}, {"extra", m.extra}, {"exp", m.exp}});
  }
  role["meridians"] = meridians;
  role["maiLuo"] = c.maiLuo;
  return role;
}

}  // namespace devserver
