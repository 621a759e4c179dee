// The wheel events' state as the pushes leave it and the rules behind their buttons and bars: the vault's free
// turn, winner ring, box bar and tip; the highlight walks of the vault and the treasure hunt; the lucky wheels'
// charge turns, pushes, pointer and box bar; the money tree's shake; the diamond return's tiers; the hunt's finds.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameLogic/activities/lottery/WheelSteps.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelPanel.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiUI.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureMainUI.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuCumuPage.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuUI.h"
#include "GameLogic/framework/core/GameEvent.h"

namespace LumoGame {
namespace {

// The managers these tests use are shared instances and there is no teardown here, so a test that
// needs a clean one logs the role out itself.
class LuckDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Initialises the event table only while it is still empty, because tests in one process share
    // it.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
  }
};

std::vector<int32_t> Indices(const std::vector<WheelStep>& steps) {
  std::vector<int32_t> out;
  for (const auto& step : steps) out.push_back(step.index);
  return out;
}

// ---- the vault

TEST_F(LuckDataTest, TheVaultsFreeTurnComesBackAfterItsInterval) {
  auto& vault = XianJunBaoKuDataMgr::Instance();
  vault.OnRoleLogout();
  vault.UpdateParam(103, 0);
  vault.UpdateParam(107, 0);  // the activity's parameters outlive a logout: whatever an earlier test pushed
  EXPECT_TRUE(vault.IsFreeTurnAt(0)) << "with no interval and no free turn taken";
  // With an interval of 600 and the last free turn at 1000, the turn returns at 1600 exactly; one
  // second earlier it is still refused.
  vault.UpdateParam(103, 600);
  vault.UpdateActData({.LastFreeTime = 1000});
  EXPECT_FALSE(vault.IsFreeTurnAt(1599));
  EXPECT_TRUE(vault.IsFreeTurnAt(1600));
  // These ids must change neither the interval nor the multiple-turn count, and the unknown 999
  // must not upset anything.
  for (uint32_t ignored : {104u, 105u, 106u, 999u}) vault.UpdateParam(ignored, 1);
  EXPECT_EQ(vault.FreeInterval(), 600u);
  EXPECT_EQ(vault.MultipTurnCnt(), 0u);
}

TEST_F(LuckDataTest, TheWinnerRingListsNewestFirstAndWrapsOnlyWhenFull) {
  auto& vault = XianJunBaoKuDataMgr::Instance();
  struct Case {
    uint32_t idx;
    uint32_t count;
    std::vector<std::string> names;
  };
  // Idx is the slot to be written next, so the newest entry is at Idx - 1, and the names here are
  // slot numbers. With Idx 3 the list runs 2, 1, 0. It goes on from 9 down to 3 only when ten
  // entries are present, since in a shorter ring those slots hold nothing older.
  const Case cases[] = {{3, 5, {"2", "1", "0"}},
                        {3, 10, {"2", "1", "0", "9", "8", "7", "6", "5", "4", "3"}},
                        {0, 0, {}},
                        {7, 4, {}}};  // slot 6 lies past a short list
  for (const Case& c : cases) {
    net::CSNotifyGlobalXianJunActData ring{.Idx = c.idx};
    for (uint32_t i = 0; i < c.count; ++i) ring.GlobalDataList.push_back({.Name = std::to_string(i)});
    // Each push replaces the ring, so the cases do not mix. With Idx 0 and no entries there is no
    // slot before it to read.
    vault.UpdateRecord(ring);
    std::vector<std::string> names;
    for (const auto& entry : vault.GetRecordList()) names.push_back(entry.Name);
    EXPECT_EQ(names, c.names) << "Idx " << c.idx << ", " << c.count << " entries";
  }
}

TEST_F(LuckDataTest, TheVaultKeepsCellsOfEarlierPushesAndNeverOffersATakenBox) {
  auto& vault = XianJunBaoKuDataMgr::Instance();
  vault.OnRoleLogout();
  vault.UpdateActCfg({.XianJunActCfgList = {{.CellID = 1}, {.CellID = 2}, {.CellID = 3}},
                      .WeeklyCumuBootyCfgList = {{.CumuCnt = 10}, {.CumuCnt = 30}}});
  // A second push merges by cell: cell 2 is overwritten, while 1 and 3 stay.
  vault.UpdateActCfg({.XianJunActCfgList = {{.CellID = 2, .ShowRate = "5%"}}});
  EXPECT_EQ(vault.GetActCfgEntryDic().Size(), 3u);
  EXPECT_EQ(vault.GetActCfgEntryDic().At(2).ShowRate, "5%");
  // 100 turns are past both boxes, so the difference between 10 and 30 comes from the claimed list
  // alone. Once both are on it, nothing is left to take.
  vault.UpdateActData({.TotalTurnCnt = 100, .AwardCumuBootyList = {10}});
  EXPECT_FALSE(vault.CheckCumuAwardCanTake(10));
  EXPECT_TRUE(vault.CheckCumuAwardCanTake(30));
  vault.UpdateActData({.TotalTurnCnt = 100, .AwardCumuBootyList = {10, 30}});
  EXPECT_FALSE(vault.HasCumuAwardCanTake());
  vault.UpdateRecord({.Idx = 1, .GlobalDataList = {{.Name = "kept"}}});
  // The logout drops the cells and the role's turns but leaves the winner ring, which holds the
  // entry pushed just before.
  vault.OnRoleLogout();
  EXPECT_TRUE(vault.GetActCfgEntryDic().Empty());
  EXPECT_EQ(vault.TotalTurnCnt(), 0u);
  EXPECT_EQ(vault.GetRecordList().size(), 1u) << "the ring is the server's, not the role's";
}

TEST_F(LuckDataTest, TheVaultsBoxBarSharesNinetyPercentAndTheRestIsFiftyTurns) {
  const std::vector<uint32_t> boxes{10, 20, 40};
  // Three boxes share 0.9, so each is worth 0.3. 15 turns are past the first and halfway to the
  // second: 0.3 + 0.15 = 0.45. 60 turns are 20 past the last box, and 20 of 50 adds 0.4 * 0.1,
  // giving 0.94. The bar is full from 90 turns on and stays at 1.
  EXPECT_NEAR(XianJunBaoKuCumuPage::Progress(15, boxes), 0.45f, 1e-5);
  EXPECT_NEAR(XianJunBaoKuCumuPage::Progress(40, boxes), 0.9f, 1e-5);
  EXPECT_NEAR(XianJunBaoKuCumuPage::Progress(60, boxes), 0.94f, 1e-5);
  EXPECT_FLOAT_EQ(XianJunBaoKuCumuPage::Progress(100, boxes), 1.0f);
  EXPECT_FLOAT_EQ(XianJunBaoKuCumuPage::Progress(5, {}), 0.0f);
  // Equal thresholds leave a stretch of width 0, and dividing 0 by 0 would put a NaN into the bar.
  EXPECT_FALSE(std::isnan(XianJunBaoKuCumuPage::Progress(10, {10, 10}))) << "two boxes of one threshold";
}

TEST_F(LuckDataTest, ABoxTipStaysOnScreen) {
  // A wanted position of 300 is pulled back to a right-hand limit that depends on the second
  // argument. It shrinks from 135 to 23 and -87 for 1 to 3, but is 160 for 4, so it does not
  // simply fall with the count. Far to the left, -500 stops at -320.
  EXPECT_FLOAT_EQ(XianJunBaoKuUIBoxTip::PanelX(300, 1), 135);
  EXPECT_FLOAT_EQ(XianJunBaoKuUIBoxTip::PanelX(300, 2), 23);
  EXPECT_FLOAT_EQ(XianJunBaoKuUIBoxTip::PanelX(300, 3), -87);
  EXPECT_FLOAT_EQ(XianJunBaoKuUIBoxTip::PanelX(300, 4), 160);
  EXPECT_FLOAT_EQ(XianJunBaoKuUIBoxTip::PanelX(-500, 1), -320);
  EXPECT_FLOAT_EQ(LuckWheelBoxTip::PanelX(6), 320);
  EXPECT_FLOAT_EQ(LuckWheelBoxTip::PanelX(3), 140);
  EXPECT_FLOAT_EQ(LuckWheelBoxTip::PanelX(4), 180);
}

// ---- the highlight walks

TEST_F(LuckDataTest, TheVaultsHighlightRunsThreePassesFastThenSlowsForALap) {
  // Eight cells, start 2, prize 5. The fast part is the rest of the first lap (6 steps) and two
  // full laps, 22 steps in all. The slow part is one lap, the way from 0 to 5 and four more beats
  // on 5, another 18.
  const auto steps = BuildWheelSteps(8, 2, 5, XianJunBaoKuWheelPage::kPace);
  std::vector<int32_t> expected{2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
  const size_t fast = expected.size();
  for (int32_t i : {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5}) expected.push_back(i);
  for (int i = 0; i < 4; ++i) expected.push_back(5);
  ASSERT_EQ(Indices(steps), expected);
  EXPECT_FLOAT_EQ(steps[fast - 1].waitTime, 0.01f);
  // The slow part begins with a shorter wait than the fast pace and gains 0.005 a step. Eight
  // steps on it is 0.005 + 8 * 0.005 = 0.045, and at the landing on 5, thirteen steps on, 0.07.
  // The closing beats use their own 0.12.
  EXPECT_NEAR(steps[fast].waitTime, 0.005f, 1e-6);
  EXPECT_NEAR(steps[fast + 8].waitTime, 0.045f, 1e-6) << "cell 0 on the slow lap";
  EXPECT_NEAR(steps[steps.size() - 5].waitTime, 0.07f, 1e-6);
  EXPECT_FLOAT_EQ(steps.back().waitTime, 0.12f);
}

TEST_F(LuckDataTest, TheHuntsHighlightMatchesItsExamples) {
  const WheelPace& pace = MysticalTreasureMainUI::kPace;
  // Nine cells from 3 to 5: 6 steps finish the first lap and 9 make one fast lap, so step 14 is
  // the last fast one. Then come a slow lap of 9, 6 steps from 0 to 5 and 4 beats, 34 in all. The
  // wait grows by 0.01 a step from 0.01, which gives 0.15 at step 29.
  const auto steps = BuildWheelSteps(9, 3, 5, pace);
  ASSERT_EQ(steps.size(), 34u);
  EXPECT_FLOAT_EQ(steps[14].waitTime, 0.02f);
  EXPECT_NEAR(steps[15].waitTime, 0.01f, 1e-6);
  EXPECT_NEAR(steps[29].waitTime, 0.15f, 1e-5);
  EXPECT_EQ(steps[29].index, 5);
  // Starting at 0 leaves no partial lap to finish first: 9 fast, 9 slow, 1 step onto cell 0 and 4
  // beats make 23.
  EXPECT_EQ(BuildWheelSteps(9, 0, 0, pace).size(), 23u);
  EXPECT_GT(BuildWheelSteps(9, 4, 4, pace).size(), 9u * 2) << "a target at the start still walks the laps";
  // Cells run from 0 to 8, so a target of 9 gives no walk at all.
  EXPECT_TRUE(BuildWheelSteps(9, 2, 9, pace).empty());
}

// ---- the lucky wheels

net::CSGetNotifyChargeTurnTableCfg ChargeTiers(uint32_t start, uint32_t unit) {
  // Three tiers: 100 bought gives 1 turn in total, 300 gives 2 and 600 gives 3. The totals are not
  // added up. Past the start value, each full unit gives one more.
  return {
      .ChargeTurnTableCfgList = {{100, 1}, {300, 2}, {600, 3}}, .CircleUnit = unit, .StartCircleBuyDiamondVal = start};
}

TEST_F(LuckDataTest, ChargeTurnsFollowTheTiersAndThenEveryUnitPastTheStart) {
  auto& wheels = LuckWheelDataMgr::Instance();
  wheels.OnRoleLogout();
  EXPECT_EQ(wheels.GetCurChargeWheelCount(), 0u) << "before any charge configuration";
  wheels.HandChargeTurnTableCfg(ChargeTiers(600, 500));
  struct Case {
    uint32_t bought, turns, needed;
  };
  // The cases sit on the edges. 299 is one short of the second tier, so 1 turn and 1 to go. At 600
  // the tiers are used up and a whole unit of 500 is needed. At 1100, (1100 - 600) / 500 adds one
  // turn to the 3, and the next unit starts again at 500.
  for (const Case& c : {Case{0, 0, 100}, Case{299, 1, 1}, Case{600, 3, 500}, Case{1099, 3, 1}, Case{1100, 4, 500}}) {
    wheels.HandTurnTableBuyDiamond({.ActBuyDiamond = c.bought});
    EXPECT_EQ(wheels.GetCurChargeWheelCount(), c.turns) << c.bought << " bought";
    EXPECT_EQ(wheels.NeedBuyDiamondVal(), c.needed) << c.bought << " bought";
  }
  // A unit of 0 must not be divided by. Buying far past the last tier then earns nothing more, and
  // the amount still needed reads 0.
  wheels.HandChargeTurnTableCfg(ChargeTiers(600, 0));
  wheels.HandTurnTableBuyDiamond({.ActBuyDiamond = 5000});
  EXPECT_EQ(wheels.GetCurChargeWheelCount(), 3u) << "no unit: the tiers only";
  EXPECT_EQ(wheels.NeedBuyDiamondVal(), 0u) << "no further turn can be earned";
}

TEST_F(LuckDataTest, TurnPushesMergeOrReplaceAndClaimsGainNoDuplicates) {
  auto& wheels = LuckWheelDataMgr::Instance();
  wheels.OnRoleLogout();
  wheels.HandTurnTableData(
      {.Total = 1, .TurnTableList = {{.TurnTableType = 1, .TotalTurnCnt = 5}, {.TurnTableType = 2}}});
  // Total 0 merges by kind: kind 1 is replaced with its new count and kind 2, which is not in the
  // push, stays. Total 1 replaces the whole list.
  wheels.HandTurnTableData({.Total = 0, .TurnTableList = {{.TurnTableType = 1, .TotalTurnCnt = 6}}});
  EXPECT_EQ(wheels.GetCurTurnTableTurnData(1).TotalTurnCnt, 6u);
  EXPECT_EQ(wheels.GetCurTurnTableTurnData(2).TurnTableType, 2u);
  wheels.HandTurnTableData({.Total = 1, .TurnTableList = {{.TurnTableType = 2, .TotalTurnCnt = 1}}});
  EXPECT_EQ(wheels.GetCurTurnTableTurnData(1).TotalTurnCnt, 0u) << "a full push drops the kinds it leaves out";
  wheels.HandTurnTableBoxAwardData({.Total = 1, .TurnTableAwardList = {{.TurnTableType = 1, .AwardBoxList = {10}}}});
  // This merge push repeats box 10, which is already held, next to the new box 30.
  wheels.HandTurnTableBoxAwardData(
      {.Total = 0, .TurnTableAwardList = {{.TurnTableType = 1, .AwardBoxList = {10, 30}}}});
  EXPECT_TRUE(wheels.GetBoxIsAward(1, 30));
  wheels.HandTurnTableBoxList(
      {.TurnTableBoxBootyCfgList = {{.TurnTableType = 1, .NeedTurnCnt = 10}, {.TurnTableType = 1, .NeedTurnCnt = 30}}});
  // Gives kind 1 a cell, since a kind without cells is treated as missing by the free-turn check.
  // 40 turns reach both boxes, so the refusal that follows should come from the claims.
  wheels.HandTurnTableCellList({.TurnTableCellList = {{.TurnTableType = 1, .CellID = 7}}});
  wheels.HandTurnTableData({.Total = 1, .TurnTableList = {{.TurnTableType = 1, .TotalTurnCnt = 40}}});
  EXPECT_FALSE(wheels.CheckBoxCanGetByType(1)) << "both boxes claimed once";
}

TEST_F(LuckDataTest, TheAwardHistoryTakesTheLatestTwentyNewestFirst) {
  auto& wheels = LuckWheelDataMgr::Instance();
  wheels.OnRoleLogout();
  net::CSTurntableTurnRes first{.TurnTableType = 1};
  // The items carry running counts, 0 to 14 and then 100 to 111, so a position in the history
  // shows which item landed there.
  for (int32_t i = 0; i < 15; ++i) first.BootyAwardList.AwardItem.push_back({.AwardItemCnt = i});
  wheels.UpdataAward(first);
  net::CSTurntableTurnRes second{.TurnTableType = 1};
  for (int32_t i = 100; i < 112; ++i) second.BootyAwardList.AwardItem.push_back({.AwardItemCnt = i});
  wheels.UpdataAward(second);
  const auto* history = wheels.AwardHistory(1);
  ASSERT_NE(history, nullptr);
  // 27 items went in, so the 7 oldest are gone. The second push fills places 0 to 11 from 111 down
  // to 100, and place 12 goes on with 14, the newest of the first push.
  ASSERT_EQ(history->size(), 20u);
  EXPECT_EQ(history->front().AwardItemCnt, 111);
  EXPECT_EQ((*history)[11].AwardItemCnt, 100);
  EXPECT_EQ((*history)[12].AwardItemCnt, 14);
}

TEST_F(LuckDataTest, AFreeTurnOfTheLuckyKindsGoesByTimeAndTheChargeKindByTurnsEarned) {
  auto& wheels = LuckWheelDataMgr::Instance();
  wheels.OnRoleLogout();
  wheels.HandTurnTableParamCfg(
      {.TurnTableParamCfgList = {{.TurnTableType = 1, .FreeInterval = 0}, {.TurnTableType = 3, .FreeInterval = 0}}});
  EXPECT_FALSE(wheels.IsFreeTurnWheelAt(1, 100)) << "no cells: the kind does not exist";
  wheels.HandTurnTableCellList({.TurnTableCellList = {{.TurnTableType = 1}, {.TurnTableType = 3}}});
  wheels.HandTurnTableData({.Total = 1, .TurnTableList = {{.TurnTableType = 1, .LastFreeTime = 100}}});
  // With an interval of 0 the turn is free again at the very second of the last one, but a time
  // before it must still be refused.
  EXPECT_TRUE(wheels.IsFreeTurnWheelAt(1, 100));
  EXPECT_FALSE(wheels.IsFreeTurnWheelAt(1, 99));
  // Kind 3 also has an interval of 0 and a cell, and no free turn on record, so by time alone it
  // would pass. No charge configuration is held at this point, so no turn has been earned either.
  EXPECT_FALSE(wheels.IsFreeTurnWheelAt(3, 1'000'000)) << "the charge kind is never free by time";
  wheels.HandChargeTurnTableCfg(ChargeTiers(600, 500));
  // 300 bought reaches the second tier, and none of its 2 turns is used. The time passed is 0,
  // which shows that the clock plays no part for this kind.
  wheels.HandTurnTableBuyDiamond({.ActBuyDiamond = 300});
  EXPECT_TRUE(wheels.IsFreeTurnWheelAt(3, 0));
  EXPECT_EQ(wheels.ChargeTurnsLeft(), 2u);
}

TEST_F(LuckDataTest, ThePointerTurnsFourTimesAndOnToTheHitSlot) {
  const float target = LuckWheelPanelBase::TargetAngle(3);
  // From 210, 1680 degrees are four full turns (1440) plus the 240 that lead on to 90, the
  // target's angle within a turn: 210 + 1680 = 1890 = 5 * 360 + 90.
  EXPECT_FLOAT_EQ(LuckWheelPanelBase::TurnDegrees(target, 210), 1680);
  EXPECT_FLOAT_EQ(360 - std::fmod(target, 360.0f), 270) << "that is -90: slot 3";
  // A slot is 30 degrees wide and slot 0 lies at four full turns, 1440. Slot -1 is not refused but
  // ends one slot short of it, at 1410.
  const float offWheel = LuckWheelPanelBase::TargetAngle(-1);
  EXPECT_FLOAT_EQ(offWheel, 1410);
  EXPECT_FLOAT_EQ(360 - std::fmod(offWheel, 360.0f), 30) << "one slot counter-clockwise of slot 0";
}

TEST_F(LuckDataTest, TheWheelBoxBarGivesEachBoxAFifth) {
  const std::vector<uint32_t> needs{10, 30, 60, 100, 150};
  // Each of the five boxes is worth 0.2. 5 of the first 10 turns give half of that, and 20 turns
  // are past the first box and halfway from 10 to 30, so 0.2 + 0.1 = 0.3.
  EXPECT_FLOAT_EQ(LuckWheelPanelBase::Progress(5, needs), 0.1f);
  EXPECT_FLOAT_EQ(LuckWheelPanelBase::Progress(10, needs), 0.2f);
  EXPECT_FLOAT_EQ(LuckWheelPanelBase::Progress(20, needs), 0.3f);
  EXPECT_FLOAT_EQ(LuckWheelPanelBase::Progress(150, needs), 1.0f);
  // The bar is not capped at 1. The 50 turns past the last box are measured against its threshold
  // of 150 and scaled by one share, which gives about 1.067.
  EXPECT_NEAR(LuckWheelPanelBase::Progress(200, needs), 1.0f + 50.0f / 150 * 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(LuckWheelPanelBase::Progress(5, {}), 0.0f);
}

// ---- the money tree

TEST_F(LuckDataTest, AShakeEndsOnTheDrawnMultipleAndNeverRepeatsANodeItCanAvoid) {
  uint32_t calls = 0;
  auto cycle = [&](int32_t n) { return static_cast<int32_t>(calls++ % static_cast<uint32_t>(n)); };
  // Two multiples are the tightest case. To end on 1 without showing a node twice in a row, the
  // sequence has to alternate strictly.
  const auto two = ZhaoCaiUI::ShakeSequence(1, 2, cycle);
  ASSERT_EQ(two.size(), ZhaoCaiUI::kShakeLength);
  EXPECT_EQ(two.back(), 1);
  for (size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]) << "at " << i;
  // With one multiple there is nothing else to move to, so the rule against repeats has to give
  // way or the search for another node would not end.
  const auto one = ZhaoCaiUI::ShakeSequence(0, 1, [](int32_t) { return 0; });
  EXPECT_EQ(one, std::vector<int32_t>(ZhaoCaiUI::kShakeLength, 0)) << "a single multiple repeats, and ends";
}

TEST_F(LuckDataTest, TheTreesStateGoesAtLogoutButTheSkipChoiceStays) {
  auto& tree = ZhaoCaiActDataMgr::Instance();
  tree.OnRoleLogout();
  EXPECT_FALSE(tree.IsNeedRedPoint()) << "before the first state push";
  EXPECT_EQ(tree.CurDangWeiIndex(), -1);
  // Finished tiers are counted from 1 and the index from 0, so 3 finished gives index 2. With
  // tiers still open there would be a next one to show; here there is none.
  tree.HandleZhaoCaiData({.DangWeiFinished = 3, .IsAllDangWeiFinished = 1});
  EXPECT_EQ(tree.CurDangWeiIndex(), 2) << "the last tier once all are done";
  tree.HandleZhaoCaiActRecord({.RecordList = {{.RoleName = "a"}}});
  // An empty push replaces the list and does not append to it, so the earlier record disappears.
  tree.HandleZhaoCaiActRecord({});
  EXPECT_TRUE(tree.CurActRecordList().empty());
  tree.SetIsSkipAnim(true);
  tree.OnRoleLogout();
  EXPECT_EQ(tree.CurActData(), nullptr);
  EXPECT_TRUE(tree.IsSkipAnim());
  // The choice survives a logout and the manager is shared, so it is set back by hand for later
  // tests.
  tree.SetIsSkipAnim(false);
}

// ---- the diamond return

TEST_F(LuckDataTest, TheReturnTierIsTheHighestReachedAndTheNextTheLowestAhead) {
  auto& returns = XianYuHuiKuiDataMgr::Instance();
  returns.OnRoleLogout();
  returns.UpdateCfg({.RatioCfgList = {{100, 0.1f}, {300, 0.15f}, {600, 0.2f}}, .AwardFeedbackTicketNeedDiamond = 100});
  struct Case {
    uint32_t charged, current, next;
  };
  // A tier counts from its exact amount on, as 300 shows. Above the top tier the next value stays
  // at 600, and below the first one the current value is 0 while the next is 100.
  for (const Case& c : {Case{300, 300, 600}, Case{700, 600, 600}, Case{50, 0, 100}}) {
    returns.UpdateData({.ChargeRMB = c.charged});
    EXPECT_EQ(returns.CurChargeRankValue(), c.current) << c.charged;
    EXPECT_EQ(returns.NextChargeRankValue(), c.next) << c.charged;
  }
  // The last case of the loop left the charge at 50, below the lowest tier.
  EXPECT_FLOAT_EQ(returns.GetCurRatio(), 0.0f) << "no tier at 0";
  returns.UpdateData({.ChargeRMB = 300});
  // From 300 the next tier is 600, which leaves 300 to go.
  EXPECT_EQ(returns.GetToNextNeedChargeNum(), 300u);
  EXPECT_FALSE(returns.ReturnRatioMax());
  // At 100 a ticket, 250 earns 2 and the remaining 50 is not counted. The ticket already taken is
  // not subtracted from that number; the separate check is still true with 1 of 2 taken.
  returns.UpdateData({.ChargeDiamond = 250, .AwardFeedbackTicketTimes = 1});
  EXPECT_EQ(returns.CanTakeAwardCnt(), 2);
  EXPECT_TRUE(returns.CheckCanTake());
}

TEST_F(LuckDataTest, TheReturnEarnsNothingWithoutAPriceAndForgetsTheRoleAtLogout) {
  auto& returns = XianYuHuiKuiDataMgr::Instance();
  // A price of 0 would be a divisor, so the manager has to answer 0 tickets however much was
  // charged.
  returns.UpdateCfg({.RatioCfgList = {{100, 0.1f}}, .AwardFeedbackTicketNeedDiamond = 0});
  returns.UpdateData({.ChargeDiamond = 5000});
  EXPECT_EQ(returns.CanTakeAwardCnt(), 0);
  EXPECT_FALSE(returns.CheckCanTake());
  // The new tier has another threshold, so a merge would leave two tiers in the map and a
  // replacement leaves one.
  returns.UpdateCfg({.RatioCfgList = {{200, 0.3f}}});
  EXPECT_EQ(returns.RatioMap().size(), 1u) << "a configuration replaces the tiers";
  returns.OnRoleLogout();
  EXPECT_TRUE(returns.RatioMap().empty());
  EXPECT_EQ(returns.ChargeDiamond(), 0u);
  EXPECT_TRUE(returns.FeedbackBootyAwardList().AwardItem.empty());
}

// ---- the treasure hunt

TEST_F(LuckDataTest, TheHuntKnowsItsLatestFindAndTheCostOfTheNext) {
  auto& hunt = MysticalTreasureDataMgr::Instance();
  hunt.OnRoleLogout();
  EXPECT_EQ(hunt.GetAwardCellId(), -1);
  EXPECT_FALSE(hunt.IsConfigNull()) << "no cells: no configuration";
  net::CSNotifyJiangHuActCfg cfg;
  // Nine cells and a price for each of the nine finds, 10 for the first up to 90 for the ninth.
  for (uint32_t cell = 1; cell <= 9; ++cell) {
    cfg.CellList.push_back({.CellID = cell});
    cfg.ConsumeList.push_back({.FindCnt = cell, .MoneyType = 3, .MoneyCnt = cell * 10});
  }
  hunt.UpdateTreasureConfig(cfg);
  // The result is true once the configuration holds cells, so read it as "configuration present".
  EXPECT_TRUE(hunt.IsConfigNull());
  // The finds are listed in order, so the last one, cell 2, is the latest. Two finds are made, and
  // the next is the third, which costs 30.
  hunt.UpdateTreasureData({.BootyList = {{4}, {2}}});
  EXPECT_EQ(hunt.GetAwardCellId(), 2);
  ASSERT_NE(hunt.GetConsumeEntry(), nullptr);
  EXPECT_EQ(hunt.GetConsumeEntry()->MoneyCnt, 30u);
  hunt.UpdateTreasureData({.BootyList = {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}}});
  EXPECT_EQ(hunt.GetConsumeEntry(), nullptr) << "no tenth find";
  // With no next find there is no price entry, so this check has to cope with a null entry and
  // answer false.
  EXPECT_FALSE(hunt.CurrencyAndItemCheck());
  // The entrance dot is on although nothing can be bought, because it also stands for not having
  // looked since login. Viewing it turns it off, and the logout clears that mark for the next
  // role.
  EXPECT_TRUE(hunt.EntranceRedPointCheck()) << "not yet seen since login";
  hunt.SetRedViewed(true);
  EXPECT_FALSE(hunt.EntranceRedPointCheck());
  hunt.UpdateTreasureData({.TreasureScore = 50});
  EXPECT_FALSE(hunt.EntranceRedPointCheck()) << "with the window closed a push does not light the dot again";
  hunt.OnRoleLogout();
  EXPECT_TRUE(hunt.EntranceRedPointCheck());
}

}  // namespace
}  // namespace LumoGame
