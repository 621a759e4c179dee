// The endless data against the built sample tables: the sweep's unlock, day and red dot, the wave a sweep counts
// from, the board snapshot, and a logout that leaves nothing of the role.

#include <gtest/gtest.h>

#include "EndlessSamples.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/endless/XiangYangTopTreeData.h"
#include "GameProto/net/Bag.h"

namespace LumoGame {
namespace {

// 2026-12-30 21:00:00 UTC: a server day starts.
constexpr uint64_t kDayStart = 1798664400;

class EndlessDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EndlessDataMgr::Instance().OnRoleLogout();
    ClientSaveData::Instance().GetSaveData<EndLessSweepSaveData>().m_lastClickTime = 0;
    FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {102}});
    TimeUtil::SetServerTime(kDayStart + 3600, 0);
  }
  void TearDown() override { FuncOpenMgr::Instance().OnRoleLogout(); }
};

TEST_F(EndlessDataMgrTest, TheDayTurnsAtTwentyOneHoursUtcAndZeroIsNeverToday) {
  TimeUtil::SetServerTime(kDayStart, 0);
  EXPECT_FALSE(EndlessDataMgr::IsToday(static_cast<int64_t>(kDayStart - 1))) << "20:59:59 is the day before";
  EXPECT_TRUE(EndlessDataMgr::IsToday(static_cast<int64_t>(kDayStart)));
  EXPECT_TRUE(EndlessDataMgr::IsToday(static_cast<int64_t>(kDayStart + 86399 - 3600)));
  EXPECT_FALSE(EndlessDataMgr::IsToday(0));
}

TEST_F(EndlessDataMgrTest, TheSweepDotNeedsTheWaveTheFunctionABattleAndNoMarkToday) {
  testing::FillEndlessCounts(0, 3, 0, 0, 3);  // the sample's sweep opens at wave 3
  EXPECT_TRUE(EndlessDataMgr::Instance().EndLessSweepUnlock());
  EXPECT_TRUE(EndlessDataMgr::Instance().EndLessIsRed());

  EndlessDataMgr::MarkSweepSeen();
  EXPECT_FALSE(EndlessDataMgr::Instance().EndLessIsRed()) << "seen today";
  TimeUtil::SetServerTime(kDayStart + 86400, 0);
  EXPECT_TRUE(EndlessDataMgr::Instance().EndLessIsRed()) << "the next day lights it again";

  testing::FillEndlessCounts(3, 3, 0, 0, 3);
  EXPECT_FALSE(EndlessDataMgr::Instance().EndLessIsRed()) << "no battle left";
  testing::FillEndlessCounts(0, 3, 0, 0, 2);
  EXPECT_FALSE(EndlessDataMgr::Instance().EndLessSweepUnlock());
  EXPECT_FALSE(EndlessDataMgr::Instance().EndLessIsRed()) << "below the sweep wave";
}

// The sample rows are waves 1 and 3, both saving: a wave counts from the last saved row at or before its own.
TEST_F(EndlessDataMgrTest, ASweepCountsFromTheLastSavedRowAtOrBeforeTheWave) {
  const struct {
    int32_t wave;
    int32_t from;
  } cases[] = {{0, 1}, {1, 1}, {2, 3}, {9, 3}, {-4, 0}};
  for (const auto& c : cases) EXPECT_EQ(EndlessDataMgr::GetCfgCurrEnterWave(c.wave), c.from) << "wave " << c.wave;
}

TEST_F(EndlessDataMgrTest, TheBoardSnapshotCopiesAtMostTheCountOfRows) {
  XiangYangTopTreeData two;
  two.UpdateData(testing::EndlessBoard(2), 3);
  EXPECT_EQ(two.DataList().size(), 2u);
  XiangYangTopTreeData top;
  {
    const net::CSGetPlayerRankRes answer = testing::EndlessBoard(5);
    top.UpdateData(answer, 3);
  }  // the answer is gone; the snapshot keeps its own rows
  ASSERT_EQ(top.DataList().size(), 3u);
  EXPECT_EQ(top.DataList()[2].BaseData.RoleName, "Jade Fox");
  XiangYangTopTreeData none;
  none.UpdateData(testing::EndlessBoard(5), 0);
  EXPECT_TRUE(none.DataList().empty());
}

TEST_F(EndlessDataMgrTest, ALogoutClearsEveryCountAndTheEnteredWave) {
  testing::FillEndlessCounts(2, 4, 1, 6, 9);
  EndlessDataMgr::Instance().RecordRandomCount(2);
  EndlessDataMgr::Instance().SetCurrentEnterWave(5);
  EndlessDataMgr::Instance().OnRoleLogout();
  const EndlessDataMgr& data = EndlessDataMgr::Instance();
  EXPECT_EQ(data.DailyBuyChallengeNum + data.DailyChallengeNum + data.DailyCanChallengeNum + data.DailyBestWave +
                data.HistoryBestWave + data.RandomSkillCount + data.CurrentEnterWave(),
            0);
}

}  // namespace
}  // namespace LumoGame
