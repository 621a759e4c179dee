// The dice board as the veteran meets it, by taps against the development server: the home icon opens the
// board, a roll spends a die, walks the marker cell by cell to the server's step and shows the cell's reward; the
// lap-award window claims the lap already walked; a logout leaves none of the board behind; and a roll the server
// refuses shows its text, plays nothing, pays nothing and leaves the button working, as does one that cannot be sent
// while the server is down.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventurePage.h"
#include "GameLogic/activities/greatadventure/GreatAdventureRoundUI.h"
#include "GameLogic/activities/greatadventure/GreatAdventureUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

engine::Node* Board(const char* name) {
  auto* window = Window<GreatAdventureUI>();
  return window == nullptr ? nullptr : window->gameObject()->FindByName(name);
}

// The veteran meets the board with the samples: a lap walked and some purchases made; other tests' roles do not.
struct AdventureSamples {
  AdventureSamples() { devserver::SetAdventureSamples(true); }
  ~AdventureSamples() { devserver::SetAdventureSamples(false); }
  AdventureSamples(const AdventureSamples&) = delete;
  AdventureSamples& operator=(const AdventureSamples&) = delete;
};

void EnterBoard(Game& game) {
  EnterHomeAsVeteran(game);
  TapHomeIcon(game, "FUNC_TYPE_396");
  game.WaitFor([] { return Window<GreatAdventureUI>() != nullptr; }, "the dice board");
  game.Step(20);
}

TEST_F(GameTest, ADiceRollWalksTheMarkerToTheServersStepAndTheWalkedLapPaysItsAward) {
  const AdventureSamples samples;
  EnterBoard(game);
  const GreatAdventureDataMgr& data = GreatAdventureDataMgr::Instance();
  GreatAdventurePage* page = Window<GreatAdventureUI>()->BoardPage();
  ASSERT_NE(page, nullptr);
  const uint32_t before = data.GetCurrTotalStep();
  const uint32_t dice = data.DiceHeld();
  ASSERT_GT(dice, 0u);
  EXPECT_EQ(page->CurrGridID(), static_cast<int32_t>(before));
  game.Screenshot("dice-game-board");

  game.TapNode(*Board("m_btnDice"));
  game.WaitForServer([&] { return data.GetCurrTotalStep() != before; }, "the board after the roll");
  EXPECT_TRUE(page->IsRolling());
  EXPECT_TRUE(Window<GreatAdventureUI>()->MaskShown()) << "the walk blocks input";
  game.WaitFor([&] { return !page->IsRolling(); }, "the end of the walk");
  EXPECT_EQ(page->CurrGridID(), static_cast<int32_t>(data.GetCurrTotalStep()));
  EXPECT_EQ(page->PlayerClip().Clip(), "idle");
  EXPECT_EQ(page->MarkerPosition(),
            engine::ui::RectTransform::Of(*page->Anchor(page->CurrGridID())).AnchoredPosition());
  EXPECT_FALSE(Window<GreatAdventureUI>()->MaskShown());
  // One die thrown; the sample board's every fourth cell from the second pays one back. The dice held come with the
  // bag's push, which can follow the board's.
  const uint32_t paidBack = page->CurrGridID() % 4 == 1 ? 1 : 0;
  game.WaitFor([&] { return data.DiceHeld() + 1 == dice + paidBack; }, "one die thrown");
  game.WaitFor([] { return Window<GetRewardUI>() != nullptr; }, "the cell's reward");
  game.Step(30);
  game.Screenshot("dice-game-rolled");
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.Step(10);

  game.TapNode(*Board("m_btnRoundAward"));
  game.WaitFor([] { return Window<GreatAdventureRoundUI>() != nullptr; }, "the lap awards");
  game.Step(10);
  GreatAdventureRoundItem* first = Window<GreatAdventureRoundUI>()->Rows().front();
  ASSERT_EQ(first->GetState(), GreatAdventureRoundItem::ItemState::AVAILABLE) << "one lap walked";
  game.TapNode(*first->gameObject()->FindByName("m_btnGet"));
  game.WaitForServer([&] { return data.GetGreatAdventureIsGetRoundAwardByCompleteCnt(1); }, "the claimed lap award");
  game.Step(5);
  EXPECT_EQ(Window<GreatAdventureRoundUI>()->Rows().front()->GetState(), GreatAdventureRoundItem::ItemState::COMPLETED);
  EXPECT_NE(Window<GetRewardUI>(), nullptr) << "the award's reward window";
  game.Screenshot("dice-game-laps");

  UISys::Mgr().CloseAllWindow(true);
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();
  game.WaitFor([] { return Window<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Window<MainLoginUI>() != nullptr; }, "the login window");
  EXPECT_FALSE(data.Board()) << "no board step of the role that left";
  EXPECT_EQ(data.currencyChage, 0u);
}

// The server's own count of the veteran's dice, which the client learns only by a push.
void SetServerDice(Game& game, uint32_t count) {
  const uint32_t uin = DataCenterSys::Instance().AccountUin();
  const auto world = static_cast<int32_t>(CurPlayerData()->WorldID);
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, world);
  ASSERT_TRUE(role.has_value());
  devserver::TakeItems(*role, 82001, devserver::ItemCount(*role, 82001));
  devserver::GiveItems(*role, 82001, count);
  game.Server().Accounts().UpdateRole(uin, *role);
}

TEST_F(GameTest, ARefusedRollShowsItsTextPlaysNothingPaysNothingAndLeavesTheButtonWorking) {
  const AdventureSamples samples;
  EnterBoard(game);
  const GreatAdventureDataMgr& data = GreatAdventureDataMgr::Instance();
  GreatAdventurePage* page = Window<GreatAdventureUI>()->BoardPage();
  const uint32_t step = data.GetCurrTotalStep();
  const uint32_t dice = data.DiceHeld();
  ASSERT_GT(dice, 0u);
  SetServerDice(game, 0);

  game.TapNode(*Board("m_btnDice"));
  game.WaitForServer([] { return UISys::Mgr().GetUIWindowByType("TipUI") != nullptr; }, "the refusal's tip");
  game.WaitFor([&] { return !page->IsRolling(); }, "the button free again");
  game.Step(40);
  EXPECT_FALSE(Window<GreatAdventureUI>()->MaskShown());
  EXPECT_NE(page->DiceClip().Clip(), "run") << "no die thrown";
  EXPECT_EQ(page->PlayerClip().Clip(), "idle");
  EXPECT_EQ(data.GetCurrTotalStep(), step);
  EXPECT_EQ(data.DiceHeld(), dice) << "nothing paid";
  EXPECT_EQ(Window<GetRewardUI>(), nullptr);

  SetServerDice(game, dice);
  game.TapNode(*Board("m_btnDice"));
  game.WaitForServer([&] { return data.GetCurrTotalStep() != step; }, "a roll after the refusal");
  game.WaitFor([&] { return !page->IsRolling(); }, "the end of the walk");
}

// A roll tapped once the client knows the server is gone cannot be sent: the button answers again, and once the
// role is back on the restarted server the same button rolls.
TEST_F(GameTest, ARollTappedWhileTheServerIsDownLeavesTheButtonWorkingAndRollsOnceItIsBack) {
  const AdventureSamples samples;
  EnterBoard(game);
  const GreatAdventureDataMgr& data = GreatAdventureDataMgr::Instance();
  const uint32_t step = data.GetCurrTotalStep();
  game.RestartServer([&] {
    game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the client to see the server gone");
    game.TapNode(*Board("m_btnDice"));
    game.Step(5);
    EXPECT_FALSE(Window<GreatAdventureUI>()->BoardPage()->IsRolling()) << "a roll that could not be sent";
  });
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  game.WaitForAnswers();
  game.WaitFor([] { return Window<GreatAdventureUI>() != nullptr; }, "the dice board");
  GreatAdventurePage* page = Window<GreatAdventureUI>()->BoardPage();
  EXPECT_FALSE(page->IsRolling());
  game.Step(20);
  game.TapNode(*Board("m_btnDice"));
  game.WaitForServer([&] { return data.GetCurrTotalStep() != step; }, "a roll on the restarted server");
  game.WaitFor([&] { return !page->IsRolling(); }, "the end of the walk");
}

}  // namespace
}  // namespace LumoGame::testing
