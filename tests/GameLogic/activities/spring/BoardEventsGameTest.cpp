// The spring festival, snatch treasure and the totem challenge as a player meets them, against the development
// server: the level page's spring icon opens the festival on its wish page, yesterday's wish is received and four
// rewards are wished for tomorrow, and the gifts' discounts read as the price paid; snatch treasure opens from the role
// page's "More" list, and its first cell takes a put of its least five tickets; and the totem, from the same list, buys
// one more challenge of the day.

#include <gtest/gtest.h>

#include <vector>

#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureUI.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityShopPages.h"
#include "GameLogic/activities/spring/SpringActivityUI.h"
#include "GameLogic/activities/spring/SpringActivityWishPageUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/totem/PPTuTengUI.h"
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"
#include "devserver/activities/SpringSamples.h"

namespace LumoGame::testing {
namespace {

bool BoardWindowOpen(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

engine::Node* SpringIcon() {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* column = home == nullptr ? nullptr : home->gameObject()->FindByName("m_tfTopLeftContentH2");
  engine::Node* icon = column == nullptr ? nullptr : column->FindByName("FUNC_TYPE_339");
  return icon != nullptr && icon->ActiveInHierarchy() ? icon : nullptr;
}

void CloseBoardReward(Game& game, std::string_view what) {
  game.WaitFor([] { return BoardWindowOpen("GetRewardUI"); }, what);
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
}

// The role page's "More" list, and a tap on the line of that label in it, which may lie below the list's fold.
void OpenFromMore(Game& game, const char* label) {
  RoleMoreUI::Show();  // the role page's "More" button, which a new role's page does not offer yet
  game.WaitFor([] { return BoardWindowOpen("RoleMoreUI"); }, "the More list");
  game.Step(10);
  game.TapText(label);
}

// A new role, past its opening battle, given diamonds for a bought challenge on both sides.
void LoginBoardRole(Game& game, const std::string& account, const std::string& name) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", name);
  game.SkipOpeningStoryAndBattle();
  GiveDiamonds(game, 100);
}

// This test's role meets the festival with the samples: yesterday's wish is due; other tests' roles start with none.
struct SpringSamples {
  SpringSamples() { devserver::SetSpringSamples(true); }
  ~SpringSamples() { devserver::SetSpringSamples(false); }
  SpringSamples(const SpringSamples&) = delete;
  SpringSamples& operator=(const SpringSamples&) = delete;
};

TEST_F(GameTest, TheSpringIconOpensTheWishesWhichAreReceivedAndPickedByFours) {
  const SpringSamples samples;
  game.Start();
  game.LoginAs("spring", "jade-path", "Loopback", "Chun");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return SpringIcon() != nullptr; }, "the spring icon");
  game.Step(10);
  engine::Node* dot = SpringIcon()->FindByName("m_tfRedPoint");
  EXPECT_TRUE(dot->ActiveSelf()) << "yesterday's wish waits";
  game.TapNode(*SpringIcon());
  game.WaitFor([] { return BoardWindowOpen("SpringActivityUI"); }, "the festival window");
  game.WaitFor([] { return SpringActivityDataMgr::Instance().CheckNeedReceive(); }, "yesterday's wish");
  game.Step(20);
  game.Screenshot("spring-game-wish");

  const uint32_t gold = CurPlayerData()->Gold;
  game.TapText("Receive");
  CloseBoardReward(game, "the wished rewards");
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 5000; }, "the wished gold");
  EXPECT_FALSE(SpringActivityDataMgr::Instance().CheckNeedReceive());
  EXPECT_FALSE(dot->ActiveSelf()) << "the wish received";

  game.TapText("Make a wish");
  game.WaitFor([] { return BoardWindowOpen("SpringWishChooseUI"); }, "the wish choice");
  game.Step(10);
  auto* choose = UISys::Mgr().GetWindow<SpringWishChooseUI>();
  ASSERT_NE(choose, nullptr);
  ASSERT_GE(choose->Cells().size(), 5u);
  for (size_t i = 0; i < 5; ++i) game.TapNode(*choose->Cells()[i]->gameObject());
  EXPECT_EQ(choose->Picked().size(), 4u) << "the fifth pick is refused";
  game.Screenshot("spring-game-choose");
  game.TapText("Confirm");
  game.WaitFor([] { return !BoardWindowOpen("SpringWishChooseUI"); }, "the choice sent");
  const auto& data = SpringActivityDataMgr::Instance();
  game.WaitFor(
      [&] {
        const auto* entry = data.GetWishAwardDataEntry(data.GetWishData().WishDay);
        return entry != nullptr && entry->OptData.size() == 4;
      },
      "tomorrow's four wishes");
}

// A new role on the festival's first day of its own has wished for nothing yet: no rewards wait, and the page says
// so in place of yesterday's wish.
TEST_F(GameTest, ANewRoleMeetsTheFestivalWithNoWishDue) {
  game.Start();
  game.LoginAs("newspring", "jade-path", "Loopback", "Xin");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return SpringIcon() != nullptr; }, "the spring icon");
  game.TapNode(*SpringIcon());
  game.WaitFor([] { return BoardWindowOpen("SpringActivityUI"); }, "the festival window");
  auto* window = UISys::Mgr().GetWindow<SpringActivityUI>();
  ASSERT_NE(window, nullptr);
  game.WaitFor([] { return SpringActivityDataMgr::Instance().GetWishData().WishDay != 0; }, "the wish state");
  game.Step(20);
  EXPECT_FALSE(SpringActivityDataMgr::Instance().CheckNeedReceive());
  EXPECT_EQ(SpringActivityDataMgr::Instance().GetWishData().LastWishDay, 0);
  for (auto* label : window->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    EXPECT_EQ(label->GetText().find("Yesterday"), std::string::npos) << label->GetText();
  }
  game.Screenshot("spring-game-new-role");

  // The gifts' discounts read as the price paid, the figure with its label: "3/10 price".
  game.TapText("Gifts");
  const auto gifts = [window] {
    auto* page = window->PageMgr()->GetChildPage<SpringActivityGiftPageUI>();
    return page == nullptr ? std::vector<SpringActivityGiftItem*>{} : page->Items();
  };
  game.WaitForServer([&] { return !gifts().empty(); }, "the festival's gifts");
  game.Step(20);
  game.Screenshot("spring-game-gifts");
  for (SpringActivityGiftItem* row : gifts()) {
    engine::Node& badge = *row->gameObject()->Find("Discount");
    const auto& figure = *badge.Find("m_textZhekou")->GetComponent<engine::ui::Text>();
    const auto& label = *badge.Find("m_textDisLabel")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(ReadSideBySide(figure, label), figure.GetText() + "/10 price");
  }
}

TEST_F(GameTest, SnatchTreasureTakesAPutOfItsLeastTicketsInTheFirstCell) {
  LoginBoardRole(game, "snatcher", "Duo");
  OpenFromMore(game, "Top-up snatch");
  game.WaitFor([] { return BoardWindowOpen("SnatchTreasureUI"); }, "the snatch window");
  game.WaitFor([] { return !SnatchTreasureDataMgr::Instance().GetCurCellDataEntries().empty(); }, "the cells");
  game.Step(20);
  game.TapText("Fetch");
  game.WaitFor([] { return !SnatchTreasureDataMgr::Instance().CheckCanOperate(); }, "the fetched tickets");
  game.WaitFor([] { return CurPlayerData()->DuoBaoTicket == 17; }, "twelve and five tickets");
  game.Screenshot("snatch-game-main");
  auto* snatch = UISys::Mgr().GetWindow<SnatchTreasureUI>();
  ASSERT_NE(snatch, nullptr);
  ASSERT_FALSE(snatch->Items().empty());
  engine::Node* enter = snatch->Items().front()->gameObject()->FindByName("m_btnEnterSnatch");
  ASSERT_NE(enter, nullptr);
  game.TapNode(*enter);
  game.WaitFor([] { return BoardWindowOpen("TreasureEnterUI"); }, "the entry window");
  game.Step(10);
  EXPECT_EQ(game.Text("TreasureEnterUI/Panel/Count/m_textBuyNum"), "5");
  game.TapText("Put in");
  game.WaitFor([] { return BoardWindowOpen("TreasureResultUI"); }, "the lucky numbers");
  game.WaitFor([] { return CurPlayerData()->DuoBaoTicket == 12; }, "the five tickets spent");
  game.Step(10);
  game.Screenshot("snatch-game-result");
}

// The chapter reward box shows the server's reward for the role's current road chapter.
size_t TotemRewardIcons() {
  auto* window = UISys::Mgr().GetWindow<PPTuTengUI>();
  if (window == nullptr) return 0;
  const engine::Transform& box = window->Require("m_rectLayout/Bottom/m_tfAward").GetTransform();
  size_t shown = 0;
  for (size_t i = 0; i < box.ChildCount(); ++i) shown += box.GetChild(i)->GetNode().ActiveSelf() ? 1 : 0;
  return shown;
}

TEST_F(GameTest, TheTotemWindowShowsTheChapterRewardAndItsAddButtonBuysOneMoreChallenge) {
  LoginBoardRole(game, "totem", "Teng");
  OpenFromMore(game, "Totem challenge");
  game.WaitFor([] { return BoardWindowOpen("PPTuTengUI"); }, "the totem window");
  game.WaitForText("PPTuTengUI/m_rectLayout/Bottom/m_textChallengeCnt", "Challenges left 0/3");
  game.Step(10);
  const auto* award = PengPengTuTengDataMgr::Instance().GetCurChapterAward();
  ASSERT_NE(award, nullptr) << "a reward for the role's current chapter";
  EXPECT_EQ(TotemRewardIcons(), award->BootyList.AwardItem.size());
  EXPECT_GT(TotemRewardIcons(), 0u);
  game.Tap("PPTuTengUI/m_rectLayout/Bottom/m_btnAdd");
  game.WaitFor([] { return BoardWindowOpen("ButtonTipTitleConfirmUI"); }, "the purchase dialog");
  game.Step(10);
  game.Screenshot("totem-game-buy");
  game.TapText("Confirm");
  game.WaitFor([] { return PengPengTuTengDataMgr::Instance().TodayBuyCnt == 1; }, "the bought challenge");
  game.WaitForText("PPTuTengUI/m_rectLayout/Bottom/m_textChallengeCnt", "Challenges left 1/4");
}

}  // namespace
}  // namespace LumoGame::testing
