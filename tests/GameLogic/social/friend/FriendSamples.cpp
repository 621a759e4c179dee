/*
 * Fills the friend manager with a fixed set of sample players through the handlers that take the
 * server's replies, so sorting, counters and red points come out as they would in play. The player
 * must exist and the old lists must be cleared before the replies are handed over.
 */
#include "FriendSamples.h"

#include <string>

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/friend/FriendMgr.h"

namespace LumoGame::testing {

namespace {

// The body type follows the id's parity: 900001 gives 2 and 900002 gives 1.
net::CSRoleBaseShowData Role(uint64_t id, const std::string& name, uint32_t level, uint32_t fight, uint32_t logout) {
  return {.RoleID = id,
          .WorldID = 1,
          .RoleName = name,
          .Level = level,
          .FightVal = fight,
          .BodyType = static_cast<uint8_t>(id % 2 + 1),
          .LastLogoutTime = logout};
}

}  // namespace

void FillFriendSamples() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) player = &CreateCurPlayerData();
  // An existing player is kept, but his role id is overwritten.
  player->roleid = 5001;
  // Logout times count back from the server's time, so 7200 always means two hours ago.
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  FriendMgr& friends = FriendMgr::Instance();
  // Clears what an earlier fill or test left behind.
  friends.OnRoleLogout();
  friends.OnFriendData(
      {.IsAll = 1,
       .SendTotalCnt = 2,
       .GetTiLiVal = 1,
       .FriendData = {{.RoleBaseData = Role(900001, "Iron Willow", 42, 58200, 0), .IsOnline = 1},
                      {.RoleBaseData = Role(900002, "Jade Sparrow", 38, 51750, now - 7200), .SendCnt = 1},
                      {.RoleBaseData = Role(900004, "Silver Lotus", 21, 22600, now - 300)}}});
  friends.OnTiLiList(
      {.IsAll = 1,
       .FriendList = {{.RoleBaseData = Role(900002, "Jade Sparrow", 38, 51750, now - 7200), .RecvCnt = 3}}});
  friends.OnApplyList(
      {.IsAll = 1, .ApplyList = {{.RoleBaseData = Role(900003, "Cloud Walker", 27, 30400, 0), .IsOnline = 1}}});
  friends.OnBlackList({.BlackList = {{.RoleBaseData = Role(900005, "Red Lantern", 12, 9100, now - 90000)}}});
  friends.OnRecommend(
      {.RecommendFriendList = {{.RoleBaseData = Role(900003, "Cloud Walker", 27, 30400, 0), .IsOnline = 1},
                               {.RoleBaseData = Role(900005, "Red Lantern", 12, 9100, now - 90000)}}});
}

}  // namespace LumoGame::testing
