#pragma once

// Sample offers of the battle's skill windows and catalogue state, shared by the window table and the tests.

#include <memory>
#include <new>
#include <vector>

#include "../FeatureTables.h"
#include "../battle/core/BattleTestSupport.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/battle/level/LevelCfgMgr.h"
#include "GameLogic/battleui/SkillItemCfg.h"
#include "GameLogic/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/skillmap/SkillMapDataMgr.h"
#include "GameProto/net/SkillHandbook.h"

namespace LumoGame::testing {

// A table manager made again in place: some keep pointers into their own rows, so none is copied.
template <class T>
void Remake(T& manager) {
  manager.~T();
  new (&manager) T();
}

// The skills, buffs, rewards, parameters and catalogue of the built content, read afresh. The remade managers read
// their tables at once: a later test may change the source before it reaches them.
inline void UseBuiltSkillTables() {
  ResBinUtil::SetSource(std::make_shared<BuiltGameTables>());
  Remake(SkillConfigMgr::Instance());
  Remake(BuffConfigMgr::Instance());
  Remake(BootyConfigMgr::Instance());
  Remake(ParamConfigMgr::Instance());
  Remake(LadderPriceCfgMgr::Instance());
  Remake(SkillMapConfigMgr::Instance());
  Remake(SkillMapDataMgr::Instance());
  SkillMapDataMgr::Instance().Init();
  test::TouchSkillAndRewardTables();
}

// A level-up offer of the sample library: the sword wave, the frost ring and iron skin.
inline std::shared_ptr<BattleCore::LevelEventParam> LevelUpOffer(uint32_t gid,
                                                                 std::vector<int32_t> skills = {10, 11, 13}) {
  auto offer = std::make_shared<BattleCore::LevelEventParam>();
  offer->GID = gid;
  offer->SkillList = std::move(skills);
  offer->skillCount = static_cast<int32_t>(offer->SkillList.size());
  offer->canLearnNum = 1;
  return offer;
}

inline std::shared_ptr<BattleCore::LevelBoxEventParam> BoxOffer(uint32_t gid,
                                                                std::vector<int32_t> skills = {10, 13, 14}) {
  auto offer = std::make_shared<BattleCore::LevelBoxEventParam>();
  offer->GID = gid;
  offer->WillLearnSkillList = std::move(skills);
  return offer;
}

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
