// Choose-your-pool and the layered wheel as the veteran meets them, by taps against the development server: the
// pool's icon opens the start page, start opens the selection, a pick is sent on closing, a free draw runs the
// light round the board and lifts the hit grid into the result row before the reward window offers the draw
// again; the wheel's icon opens its layers, a draw of one runs the highlight with the close button held, a window
// closed mid-draw leaves the next draw working, and a layer won while the window stands idle moves its marker. A
// logout leaves neither the picks nor the layer behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasurySelectUI.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryUI.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "LotteryGameSteps.h"

namespace LumoGame::testing {
namespace {

void TapHomeIcon(Game& game, const char* name) {
  game.WaitFor([name] { return HomeIcon(name) != nullptr && HomeIcon(name)->ActiveSelf(); }, name);
  game.ScrollIntoView(*HomeIcon(name));
  game.TapNode(*HomeIcon(name));
}

bool RewardWindowOpen() { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }

// A draw that hits the layer's way up shows the advancement window instead of the plain one.
bool WheelPrizeOpen() {
  return RewardWindowOpen() || UISys::Mgr().GetUIWindowByType("GetRewardUIYongPanJinJi") != nullptr;
}

void CloseWheelPrize(Game& game) {
  UISys::Mgr().CloseWindow("GetRewardUI");
  UISys::Mgr().CloseWindow("GetRewardUIYongPanJinJi");
  game.Step(5);
}

YongPanUI* OpenTheWheel(Game& game, const char* what = "the wheel window") {
  TapHomeIcon(game, "FUNC_TYPE_360");
  game.WaitFor([] { return Window<YongPanUI>() != nullptr; }, what);
  game.Step(20);
  return Window<YongPanUI>();
}

// The start page's button, or the board's choose button once the player has started.
void OpenSelection(Game& game) {
  if (TimeLuckDataMgr::Instance().IsFirstOpen()) {
    game.Tap("DiyTreasuryUI/m_rectLayout/m_goStrart/m_btnStart");
    game.WaitForServer([] { return !TimeLuckDataMgr::Instance().IsFirstOpen(); }, "the start flag");
  } else {
    game.Tap("DiyTreasuryUI/m_rectLayout/m_goBg/m_goLayout/NoSelectInfo/m_btnDiy");
  }
  game.WaitFor([] { return Window<DiyTreasurySelectUI>() != nullptr; }, "the selection window");
  game.Step(10);
}

TEST_F(GameTest, APoolPickIsSentAndAFreeDrawLightsTheBoardThenLiftsTheHitGrid) {
  EnterHome(game);
  auto& data = TimeLuckDataMgr::Instance();
  TapHomeIcon(game, "FUNC_TYPE_364");
  game.WaitFor([] { return Window<DiyTreasuryUI>() != nullptr; }, "the draw window");
  game.Step(20);
  game.Screenshot("diytreasury-game-open");
  OpenSelection(game);

  // Grid 1, the treasure, takes a candidate that no grid holds; closing sends it.
  auto* select = Window<DiyTreasurySelectUI>();
  EXPECT_EQ(select->CurGridId(), 1u);
  EXPECT_EQ(select->CurAwardType(), 1u);
  DiyTreasuryCanSelectItem* free = nullptr;
  for (auto* candidate : select->Candidates()) {
    if (!candidate->IsSelected()) free = candidate;
  }
  ASSERT_NE(free, nullptr) << "three treasure candidates for one treasure grid";
  const uint32_t picked = free->CfgEntry().BootyID;
  game.TapNode(*free->gameObject());
  game.Step(5);
  EXPECT_EQ(data.GetBaseSelectAwardByGridId(1), picked);
  game.Screenshot("diytreasury-game-select");
  game.Tap("DiyTreasurySelectUI/Layout/m_btnClose");
  game.WaitForServer([&data, picked] { return data.GetBootyConfigAward(picked) != nullptr; }, "the pick kept");

  // One draw: the light runs round the grids, then the hit grid sits in the result row.
  auto* board = Window<DiyTreasuryUI>();
  ASSERT_NE(board, nullptr);
  const uint32_t before = data.AllLotteryCnt();
  game.Tap("DiyTreasuryUI/m_rectLayout/m_goBg/m_goLayout/BtnLayout/m_btnOne");
  game.WaitFor([board] { return board->IsAnimationPlay(); }, "the draw animation");
  bool lit = false;
  game.WaitFor(
      [&] {
        for (const auto& grid : data.baseCfgEntryList()) {
          if (DiyTreasuryAwardItem* item = board->AwardItem(grid.GridID)) lit = lit || item->LightShown();
        }
        return lit;
      },
      "the running light");
  game.WaitFor([board] { return board->ResultRowShown(); }, "the result row");
  game.Screenshot("diytreasury-game-hit");
  game.WaitFor([] { return RewardWindowOpen(); }, "the drawn prizes");
  EXPECT_FALSE(board->IsAnimationPlay());
  EXPECT_FALSE(board->ResultRowShown());
  EXPECT_EQ(data.AllLotteryCnt(), before + 1);
  EXPECT_EQ(data.LastLotteryCnt(), 1u) << "a draw again repeats the single draw";
  game.Step(30);
  EXPECT_EQ(game.Text("GetRewardUI/m_tfButtonNode/m_btnAgain/m_goCost/m_textCostNum"), "60");
  game.Screenshot("diytreasury-game-again");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(5);

  Logout(game);
  EXPECT_TRUE(data.dicSelectedAward().Empty()) << "the next role's selection would send these picks";
  EXPECT_TRUE(data.baseCfgEntryList().empty());
  EXPECT_FALSE(data.IsFirstOpen());
}

TEST_F(GameTest, AWheelDrawOfOneHoldsTheCloseButtonUntilTheHighlightStops) {
  EnterHome(game);
  auto& data = YongPanDataMgr::Instance();
  auto* wheel = OpenTheWheel(game);
  const int32_t layer = static_cast<int32_t>(data.YongPanData().FloorCnt);
  ASSERT_GE(layer, 1);
  EXPECT_TRUE(wheel->Layers()[static_cast<size_t>(layer - 1)]->IsCurrent());
  game.Screenshot("yongpan-game-open");

  const size_t records = data.YongPanData().RecordList.size();
  game.Tap("YongPanUI/m_rectContainer/Bottom/ButtonNode/m_btnPlayOne");
  game.WaitFor([&data] { return data.IsTurning(); }, "the presentation", 600);
  EXPECT_FALSE(wheel->CloseBtnActive()) << "the close button waits for the presentation";
  game.WaitFor([] { return WheelPrizeOpen(); }, "the drawn prize");
  EXPECT_FALSE(data.IsTurning());
  EXPECT_TRUE(wheel->CloseBtnActive());
  game.WaitForServer([&data, records] { return data.YongPanData().RecordList.size() != records || records == 10; },
                     "the draw recorded");
  game.Step(60);
  game.Screenshot("yongpan-game-prize");
  CloseWheelPrize(game);
  game.Step(10);
  game.Screenshot("yongpan-game-record");

  // Closed mid-draw, the window leaves no presentation behind: the next draw runs.
  game.Tap("YongPanUI/m_rectContainer/Bottom/ButtonNode/m_btnPlayOne");
  game.WaitFor([&data] { return data.IsTurning(); }, "the second presentation", 600);
  UISys::Mgr().CloseWindow<YongPanUI>();
  game.Step(5);
  EXPECT_FALSE(data.IsTurning());
  OpenTheWheel(game, "the wheel window again");
  game.Tap("YongPanUI/m_rectContainer/Bottom/ButtonNode/m_btnPlayOne");
  game.WaitFor([&data] { return data.IsTurning(); }, "a draw after the cut-short one", 600);
  game.WaitFor([] { return WheelPrizeOpen(); }, "its prize");
  CloseWheelPrize(game);

  Logout(game);
  EXPECT_EQ(data.YongPanData().FloorCnt, 0u) << "the next role would see this role's layer";
  EXPECT_TRUE(data.YongPanData().RecordList.empty());
}

// A draw's answer comes before the push of the layer it won. With the presentation skipped, the draw has ended by
// the time the push comes, and the window stands idle when its layer moves: the marker follows, and the next
// presented draw runs its highlight on the new layer instead of failing to find the prize there.
TEST_F(GameTest, AWheelLayerWonWithThePresentationSkippedMovesTheMarkerForTheNextDraw) {
  EnterHome(game);
  auto& data = YongPanDataMgr::Instance();
  auto* wheel = OpenTheWheel(game);
  const std::string skip = "YongPanUI/m_rectContainer/bgNode/m_toggleJumpAnim";
  game.Tap(skip);
  game.Step(2);
  ASSERT_TRUE(data.IsJumpAnim());

  // A fifth of the prizes lift the layer: the purse holds a hundred single draws.
  const uint32_t start = data.YongPanData().FloorCnt;
  for (int draws = 0; draws < 60 && data.YongPanData().FloorCnt == start; ++draws) {
    game.Tap("YongPanUI/m_rectContainer/Bottom/ButtonNode/m_btnPlayOne");
    game.WaitForServer([] { return WheelPrizeOpen(); }, "the skipped draw's prize");
    EXPECT_FALSE(data.IsTurning());
    CloseWheelPrize(game);
  }
  ASSERT_NE(data.YongPanData().FloorCnt, start) << "sixty draws and no layer won";
  game.WaitFor(
      [&] {
        const auto layer = static_cast<size_t>(data.YongPanData().FloorCnt);
        return layer >= 1 && layer <= wheel->Layers().size() && wheel->Layers()[layer - 1]->IsCurrent();
      },
      "the marker on the layer won");
  game.Screenshot("yongpan-game-layer-won");

  game.Tap(skip);
  game.Step(2);
  ASSERT_FALSE(data.IsJumpAnim());
  YongPanLayerItem* layer = wheel->Layers()[static_cast<size_t>(data.YongPanData().FloorCnt) - 1];
  game.Tap("YongPanUI/m_rectContainer/Bottom/ButtonNode/m_btnPlayOne");
  game.WaitFor([layer] { return layer->IsTurning(); }, "the presentation on the layer won", 600);
  game.WaitFor([] { return WheelPrizeOpen(); }, "its prize");
  CloseWheelPrize(game);
}

// Five draws cost five single draws, which the button shows; each line of the draw log holds its words.
TEST_F(GameTest, TheWheelsFiveDrawsShowTheirPriceAndEachLogLineHoldsItsWords) {
  EnterHome(game);
  auto& data = YongPanDataMgr::Instance();
  OpenTheWheel(game);
  const std::string five = "YongPanUI/m_rectContainer/Bottom/ButtonNode/m_btnPlayFive/m_goCost_Five";
  const uint32_t price = data.YongPanCfg().OneCostCnt * 5;
  ASSERT_NE(price, 0u);
  EXPECT_TRUE(game.Shown(five));
  EXPECT_EQ(game.Text(five + "/m_textCost_Five"), std::to_string(price));

  // The prizes may be diamonds too, so the log, not the purse, shows the five draws made.
  const size_t wanted = std::min<size_t>(data.YongPanData().RecordList.size() + 5, 10);
  game.Tap("YongPanUI/m_rectContainer/Bottom/ButtonNode/m_btnPlayFive");
  game.WaitFor([] { return WheelPrizeOpen(); }, "the five prizes", 3000);
  game.WaitForServer([&] { return data.YongPanData().RecordList.size() >= wanted; }, "the five draws logged");
  CloseWheelPrize(game);
  game.Step(10);
  game.Screenshot("yongpan-game-five-record");
  const engine::Node* content = Window<YongPanUI>()->gameObject()->FindByName("m_tfContent");
  ASSERT_NE(content, nullptr);
  float above = content->GetComponent<engine::ui::RectTransform>()->WorldRect().Max().y;
  int lines = 0;
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    const engine::Node* row = content->Child(i);
    if (!row->ActiveSelf()) continue;
    const auto* text = row->GetComponent<engine::ui::Text>();
    const engine::Rect rect = row->GetComponent<engine::ui::RectTransform>()->WorldRect();
    EXPECT_LE(text->PreferredHeight(), rect.h + 1) << text->GetText() << " runs out of its line";
    EXPECT_LE(rect.Max().y, above + 1) << text->GetText() << " lies over the line above";
    above = rect.Min().y;
    ++lines;
  }
  EXPECT_GE(lines, 5);
}

}  // namespace
}  // namespace LumoGame::testing
