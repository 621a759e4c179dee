// The sect's tables, state and rules against the sample sect tables: the task order, donations left, the gift
// allowance, office ceilings, the acquaintance order, what a push keeps and what a logout clears, the log lines,
// the leave price, the favour bar and the meeting price.

#include <gtest/gtest.h>

#include <climits>

#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameLogic/sects/sect/npc/MenPaiUIHelper.h"
#include "GameLogic/sects/sect/npc/MenPaiYourenlu.h"
#include "GameLogic/sects/sect/windows/MenPaiMainUI.h"
#include "GameLogic/sects/sect/windows/MenPaiXiuLianUI.h"
#include "SectSamples.h"

namespace LumoGame {
namespace {

class MenPaiDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillSectSamples(); }
  void TearDown() override {
    data.OnRoleLogout();
    PrivilegeDataMgr::Instance().ClearData();
    DropCurPlayerData();
  }
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  MenPaiSys& sys = MenPaiSys::Instance();
};

std::vector<uint32_t> TaskIds(const std::vector<const ResDef::MenPaiTaskConfig*>& rows) {
  std::vector<uint32_t> ids;
  for (const auto* row : rows) ids.push_back(row->TaskID);
  return ids;
}

TEST_F(MenPaiDataMgrTest, TasksOfTheOwnOfficeComeFirstThenByOfficeAndId) {
  // Office 2: task 13 (office 2), then 11 and 12 (office 1), then 14 (office 3).
  EXPECT_EQ(TaskIds(cfg.GetMenPaiTaskCfgs(1)), (std::vector<uint32_t>{13, 11, 12, 14}));
  EXPECT_EQ(cfg.GetSelfMaxTaskCfg(2)->TaskID, 13u);
  data.OnRoleLogout();  // without sect data the office counts as 1 and the sect as 0
  EXPECT_EQ(TaskIds(cfg.GetMenPaiTaskCfgs(1)), (std::vector<uint32_t>{11, 12, 13, 14}));
  EXPECT_EQ(cfg.GetSelfMaxTaskCfg(1), nullptr);
  EXPECT_EQ(data.GetCurMenPaiOfficeLv(), 1u);
  EXPECT_EQ(data.GetCurMenPaiId(), 0u);
}

// The task window names a task's time in whole hours with the rest dropped: every sample task lasts whole hours, so
// what the row says is how long it runs.
TEST_F(MenPaiDataMgrTest, EverySampleTaskLastsTheWholeHoursItsRowNames) {
  for (const uint32_t sect : {1u, 2u, 3u}) {
    for (const ResDef::MenPaiTaskConfig* task : cfg.GetMenPaiTaskCfgs(sect)) {
      EXPECT_GE(task->TaskTime, 3600) << task->TaskName;
      EXPECT_EQ(task->TaskTime % 3600, 0) << task->TaskName;
    }
  }
}

TEST_F(MenPaiDataMgrTest, DonationsLeftCountTheDailyLimitThePrivilegeAndTodaysDonations) {
  EXPECT_EQ(data.GetDonateLeftCnt(1), 2);   // five a day, three made
  EXPECT_EQ(data.GetDonateLeftCnt(2), -1);  // no daily limit
  EXPECT_EQ(cfg.GetDonateLimitCnt(2), -1);
  EXPECT_EQ(cfg.GetDonateLimitCnt(9), 0);
  PrivilegeDataMgr::Instance().HandleNotifyPrivilegeData({.PrivilegeList = {{.PrivilegeType = 3, .Val = 20000}}});
  EXPECT_EQ(data.GetDonateLeftCnt(1), 4);
  data.OnNotifyMenPaiData(
      {.MenPaiDonateData = net::CSMenPaiDonateData{.MenPaiDonateList = {{.DonateType = 1, .TodayDonateCnt = 9}}}});
  EXPECT_EQ(data.GetDonateLeftCnt(1), 0);
}

TEST_F(MenPaiDataMgrTest, TheGiftAllowanceIsTheSmallerOfTheNpcsAndTheDaysLeft) {
  // NPC 101 takes three a day; all NPCs together take twenty.
  EXPECT_EQ(sys.GetTodayGiftLeftCount(101), 3);
  net::CSMenPaiNpcEntry given = testing::SectNpc(101, 3, 40);
  given.TodaySendGiftCnt = 1;
  net::CSMenPaiNpcEntry many = testing::SectNpc(102, 1, 10);
  many.TodaySendGiftCnt = 18;
  data.OnNotifyMenPaiData({.MenPaiNpcData = net::CSMenPaiNpcData{.MenPaiNpcList = {given, many}}});
  EXPECT_EQ(sys.GetTodayAllNpcGiftCount(), 19u);
  EXPECT_EQ(sys.GetTodayGiftLeftCount(101), 1);
  EXPECT_EQ(sys.GetTodayGiftLeftCount(104), 1);  // no own limit: the day's total decides
  EXPECT_EQ(sys.GetTodayGiftLeftCount(999), 0);
  EXPECT_FALSE(sys.CheckSendGiftCnt(999));
}

TEST_F(MenPaiDataMgrTest, TheHighestOfficeIsTheTopRowOrAnySectWithoutOffices) {
  EXPECT_TRUE(sys.IsMaxOffLv(1, 5));
  EXPECT_TRUE(sys.IsMaxOffLv(1, 7));
  EXPECT_FALSE(sys.IsMaxOffLv(1, 4));
  EXPECT_TRUE(sys.IsMaxOffLv(4, 1));
  EXPECT_FALSE(sys.IsSelfMaxOffLv());
}

TEST_F(MenPaiDataMgrTest, AnNpcPartMergesByIdAndTheLogKeepsTheTenNewest) {
  data.OnNotifyMenPaiData({.MenPaiNpcData = net::CSMenPaiNpcData{
                               .MenPaiNpcList = {testing::SectNpc(102, 2, 5), testing::SectNpc(104, 1, 1)}}});
  ASSERT_EQ(data.GetAllNcpData().size(), 4u);
  EXPECT_EQ(data.GetAllNcpData()[1].HaoGanDuLv, 2u);
  EXPECT_EQ(data.GetAllNcpData()[3].MenPaiNpcID, 104u);
  std::vector<net::CSMenPaiEventEntry> events;
  for (uint32_t t = 12; t >= 1; --t) events.push_back({.MenPaiEventType = 3, .Time = t, .Param1 = 11});
  data.OnNotifyMenPaiData({.MenPaiEventData = net::CSMenPaiEventData{.IsTotal = 1, .MenPaiEventList = events}});
  ASSERT_EQ(data.EventList().size(), 10u);
  EXPECT_EQ(data.EventList().front().Time, 3u);
  EXPECT_EQ(data.EventList().back().Time, 12u);
}

// A missing NPC row compares equal to anything, so the later rules still decide and the order is a real one.
TEST_F(MenPaiDataMgrTest, TheAcquaintanceOrderIsStableWithAMissingRow) {
  std::vector<net::CSMenPaiNpcEntry> list = {testing::SectNpc(999, 9, 0), testing::SectNpc(201, 0, 0),
                                             testing::SectNpc(102, 1, 10), testing::SectNpc(101, 3, 40)};
  data.SortList(list);
  std::vector<uint32_t> ids;
  for (const auto& e : list) ids.push_back(e.MenPaiNpcID);
  // Unlocked first (the met ones of the own sect), higher favour first; of the locked ones the higher favour.
  EXPECT_EQ(ids, (std::vector<uint32_t>{101, 102, 999, 201}));
  const std::vector<net::CSMenPaiNpcEntry> all = data.GetAllNpcData(0);
  EXPECT_EQ(all.size(), 14u);                   // every listed NPC of a known sect; the healer is not listed
  EXPECT_EQ(data.GetAllNpcData(1).size(), 3u);  // the three leaders
}

TEST_F(MenPaiDataMgrTest, APushBeforeThePlayerModelStillKeepsItsOtherParts) {
  data.OnRoleLogout();
  DropCurPlayerData();
  data.OnNotifyMenPaiData({.MenPaiBaseData = net::CSMenPaiBaseData{.MenPaiID = 1, .OfficeLevel = 3},
                           .MenPaiFengluData = net::CSMenPaiFengluData{.TodayFenglu = 0},
                           .MenPaiTaskData = net::CSMenPaiTaskData{.TaskID = 12, .StartTaskTime = 5}});
  EXPECT_EQ(data.GetCurMenPaiOfficeLv(), 3u);
  EXPECT_TRUE(data.CanGetFenglu());
  EXPECT_EQ(data.GetDoingTaskId(), 12u);
}

TEST_F(MenPaiDataMgrTest, LogoutClearsTheEncountersWithEverythingElse) {
  ASSERT_TRUE(data.CheckMenPaiEncouterEntrence());
  ASSERT_EQ(data.GetUnFinishEncouterList()->size(), 2u);
  data.OnRoleLogout();
  EXPECT_FALSE(data.CheckMenPaiEncouterEntrence());
  EXPECT_FALSE(data.GetUnFinishEncouterList().has_value());
  EXPECT_EQ(data.CheckQiyuEntry(1), nullptr);
  EXPECT_FALSE(data.isInMenPai());
  EXPECT_EQ(data.GetCurMenPaiGongXian(), 0u);
  EXPECT_TRUE(data.GetAllNcpData().empty());
}

TEST_F(MenPaiDataMgrTest, ExpiredEncountersAreNeitherShownNorCounted) {
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  data.OnNotifyMenPaiQiyu({.IsTotal = 1, .QiYuList = {{.QiYuID = 1, .ExpiredTime = now - 1}}});
  EXPECT_FALSE(data.CheckMenPaiEncouterEntrence());
  ASSERT_TRUE(data.GetUnFinishEncouterList().has_value());
  EXPECT_TRUE(data.GetUnFinishEncouterList()->empty());
  data.OnNotifyMenPaiQiyu({.IsTotal = 0, .QiYuList = {{.QiYuID = 2, .ExpiredTime = now + 600}}});
  EXPECT_EQ(data.GetUnFinishEncouterList()->size(), 1u);
}

TEST_F(MenPaiDataMgrTest, TheJoinLogLinesFollowSortIdAndATaskLineNamesThePlayer) {
  auto join = sys.GetEventString({.MenPaiEventType = 1}, false);
  ASSERT_TRUE(join.has_value());
  ASSERT_EQ(join->size(), 5u);
  EXPECT_EQ((*join)[0].NpcId, 101u);
  EXPECT_EQ((*join)[4].NpcId, 105u);
  auto task = sys.GetEventString({.MenPaiEventType = 3, .Param1 = 11}, false);
  ASSERT_EQ(task->size(), 1u);
  EXPECT_EQ((*task)[0].Str, "Swift Crane finished the task Sweep the courtyard.");
  EXPECT_FALSE(sys.GetEventString({.MenPaiEventType = 9}, false).has_value());
}

TEST_F(MenPaiDataMgrTest, TheLeavePrivilegeDiscountsTheCost) {
  EXPECT_EQ(sys.LeaveCost(100), 100u);
  PrivilegeDataMgr::Instance().HandleNotifyPrivilegeData({.PrivilegeList = {{.PrivilegeType = 4, .Val = 2500}}});
  EXPECT_EQ(sys.LeaveCost(100), 75u);
  PrivilegeDataMgr::Instance().HandleNotifyPrivilegeData({.PrivilegeList = {{.PrivilegeType = 4, .Val = 10000}}});
  EXPECT_EQ(sys.LeaveCost(100), 0u);
}

TEST_F(MenPaiDataMgrTest, RewardStatesAndRedPoints) {
  // NPC 101 is at level 3 with level 1 claimed: level 3 can be claimed, 4 is not reached.
  EXPECT_EQ(data.GetNpcHaoGanDuRewardState(101, 1), NpcHaoGanDuRewardState::HasReceived);
  EXPECT_EQ(data.GetNpcHaoGanDuRewardState(101, 3), NpcHaoGanDuRewardState::CanReceive);
  EXPECT_EQ(data.GetNpcHaoGanDuRewardState(101, 4), NpcHaoGanDuRewardState::NotReach);
  EXPECT_TRUE(data.HasNpcReward(101));
  EXPECT_TRUE(sys.IsNpcHaoGanMax(103));
  EXPECT_FALSE(sys.IsNpcHaoGanMax(101));
  EXPECT_FALSE(sys.CheckTaskRedPoint());  // the sweeping task runs for 90 minutes
  EXPECT_TRUE(sys.CheckFengluRedPoint());
  EXPECT_TRUE(sys.CheckDonateRedPoint());
  EXPECT_TRUE(sys.CheckMainRedPoint());
  data.OnRoleLogout();
  EXPECT_TRUE(sys.CheckTaskRedPoint());  // no task runs, also in no sect
  EXPECT_TRUE(sys.CheckMainRedPoint());  // a player in no sect always sees it
}

TEST_F(MenPaiDataMgrTest, TheTopFavourLevelReadsTheLevelBelowsNeedTwice) {
  const HaoGanBar top = MenPaiUIHelper::GetHaoGanBar(103, 4, 0);
  EXPECT_EQ(top.Numbers(), "200/200");
  EXPECT_FLOAT_EQ(top.Ratio(), 1.0f);
  const HaoGanBar none = MenPaiUIHelper::GetHaoGanBar(103, 9, 0);
  EXPECT_EQ(none.row, nullptr);
  EXPECT_EQ(MenPaiUIHelper::GetHaoGanBar(101, 1, 70).Numbers(), "50/50");
}

TEST(MenPaiSectRules, TheMeetingPriceFallsByAUnitPerChapterPassed) {
  EXPECT_EQ(MenPaiYourenluItem::AcquaintancePrice(10, 4, 50), 400u);
  EXPECT_EQ(MenPaiYourenluItem::AcquaintancePrice(10, 12, 50), 50u);
  EXPECT_EQ(MenPaiYourenluItem::AcquaintancePrice(10, 1, 50), 50u);
}

TEST(MenPaiSectRules, BubbleLinesSplitByUtf16UnitsAndTimesCountDaysIntoHours) {
  using Item = MenPaiMainUINpcItem;
  EXPECT_EQ(Item::SplitByLen("abcdefghijklmnopq", 8), (std::vector<std::string>{"abcdefgh", "ijklmnop", "q"}));
  EXPECT_EQ(Item::SplitByLen("abcdefgh", 8).size(), 1u);
  EXPECT_EQ(Item::SplitByLen("\u677e\u98ce\u660e\u6708", 3).size(), 2u);
  EXPECT_EQ(MenPaiXiuLianUI::TimeLeftText(3909), "01:05:09");
  EXPECT_EQ(MenPaiXiuLianUI::TimeLeftText(90000), "25:00:00");
  EXPECT_EQ(MenPaiXiuLianUI::TimeLeftText(-5), "00:00:00");
}

}  // namespace
}  // namespace LumoGame
