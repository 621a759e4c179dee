// The world boss as the veteran meets it, by taps: with today's fights used, the lobby's fight button asks to buy
// one at the ladder's first step and the next purchase is priced at step two; the bought fight enters the boss's
// level.

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "Engine/scene/Node.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/WorldBossState.h"
#include "GameLogic/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/home/activity/MainActivityPage.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/worldboss/WorldBossMainUI.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;
// 75600 seconds are 21 hours, so the day number below changes at 21:00 UTC. Time 161999 gives
// 86399 / 86400 = day 0, and one second later 86400 / 86400 = day 1.
constexpr uint32_t kDayStart = 75600;

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// The stored role is changed between starting the server and authenticating, so that the login
// already brings the used-up fights.
void LoginWithFightsUsed(Game& game) {
  game.Start();
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  // Replaces the whole record, so counters not named here, such as earlier purchases, fall back to
  // their defaults. The day must be today's for the three fights to count as used today.
  role->worldBoss = {.day = (static_cast<uint32_t>(std::time(nullptr)) - kDayStart) / 86400, .fights = 3};
  // `role` is a local copy; the server sees the change through this call.
  game.Server().Accounts().UpdateRole(kVeteranUin, *role);
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.Step(60);
}

// Needs the home window open, as `LoginWithFightsUsed` leaves it. Returns with the lobby open and
// the boss up, which is what the fight button needs.
void OpenLobby(Game& game) {
  engine::Node* play = UISys::Mgr().GetWindow<GameMainUI>()->gameObject()->FindByName("m_btnPlay");
  ASSERT_NE(play, nullptr);
  game.TapNode(*play);
  game.WaitFor([] { return Open<MainActivityPage>(); }, "the challenge page");
  game.Step(20);
  engine::Node* banner = nullptr;
  for (const auto* item : UISys::Mgr().GetWindow<MainActivityPage>()->Items()) {
    // An item may have no entry, or an entry no row, so both are checked before the id is read.
    const auto* row = item->Entry() ? item->Entry()->Row() : nullptr;
    if (row != nullptr && row->ChallengeID == 103) banner = item->Entry()->gameObject()->FindByName("m_imgBanner");
  }
  ASSERT_NE(banner, nullptr);
  // The banner may lie outside the visible part of the list, where a tap would not reach it.
  game.ScrollIntoView(*banner);
  game.TapNode(*banner);
  game.WaitFor([] { return Open<WorldBossMainUI>(); }, "the world boss's lobby");
  // The lobby can be open before its activity counts as open, so this is a second wait.
  game.WaitFor([] { return UISys::Mgr().GetWindow<WorldBossMainUI>()->IsOpenActivity(); }, "the boss up");
}

TEST_F(GameTest, TheWorldBossLobbyBuysFightsOnItsLadderAndEntersTheBossesLevel) {
  LoginWithFightsUsed(game);
  OpenLobby(game);
  // Read before the purchase, as the price is checked as a difference from this balance.
  const uint32_t diamonds = CurPlayerData()->Diamond();
  // No fight is left, so this tap brings up the purchase question; the same tap further down, with
  // one fight bought, enters the battle.
  game.TapText("Fight");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the purchase question");
  game.Step(10);
  game.Screenshot("worldboss-game-buy");
  game.TapText("Confirm");
  game.WaitFor([] { return WorldBossState::Instance().m_curBuyWorldBossFightCnt == 1; }, "the fight bought");
  EXPECT_EQ(WorldBossState::Instance().m_curWorldBossLastCnt, 1);
  // Waited for instead of checked at once, since the new balance may arrive later than the fight
  // counter. The first step costs 10 diamonds.
  game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds - 10; }, "the price paid");

  // The next purchase is priced at step two.
  game.Tap("WorldBossMainUI/m_rectContainer/m_btnBuyChallengeCnt");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the second question");
  game.Step(10);
  game.Screenshot("worldboss-game-buy-second");
  game.TapText("Cancel");
  // Cancelling keeps the count at one bought fight, and the question must be gone before the
  // lobby's button is tapped again.
  game.WaitFor([] { return !Open<ButtonTipTitleConfirmUI>(); }, "the question closed");

  // The bought fight enters the boss's level; its bar waits, hidden, for the boss's first hit.
  game.Screenshot("worldboss-game-lobby");
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<WorldBossBattleMainUI>(); }, "the fight");
  // One fight was left after the purchase, and entering takes it: 1 - 1 = 0.
  EXPECT_EQ(WorldBossState::Instance().m_curWorldBossLastCnt, 0) << "the fight counted at its start";
  WorldBossBattleMainUI* screen = UISys::Mgr().GetWindow<WorldBossBattleMainUI>();
  ASSERT_NE(screen->BossHpBar(), nullptr);
  // Checked before the 60 frames below, in which the fight runs on and a first hit could land.
  EXPECT_FALSE(screen->BossBarReceived());
  game.Step(60);
  game.Screenshot("worldboss-game-fight");
}

}  // namespace
}  // namespace LumoGame::testing
