#pragma once

// The rotating levels for the tests: the push of the sample rotation, a running battle's own skills and ore, and a
// skill-shop offer.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "BattleCore/levels/random/LevelSkillShopParam.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameProto/net/RotatingLevel.h"

namespace LumoGame::testing {

constexpr uint64_t kXianDaoRole = 90001;

inline void FillXianDaoPush(int32_t left, int32_t bought) {
  XDXDDataMgr::Instance().UpdateNotifyXianDanData(
      {.RotateID = 1, .TodayCanChallengeCnt = left, .TodayPurchasedCnt = bought});
}

// The own role's skills in the running battle (random-skill library ids) and the ore it holds.
inline void FillXianDaoRun(std::vector<uint32_t> skills, int64_t ore) {
  BattleRunDataList& runs = BattleSys::Instance().RunDatas();
  runs.Clear();
  runs.m_ownRoleId = kXianDaoRole;
  auto run = std::make_unique<BattleRunData>();
  run->m_roleID = kXianDaoRole;
  run->m_isMainPlayer = true;
  run->m_skillList = std::move(skills);
  runs.Add(std::move(run));
  XDXDDataMgr::Instance().SetMineKuangShiNum(ore);
}

inline void ClearXianDaoRun() {
  BattleSys::Instance().RunDatas().Clear();
  BattleSys::Instance().RunDatas().m_ownRoleId = 0;
  XDXDDataMgr::Instance().OnRoleLogout();
}

inline BattleCore::LevelSkillShopEventParam ShopOffer(uint32_t gid, std::vector<std::pair<int32_t, bool>> skills) {
  BattleCore::LevelSkillShopEventParam offer;
  offer.RoleId = kXianDaoRole;
  offer.GID = gid;
  for (const auto& [id, bought] : skills) offer.SkillList.push_back({.SkillId = id, .IsBuy = bought});
  return offer;
}

}  // namespace LumoGame::testing
