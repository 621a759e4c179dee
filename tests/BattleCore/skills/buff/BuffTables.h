#pragma once

// Buff table files built in memory for the buff tests.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../../TableFile.h"
#include "GameProto/battle/Buff.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore::test {

inline BuffConfig BuffRow(int32_t id, uint8_t timeType = 0, uint8_t replaceType = 0, uint16_t state = 0) {
  BuffConfig row{};
  row.BuffID = id;
  row.TimeType = timeType;
  row.ReplaceType = replaceType;
  row.State.StateID = state;
  return row;
}

inline BuffAttrConfig LevelRow(int32_t id, int32_t stack, FP durTime = FP(5)) {
  BuffAttrConfig row{};
  row.BuffID = id;
  row.StackNum = stack;
  row.DurTime = durTime;
  return row;
}

}  // namespace BattleCore::test

namespace BattleCore::test {

inline BuffStateForbidRule RuleRow(int32_t state) {
  BuffStateForbidRule row{};
  row.StateID = state;
  return row;
}

// The buffs of the buff manager's tests.
//   1 refused when present, 2 restarts, 3 extends (all 5 s); 4 stacks three levels of +10 Damage each, for ever;
//   5 and 6 set state 5 (no move, no collider) with parameters 1 and 2; 7 sleeps; 8 state 3 (shortened by
//   resistance) for 10 s; 9 state 9 (forced collider); 10 state 6 (no skill, no damage).
inline void InstallBuffTables(std::map<std::string, std::vector<uint8_t>>& files) {
  std::vector<BuffConfig> buffs = {BuffRow(1, 0, 1),    BuffRow(2, 0, 0),    BuffRow(3, 0, 2),    BuffRow(4, 1, 3),
                                   BuffRow(5, 1, 0, 5), BuffRow(6, 1, 0, 5), BuffRow(7, 1, 0, 7), BuffRow(8, 0, 0, 3),
                                   BuffRow(9, 1, 0, 9), BuffRow(10, 1, 0, 6)};
  buffs[4].State.StateParam = FP(1);
  buffs[5].State.StateParam = FP(2);
  std::vector<BuffAttrConfig> levels;
  for (int32_t id : {1, 2, 3, 5, 6, 7, 9, 10}) levels.push_back(LevelRow(id, 1));
  levels.push_back(LevelRow(8, 1, FP(10)));
  for (int32_t stack = 1; stack <= 3; ++stack) {
    BuffAttrConfig level = LevelRow(4, stack);
    level.AttrData[0] = ResAttrImpactData{.DataType = 2, .AddType = 1, .Value = FP(10 * stack)};
    levels.push_back(level);
  }
  // Damage over time: 11 half the carrier's maximum HP a second; 12 a 100 tick through the defences; 13 three
  // no-death charges, no tick; 14 ticks half the maximum HP at once and then ends; 15 below.
  auto dot = [&](int32_t id, int32_t kind, FP p1, FP p2, uint8_t whenAdd, uint8_t removeAfter) {
    buffs.push_back(BuffRow(id, 1, 3));
    BuffAttrConfig level = LevelRow(id, 1);
    level.DotDamageData = SkillAttrDamageData{.MagicType = 0, .AttrType = kind, .Param1 = p1, .Param2 = p2};
    level.DotTickConfig = BuffDotTickConfig{.TickTime = FP(1), .TickWhenAdd = whenAdd, .RemoveAfterDot = removeAfter};
    levels.push_back(level);
    BuffAttrConfig second = level;
    second.StackNum = 2;
    second.DotDamageData.Param1 = FP::One;
    levels.push_back(second);
  };
  dot(11, 3, FP::Half, FP(0), 0, 0);
  dot(12, 1, FP(1), FP(100), 0, 0);
  dot(13, 9, FP(3), FP(0), 0, 0);
  dot(14, 3, FP::Half, FP(0), 1, 1);
  // 15 a sleep whose own tick (a tenth of the maximum HP) wakes its carrier.
  dot(15, 3, FP::EN1, FP(0), 0, 0);
  buffs.back().State.StateID = 7;
  // Functions: 20 no death, 21 shield, 22 adds buff 4 when hit, 23 adds buff 4 every third monster kill and then
  // ends itself, 24 a certain +100 % attack + 5 against targets at or below half HP; 26 adds buff 27 when hit,
  // and 27 ticks at once when added.
  auto func = [&](int32_t id, int32_t type, std::array<uint32_t, 4> params) {
    buffs.push_back(BuffRow(id, 1, 3));
    BuffAttrConfig level = LevelRow(id, 1);
    level.FuncData.FuncId = type;
    for (size_t i = 0; i < 4; ++i) level.FuncData.FuncParam[i] = params[i];
    levels.push_back(level);
  };
  func(20, 5, {0, 0, 0, 0});
  func(21, 6, {0, 0, 0, 0});
  func(22, 2, {4, 0, 0, 0});
  func(23, 16, {3, 4, 23, 0});
  func(24, 1, {5000, 20000, 10000, 5});
  func(26, 2, {27, 0, 0, 0});
  func(28, 10, {5000, 10000, 4, 0});  // 28 adds buff 4 on every MP change while MP is half full or more
  dot(27, 3, FP::Half, FP(0), 1, 0);
  std::vector<BuffStateForbidRule> rules = {RuleRow(3), RuleRow(5), RuleRow(6), RuleRow(9)};
  rules[0].AffectedByResistance = 1;
  rules[1].MoveForbid = 1;
  rules[1].NoCollider = 1;
  rules[2].SkillForbid = 1;
  rules[2].DamageForbid = 1;
  rules[3].ForceCollider = 1;
  files["BuffConfig"] = TableFile(buffs);
  files["BuffAttrConfig"] = TableFile(levels);
  files["BuffStateForbidRule"] = TableFile(rules);
}

}  // namespace BattleCore::test
