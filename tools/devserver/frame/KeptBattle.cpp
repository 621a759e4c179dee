/*
 * Turns one kept battle into JSON text and back; the writing and reading halves mirror each other
 * and must use the same keys. Message records that can pack themselves go through the serializer
 * in KeptState.h, which stores them as hex strings. Plain fields are required on reading, so a
 * text lacking one throws, while the mode blocks and the settled answer may be absent.
 */
#include "devserver/frame/KeptBattle.h"

#include <nlohmann/json.hpp>

#include "devserver/frame/KeptState.h"

namespace devserver {

namespace {

using nlohmann::json;

// A mode's block is kept only when the battle has it; a text without it reads as a battle without that mode.
template <class T>
void PutOptional(json& j, const char* name, const std::optional<T>& value) {
  if (value) j[name] = *value;
}

template <class T>
void TakeOptional(const json& j, const char* name, std::optional<T>& value) {
  if (j.contains(name)) value = j.at(name).get<T>();
}

// Each mode's block of the battle, under its name in the kept text.
template <class Battle, class Visit>
void VisitModeBlocks(Battle& battle, Visit&& visit) {
  // These names are part of the stored format, shared by writing and reading: after a rename, a
  // block stored under the old name reads as absent, without an error.
  visit("wuJing", battle.wuJing);
  visit("worldBoss", battle.worldBoss);
  visit("rankedPlace", battle.rankedPlace);
  visit("wuGuan", battle.wuGuan);
  visit("mysticalGrotto", battle.mysticalGrotto);
  visit("godTree", battle.godTree);
}

json BattleJson(const ServerBattle& battle) {
  json j{
      {"battleGid", battle.battleGid},         {"levelId", battle.levelId},       {"seed", battle.seed},
      {"levelType", battle.levelType},         {"roleId", battle.roleId},         {"shenJi", battle.shenJi},
      {"godTreePlayer", battle.godTreePlayer}, {"difficulty", battle.difficulty}, {"startSkills", battle.startSkills}};
  VisitModeBlocks(battle, [&j](const char* name, const auto& block) { PutOptional(j, name, block); });
  return j;
}

ServerBattle BattleOf(const json& j) {
  ServerBattle battle{.battleGid = j.at("battleGid").get<uint64_t>(),
                      .levelId = j.at("levelId").get<uint32_t>(),
                      .seed = j.at("seed").get<int32_t>(),
                      .levelType = j.at("levelType").get<uint8_t>(),
                      .roleId = j.at("roleId").get<uint64_t>(),
                      .shenJi = j.at("shenJi").get<net::CSLevelShenJiData>()};
  // `at` throws on a missing key, so a new field read this way would refuse texts stored before it
  // existed.
  battle.godTreePlayer = j.at("godTreePlayer").get<net::CSBattleGodTreePlayerData>();
  battle.difficulty = j.at("difficulty").get<int32_t>();
  battle.startSkills = j.at("startSkills").get<std::vector<uint32_t>>();
  VisitModeBlocks(battle, [&j](const char* name, auto& block) { TakeOptional(j, name, block); });
  return battle;
}

}  // namespace

std::string KeptBattleText(const std::optional<KeptBattle>& kept) {
  // No battle becomes `{}`, which ReadKeptBattle turns back into none.
  if (!kept) return json::object().dump();
  json j{{"battle", BattleJson(kept->battle)},
         {"reRandNum", kept->reRandNum},
         {"reliveNum", kept->reliveNum},
         {"enter", kept->enter}};
  // A battle not yet settled gets no key here, and reads back with `settled` empty.
  PutOptional(j, "settled", kept->settled);
  return j.dump();
}

std::optional<KeptBattle> ReadKeptBattle(const std::string& text) {
  const json j = json::parse(text);
  // The type is tested as well because nlohmann also calls `null` and `[]` empty: those go on to
  // `at` and throw rather than pass for no battle.
  if (j.is_object() && j.empty()) return std::nullopt;
  KeptBattle kept{.battle = BattleOf(j.at("battle")),
                  .reRandNum = j.at("reRandNum").get<int32_t>(),
                  .reliveNum = j.at("reliveNum").get<int32_t>(),
                  .enter = j.at("enter").get<net::CSNotifyEnterLevel>()};
  TakeOptional(j, "settled", kept.settled);
  return kept;
}

}  // namespace devserver
