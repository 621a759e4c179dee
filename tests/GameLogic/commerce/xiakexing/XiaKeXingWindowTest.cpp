// The season pass window and the hero-token window over sample pushes: the points line at the top level, where
// the list opens, the locked, masked and glowing token cells, the token cell of level 1, the claim-all button, and
// the token window's price and bought state.

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/xiakexing/BuyXiaKeLingUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IXiaKeXingUI.h"
#include "XiaKeXingSamples.h"

namespace LumoGame {
namespace {

using net::XiaKeXingAwardType;
// The tests claim rewards of this type, which each row shows in its left cell; the right cell is
// the token's.
constexpr auto kFreeAward = XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL;

// A missing node answers like an inactive one. ActiveSelf is the node's own switch, so a hidden
// parent does not change the answer.
bool Shown(const engine::Node* node) { return node != nullptr && node->ActiveSelf(); }

std::string TextAt(UIWindow& window, std::string_view path) {
  engine::Node* node = window.gameObject()->Find(path);
  auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? std::string("<none>") : text->GetText();
}

// False stands for a missing node, a node without a Button and a greyed button alike.
bool Interactable(UIWindow& window, std::string_view path) {
  engine::Node* node = window.gameObject()->Find(path);
  auto* button = node == nullptr ? nullptr : node->GetComponent<engine::ui::Button>();
  return button != nullptr && button->IsInteractable();
}

class XiaKeXingWindowTest : public testing::UITest {
 protected:
  // The managers are singletons that outlive each test. The pass, its level list (emptied by an
  // empty push) and the goods are cleared here, because the first test needs a state in which no
  // pass has been pushed.
  void TearDown() override {
    XiaKeXingDataMgr::Instance().OnRoleLogout();
    XiaKeXingDataMgr::Instance().NotifyXiaKeXingCfg({});
    ShopDataMgr::Instance().OnRoleLogout();
  }

  // Pushes the levels and the player's state before asking for the window, since the window does
  // not open without a pass. Six steps give it time to open; the result is null if it did not, so
  // callers assert on it first.
  XiaKeXingMainUI* OpenPass(const net::CSNotifyXiaKeXingData& data, uint32_t levels = 10) {
    XiaKeXingDataMgr::Instance().NotifyXiaKeXingCfg(testing::PassLevels(levels));
    XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(data);
    GameEvent::Get<IXiaKeXingUI>()->ShowXiaKeXingMainUI();
    driver.Step(6);
    return mgr().GetWindow<XiaKeXingMainUI>();
  }

  // The list scrolls by moving the rewards' root: with row index i at the top, its y is i times
  // kRowHeight, so 0 means that level 1 is at the top.
  static float ListY(const XiaKeXingMainUI& window) {
    return engine::ui::RectTransform::Of(*window.RewardRoot()).AnchoredPosition().y;
  }
};

TEST_F(XiaKeXingWindowTest, TheWindowWaitsForThePassAndOpensAtTheFirstLevelToClaim) {
  GameEvent::Get<IXiaKeXingUI>()->ShowXiaKeXingMainUI();
  driver.Step(6);
  EXPECT_EQ(mgr().GetWindow<XiaKeXingMainUI>(), nullptr) << "no pass pushed yet";

  // Level 3 with 40 points, no token, and the free rewards of levels 1 and 2 taken: the first one
  // left to claim is level 3's.
  XiaKeXingMainUI* window = OpenPass(testing::PassData(3, 40, false, {{1, kFreeAward}, {2, kFreeAward}}));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Rows().size(), 10u);
  EXPECT_EQ(ListY(*window), 2 * XiaKeXingMainUI::kRowHeight) << "level 3's row, the third";
  EXPECT_EQ(TextAt(*window, "m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg/m_textProgress"),
            "Points 40/100");
  EXPECT_TRUE(Interactable(*window, "m_rectContainer/BottomNode/m_btnGetAll"));
  // Rows are indexed from 0, so Rows()[2] is level 3, the player's level, and Rows()[1] is level
  // 2, already claimed.
  EXPECT_TRUE(Shown(window->Rows()[2]->CurrentMark()));
  EXPECT_FALSE(Shown(window->Rows()[1]->CurrentMark()));
  EXPECT_TRUE(window->Rows()[2]->LeftItem()->Claimable());
  EXPECT_TRUE(window->Rows()[1]->LeftItem()->Claimed());
  EXPECT_FALSE(window->Rows()[3]->LeftItem()->Claimable()) << "level 4 is ahead";
}

TEST_F(XiaKeXingWindowTest, WithNothingToClaimTheButtonGreysAndTheListOpensAtThePlayersLevel) {
  std::vector<std::pair<uint32_t, XiaKeXingAwardType>> claimed;
  // All ten levels are marked claimed, even those above level 5, so the same list still leaves
  // nothing to claim when the player is pushed to level 10 below.
  for (uint32_t level = 1; level <= 10; ++level) claimed.push_back({level, kFreeAward});
  XiaKeXingMainUI* window = OpenPass(testing::PassData(5, 0, false, claimed));
  ASSERT_NE(window, nullptr);
  // No reward is waiting, so the player's own level decides the position: level 5 has index 4,
  // hence four row heights.
  EXPECT_EQ(ListY(*window), 4 * XiaKeXingMainUI::kRowHeight) << "level 5's row";
  EXPECT_FALSE(Interactable(*window, "m_rectContainer/BottomNode/m_btnGetAll"));
  constexpr std::string_view kPoints = "m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg/m_textProgress";
  EXPECT_EQ(TextAt(*window, kPoints), "Points 0/100");

  // At the top level (nothing more to gather) the line says so and the bar is full.
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(testing::PassData(10, 0, false, claimed));
  // The window stays open; two steps let it redraw from the pushed data.
  driver.Step(2);
  EXPECT_EQ(TextAt(*window, kPoints), "Top level reached");
  // The bar shows progress by its width, so a full bar is as wide as the background behind it.
  auto* bar = window->gameObject()->Find("m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg/m_imgProgress");
  auto* back = window->gameObject()->Find("m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg");
  EXPECT_EQ(engine::ui::RectTransform::Of(*bar).SizeDelta().x, engine::ui::RectTransform::Of(*back).SizeDelta().x);
}

TEST_F(XiaKeXingWindowTest, WithoutTheTokenTheTokenCellsAreLockedAndLevelOnesOpensThePurchase) {
  XiaKeXingMainUI* window = OpenPass(testing::PassData(2, 10, false));
  ASSERT_NE(window, nullptr);
  // Starts at index 1, because level 1's token cell is the special one checked after the loop.
  // Level 2 is already reached, yet its cell is locked and not claimable: without the token,
  // reaching the level is not enough. The glow is independent of the lock.
  for (size_t i = 1; i < window->Rows().size(); ++i) {
    XiaKeXingMainUIItem* token = window->Rows()[i]->RightItem();
    EXPECT_TRUE(token->Locked()) << "level " << i + 1;
    EXPECT_TRUE(Shown(token->gameObject()->Find("m_goMask"))) << "level " << i + 1;
    EXPECT_TRUE(token->Glowing()) << "level " << i + 1;
    EXPECT_FALSE(token->Claimable()) << "level " << i + 1;
  }
  // Level 1's cell has neither lock nor mask, and a click on it opens the token window instead of
  // claiming.
  XiaKeXingMainUIItem* special = window->Rows()[0]->RightItem();
  EXPECT_TRUE(Shown(special->gameObject()->Find("m_goSpecial")));
  EXPECT_FALSE(special->Locked());
  EXPECT_FALSE(Shown(special->gameObject()->Find("m_goMask")));
  special->ClickButton()->OnClick().Invoke();
  driver.Step(6);
  EXPECT_NE(mgr().GetWindow<BuyXiaKeLingUI>(), nullptr);

  // The token bought: the cells open without the window being opened again.
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(testing::PassData(2, 10, true));
  driver.Step(2);
  // With the token and level 2, the cell at index 1 can be claimed, while index 2 (level 3) still
  // waits for the level.
  EXPECT_FALSE(window->Rows()[1]->RightItem()->Locked());
  EXPECT_TRUE(window->Rows()[1]->RightItem()->Claimable());
  EXPECT_FALSE(window->Rows()[2]->RightItem()->Claimable()) << "level 3 is ahead";
  EXPECT_EQ(ListY(*window), 0.0f) << "a push refreshes without moving the list";
}

TEST_F(XiaKeXingWindowTest, TheTokenWindowFillsItsPriceWhenTheGoodsArriveAndGreysOnceBought) {
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(testing::PassData(2, 0, false));
  GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI();
  driver.Step(6);
  BuyXiaKeLingUI* window = mgr().GetWindow<BuyXiaKeLingUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Items().size(), 4u) << "one row per privilege";
  // Kept as a baseline, so the test depends on the label changing when the goods arrive and not on
  // its wording before that.
  const std::string unfilled = TextAt(*window, "bkg/m_btnBuy/m_textCost");
  // The goods are stored before the change event is sent, so that a window answering the event
  // finds the price: 68 here becomes "Buy for $68".
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(
      net::CSQueryGoodsInfoRes{.GoodsList = {{.GoodsID = 21, .Name = "Hero token", .Price = 68, .GoodType = 3}}});
  GameEvent::Get<IShopLogicEvent>()->OnShopDataChange();
  driver.Step(2);
  EXPECT_NE(TextAt(*window, "bkg/m_btnBuy/m_textCost"), unfilled);
  EXPECT_EQ(TextAt(*window, "bkg/m_btnBuy/m_textCost"), "Buy for $68");
  EXPECT_TRUE(Interactable(*window, "bkg/m_btnBuy"));

  // Only the pass data changes here. The open window must follow it by greying the button and
  // swapping the cost label for the bought one.
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(testing::PassData(2, 0, true));
  driver.Step(2);
  EXPECT_FALSE(Interactable(*window, "bkg/m_btnBuy"));
  EXPECT_TRUE(Shown(window->gameObject()->Find("bkg/m_btnBuy/m_textHadBuy")));
  EXPECT_FALSE(Shown(window->gameObject()->Find("bkg/m_btnBuy/m_textCost")));
}

}  // namespace
}  // namespace LumoGame
