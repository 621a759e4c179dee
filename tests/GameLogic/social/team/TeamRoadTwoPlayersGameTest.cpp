// Two players team up on the team road, each in a client of its own on one server, by taps: Mira, in the second
// client, makes a role of her own and is given her road and her level by the development server's console; the
// veteran opens the elite chapters, invites her from the online players, and she takes the invitation from her
// level page; both then play in one team, the veteran as its captain, and play elite 1-1 or 1-2 in it to its win, which
// the server counts and pays for each, while each client shows the boss and the drops in the band its HUD leaves
// open. When she turns an invitation down instead, his screen says so at once and he may invite her again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "../../homeroad/road/RoadSteps.h"
#include "../teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/social/friend/ContactsData.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerTakesTheVeteransInvitationToTheTeamRoad";
constexpr const char* kRefusingPlayer = "GameTest.TheSecondPlayerTurnsDownTheVeteransInvitation";
constexpr uint32_t kVeteranUin = 10001;
// The widest level gap of a team, as the sample team table gives it, and the experience that takes a new role to
// the veteran's level within it (to about level 25).
constexpr uint32_t kLevelGap = 10;
constexpr uint32_t kMirasExperience = 75000;

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

engine::Node* HomeNode(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* node = home == nullptr ? nullptr : home->gameObject()->FindByName(name);
  return node != nullptr && node->ActiveInHierarchy() ? node : nullptr;
}

// The level page's team panel, once it is made.
const LevelPageMakeTeamUI* TeamPanel() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  return page == nullptr ? nullptr : page->MakeTeamPanel();
}

// Opens the veteran's elite chapters, whose page shows the team's seats, and his invitation window from the empty one.
void OpenTheInvitationWindowOnTheTeamRoad(Game& game) {
  game.TapText("Elite");
  game.WaitFor([] { return HomeNode("m_btnInvite_1") != nullptr; }, "the team's seats");
  game.TapNode(*HomeNode("m_btnInvite_1"));
  game.WaitFor([] { return Open<InviteTeammateUI>(); }, "the invitation window");
}

// Both have played the whole road: the elite chapters open once the second chapter is cleared. The veteran logs in
// and starts Mira's client, the second player's test of that name, which asks the console for her road and her
// level, which the server answers for developers only; her level comes last, and lies within the gap a team allows.
SecondPlayer TheVeteranWithMiraOnTheRoad(Game& game, const char* secondPlayersTest) {
  game.Start();
  game.Server().Game().SetGmAllowed(true);
  devserver::StoredRole veteran = *game.Server().Accounts().RoleOf(kVeteranUin, 1);
  devserver::OpenAllStages(veteran);
  game.Server().Accounts().UpdateRole(kVeteranUin, veteran);
  LoginVeteranByTaps(game);
  game.StartSecondClient(secondPlayersTest);
  const SecondPlayer mira = WaitForTheSecondPlayersOwnRole(game);
  if (!WaitForTheSecondPlayer(game, mira)) return mira;
  game.WaitForServer(
      [&] {
        const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(mira.uin, 1);
        return (role && role->level + kLevelGap >= veteran.level) || !game.SecondClientRunning();
      },
      "Mira's level");
  return mira;
}

// Mira makes a role of her own, and the development server's console gives her the whole road and the experience of
// the levels the veteran's team asks; each announcement of what opened is closed in turn.
void MiraWithTheRoad(Game& game) {
  game.Start();
  game.LoginAs(SecondPlayer::kAccount, SecondPlayer::kPassword, "Loopback", "Mira");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  ConsoleLine(game, "unlockalllevel", "every stage of the main road");
  ConsoleLine(game, "addexp " + std::to_string(kMirasExperience), "addexp ok");
  CloseTheAnnouncements(game);
}

TEST_F(GameTest, TwoPlayersTeamUpOnTheTeamRoad) {
  const SecondPlayer mira = TheVeteranWithMiraOnTheRoad(game, kSecondPlayer);
  const uint64_t miraId = mira.roleId;
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";

  // The elite chapters are the road played in a team: their page shows the team's seats.
  OpenTheInvitationWindowOnTheTeamRoad(game);
  InviteOnlinePlayer(game, miraId, "team-road-veteran-invites");

  ASSERT_TRUE(game.WaitForTheSecondPlayersDeed([&] { return TeamSys::Instance().IsTeammate(miraId); },
                                               "Mira in the veteran's team"))
      << "the second player's test failed";
  EXPECT_TRUE(TeamSys::Instance().IsSelfCaptain());
  game.Step(30);
  game.Screenshot("team-road-veteran-team");
  ASSERT_NE(TeamPanel(), nullptr);
  EXPECT_EQ(ExpectEachSeatsModelOnItsSeat(*TeamPanel()), 2) << "both players' models in their seats";
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerTakesTheVeteransInvitationToTheTeamRoad) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  MiraWithTheRoad(game);
  game.Screenshot("team-road-mira-home");

  TakeTheInvitationFromTheLevelPage(game, "team-road-mira-invitation");
  EXPECT_FALSE(TeamSys::Instance().IsSelfCaptain());
  game.Step(30);
  game.Screenshot("team-road-mira-member");
  ASSERT_NE(TeamPanel(), nullptr);
  EXPECT_EQ(ExpectEachSeatsModelOnItsSeat(*TeamPanel()), 2) << "both players' models in their seats";
}

// ---- the elite stages played in the team

constexpr const char* kEliteOneOneTeammate = "GameTest.TheSecondPlayerPlaysEliteOneOneInTheVeteransTeam";
constexpr const char* kEliteOneTwoTeammate = "GameTest.TheSecondPlayerPlaysEliteOneTwoInTheVeteransTeam";
constexpr int32_t kMountainGate = 901;

// Plays the team's stage on this client to its result and home, by the battle's own clock: the relay makes its
// frames at its pace, however fast this client's frames come. The boss, standing to fight, and every drop of this
// client's hero, the chests among them, show in the band the HUD leaves open, and the result is a win. Screenshots of
// the boss as it first stands, of the field as the boss falls, and of the result.
// Answers what this client saw: the bosses, and the drops of monsters felled in view.
std::pair<int32_t, int32_t> PlayTheTeamsStage(Game& game, const std::string& shots) {
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's battle");
  EXPECT_TRUE(BattleSys::Instance().IsMulti()) << "the team's battle over the relay";
  DesktopInput input(game);
  BandWatch watch;
  bool bossShown = false;
  PlayUntilOrTheEnd(game, input, [&] {
    if (!bossShown && watch.StandingLooks() > 0) {
      bossShown = true;
      game.Screenshot(shots + "-boss");
    }
    return false;
  });
  game.Screenshot(shots + "-boss-fallen");
  PlayToTheEnd(game, input);
  EXPECT_EQ(watch.Outside(), "") << "the boss and the drops inside the band";
  game.WaitForServer([] { return UISys::Mgr().GetWindow<BattleResultUI>() != nullptr; }, "the result window");
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin()) << "the server's result of the team's stage";
  // The team's battle ends the team.
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team ended with its battle");
  LeaveThroughTheResult(game, shots + "-result");
  game.Step(60);
  if (UISys::Mgr().CheckWindowValid<LevelUpUI>()) CloseTheLevelUpWindow(game, "");
  return {watch.Bosses(), watch.Drops()};
}

// What the server keeps of a player's road: the wins of a stage and the gold.
struct Kept {
  uint32_t wins = 0;
  uint32_t gold = 0;
};

Kept KeptOf(Game& game, uint32_t uin, uint32_t stage) {
  const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, 1);
  if (!role) return {};
  const auto wins = role->stageWins.find(stage);
  return {wins == role->stageWins.end() ? 0 : wins->second, role->gold};
}

// The server counted the stage's win of each player and paid each.
void ExpectTheWinCountedAndPaid(const Kept& before, const Kept& after, const char* who) {
  EXPECT_EQ(after.wins, before.wins + 1) << who << "'s win of the stage, counted by the server";
  EXPECT_GT(after.gold, before.gold) << who << " paid for the stage";
}

// The veteran, captain of a team with Mira, picks an elite stage of the first chapter by its circle and enters it:
// both play it over the relay to its win, each in a client of its own, and the server counts the win of each and
// pays each. A team's battle ends the team, so each stage is played by a team formed for it.
void TheVeteransTeamPlaysAnEliteStage(Game& game, const char* secondPlayersTest, size_t circle, uint32_t stage,
                                      const std::string& shots) {
  const SecondPlayer mira = TheVeteranWithMiraOnTheRoad(game, secondPlayersTest);
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";
  game.TapText("Elite");
  game.WaitFor([] { return TeamPanel() != nullptr; }, "the team's seats");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *TeamPanel(), mira.roleId)) << "the second player's test ended early";
  if (ShownChapter() == nullptr || ShownChapter()->ChapterID != kMountainGate) ChooseEliteChapter(game, kMountainGate);
  TapStageCircle(game, circle);
  EXPECT_EQ(SelectedStage(), stage);
  const Kept veteranBefore = KeptOf(game, kVeteranUin, stage);
  const Kept miraBefore = KeptOf(game, mira.uin, stage);
  TapTheEnterButton(game);
  const auto [bosses, drops] = PlayTheTeamsStage(game, shots);
  // The captain fells most of the stage in his own view, the boss among them, which the two fell in a moment.
  EXPECT_GT(bosses, 0) << "the stage's boss came";
  EXPECT_GT(drops, 0) << "drops of the monsters felled in his view";
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  ExpectTheWinCountedAndPaid(veteranBefore, KeptOf(game, kVeteranUin, stage), "the veteran");
  ExpectTheWinCountedAndPaid(miraBefore, KeptOf(game, mira.uin, stage), "Mira");
}

// Mira takes the veteran's invitation from her level page and plays the stage he enters.
void MiraPlaysTheVeteransEliteStage(Game& game, const std::string& shots) {
  MiraWithTheRoad(game);
  TakeTheInvitationFromTheLevelPage(game);
  PlayTheTeamsStage(game, shots);
}

TEST_F(GameTest, TwoPlayersPlayEliteOneOneInATeam) {
  TheVeteransTeamPlaysAnEliteStage(game, kEliteOneOneTeammate, 0, 9011, "elite-team-veteran-one-one");
}

TEST_F(GameTest, TwoPlayersPlayEliteOneTwoInATeam) {
  TheVeteransTeamPlaysAnEliteStage(game, kEliteOneTwoTeammate, 1, 9012, "elite-team-veteran-one-two");
}

// Run by the tests above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerPlaysEliteOneOneInTheVeteransTeam) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  MiraPlaysTheVeteransEliteStage(game, "elite-team-mira-one-one");
}

TEST_F(GameTest, TheSecondPlayerPlaysEliteOneTwoInTheVeteransTeam) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  MiraPlaysTheVeteransEliteStage(game, "elite-team-mira-one-two");
}

}  // namespace
// Mira, on a role of her own level with the road behind her, turns the veteran's invitation down from her level
// page: his screen says so while his invitation window stays open, and her row can be invited again at once, which
// she waits for before her client ends.
TEST_F(GameTest, TwoPlayersOnTheTeamRoadHearAnInvitationTurnedDown) {
  game.Start();
  devserver::AccountStore& accounts = game.Server().Accounts();
  devserver::StoredRole veteran = *accounts.RoleOf(kVeteranUin, 1);
  devserver::OpenAllStages(veteran);
  accounts.UpdateRole(kVeteranUin, veteran);
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { devserver::OpenAllStages(role); });
  LoginVeteranByTaps(game);
  game.StartSecondClient(kRefusingPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";

  OpenTheInvitationWindowOnTheTeamRoad(game);
  InviteOnlinePlayer(game, mira.roleId);
  game.WaitForServer([] { return TipShows("Mira turned down your invitation."); }, "her refusal's tip");
  game.Screenshot("team-road-veteran-invitation-turned-down");
  EXPECT_FALSE(TeamSys::Instance().IsTeammate(mira.roleId));
  InviteOnlinePlayer(game, mira.roleId);  // her row is invitable again
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerTurnsDownTheVeteransInvitation) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  TeamInviteInfoUIItem& row = OpenTheInvitationFromTheLevelPage(game);
  game.TapNode(*row.gameObject()->FindByName("m_btnRefuse"));
  game.WaitFor([] { return TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation turned down");
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "his next invitation");
}

}  // namespace LumoGame::testing
