// The dice board's roll as its window plays it over sample pushes: without dice the button shows its tip and sends
// nothing; a move of 4 with both toggles off raises the mask, runs the die for 0.53 s, shows face 4 for 0.5 s,
// walks the marker four cells of the step parameter's 0.3 s each, then shows the cell's reward and lowers the
// mask; a move the die cannot show jumps at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventurePage.h"
#include "GameLogic/activities/greatadventure/GreatAdventureUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/TextDefine.h"
#include "GreatAdventureSamples.h"

namespace LumoGame {
namespace {

constexpr int kFramesPerSecond = 60;

int Frames(float seconds) { return static_cast<int>(seconds * kFramesPerSecond); }

class GreatAdventureWindowTest : public testing::UITest {
 protected:
  ~GreatAdventureWindowTest() override {
    GreatAdventureDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  GreatAdventurePage& OpenBoard() {
    testing::FillGreatAdventureSamples();
    GreatAdventureDataMgr::Instance().isFiveDice = false;
    GreatAdventureDataMgr::Instance().isJumpAni = false;
    GreatAdventureUI* window = Open<GreatAdventureUI>();
    driver.Step(5);
    return *window->BoardPage();
  }

  // The board's next push: the marker `move` cells on, with the cell's reward from the roll's reply.
  void Roll(uint32_t move) {
    auto& data = GreatAdventureDataMgr::Instance();
    data.UpadateAwardData({.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 300}}});
    net::CSJiangHuChessboardData board = *data.Board();
    board.CurStep += move;
    data.UpadateGreatAdventureData(board);
  }

  bool MaskShown() { return mgr().GetWindow<GreatAdventureUI>()->MaskShown(); }
};

TEST_F(GreatAdventureWindowTest, WithoutDiceTheButtonShowsItsTipAndRollsNothing) {
  GreatAdventurePage& page = OpenBoard();
  CurPlayerData()->UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 82001, 0)}});
  ASSERT_EQ(GreatAdventureDataMgr::Instance().DiceHeld(), 0u);
  page.OnClickDiceBtn();
  std::string tip = LastTip();
  std::replace(tip.begin(), tip.end(), '\n', ' ');  // a long tip breaks its line at a space
  EXPECT_EQ(tip, G::R(ResDef::TextDefine::LabelId21180280));
  EXPECT_FALSE(page.IsRolling());
  EXPECT_FALSE(MaskShown());
}

TEST_F(GreatAdventureWindowTest, AMoveOfFourRunsTheDieShowsItsFaceWalksFourStepsThenPays) {
  GreatAdventurePage& page = OpenBoard();
  const int32_t start = page.CurrGridID();
  Roll(4);
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(page.DiceClip().Clip(), "run");
  driver.Step(Frames(GreatAdventurePage::kDiceRunSeconds) - 2);
  EXPECT_EQ(page.DiceClip().Clip(), "run") << "still running just before 0.53 s";
  driver.Step(4);
  EXPECT_EQ(page.DiceClip().Clip(), "idle4");
  EXPECT_EQ(page.PlayerClip().Clip(), "idle") << "the marker waits for the face";
  driver.Step(Frames(GreatAdventurePage::kDiceShowSeconds) + 1);
  EXPECT_EQ(page.PlayerClip().Clip(), "run");
  // Each step takes the step parameter's 0.3 s: after two and a half steps the marker stands two cells on.
  driver.Step(Frames(0.3f * 2.5f));
  EXPECT_EQ(page.CurrGridID(), start + 3) << "walking into the third cell";
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(mgr().GetUIWindowByType("GetRewardUI"), nullptr) << "the reward waits for the walk";
  driver.Step(Frames(0.3f * 1.5f) + 4);
  EXPECT_EQ(page.CurrGridID(), start + 4);
  EXPECT_EQ(page.PlayerClip().Clip(), "idle");
  EXPECT_FALSE(page.IsRolling());
  EXPECT_FALSE(MaskShown());
  driver.Step(3);
  EXPECT_NE(mgr().GetUIWindowByType("GetRewardUI"), nullptr);
}

TEST_F(GreatAdventureWindowTest, AMoveTheDieCannotShowJumpsAtOnce) {
  GreatAdventurePage& page = OpenBoard();
  const int32_t start = page.CurrGridID();
  Roll(8);
  EXPECT_EQ(page.CurrGridID(), start + 8) << "no die face 8: the marker jumps";
  EXPECT_EQ(page.PlayerClip().Clip(), "idle");
  EXPECT_FALSE(MaskShown());
}

TEST_F(GreatAdventureWindowTest, EachGiftsDiscountBadgeHoldsItsWholeText) {
  testing::FillGreatAdventureSamples();
  GreatAdventureUI* window = Open<GreatAdventureUI>();
  ASSERT_NE(window, nullptr);
  window->ChooseTabTypeItems(GreatAdventurePageEnum::GreatAdventureGiftPackPage);
  driver.Step(5);
  const auto badges = testing::ShownTexts(*window->gameObject(), "m_textDiscount");
  ASSERT_EQ(badges.size(), 2u) << "the currency gift's \"30% off\" and the paid gift's \"50%\"";
  for (const engine::ui::Text* badge : badges) EXPECT_TRUE(testing::TextFitsItsRect(*badge)) << badge->GetText();
}

}  // namespace
}  // namespace LumoGame
