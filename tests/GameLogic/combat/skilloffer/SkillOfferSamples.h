#pragma once

// Sample offers of the battle's skill windows and catalogue state, shared by the window table and the tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/combat/battleui/SkillItemCfg.h"
#include "GameProto/net/SkillHandbook.h"

namespace BattleCore {
struct LevelEventParam;
struct LevelBoxEventParam;
}  // namespace BattleCore

namespace LumoGame::testing {

// The skills, buffs, rewards, parameters and catalogue of the built content, read afresh. The remade managers read
// their tables at once: a later test may change the source before it reaches them.
void UseBuiltSkillTables();

// A level-up offer of the sample library: the sword wave, the frost ring and iron skin.
std::shared_ptr<BattleCore::LevelEventParam> LevelUpOffer(uint32_t gid, std::vector<int32_t> skills = {10, 11, 13});

std::shared_ptr<BattleCore::LevelBoxEventParam> BoxOffer(uint32_t gid, std::vector<int32_t> skills = {10, 13, 14});

inline std::vector<SkillItemCfg> ChestWinnings() {
  return {{.m_skillID = 10, .m_skillLv = 2, .m_index = 0},
          {.m_skillID = 13, .m_skillLv = 1, .m_index = 1},
          {.m_skillID = 17, .m_skillLv = 1, .m_index = 2}};
}

// The catalogue as the server sends it at login: the first sets unlocked, the custom set 301 with two groups.
inline net::CSSkillHandbookData UnlockedSets(uint8_t isAll = 1) {
  net::CSSkillHandbookData push{.IsAll = isAll};
  for (uint32_t set : {101u, 102u, 201u, 302u})
    push.GroupSetList.push_back({.GroupSetID = set, .CurGroupID = set * 100 + 1, .GroupList = {set * 100 + 1}});
  push.GroupSetList.push_back({.GroupSetID = 301, .CurGroupID = 30102, .GroupList = {30101, 30102}});
  return push;
}

}  // namespace LumoGame::testing
