// The wheel events as the veteran meets them, by taps against the development server: the vault's free turn
// shown at once with the skip toggle and a paid multiple turn walked round the cells; the money tree that asks
// for a charge first, pays once one has gone through the pay route, shakes and ends with its last tier; and the
// lucky wheel's free spin, a second tap while it turns and a refused turn that gives the close button back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelPanel.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelUI.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiUI.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureMainUI.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kPack1280 = 4;  // 1280 diamonds for 128: a charge of 1280 towards the activities

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

// Looks a window up by its type name, which lets the tests ask for windows such as GetRewardUI and
// QuickBuyUI without naming their C++ types.
bool Open(const char* name) { return UISys::Mgr().GetUIWindowByType(name) != nullptr; }

// Call this just where a reward is due, as it first waits for the window to appear. It also waits
// for the window to go, because a leftover one would satisfy the next wait for rewards, or fail
// the vault's check that none is up while the wheel turns.
void CloseRewards(Game& game) {
  game.WaitFor([] { return Open("GetRewardUI"); }, "the reward window");
  game.Step(90);
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.WaitFor([] { return !Open("GetRewardUI"); }, "the reward window closed");
}

// False while no tip is up, so a wait can poll it. The text is looked for as a part of a label, so
// a tip may carry more words around it.
bool TipShows(ResDef::TextDefine text) {
  UIWindow* tip = UISys::Mgr().GetUIWindowByType("TipUI");
  if (tip == nullptr) return false;
  // A long tip breaks its line at a space.
  for (auto* label : tip->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
    // The replacement runs on a copy, so the label itself keeps its line breaks. The configured
    // text is compared as it stands, which suits texts without breaks of their own.
    std::string shown = label->GetText();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    if (shown.find(G::R(text)) != std::string::npos) return true;
  }
  return false;
}

// Ends at the login window. The money tree test reads the data managers after it to see that the
// role's figures are gone.
void Logout(Game& game) {
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return Window<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Window<MainLoginUI>() != nullptr; }, "the login window");
}

// Takes one turn and then ten, so the count goes from 0 to 1 to 11. The skip toggle is on for the
// first and off for the second, which shows both ways to the same reward window.
TEST_F(GameTest, TheVaultShowsAFreeTurnAtOnceWithSkipAndWalksAPaidOneRoundTheCells) {
  EnterHomeAsVeteran(game);
  TapHomeIcon(game, "FUNC_TYPE_338");
  game.WaitFor([] { return Window<XianJunBaoKuUI>() != nullptr; }, "the vault");
  game.Step(30);
  auto* vault = Window<XianJunBaoKuUI>();
  // Bound by reference, so later reads, also those inside the waits, see the manager's current
  // values and not those from the start.
  const auto& data = XianJunBaoKuDataMgr::Instance();
  EXPECT_TRUE(vault->IsFree()) << "no free turn taken yet";
  EXPECT_TRUE(game.Shown("XianJunBaoKuUI/m_rectContainer/BottomNode/m_btnPlayOne/m_tfTextLayout/m_goFree_One"));
  ASSERT_EQ(vault->WheelPage()->Cells().size(), 12u);
  game.Screenshot("vault-game");

  const std::string bottom = "XianJunBaoKuUI/m_rectContainer/BottomNode/";
  game.Tap(bottom + "m_toggleJumpAnim");
  EXPECT_TRUE(data.IsJumpAnim());
  game.Tap(bottom + "m_btnPlayOne");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the rewards at once");
  EXPECT_FALSE(vault->WheelPage()->IsTurning()) << "skipped";
  EXPECT_TRUE(vault->CloseInteractable());
  // The reward window being up does not prove that the count has come in, so the count is waited
  // for before the free turn is checked.
  game.WaitFor([&] { return data.TotalTurnCnt() == 1; }, "the turn counted");
  EXPECT_FALSE(vault->IsFree()) << "the free turn is spent";
  CloseRewards(game);

  game.Tap(bottom + "m_toggleJumpAnim");
  EXPECT_FALSE(data.IsJumpAnim());
  game.Tap(bottom + "m_btnPlayTen");
  game.WaitFor([&] { return vault->WheelPage()->IsTurning(); }, "the highlight walking");
  // Read right after the walk has been seen to start: the locked close button and the absent
  // rewards are expected just while the highlight moves.
  EXPECT_FALSE(vault->CloseInteractable()) << "no closing while the wheel turns";
  EXPECT_FALSE(Open("GetRewardUI"));
  // With 12 cells, three fast passes make 3 * 12 = 36 steps, so a count above 36 means that the
  // walk goes on after them.
  EXPECT_GT(vault->WheelPage()->Steps().size(), 36u) << "three fast passes and a slow lap";
  game.WaitFor([&] { return !vault->WheelPage()->IsTurning(); }, "the highlight stopping");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the rewards after the walk");
  EXPECT_TRUE(vault->CloseInteractable());
  EXPECT_EQ(data.TotalTurnCnt(), 11u);
  game.Screenshot("vault-game-rewards");
}

TEST_F(GameTest, TheMoneyTreeAsksForAChargeThenShakesEveryTierToTheEnd) {
  EnterHomeAsVeteran(game);
  TapHomeIcon(game, "FUNC_TYPE_324");
  game.WaitFor([] { return Window<ZhaoCaiUI>() != nullptr; }, "the money tree");
  game.Step(30);
  const auto& tree = ZhaoCaiActDataMgr::Instance();
  ASSERT_NE(tree.CurActData(), nullptr);
  // The steps below lean on this start: a role short of the required charge gets the quick buy
  // from the pay button, while the same tap after the charge begins a payment.
  EXPECT_LT(tree.CurActData()->CumuMoneyNum, tree.CurActData()->RequiredChargeMoney);
  const std::string pay = "ZhaoCaiUI/m_rectContainer/GoContent/m_btnBuy";
  game.Tap(pay);
  game.WaitFor([] { return Open("QuickBuyUI"); }, "the quick buy");
  EXPECT_FALSE(Window<ZhaoCaiUI>()->IsChoosing()) << "nothing sent";
  UISys::Mgr().CloseWindow("QuickBuyUI");
  // The request names the goods by their id, so the list has to hold that entry before the charge
  // is sent.
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kPack1280) != nullptr; }, "the goods list");
  game.WaitOutTheChargeGuard();
  ShopNetMsgMgr::Instance().ChargeCheckReq(kPack1280);
  game.WaitFor([&] { return tree.CurActData()->CumuMoneyNum >= 1280; }, "the charge counted");
  CloseRewards(game);  // what the charge bought

  // Each pass plays one tier. The finished count goes to tier + 1, so 1, 2 and then 3, and is
  // waited for before the next tap, which could otherwise come while the earlier tier is still
  // open.
  for (int16_t tier = 0; tier < 3; ++tier) {
    game.Tap(pay);
    game.WaitFor([] { return Window<ZhaoCaiUI>()->IsChoosing(); }, "the payment under way");
    // The last entry of the full sequence is taken as the draw. The length is waited for first
    // because back() on an empty sequence is undefined.
    game.WaitFor([] { return Window<ZhaoCaiUI>()->Sequence().size() == ZhaoCaiUI::kShakeLength; }, "the shake");
    const int32_t drawn = Window<ZhaoCaiUI>()->Sequence().back();
    if (tier == 0) game.Screenshot("money-tree-game-shake");
    game.WaitFor([] { return !Window<ZhaoCaiUI>()->IsChoosing(); }, "the shake ending");
    EXPECT_GE(drawn, 0);
    CloseRewards(game);
    game.WaitFor([&] { return tree.CurActData()->DangWeiFinished == tier + 1; }, "the tier done");
  }
  game.Step(10);
  EXPECT_FALSE(Window<ZhaoCaiUI>()->PayShown()) << "after the last tier";
  EXPECT_TRUE(Window<ZhaoCaiUI>()->OverShown());
  game.Screenshot("money-tree-game-over");

  // Checked above zero before the logout, or the zero expected after it would prove nothing.
  EXPECT_GT(XianYuHuiKuiDataMgr::Instance().ChargeDiamond(), 0u) << "the charge counts towards the return too";
  Logout(game);
  EXPECT_EQ(tree.CurActData(), nullptr);
  EXPECT_EQ(XianYuHuiKuiDataMgr::Instance().ChargeDiamond(), 0u) << "no figures of the first role remain";
}

TEST_F(GameTest, TheLuckyWheelSpinsFreeRefusesASecondTapAndGivesCloseBackOnARefusal) {
  EnterHomeAsVeteran(game);
  TapHomeIcon(game, "FUNC_TYPE_52");
  game.WaitFor([] { return Window<LuckWheelUI>() != nullptr; }, "the lucky wheel");
  game.Step(30);
  auto* wheel = Window<LuckWheelUI>();
  EXPECT_EQ(wheel->CurTurnTableType(), 1u);
  EXPECT_TRUE(wheel->IsFree());
  auto* page = wheel->PageMgr()->GetChildPage<LuckWheelPanelBase>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Cells().size(), 12u);
  game.Screenshot("lucky-wheel-game");

  const std::string one = "LuckWheelUI/m_rectContainer/BottomNode/m_btnPlayOne";
  game.Tap(one);
  game.WaitFor([&] { return page->IsTurning(); }, "the pointer turning");
  EXPECT_FALSE(wheel->CloseInteractable());
  // An assertion and not an expectation: were the wheel already still, the second tap would ask
  // for another spin instead of meeting the tip.
  ASSERT_TRUE(wheel->IsTurning());
  game.Tap(one);
  game.WaitFor([] { return TipShows(ResDef::TextDefine::ID_LABEL_LUCKWHELL_NO_END); }, "the still-turning tip");
  game.WaitFor([&] { return !page->IsTurning(); }, "the pointer stopping");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the rewards");
  EXPECT_TRUE(wheel->CloseInteractable());
  // Two taps have been made by now and the count stands at one: the tap during the turn was not
  // counted as a turn.
  game.WaitFor([] { return LuckWheelDataMgr::Instance().GetCurTurnTableTurnData(1).TotalTurnCnt == 1; }, "the turn");
  game.Screenshot("lucky-wheel-game-rewards");
  CloseRewards(game);

  // No diamonds bought yet, so the charge wheel has no turn earned: the server refuses the spin.
  game.TapNode(*wheel->PageMgr()->GetSwitchTabItem(3)->gameObject());
  game.Step(20);
  EXPECT_EQ(wheel->CurTurnTableType(), 3u);
  game.Tap(one);
  game.WaitFor([] { return TipShows(ResDef::TextDefine::ID_LABEL_WELFARE_MAX_CNT); }, "the refusal");
  EXPECT_TRUE(wheel->CloseInteractable()) << "the refusal gives the close button back";
  EXPECT_EQ(LuckWheelDataMgr::Instance().GetCurTurnTableTurnData(3).TotalTurnCnt, 0u);
}

// The hunt's score comes from a charge through the pay route; its exchange shop turns 100 of it into a compass,
// which the next find spends with its diamonds.
TEST_F(GameTest, TheTreasureHuntsScoreFromAChargeBuysACompassThatPaysAFind) {
  EnterHomeAsVeteran(game);
  TapHomeIcon(game, "FUNC_TYPE_341");
  game.WaitFor([] { return Window<MysticalTreasureMainUI>() != nullptr; }, "the treasure hunt");
  const auto& hunt = MysticalTreasureDataMgr::Instance();
  game.Step(30);
  EXPECT_EQ(hunt.PurchasedCnt(), 0u);
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kPack1280) != nullptr; }, "the goods list");
  game.WaitOutTheChargeGuard();
  ShopNetMsgMgr::Instance().ChargeCheckReq(kPack1280);
  game.WaitForServer([&] { return hunt.TreasureScore() == 1280; }, "the score from the charge");
  CloseRewards(game);  // what the charge bought

  game.Tap("MysticalTreasureMainUI/BaseContainer/m_btnAchieveTreasure");
  game.WaitFor([] { return Window<MenPaiExchangeUI>() != nullptr; }, "the compass shop");
  // Waiting for exactly one offer also makes the index 0 used for the exchange tap valid.
  game.WaitFor([] { return Window<MenPaiExchangeUI>()->ShownItems().size() == 1; }, "the compass offer");
  game.Step(20);
  game.Screenshot("treasure-hunt-game-compass-shop");
  const uint32_t compass = hunt.TreasureCompass();
  game.TapNode(*Window<MenPaiExchangeUI>()->ShownItems()[0]->gameObject()->FindByName("m_btnExchange"));
  game.WaitForServer([&] { return CurPlayerData()->GetItemNum(compass) == 1; }, "a compass");
  CloseRewards(game);
  EXPECT_EQ(hunt.TreasureScore(), 1180u);
  UISys::Mgr().CloseWindow("MenPaiExchangeUI");
  game.Step(10);

  game.Tap("MysticalTreasureMainUI/BaseContainer/m_btnFindTreasure");
  game.WaitForServer([&] { return hunt.PurchasedCnt() == 1; }, "the find");
  CloseRewards(game);
  // The number held went to 1 with the exchange and is back at 0 here, so the find was paid with
  // the compass.
  EXPECT_EQ(CurPlayerData()->GetItemNum(compass), 0u);
}

}  // namespace
}  // namespace LumoGame::testing
