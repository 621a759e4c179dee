#pragma once

// Sample state of the god tree: its activity open on map 1 with ShenJi library 1, the day's counts, and a few
// achievements (one done, one claimed).

#include <ctime>

#include "../../martial/shenji/ShenJiSamples.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameProto/net/GodTree.h"
#include "GameProto/net/Task.h"

namespace LumoGame::testing {

// The activity of type 107, ending `secondsLeft` from now; without an end it is closed.
inline void OpenGodTreeActivity(int64_t secondsLeft = 5 * 86400) {
  const auto now = static_cast<uint32_t>(std::time(nullptr));
  TimeUtil::SetServerTime(now, 0);
  net::CSNotifyActivityOpenConfig config;
  config.ActivityList.push_back({.ActivityID = 9507,
                                 .ActivityType = 107,
                                 .OpenTime = now - 3600,
                                 .EndTime = static_cast<uint32_t>(now + secondsLeft)});
  ActivityDataMgr::Instance().OnActivityOpenConfig(config);
}

inline void FillGodTreeCounts(int32_t selectSkills, int32_t tickets) {
  GodTreeDataMgr::Instance().UpdataGodTreeData({.SelectSkillCnt = selectSkills, .BuyAwardTicketCnt = tickets});
}

inline void FillGodTreeSample(int64_t secondsLeft = 5 * 86400) {
  OpenGodTreeActivity(secondsLeft);
  GodTreeDataMgr& data = GodTreeDataMgr::Instance();
  data.OnRoleLogout();
  data.UpdataGodTreeInfo({.CurActMapID = 1, .CurActShenJiLibraryID = 40, .CurActPlanID = 1});
  FillGodTreeCounts(2, 3);
  data.UpdataGodTreeBattleSkillData({.SkillData = {{.SkillID = 6211}}});
  net::CSGodTreeAchieveData achieves{.bIsAll = 1,
                                     .AchieveList = {{.AchieveID = 9401, .Progress = 1, .IsGetAward = 1},
                                                     {.AchieveID = 9402, .Progress = 5},
                                                     {.AchieveID = 9403, .Progress = 25000}},
                                     .HistoryAchieveVal = 40,
                                     .AchieveVal = 20,
                                     .AchieveLevel = 1};
  data.UpdateGodTreeAchieveData(achieves);
  data.UpdateGodTreeAchieveLevelAwardData({.AchieveLevelAwardData = {{.AchieveLevel = 1, .IsGetAward = 1}}});
}

// The sample with the ShenJi samples held and the Bronze Golem chosen as the war machine of the battle.
inline void FillGodTreeWarMachineSample() {
  FillShenJiSamples();
  FillGodTreeSample();
  GodTreeDataMgr::Instance().UpdataGodTreeBattleShenJiData({.ShenJiData = {{.ShenJiID = 1}}});
}

}  // namespace LumoGame::testing
