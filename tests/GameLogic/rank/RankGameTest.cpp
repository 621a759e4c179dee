// The ranking boards over loopback: a board asked of the development server comes back ordered, with the
// player's own place.

#include <gtest/gtest.h>

#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/rank/PlayerRankDataMgr.h"
#include "GameLogic/rank/PlayerRankNetMgr.h"
#include "GameLogic/testing/GameFixture.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, TheLevelBoardComesBackOrderedWithTheOwnPlace) {
  game.Start();
  game.LoginAs("ranker", "jade-path", "Loopback", "Kai");
  PlayerRankNetMgr::Instance().PlayerRankReq(101, 50);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(101);
  ASSERT_EQ(list->size(), 6u);  // five sample players and the new role
  for (size_t i = 1; i < list->size(); ++i) {
    EXPECT_GE((*list)[i - 1].SpecParam.at(0), (*list)[i].SpecParam.at(0));
  }
  EXPECT_EQ(list->front().BaseData.RoleName, "Iron Willow");
  EXPECT_EQ(list->back().BaseData.RoleID, CurPlayerData()->roleid);  // a level-1 role is last
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101)->Ranking, 6);

  // An answer goes to the callback of the latest request; the stored board stays as it was.
  int32_t answered = 0;
  PlayerRankNetMgr::Instance().PlayerRankReq(102, 3,
                                             [&](const net::CSGetPlayerRankRes& res) { answered = res.RankCnt(); });
  game.WaitFor([&] { return answered != 0; }, "the fight board's callback");
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(102), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing
