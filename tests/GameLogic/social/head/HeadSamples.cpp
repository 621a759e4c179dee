/*
 * Loads one fixed role state into the process-wide managers and takes it out again. The fill sets
 * the server clock, makes sure a current player exists and opens the features, then resets the
 * head store and feeds it a head update and a title update. The clearing resets the head store and
 * the feature list but leaves the current player in place, so a caller that wants it gone drops it
 * as well.
 */
#include "HeadSamples.h"

#include <ctime>

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameProto/net/Bag.h"

namespace LumoGame::testing {

void FillHeadSamples() {
  const auto now = static_cast<uint32_t>(std::time(nullptr));
  TimeUtil::SetServerTime(now, 0);
  PlayerData* player = CurPlayerData();
  if (player == nullptr) player = &CreateCurPlayerData();
  player->BodyType = 1;
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {356, 395, 701}});
  HeadDataMgr& heads = HeadDataMgr::Instance();
  // Emptied first, so that nothing from an earlier fill can mix with the sample.
  heads.OnRoleLogout();
  heads.OnLoginData();
  heads.UpdataPlayerHeadInfo({.PhotoList = {{.URL = "0123456789abcdef0123456789abcdef", .GID = 5, .IsVerified = 0}},
                              .HeadList = {{.HeadID = 1, .Sex = 0, .IsActive = 1, .ActiveTime = now},
                                           {.HeadID = 1001, .Sex = 1, .IsActive = 1, .ActiveTime = now}},
                              .HeadID = 1001,
                              .Sex = 1,
                              .HeadFrameList = {{.HeadFrameID = 10, .IsActive = 1, .ActiveTime = now},
                                                {.HeadFrameID = 11, .IsActive = 1, .ActiveTime = now}},
                              .HeadFrameID = 11,
                              .ChatFrameList = {{.ChatFrameID = 20, .IsActive = 1, .ActiveTime = now}},
                              .ChatFrameID = 20});
  // Title 35 has 3 * 86400 - 60 = 259140 seconds left, which is two whole days and 23:59:00; title
  // 31 names no expiry.
  const net::CSTitleDataNotify titles{
      .IsAll = 1,
      .WearTitleID = 35,
      .TitleList = {{.TitleID = 31, .IsUnlock = 1},
                    {.TitleID = 35, .ExpireTimestamp = now + 3 * 86400 - 60, .IsUnlock = 1}}};
  heads.UpdataPlayerTitleInfo(&titles);
}

void ClearHeadSamples() {
  HeadDataMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().OnRoleLogout();
}

}  // namespace LumoGame::testing
