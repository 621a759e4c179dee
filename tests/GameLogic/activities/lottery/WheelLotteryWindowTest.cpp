// The two wheel lotteries' windows over the development server's samples: the pool board's frames and progress
// bar, a draw paying more items than draws offering the single draw again, the selection moving within a type;
// the layered wheel's highlight steps, its rounds bar, the free draw's label and red point, the box tip's bounds
// and a draw whose prize is off the layer.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryAgainOffer.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryInfoUIs.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasurySelectUI.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryUI.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanRounds.h"
#include "GameLogic/activities/lottery/yongpan/YongPanUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameProto/res/TextDefine.h"
#include "WheelLotterySamples.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

// The samples and the player live outside the test object, so they are dropped here for the next
// test. A derived destructor runs before its base's, so this happens while the UI test base is
// still intact.
class WheelLotteryWindowTest : public testing::UITest {
 protected:
  ~WheelLotteryWindowTest() override {
    testing::ClearWheelLotterySamples();
    DropCurPlayerData();
  }
};

std::vector<int32_t> Indices(const std::vector<YongPanLayerItem::StepData>& steps) {
  std::vector<int32_t> indices;
  for (const auto& step : steps) indices.push_back(step.index);
  return indices;
}

// The grid number picks the centre or board family, with grid 1 as the centre, and the quality
// picks the frame within it. The number in the frame name need not equal the quality: quality 3 on
// the centre gives frame 05, and quality 0 on the board gives frame 01.
TEST_F(WheelLotteryWindowTest, TheBoardFramesByQualityWithTheCentreGridItsOwn) {
  struct Case {
    uint32_t grid, quality;
    const char* frame;
  };
  for (Case c : {Case{1, 6, "zxzp_center_quality_06_red"}, Case{2, 6, "zxzp_board_quality_06_red"},
                 Case{1, 3, "zxzp_center_quality_05_orange"}, Case{5, 0, "zxzp_board_quality_01_white"},
                 Case{5, 7, "zxzp_board_quality_07_cai"}, Case{5, 8, ""}}) {
    EXPECT_EQ(DiyTreasuryAwardItem::FrameOf(c.grid, c.quality), c.frame) << c.grid << " " << c.quality;
  }
}

// The second argument is the index of the stage being approached. 5 draws are half of the first
// stage's 10 and give 30. 20 draws are halfway from 10 to 30 and give 115, which fits a first
// segment of 60 plus half of a second one of 110. Reaching the last stage gives the full 518
// instead of that segment's end.
TEST_F(WheelLotteryWindowTest, TheProgressBarAddsAStageSegmentPerStageAndFillsAtTheLast) {
  const std::vector<uint32_t> stages{10, 30};
  EXPECT_FLOAT_EQ(DiyTreasuryUI::LineLength(stages, 0, 5), 30);
  EXPECT_FLOAT_EQ(DiyTreasuryUI::LineLength(stages, 1, 20), 115);
  EXPECT_FLOAT_EQ(DiyTreasuryUI::LineLength(stages, 1, 30), 518);
  EXPECT_FLOAT_EQ(DiyTreasuryUI::LineLength({}, 0, 30), 0);
}

TEST_F(WheelLotteryWindowTest, ADrawPayingTwoItemsOffersOneDrawAgainAtTheSingleDrawsPrice) {
  testing::FillTimeLuckSamples();
  // Two items arrive from one draw, and the count passed last says so. If the offer took its count
  // from the items, it would look for the price of 2 draws.
  TimeLuckDataMgr::Instance().RefreshGetAwardList({.AwardItem = {{1, 84001, 1}, {2, 0, 500}}}, 1);
  ShowDiyTreasuryAgainOffer();
  // The reward window is found only after the driver has run some frames, and the assertions that
  // follow stop the test before a missing window or node is dereferenced.
  driver.Step(30);
  ASSERT_NE(mgr().GetUIWindowByType("GetRewardUI"), nullptr);
  auto* cost = mgr().GetUIWindowByType("GetRewardUI")->gameObject()->FindByName("m_textCostNum");
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->GetComponent<engine::ui::Text>()->GetText(), "60") << "not a draw of 2, which has no price";
}

TEST_F(WheelLotteryWindowTest, TheDrawnItemsWindowRepeatsTheDrawsCountNotTheItemsCount) {
  testing::FillTimeLuckSamples();
  // The same reply of one draw and two items as in the offer test, so an item count of 2 in the
  // window would show up against the expected 1.
  TimeLuckDataMgr::Instance().RefreshGetAwardList({.AwardItem = {{1, 84001, 1}, {2, 0, 500}}}, 1);
  IDiyTreasuryUI_Event::ShowDiyTreasuryGetAwardUI.Send(TimeLuckDataMgr::Instance().GetAwardList());
  driver.Step(12);
  auto* drawn = mgr().GetWindow<DiyTreasuryGetAwardUI>();
  ASSERT_NE(drawn, nullptr) << "the controller opens it on its event";
  EXPECT_EQ(drawn->CurCnt(), 1u);
  auto* again = drawn->gameObject()->FindByName("m_textAgain");
  EXPECT_EQ(again->GetComponent<engine::ui::Text>()->GetText(), G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT10, 1));
}

TEST_F(WheelLotteryWindowTest, APickMovesToTheNextGridOnlyWithinItsType) {
  testing::FillTimeLuckSamples();
  mgr().ShowWindowAsync<DiyTreasurySelectUI>();
  driver.Step(12);
  auto* select = mgr().GetWindow<DiyTreasurySelectUI>();
  ASSERT_NE(select, nullptr);
  // Grid 4 is not the last of its type, which covers grids 2 to 5, so there is still one grid for
  // the selection to move on to.
  select->SelectGrid(4);
  EXPECT_EQ(select->CurAwardType(), 2u);
  ASSERT_EQ(select->Slots().size(), 4u) << "grids 2 to 5 are high-class";
  // Ends up as a candidate that is not selected yet, the last such one in the list. The picks need
  // one that is still free, because a chosen one is refused.
  net::CSTimeLuckActBootyAwardEntry unused;
  for (auto* candidate : select->Candidates()) {
    if (!candidate->IsSelected()) unused = candidate->CfgEntry();
  }
  const auto& data = TimeLuckDataMgr::Instance();
  // Read before the first pick, so the second pick can be shown to leave grid 5 as it was. The
  // first pick fills grid 4 and moves on to 5; the second offers the same candidate again, now
  // taken.
  const uint32_t fifth = data.GetBaseSelectAwardByGridId(5);
  select->Pick(unused);
  EXPECT_EQ(data.GetBaseSelectAwardByGridId(4), unused.BootyID);
  EXPECT_EQ(select->CurGridId(), 5u);
  select->Pick(unused);
  EXPECT_EQ(data.GetBaseSelectAwardByGridId(5), fifth) << "a chosen candidate is not taken twice";
  // Unlike a pick, the next button crosses from one type to another: from grid 5, the last of type
  // 2, to grid 6 of type 3.
  select->OnClickNext();
  EXPECT_EQ(select->CurGridId(), 6u);
  EXPECT_EQ(select->CurAwardType(), 3u) << "the tab follows the grid";
  select->OnClickTab(1);
  EXPECT_EQ(select->CurGridId(), 1u);
}

TEST_F(WheelLotteryWindowTest, TheHighlightRunsFastTwiceRoundThenSlowsOneLapAndBeatsOnThePrize) {
  // Eight places, starting at 5, with the prize at 3. The run finishes the started lap (5 to 7),
  // makes two full laps, goes on from 0 to 3 and then repeats 3 four times, 27 steps in all.
  const auto steps = YongPanLayerItem::BuildSteps(8, 5, 3);
  const std::vector<int32_t> expected{5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 3, 3, 3, 3};
  ASSERT_EQ(Indices(steps), expected);
  // Step 10 is the last at the fast pace of 0.02. From step 11 the wait grows by 0.01 a step, so
  // step 19 waits 0.01 + 8 * 0.01 = 0.09 and step 22, which lands on the prize, 0.12. The four
  // repeats keep that wait.
  EXPECT_FLOAT_EQ(steps[10].waitTime, 0.02f);
  EXPECT_FLOAT_EQ(steps[11].waitTime, 0.01f) << "the second pass over 0 starts slowing";
  EXPECT_FLOAT_EQ(steps[19].waitTime, 0.09f);
  EXPECT_FLOAT_EQ(steps[22].waitTime, 0.12f);
  EXPECT_FLOAT_EQ(steps.back().waitTime, 0.12f);
  EXPECT_EQ(Indices(YongPanLayerItem::BuildSteps(8, 0, 0)).back(), 0);
  // Valid places on a layer of 8 are 0 to 7, so 8 yields no steps at all instead of a run that
  // ends on a wrong place.
  EXPECT_TRUE(YongPanLayerItem::BuildSteps(8, 0, 8).empty()) << "a prize off the layer";
}

TEST_F(WheelLotteryWindowTest, TheRoundsBarGivesEachBoxAnEqualShare) {
  // With three boxes each is worth a third. 20 rounds have passed the box at 10 and are halfway to
  // the one at 30, so the bar stands at 1/3 + 1/2 * 1/3 = 0.5. Past the last box it stays at 1.
  const std::vector<int32_t> boxes{10, 30, 60};
  EXPECT_FLOAT_EQ(YongPanUI::RoundsProgress(20, boxes), 0.5f);
  EXPECT_FLOAT_EQ(YongPanUI::RoundsProgress(30, boxes), 2.0f / 3);
  EXPECT_FLOAT_EQ(YongPanUI::RoundsProgress(61, boxes), 1);
  EXPECT_FLOAT_EQ(YongPanUI::RoundsProgress(0, boxes), 0);
  // The box at 0 counts as passed from the start and gives 1/2; 5 of the 10 rounds to the next add
  // half of the other half, which makes 0.75.
  EXPECT_FLOAT_EQ(YongPanUI::RoundsProgress(5, {0, 10}), 0.75f) << "two boxes at once count as reached";
}

TEST_F(WheelLotteryWindowTest, AFreeDrawShowsItsLabelAndRedPointAndTheBoxTipKeepsInBounds) {
  testing::FillYongPanSamples();
  // Replaces the sample's five-hour wait. The reset time is left out and so is 0, which means the
  // free draw is ready.
  YongPanDataMgr::Instance().UpdateYongPanDatas({.FloorCnt = 1, .Rounds = 20});
  mgr().ShowWindowAsync<YongPanUI>();
  driver.Step(12);
  auto* wheel = mgr().GetWindow<YongPanUI>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(wheel->FreeToRoll());
  EXPECT_EQ(wheel->PlayOneText(), G::R(TextDefine::LabelId21180136));
  EXPECT_TRUE(wheel->RedPointShown());
  EXPECT_TRUE(wheel->Layers()[0]->IsCurrent());
  // The window is already open and no frame is stepped before the checks, so label, red point and
  // bar must follow the push itself.
  YongPanDataMgr::Instance().UpdateYongPanDatas({.FreeResetTime = 60, .FloorCnt = 2, .Rounds = 20});
  EXPECT_EQ(wheel->PlayOneText(), G::R(TextDefine::LabelId21180137));
  EXPECT_FALSE(wheel->RedPointShown());
  EXPECT_FLOAT_EQ(wheel->RoundsValue(), YongPanUI::RoundsProgress(20, {1, 3, 6, 10, 15}));
  // The left limit moves further left as the item count drops: 88 for three, -22 for two, -135 for
  // one. The two-item tip below stops at -22 when asked for -900, and at 320 on the right when
  // asked for 900.
  EXPECT_FLOAT_EQ(YongPanRoundsBoxTipsUI::LeftBound(3), 88);
  EXPECT_FLOAT_EQ(YongPanRoundsBoxTipsUI::LeftBound(2), -22);
  EXPECT_FLOAT_EQ(YongPanRoundsBoxTipsUI::LeftBound(1), -135);
  wheel->BoxTip()->SetValue({.AwardItem = {{3, 0, 10}, {1, 84006, 1}}}, 900);
  EXPECT_FLOAT_EQ(wheel->BoxTip()->PanelX(), 320);
  wheel->BoxTip()->SetValue({.AwardItem = {{3, 0, 10}, {1, 84006, 1}}}, -900);
  EXPECT_FLOAT_EQ(wheel->BoxTip()->PanelX(), -22);
}

TEST_F(WheelLotteryWindowTest, APrizeOffTheDrawnLayerShowsTheRewardsAtOnceAndFreesTheButtons) {
  testing::FillYongPanSamples();
  mgr().ShowWindowAsync<YongPanUI>();
  driver.Step(12);
  auto& data = YongPanDataMgr::Instance();
  // Sets up the moment after a draw was sent and answered: the finding flag is raised and the
  // result stored before the turn is started, while the role stands on layer 3.
  data.SetIsFindingAward(true);
  data.UpdateBootyAward({.AwardNO = 27, .BootyAwardList = {{{1, 84007, 1}}}});  // a prize of the top layer
  // The close button is switched off first, so finding it active at the end shows that the
  // finished turn gave it back.
  GameEvent::Get<IWelfareUI>()->SetYongPanCloseBtnOn(false);
  GameEvent::Get<IWelfareUI>()->YongPanStartTurn();
  driver.Step(30);
  EXPECT_FALSE(data.IsTurning());
  EXPECT_FALSE(data.IsFindingAward());
  EXPECT_TRUE(mgr().GetWindow<YongPanUI>()->CloseBtnActive());
  EXPECT_NE(mgr().GetUIWindowByType("GetRewardUI"), nullptr);
}

}  // namespace
}  // namespace LumoGame
