// The hero cards as the veteran meets them, by taps against the development server: the role page's button opens
// the draw page, whose multi draw counts the tokens held; a free single draw shows its card; a complete bond is
// activated from its chapter and moves last; a held card is resolved into chips; and the exchange page sells a
// card for chips within its entry's limit.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/herocard/CardInfoTipUI.h"
#include "GameLogic/growth/herocard/QunYingAwardUI.h"
#include "GameLogic/growth/herocard/QunYingChangeUI.h"
#include "GameLogic/growth/herocard/QunYingChapterUI.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingLevelInfoUI.h"
#include "GameLogic/growth/herocard/QunYingLuUI.h"
#include "GameLogic/growth/herocard/QunYingWineUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kSwordAndBow = 82301;  // needs the sword and the bow, both held
constexpr uint32_t kMonk = 82203;         // held three times; each resolves into 8 chips

// Null while no such window is open. The waits below use that both for a window's appearing and
// for its closing.
template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

// Both tests start here and end up with the hero-card window open. The steps depend on their
// order, as the taps go to windows that the earlier steps brought up.
void EnterCards(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The login's last answers and pushes may still be on their way on a loaded machine.
  game.WaitForAnswers();
  game.Step(60);
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip");
  game.Step(30);
  game.TapStripButton("Hero Chronicle");
  game.WaitFor([] { return Window<QunYingLuUI>() != nullptr; }, "the hero-card window");
}

TEST_F(GameTest, AHeroCardDrawShowsItsCardsABondIsActivatedAndACardResolved) {
  EnterCards(game);
  QunYingDataMgr& data = QunYingDataMgr::Instance();
  QunYingLuUI* window = Window<QunYingLuUI>();
  ASSERT_EQ(window->PageMgr()->GetCurShowType(), static_cast<int32_t>(QunYingLuType::eQunYingWine));
  auto* wine = window->PageMgr()->GetChildPage<QunYingWineUI>();
  ASSERT_NE(wine, nullptr);
  // The page exists before its state does: the optional is filled by an answer of the server, and
  // the token text, the cost and the free mark checked next depend on it.
  game.WaitForServer([&] { return wine->Normal().state.has_value(); }, "the draw state");
  game.Step(5);
  EXPECT_EQ(wine->Normal().m_textQuanFive->GetText(), "3") << "three tokens of the five";
  // Five draws take five tokens. Three are held, so the other two are paid for at 50 each: (5 - 3)
  // * 50 = 100.
  EXPECT_EQ(wine->Normal().fiveCost, 2 * 50) << "two draws left to pay";
  EXPECT_TRUE(wine->Normal().m_textFree->ActiveSelf()) << "the free draw is ready";
  game.Screenshot("herocard-game-draws");

  // Read before the tap, so that the wait below can recognise the draw's chips as a rise above
  // this number.
  const int32_t chips = data.CardChipNum();
  game.TapNode(*wine->gameObject()->FindByName("m_btnDrinkOne_Normal"));
  game.WaitFor([] { return Window<QunYingAwardUI>() != nullptr; }, "the draw's result");
  game.WaitForServer([&] { return data.CardChipNum() > chips; }, "the chips of the draw");
  // The chips have arrived by now as well, yet the result of a single draw lists one item.
  EXPECT_EQ(Window<QunYingAwardUI>()->Items().size(), 1u);
  game.Step(30);
  game.Screenshot("herocard-game-result");
  game.Tap("QunYingAwardUI/m_btnGet");
  // The tab tapped next belongs to the window underneath, so the result has to be gone first.
  game.WaitFor([] { return Window<QunYingAwardUI>() == nullptr; }, "the result closed");

  game.TapNode(*window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(QunYingLuType::eQunYingPage))->gameObject());
  game.Step(10);
  auto* chapters = window->PageMgr()->GetChildPage<QunYingChapterUI>();
  ASSERT_NE(chapters, nullptr);
  ASSERT_FALSE(chapters->Items().empty());
  EXPECT_TRUE(chapters->Items().front()->RedShown()) << "a complete bond waits";
  game.TapNode(*chapters->Items().front()->gameObject());
  game.WaitFor([] { return Window<QunYingLevelInfoUI>() != nullptr; }, "the bond window");
  game.Step(10);
  auto* bonds = Window<QunYingLevelInfoUI>();
  // This pointer is used only up to the tap. The activation puts the rows in a new order, so the
  // later check asks Items() again.
  QunYingLevelInfoItem* first = bonds->Items().front();
  ASSERT_EQ(first->Bond()->Config().YuanfenID, kSwordAndBow) << "the complete bond first";
  game.TapNode(*first->gameObject()->FindByName("m_btnActive"));
  game.WaitForServer([&] { return data.GetQunyingId(kSwordAndBow); }, "the activated bond");
  game.Step(5);
  EXPECT_EQ(bonds->Items().back()->Bond()->Config().YuanfenID, kSwordAndBow) << "the active bond moves last";
  // No other bond is active, so the total is the score of bond 82301 alone.
  EXPECT_EQ(data.YuanFenJiFen(), 10);
  game.Screenshot("herocard-game-bonds");
  bonds->Close();
  game.Step(5);

  // This window is opened directly and not by taps; the callback tells it which card to resolve.
  UISys::Mgr().ShowWindowAsync<CardResolveUI>([](CardResolveUI* resolve) { resolve->Init(kMonk); });
  game.WaitFor([] { return Window<CardResolveUI>() != nullptr; }, "the resolve window");
  game.Step(5);
  // Read here and not fixed at three, so that the numbers below hold whatever the draw above added
  // to the bag.
  const int32_t held = data.GetCardEntryById(kMonk)->HadNum();
  game.Tap("CardResolveUI/m_imgbkg/m_tfUse/m_btnDown");
  // The count starts at all the copies held, so one tap down spares one of them: with three held,
  // two are resolved.
  EXPECT_EQ(Window<CardResolveUI>()->Count(), held - 1);
  const int32_t before = data.CardChipNum();
  game.Tap("CardResolveUI/m_imgbkg/m_btnResolve");
  // The cards and the chips arrive in pushes of their own.
  game.WaitForServer([&] { return data.GetCardEntryById(kMonk)->HadNum() == 1 && data.CardChipNum() != before; },
                     "the resolved cards and their chips");
  // With three held, two copies at 8 chips each bring 16. The copy that was spared is the one the
  // wait above looked for.
  EXPECT_EQ(data.CardChipNum(), before + 8 * (held - 1));
}

TEST_F(GameTest, TheCardExchangeSellsACardForChipsUpToItsEntrysLimit) {
  EnterCards(game);
  QunYingDataMgr& data = QunYingDataMgr::Instance();
  QunYingLuUI* window = Window<QunYingLuUI>();
  game.TapNode(*window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(QunYingLuType::eQunYingChange))->gameObject());
  auto* shop = window->PageMgr()->GetChildPage<QunYingChangeUI>();
  ASSERT_NE(shop, nullptr);
  // The rows come from the server after the page is shown, and the taps on the front entry below
  // need them to be there.
  game.WaitForServer([&] { return shop->Items().size() == 6; }, "the card shop's six entries");
  game.Step(10);
  game.Screenshot("herocard-game-exchange");

  const uint32_t sword = 82201;  // the first card; its entry costs four resolved copies, 20 chips
  const int32_t chips = data.CardChipNum();
  const int32_t held = data.GetCardEntryById(sword)->HadNum();
  // Two rounds use up the entry's limit. Both are measured against the numbers read before the
  // first one: after the second round the role has held + 2 copies and chips - 40 chips.
  for (int bought = 1; bought <= 2; ++bought) {
    game.TapNode(*shop->Items().front()->gameObject()->FindByName("m_btnImagebg"));
    game.WaitFor([] { return Window<ButtonTipTitleConfirmUI>() != nullptr; }, "the exchange's confirmation");
    game.Step(5);
    game.Tap("ButtonTipTitleConfirmUI/bkg/BtnGrid/btn1");
    // The card and the chips are awaited one after the other. Each count stays as it is until the
    // next purchase, so it does not matter which of them arrives first.
    game.WaitForServer([&] { return data.GetCardEntryById(sword)->HadNum() == held + bought; }, "the card bought");
    game.WaitFor([&] { return data.CardChipNum() == chips - 20 * bought; }, "the chips spent");
    game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the bought card shown");
    game.Step(20);
    // Left open, this window would satisfy the next round's wait for the reward before that reward
    // had come.
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(5);
  }
  EXPECT_TRUE(shop->Items().front()->Done()) << "two of two bought";
  game.TapNode(*shop->Items().front()->gameObject()->FindByName("m_btnImagebg"));
  // A window that must not appear cannot be waited for, so a fixed number of steps gives the
  // confirmation time to open before the check.
  game.Step(30);
  EXPECT_EQ(Window<ButtonTipTitleConfirmUI>(), nullptr) << "a sold-out entry asks nothing";
  EXPECT_EQ(data.CardChipNum(), chips - 40);
}

}  // namespace
}  // namespace LumoGame::testing
