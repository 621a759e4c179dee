/*
 * Builds sample secret-realm messages and hands them to the data managers as if the server had
 * pushed them, so that windows can be tested without a server. The small builders only return
 * messages, while the functions that return nothing change the managers' state. Those managers are
 * singletons that outlive a test, so whatever a test fills in has to be dropped again before the
 * next one.
 */
#pragma once

// The secret realm's pushes for the tests: the role's standing, the rank awards (three single places and two
// bands) and the activity of the day.

#include <cstdint>
#include <ctime>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/hell/HellLevelLearnSkillUI.h"
#include "GameLogic/modes/mijing/MiJingDataMgr.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/SecretRealm.h"
#include "GameProto/net/Task.h"

namespace LumoGame::testing {

inline net::CSBootyAwardList RealmAward(int32_t gold) {
  return {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = gold}}};
}

inline net::CSMiJingRankAwardConfigNotify RealmRankAwards() {
  // Both ends of a band are included, and the five rows cover places 1 to 50 without a gap. Tests
  // pick rows by index, with the 11-50 band at index 4, so the order matters.
  return {.ConfigList = {{.MinRank = 1, .MaxRank = 1, .BootyAwardList = RealmAward(3000)},
                         {.MinRank = 2, .MaxRank = 2, .BootyAwardList = RealmAward(2000)},
                         {.MinRank = 3, .MaxRank = 3, .BootyAwardList = RealmAward(1500)},
                         {.MinRank = 4, .MaxRank = 10, .BootyAwardList = RealmAward(1000)},
                         {.MinRank = 11, .MaxRank = 50, .BootyAwardList = RealmAward(500)}}};
}

inline net::CSNotifyPlayerMiJingData RealmData(int32_t free, int32_t battles, uint32_t today, uint32_t ever,
                                               uint16_t place) {
  // The all-time best also fills MiJingScore, so a test that needs the two to differ has to set
  // one of them itself.
  return {.FreeBattleNum = free,
          .BattleCount = battles,
          .BestScoreToday = today,
          .BestScoreHis = ever,
          .Ranking = place,
          .MiJingScore = ever};
}

// The secret realm's activity, ending `left` seconds from now.
inline void RealmActivity(int64_t left) {
  // The server time is set before it is read, because the opening and the end are both reckoned
  // from it. The activity opened an hour ago, so a negative `left` gives one that has already
  // ended: -60 puts its end a minute back.
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  const auto now = static_cast<int64_t>(TimeUtil::GetServerSeconds());
  ActivityDataMgr::Instance().OnActivityOpenConfig(
      net::CSNotifyActivityOpenConfig{.ActivityList = {{.ActivityID = 89524,
                                                        .ActivityType = 24,
                                                        .OpenTime = static_cast<uint32_t>(now - 3600),
                                                        .EndTime = static_cast<uint32_t>(now + left)}}});
}

inline void OpenRealmFunction() {
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {112}});
}

inline void FillRealmSamples() {
  OpenRealmFunction();
  MiJingDataMgr::Instance().UpdateMiJingRankAwardData(RealmRankAwards());
  // Place 7 falls in the 4-10 band, and today's 320 differs from the all-time 540, so swapped
  // scores would show.
  MiJingDataMgr::Instance().UpdateMiJingData(RealmData(1, 1, 320, 540, 7));
  RealmActivity(5 * 3600 + 12 * 60);
}

// Forgets the secret realm's and the hero road's samples and the functions they opened.
inline void ClearRoadSamples() {
  // A logout leaves the realm's score awards in place; a test that pushes those clears them
  // itself.
  MiJingDataMgr::Instance().OnRoleLogout();
  XiaKeRoadDataMgr::Instance().OnRoleLogout();
  UISys::Mgr().CloseWindow<HellLevelLearnSkillUI>();
}

}  // namespace LumoGame::testing
