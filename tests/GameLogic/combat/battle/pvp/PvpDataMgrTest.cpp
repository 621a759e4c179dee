// The arena standing as the server pushes it, and the arena tables.

#include <gtest/gtest.h>

#include <vector>

#include "../../pvpui/PvpSamples.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

// Keeps the division of each rise event in order, so a test can check both which rises were
// announced and that no others were.
struct DivisionProbe : lumo::Tracked {
  void OnUp(int32_t division) { shown.push_back(division); }
  std::vector<int32_t> shown;
};

// The data manager is a singleton shared by the tests, so the fixture logs the role out at the
// end. Without that, the next test's first push would be compared with the marks left by this one.
class PvpDataMgrTest : public testing::UITest {
 protected:
  PvpDataMgrTest() { AddEventListener(IPvpUI_Event::ShowPvpDivisionUpUI, &probe, &DivisionProbe::OnUp); }
  ~PvpDataMgrTest() override {
    // The listener was registered with the address of a member, so it has to be removed here,
    // before the probe is destroyed.
    RemoveEventListener(IPvpUI_Event::ShowPvpDivisionUpUI, &probe, &DivisionProbe::OnUp);
    data.OnRoleLogout();
  }
  // Goes through the real push handler with sample data in which only the two divisions differ, so
  // each call is compared with the marks of the call before.
  void Standing(int32_t division, int32_t best) {
    net::CSPvpNotifyAwardData push = testing::PvpSampleAwardData();
    push.DivisionID = division;
    push.BestDivisionID = best;
    data.HandPvpAwarGetInfo(push);
  }

  PvpDataMgr& data = PvpDataMgr::Instance();
  DivisionProbe probe;
};

TEST_F(PvpDataMgrTest, ClaimsFollowTheCountersAndSortUnclaimedAndClaimableFirst) {
  testing::FillPvpSampleStanding();
  std::vector<std::pair<int32_t, uint32_t>> daily;
  for (const auto& e : data.GetPvpDailyAwardcfg()) daily.emplace_back(e.PvpDailyFuncID, e.FuncVal);
  // Kills 4 of 3 can be claimed; 3 of 5 battles not yet; the unknown goal never; 3 battles is claimed.
  EXPECT_EQ(daily, (std::vector<std::pair<int32_t, uint32_t>>{{3, 3}, {1, 5}, {9, 1}, {1, 3}}));
  const auto unknown = data.GetPvpDailyAwardcfg()[2];
  EXPECT_EQ(data.GetPvpAwardDailyDataCnt(unknown), 0);
  EXPECT_FALSE(data.DailyAwardIsCanGet(unknown));
  EXPECT_TRUE(data.DailyAwardIsNeedRed());

  std::vector<uint32_t> divisions;
  for (const auto& e : data.GetPvpDuanWeiAwardcfg()) divisions.push_back(e.DivisionID);
  // Rewards 2, 3 and 4 are within the best division and can be claimed, 5 is not reached yet, and
  // the claimed 1 goes to the end.
  EXPECT_EQ(divisions, (std::vector<uint32_t>{2, 3, 4, 5, 1}));  // best 4 reached, 1 claimed
  std::vector<uint32_t> season;
  for (const auto& e : data.GetPvpHuoYueAwardcfg()) season.push_back(e.SeasonBattleNum);
  EXPECT_EQ(season, (std::vector<uint32_t>{5, 10, 20}));
  EXPECT_EQ(data.GetAreaInfoList(), (std::vector<int32_t>{1, 2, 3}));
  ASSERT_NE(data.GetPvpNotifyStatisticData(), nullptr);

  // No battle this season makes no season reward claimable, not even one for none.
  net::CSPvpNotifyAwardData none = testing::PvpSampleAwardData();
  none.SeasonBattleNum = 0;
  data.HandPvpAwarGetInfo(none);
  // A plain comparison of 0 battles against a goal of 0 would pass, so this row checks that an
  // empty season is refused separately.
  EXPECT_FALSE(data.HuoYueAwardIsCanGet({.SeasonBattleNum = 0}));
  EXPECT_FALSE(data.HuoYueAwardIsNeedRed());

  data.OnRoleLogout();
  EXPECT_TRUE(data.GetPvpDailyAwardcfg().empty());
  EXPECT_EQ(data.GetPvpNotifyStatisticData(), nullptr);
  EXPECT_EQ(data.GetCurDivisionID(), 0);
}

// From marks 3 and 5, the push 4/5 raises only the division and stays silent. 6/6 raises both and
// is announced, and 6/7 raises only the best.
TEST_F(PvpDataMgrTest, ADivisionRiseIsAnnouncedOnlyWhenTheDivisionAndTheBestBothRise) {
  Standing(3, 5);  // the login's first push only sets the marks
  Standing(4, 5);
  Standing(6, 6);
  Standing(6, 7);
  EXPECT_EQ(probe.shown, (std::vector<int32_t>{6}));
  data.OnRoleLogout();
  // Logout cleared the marks, so this counts as a first push again and 9/9 is not announced as a
  // rise.
  Standing(9, 9);
  EXPECT_EQ(probe.shown, (std::vector<int32_t>{6}));
}

TEST(PvpConfigMgrTest, DivisionsAndKillStreaksBeyondTheTableReadAsTheTopRow) {
  PvpConfigMgr& cfg = PvpConfigMgr::Instance();
  ASSERT_NE(cfg.GetMaxDivisionCfg(), nullptr);
  EXPECT_EQ(cfg.GetPvpDivisionCfgById(99), cfg.GetMaxDivisionCfg());
  EXPECT_EQ(cfg.GetPvpDivisionCfgById(0), nullptr);
  EXPECT_EQ(cfg.GetPvpDivisionCfgById(2)->Name, "Bronze");
  ASSERT_NE(cfg.GetMaxKillTip(), nullptr);
  EXPECT_EQ(cfg.GetCurKillTip(9), cfg.GetMaxKillTip());
  // Only counts above the top row fall back to it. Below that the match is exact: 3 finds its row,
  // while 4 finds none.
  EXPECT_EQ(cfg.GetCurKillTip(4), nullptr);  // between two rows
  EXPECT_EQ(cfg.GetCurKillTip(3)->KillCnt, 3);
  EXPECT_EQ(cfg.GetPvpIntParam(ResDef::PvpFuncID::MatchConfirmMaxTime), 15);
  EXPECT_EQ(cfg.GetPvpIntParam(ResDef::PvpFuncID::PvpLikeDailyLimit), 0);  // no row
  const ResDef::PvpLevelUpConfig* top = cfg.GetPvpMaxLevelUpCfg(5);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Lv, 5);
  EXPECT_EQ(cfg.GetPvpMaxLevelUpCfg(4), nullptr);
}

}  // namespace
}  // namespace LumoGame
