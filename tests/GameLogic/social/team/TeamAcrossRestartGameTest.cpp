// A team and its battle live in the server's process. The veteran and Mira, each in a client of its own, team up on
// the team boss's third level; the server restarts under them. A team formed and waiting ends on both clients at
// their reconnection: each is told, its seats empty, and nothing is taken or paid. A team-boss battle under way
// shows the veteran that the battle's connection was lost; once the server is back, his client is told the battle is
// over and goes home, where the stamina the battle took is given back and nothing is paid. A notice shown as the
// reconnection takes the client home is read for its whole time, though the way home's loading screen comes over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/Tip_NetDisconn.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Account.h"
#include "TeamBossPairSteps.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kWaitingTeammate = "GameTest.TheSecondPlayerSeesHerTeamEndWithTheServersRestart";
constexpr const char* kFightingTeammate = "GameTest.TheSecondPlayerJoinsTheTeamBossBattleLostWithTheServer";
constexpr const char* kGivingUpTeammate = "GameTest.TheSecondPlayerStaysInTheBattleThatHerCaptainGivesUp";
constexpr const char* kLost = "The connection to the battle was lost.";
constexpr const char* kNotConnected = "Not connected: the world is out of reach.";

// The mark that the first test leaves in the second client's folder once the new server listens: a second client
// whose own attempts to reconnect were refused taps Reconnect only then, since a tap while no server runs is refused
// again and brings the prompt back.
constexpr const char* kServerBack = "server-back";

// Whether a dialog shows the text.
bool DialogShows(const std::string& text) {
  ButtonTipTitleConfirmUI* dialog = UISys::Mgr().GetWindow<ButtonTipTitleConfirmUI>();
  if (dialog == nullptr || dialog->gameObject() == nullptr || !dialog->gameObject()->ActiveInHierarchy()) return false;
  const auto shown = dialog->gameObject()->GetComponentsInChildren<engine::ui::Text>();
  return std::ranges::any_of(shown, [&](const engine::ui::Text* label) { return label->GetText() == text; });
}

// Once the server is back, it tells the client that the battle is over, and the client goes home. A client whose
// attempts to reconnect were all refused while the server was down says that the network is lost, and its player
// taps Reconnect first.
void ReconnectAndGoHome(Game& game) {
  const auto prompt = [] { return UISys::Mgr().CheckWindowValid<Tip_NetDisconn>(); };
  game.WaitForServer([&] { return AtHome() || prompt(); }, "home, or the prompt to reconnect");
  if (prompt()) game.Tap("Tip_NetDisconn/m_goContanier/m_btnReconnect");
  game.WaitForServer([] { return AtHome(); }, "home after the lost battle");
}

// Once the server is back, the client is home with no notice of the lost battle left, shows no text that the
// tables lack, and its home shows the stamina that the battle took given back.
void ExpectHomeWithTheStaminaBack(Game& game, const std::string& screenshot) {
  ReconnectAndGoHome(game);
  game.WaitFor([] { return !DialogShows(kLost); }, "the notice gone");
  game.WaitForServer([] { return !LoadingUI::HasInstance(); }, "the loading screen of the way home closed");
  game.Screenshot(screenshot);
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());
  EXPECT_EQ(CurPlayerData()->Stma, kStamina) << "home shows the stamina given back";
}

// Neither player was charged nor paid.
void ExpectNothingTakenOrPaid(Game& game, const devserver::StoredRole& before, uint32_t uin) {
  const devserver::StoredRole after = Stored(game, uin);
  EXPECT_EQ(after.stamina, before.stamina) << after.name << "'s stamina";
  EXPECT_EQ(after.gold, before.gold) << after.name << " is paid nothing";
  EXPECT_FALSE(after.teamBattle) << after.name << " keeps no battle";
}

// The restarted server holds every account login until released, as a server busy with other work does: the client
// is connected and waits for its login's answer, not yet in the game. The flag outlives the holder, since the server
// keeps the script.
class HeldLogins {
 public:
  explicit HeldLogins(devserver::GameService& service) {
    devserver::GameHandler login = service.HandlerOf(net::CSActLoginReq::kCmd);
    service.Script(net::CSActLoginReq::kCmd, [held = m_held, login](devserver::GameContext& context) {
      while (*held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      login(context);
    });
  }
  ~HeldLogins() { Release(); }
  HeldLogins(const HeldLogins&) = delete;
  HeldLogins& operator=(const HeldLogins&) = delete;
  void Release() { *m_held = false; }

 private:
  std::shared_ptr<std::atomic<bool>> m_held = std::make_shared<std::atomic<bool>>(true);
};

// The game time for which the tip shows its text where the player can read it, under no loading screen, until it
// has gone: what a frame ends with stands on the screen until the next frame. The screenshot shows the tip as it
// is read again after a loading screen.
double SecondsTheTipIsRead(Game& game, const std::string& text, const std::string& screenshot) {
  double read = 0;
  bool loaded = false;
  for (int frame = 0; frame < 600 && TipShows(text); ++frame) {
    const bool readable = !LoadingUI::HasInstance();
    const double shownAt = engine::Time::UnscaledTime();
    if (!readable) loaded = true;
    if (readable && std::exchange(loaded, false)) game.Screenshot(screenshot);
    game.Step();
    if (readable) read += engine::Time::UnscaledTime() - shownAt;
  }
  return read;
}

TEST_F(GameTest, ATeamFormedBeforeTheServersRestartEndsOnBothClients) {
  const SecondPlayer mira = TheVeteranAndMiraInATeam(game, kWaitingTeammate);
  ASSERT_NE(mira.roleId, 0u) << "the second player's test ended early";
  game.Screenshot("team-restart-veteran-team");
  const devserver::StoredRole veteranBefore = Stored(game, kVeteranAccount);
  const devserver::StoredRole miraBefore = Stored(game, mira.uin);

  game.RestartServer();
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team ended at the reconnection");
  game.WaitFor([] { return SeatedTeammates() == 0; }, "the seats emptied");
  game.Screenshot("team-restart-veteran-alone");
  EXPECT_TRUE(TeamSys::Instance().IsSelfCaptain()) << "alone, the player leads again";
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  ExpectNothingTakenOrPaid(game, veteranBefore, kVeteranAccount);
  ExpectNothingTakenOrPaid(game, miraBefore, mira.uin);
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerSeesHerTeamEndWithTheServersRestart) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  MiraInTheVeteransTeam(game);
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team ended with the server's restart");
  game.WaitFor([] { return SeatedTeammates() == 0; }, "the seats emptied");
  game.Screenshot("team-restart-mira-alone");
}

TEST_F(GameTest, ATeamBossBattleLostWithTheServersRestartTakesTheClientHomeWithTheStaminaBack) {
  const SecondPlayer mira = TheVeteranAndMiraInATeam(game, kFightingTeammate);
  ASSERT_NE(mira.roleId, 0u) << "the second player's test ended early";
  const devserver::StoredRole veteranBefore = Stored(game, kVeteranAccount);
  const devserver::StoredRole miraBefore = Stored(game, mira.uin);
  game.Tap("ExperienceHellUI/m_rectContainer/m_btnEnter");
  game.WaitForServer([] { return FightingOverTheRelay(); }, "the team's boss battle over the relay");
  // Three seconds into the battle by its own frames, which the relay makes once both players are ready.
  game.WaitForServer([] { return RelayFramesRun() >= 90; }, "three seconds of the battle");
  const uint32_t cost = devserver::StageStaminaCost(kThirdWarlord);
  EXPECT_EQ(Stored(game, kVeteranAccount).stamina, kStamina - cost);
  EXPECT_EQ(Stored(game, mira.uin).stamina, miraBefore.stamina - cost);

  // While no server runs, the battle's relay falls silent and the client says so.
  game.RestartServer([&] {
    game.WaitFor([] { return DialogShows(kLost); }, "the notice of the lost connection");
    game.Screenshot("team-restart-veteran-lost");
  });
  std::ofstream(game.Folder() / "second-client" / kServerBack).put('1');
  // Back, the server tells the client that the battle is over: it goes home, with no notice left to answer.
  ExpectHomeWithTheStaminaBack(game, "team-restart-veteran-home");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  ExpectNothingTakenOrPaid(game, veteranBefore, kVeteranAccount);
  ExpectNothingTakenOrPaid(game, miraBefore, mira.uin);
}

// Run by the test above as the second player: she joins the team and its battle and stays in it through the
// server's restart, which takes her home as well, with her stamina back.
TEST_F(GameTest, TheSecondPlayerJoinsTheTeamBossBattleLostWithTheServer) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  MiraInTheVeteransTeam(game);
  game.WaitForServer([] { return FightingOverTheRelay(); }, "the team's boss battle over the relay");
  game.WaitForServer([] { return DialogShows(kLost) || AtHome(); }, "the notice of the lost connection");
  game.Screenshot("team-restart-mira-lost");
  const std::filesystem::path back = Game::InheritedFolder() / kServerBack;
  game.WaitForServer([&] { return std::filesystem::exists(back); }, "the new server listening");
  ExpectHomeWithTheStaminaBack(game, "team-restart-mira-home");
}

// The captain gives the lost battle up (what the relay notice's Cancel does; the reconnection's waiting window holds
// the taps meanwhile) while his client waits for the restarted server to log it in again: the report is refused,
// since the client is not in the game, and its tip shows. The login then answers, and the server's word that the
// battle is over takes the client home at once: the tip is read for its whole time, the way home's loading screen
// notwithstanding.
TEST_F(GameTest, TheTipOfAReportRefusedDuringTheReconnectionIsReadForItsWholeTimeOnTheWayHome) {
  const SecondPlayer mira = TheVeteranAndMiraInATeam(game, kGivingUpTeammate);
  ASSERT_NE(mira.roleId, 0u) << "the second player's test ended early";
  game.Tap("ExperienceHellUI/m_rectContainer/m_btnEnter");
  game.WaitForServer([] { return FightingOverTheRelay(); }, "the team's boss battle over the relay");
  game.WaitForServer([] { return RelayFramesRun() >= 90; }, "three seconds of the battle");

  game.RestartServer();
  HeldLogins held(game.Server().Game());
  std::ofstream(game.Folder() / "second-client" / kServerBack).put('1');
  game.WaitForServer([] { return GameClient::Instance().Status() == GameClientStatus::StatusLogin; },
                     "the reconnection waiting for its login");
  BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_Player_GiveUp));
  game.WaitFor([] { return TipShows(kNotConnected); }, "the refused report's tip");
  held.Release();
  const double read = SecondsTheTipIsRead(game, kNotConnected, "team-restart-veteran-tip-at-home");
  game.WaitForServer([] { return AtHome() && !LoadingUI::HasInstance(); }, "home after the lost battle");
  EXPECT_GE(read, TipUI::kShowSeconds) << "the tip \"" << kNotConnected << "\" went before it could be read";
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player: her battle is lost with the server as well, and takes her home.
TEST_F(GameTest, TheSecondPlayerStaysInTheBattleThatHerCaptainGivesUp) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  MiraInTheVeteransTeam(game);
  game.WaitForServer([] { return FightingOverTheRelay(); }, "the team's boss battle over the relay");
  const std::filesystem::path back = Game::InheritedFolder() / kServerBack;
  game.WaitForServer([&] { return std::filesystem::exists(back); }, "the new server listening");
  ReconnectAndGoHome(game);
}

}  // namespace
}  // namespace LumoGame::testing
