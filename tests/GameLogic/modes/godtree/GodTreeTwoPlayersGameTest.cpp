// Two players team up on the god tree, each in a client of its own on one server, by taps: the veteran opens the
// god tree, invites Mira from its team seat, and Mira takes the invitation from her level page; the veteran starts
// the fight, both play the first wave, each builds its own ShenJi on the bed of its seat (the other's bed opens
// nothing), the captain ends the rest wave once both stand, and in the second rest wave the veteran spends its
// income on a library frame in her ShenJi's place; both play to the win, whose damage shows, and the battle's end
// ends the team. Then each plays the cellar's guardian, the martial hall's ladder and the element tower alone and
// wins, Mira first with the veteran waiting at home, whom none of her battles reaches. A new role's first accept of
// a god-tree invitation puts her in the team.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>

#include "../../homeroad/road/RoadSteps.h"
#include "../../social/teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleStartUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeTipUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarCardItem.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GodTreeGameSteps.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kJadeFrame = 102;
constexpr uint32_t kVeteransUin = 10001;
constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerBuildsOnHerOwnBedOfTheVeteransGodTree";

// The bed of the player's seat, walked to when it lies out of her sight, opens the build panel, whose first offer is
// the run's own ShenJi: a tap builds it.
void BuildOwnShenJi(Game& game, int32_t bedIndex) {
  ASSERT_NE(GodTreeBed(bedIndex), nullptr);
  auto* bed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(bedIndex)->BindEntity());
  TapGodTreeBed(game, *GodTreeBed(bedIndex));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the own bed's build panel");
  EXPECT_TRUE(BuildPanelClearsTheEnergy()) << "the bed stands high in the view: the panel keeps below the readout";
  EXPECT_TRUE(PanelClearsTheLowerControls("m_rectTaInfo")) << "the build panel keeps above the skill buttons";
  ASSERT_FALSE(GodTreeOperateWidget()->InfoItems().empty());
  game.TapNode(*GodTreeOperateWidget()->InfoItems()[0]->gameObject());
  game.WaitFor([&] { return bed->HaveBuilding(); }, "the own ShenJi on the bed");
}

// In the second rest wave the own ShenJi makes way for a library frame, which the first rest wave's income pays for.
void SwapForAFrame(Game& game, int32_t bedIndex) {
  auto* bed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(bedIndex)->BindEntity());
  TapGodTreeBed(game, *GodTreeBed(bedIndex));
  game.WaitFor([] { return GodTreeOperateWidget()->OperateShown(); }, "the own ShenJi's operate panel");
  EXPECT_TRUE(PanelClearsTheLowerControls("m_rectTaOperate")) << "Destroy above the skill buttons, which take its taps";
  game.TapNode(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnDestroy"));
  game.WaitFor([&] { return !bed->HaveBuilding(); }, "the own ShenJi taken down", 600);
  TapGodTreeBed(game, *GodTreeBed(bedIndex));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the bed's build panel");
  ASSERT_EQ(GodTreeOperateWidget()->InfoItems().size(), 3u);
  // The teammate's crystals may still fly in over the relay while the frame is bought, in the same client frame as
  // its price when this client catches up on several battle frames at once: the charge is what the energy lost
  // beyond the crystals that the battle counted in, and it is the frame's price in the god tree's tables.
  const BattleShenJiInfoItem& offer = *GodTreeOperateWidget()->InfoItems()[1];
  const int64_t price = LibraryPrice(offer.ShenJiId());
  ASSERT_GT(price, 0) << "the frame in the battle's library";
  SpiritEnergyLedger ledger;
  ASSERT_TRUE(ledger.Open());
  game.TapNode(*offer.gameObject());
  game.WaitFor([&] { return bed->HaveBuilding(); }, "the frame on the bed", 600);
  EXPECT_TRUE(GodTreeLogic()->Machines().at(bedIndex).IsFormSys);
  EXPECT_EQ(ledger.Charged(), price) << "the frame's price, with " << ledger.Income() << " in crystals meanwhile";
}

// The other seat's bed, tapped once in sight, opens nothing.
void TapTheOtherBed(Game& game, int32_t bedIndex) {
  ASSERT_NE(GodTreeBed(bedIndex), nullptr);
  TapGodTreeBed(game, *GodTreeBed(bedIndex));
  game.Step(10);
  EXPECT_FALSE(GodTreeOperateWidget()->gameObject()->ActiveSelf()) << "the other player's bed opens nothing";
}

// A challenge's banner, on the challenge page where it stands open, else opened by its button.
void TapChallengeAsShown(Game& game, uint32_t challengeId) {
  if (!Open<MainActivityPage>()) return TapChallenge(game, challengeId);
  for (const auto* item : UISys::Mgr().GetWindow<MainActivityPage>()->Items()) {
    const auto* row = item->Entry() ? item->Entry()->Row() : nullptr;
    if (row == nullptr || row->ChallengeID != challengeId) continue;
    engine::Node* banner = item->Entry()->gameObject()->FindByName("m_imgBanner");
    game.ScrollIntoView(*banner);
    return game.TapNode(*banner);
  }
  FAIL() << "no banner of challenge " << challengeId;
}

// The damage window of the result lists what the player's skills dealt in the battle, not nothing.
void ExpectTheTeamBattlesDamageShown(Game& game, const std::string& screenshot) {
  game.Tap("BattleResultUI/m_btnInjuryStatistics");
  game.WaitFor([] { return Open<InjuryStatisticsUI>(); }, "the damage window");
  game.Step(30);
  game.Screenshot(screenshot);
  int64_t dealt = 0;
  for (const engine::ui::Text* text :
       UISys::Mgr().GetWindow<InjuryStatisticsUI>()->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
    int64_t value = 0;
    if (std::sscanf(text->GetText().c_str(), "Damage %" SCNd64, &value) == 1) dealt += value;
  }
  EXPECT_GT(dealt, 0) << "the battle's damage on the result";
  game.Tap("InjuryStatisticsUI/title/m_btnClose");
  game.WaitFor([] { return !Open<InjuryStatisticsUI>(); }, "the damage window closed");
}

// The result, its damage, and "Back home": the team's battle has ended the team, and the god tree, opened again,
// shows no team to leave.
void PlayToTheResult(Game& game, DesktopInput& input, const std::string& screenshot) {
  PlayUntilOrTheEnd(game, input, [] { return false; });
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window", 3000);
  game.WaitForNode("BattleResultUI/m_btnClose");
  game.Screenshot(screenshot);
  ExpectTheTeamBattlesDamageShown(game, screenshot + "-damage");
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team ended with its battle");
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
  game.WaitFor([] { return Open<GameMainUI>(); }, "home");
  game.Step(30);
  // Home comes back on the challenge page, from which the god tree was opened.
  EXPECT_TRUE(Open<MainActivityPage>()) << "the challenge page";
  TapChallengeAsShown(game, 116);
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree again");
  game.WaitForNode("GodTreeMainUI/bottom/m_btnFight");
  EXPECT_FALSE(game.Shown("GodTreeMainUI/bottom/m_btnLeave")) << "no team to leave";
  game.Step(40);  // the team widget's own check of the team state runs once a second
  game.Screenshot(screenshot + "-back");
}

// ---- each player's own modes, after the team's battle

// A battle started alone holds the player alone, also with the teammate of the last battle online.
void ExpectAlone(const char* mode) {
  EXPECT_FALSE(BattleSys::Instance().IsMulti()) << mode << ": a battle of one";
  EXPECT_EQ(BattleSys::Instance().RunDatas().GetPlayerCnt(), 1) << mode << ": the player's own";
}

void LeaveTheResultForHome(Game& game) {
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
  game.WaitFor([] { return Open<GameMainUI>(); }, "home");
  game.Step(30);
}

void OpenFromTheMoreList(Game& game, const char* line) {
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText(line);
}

// The cellar's guardian, whose card the player has turned on an exploration of the first floor.
void FightTheCellarsBossAlone(Game& game, const std::string& who) {
  game.WaitFor([] { return !Open<GodTreeMainUI>(); }, "the god tree closed");
  OpenFromTheMoreList(game, "Five-element cellar");
  game.WaitFor([] { return Open<FiveElementCellarUI>(); }, "the cellar");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards().size() == 8; }, "the cards");
  game.WaitForServer([] { return FiveElementCellarDataMgr::Instance().GetFiveElemInfo().BossState() == 1; },
                     "the turned guardian");
  game.Step(20);
  engine::Node* boss =
      UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards()[0]->gameObject()->FindByName("m_btnClick");
  ASSERT_NE(boss, nullptr);
  game.TapNode(*boss);
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the guardian's battle");
  ExpectAlone("the cellar's guardian");
  PlayToResult(game);
  game.Step(60);
  game.Screenshot(who + "-alone-cellar");
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin()) << "the cellar's guardian";
  LeaveTheResultForHome(game);
}

// The martial hall's ladder against the weakest rival of the list, whom the player outmatches: the offer of the
// quick battle is turned down for the fight.
void FightTheLadderAlone(Game& game, const std::string& who) {
  TapChallengeAsShown(game, 104);
  game.WaitFor([] { return Open<WuGuanMainUI>(); }, "the hall");
  game.WaitForServer([] { return Open<WuGuanTopShowUI>(); }, "last season's top three");
  game.WaitForNode("WuGuanTopShowUI/m_textTip");
  game.WaitForAnswers();  // the waiting window of the hall's other requests takes a click as a player's
  DesktopInput(game).Click(*UISys::Mgr().GetWindow<WuGuanTopShowUI>()->gameObject()->FindByName("m_textFight"));
  game.WaitFor([] { return !Open<WuGuanTopShowUI>(); }, "the top three dismissed");
  game.Tap("WuGuanMainUI/m_rectContainer/buttons/m_btnChallenge");
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals");
  game.WaitForServer([] { return !WuGuanDataMgr::Instance().WuGuanMatchPlayerList().empty(); }, "the match list");
  game.Step(10);
  const auto& rivals = WuGuanDataMgr::Instance().WuGuanMatchPlayerList();
  size_t weakest = 0;
  for (size_t i = 1; i < rivals.size(); ++i) {
    if (rivals[i].FightVal() < rivals[weakest].FightVal()) weakest = i;
  }
  game.TapNode(
      *UISys::Mgr().GetWindow<WuGuanChallengeUI>()->Items().at(weakest)->gameObject()->FindByName("m_btnChallenge"));
  game.WaitFor([] { return Open<WuGuanChallengeTipUI>(); }, "the quick-battle offer");
  game.Tap("WuGuanChallengeTipUI/panel/m_btnFight");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsWuGuanZhengBa(); },
                     "the ladder battle");
  ExpectAlone("the ladder");
  game.WaitFor([] { return Open<WuGuanBattleStartUI>(); }, "the battle's start window");
  game.Tap("WuGuanBattleStartUI/panel/m_btnStart");
  game.WaitFor([] { return !Open<WuGuanBattleStartUI>(); }, "the waves to start");
  PlayToResult<WuGuanBattleResultUI>(game);
  game.Step(60);
  game.Screenshot(who + "-alone-ladder");
  EXPECT_TRUE(UISys::Mgr().GetWindow<WuGuanBattleResultUI>()->IsWin()) << "the ladder against a weaker rival";
  SDKCallback::OnBackBtnClick();  // as a tap anywhere does
  game.WaitFor([] { return !Open<WuGuanBattleResultUI>() && !BattleSys::Instance().IsInBattle(); }, "the battle left");
  game.WaitFor([] { return Open<GameMainUI>(); }, "home");
  if (Open<WuGuanMainUI>()) {
    game.Tap("WuGuanMainUI/m_rectContainer/m_btnClose");
    game.WaitFor([] { return !Open<WuGuanMainUI>(); }, "the hall closed");
  }
  game.Step(30);
}

// Today's element tower, its skills taken as offered.
void FightTheElementTowerAlone(Game& game, const std::string& who) {
  game.WaitForServer([] { return ElementTeamDataMgr::Instance().GetTodayTower() != 0; }, "today's tower");
  OpenFromTheMoreList(game, "Element tower");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the tower's battle");
  ExpectAlone("the element tower");
  game.WaitFor([] { return Open<ElementTeamQuickSkillUI>(); }, "the tower's skill choice");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems().size() == 3; },
                     "the offered skills");
  game.Tap("ElementTeamQuickSkillUI/m_btnStart");
  game.WaitForServer([] { return !Open<ElementTeamQuickSkillUI>(); }, "the skills taken");
  PlayToResult(game);
  game.Step(60);
  game.Screenshot(who + "-alone-tower");
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin()) << "the element tower";
  LeaveTheResultForHome(game);
}

void PlayEachModeAlone(Game& game, const std::string& who) {
  FightTheCellarsBossAlone(game, who);
  FightTheLadderAlone(game, who);
  FightTheElementTowerAlone(game, who);
}

// The cellar's first floor under exploration, its guardian's card (the first) turned, with an explore item left
// for the fight.
void TurnedTheCellarsGuardian(devserver::StoredRole& role) {
  constexpr int32_t kGuardian = 1;
  constexpr int32_t kBooty = 3;
  role.elementModes.cellar = {.floor = 1, .items = 2, .exploring = true};
  role.elementModes.cellar.cards.push_back({.kind = kGuardian, .turned = true});
  for (int i = 1; i < 8; ++i) role.elementModes.cellar.cards.push_back({.kind = kBooty});
}

TEST_F(GameTest, TwoPlayersTeamUpOnTheGodTree) {
  game.Start();
  // Mira's ShenJi wears the Jade Frame, whose body the veteran's team seat shows.
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) {
    ASSERT_FALSE(role.shenJi.pieces.empty());
    role.shenJi.pieces.begin()->second.refit = kJadeFrame;
    role.shenJi.refitStars[kJadeFrame] = 1;
    TurnedTheCellarsGuardian(role);
  });
  const uint64_t miraId = mira.roleId;
  std::optional<devserver::StoredRole> veteran = game.Server().Accounts().RoleOf(kVeteransUin, 1);
  ASSERT_TRUE(veteran.has_value());
  TurnedTheCellarsGuardian(*veteran);
  game.Server().Accounts().UpdateRole(kVeteransUin, *veteran);
  LoginVeteranByTaps(game);
  game.StartSecondClient(kSecondPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";

  // The god tree's team seat opens the invitation window, where Mira is among the online players.
  OpenGodTree(game);
  GodTreeMainUI* window = UISys::Mgr().GetWindow<GodTreeMainUI>();
  game.WaitFor([&] { return window->MakeTeam() != nullptr; }, "the team widget");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *window->MakeTeam(), miraId)) << "the second player's test ended early";
  game.Screenshot("godtree-two-veteran-team");
  EXPECT_EQ(ExpectEachSeatsModelOnItsSeat(*window->MakeTeam()), 2) << "both heroes in their seats";
  ASSERT_EQ(window->MakeTeam()->InviteBuilds().size(), 2u);
  EXPECT_EQ(window->MakeTeam()->InviteBuilds()[0]->ModelId(), ShenJiCfgMgr::Instance().GetRefitCfg(kJadeFrame)->ModelID)
      << "the teammate's ShenJi in the refit it wears";

  // The captain starts the fight; both play the first wave over the relay.
  game.Tap("GodTreeMainUI/bottom/m_btnFight");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's god-tree battle");
  ASSERT_TRUE(BattleSys::Instance().IsMulti());
  game.WaitFor([] { return GodTreeBed(1) != nullptr; }, "the captain's bed on the map");
  game.Step(30);  // the loading screen fades
  ExpectTheBedFramed(*GodTreeBed(1));
  DesktopInput input(game);
  if (!PlayUntil(game, input, InGodTreeRestWave, "the first wave fallen")) return;
  BuildOwnShenJi(game, 1);
  TapTheOtherBed(game, 2);
  game.WaitFor([] { return GodTreeLogic()->Machines().size() == 2; }, "Mira's ShenJi on her bed", 6000);
  game.Screenshot("godtree-two-veteran-rest");
  const int64_t held = HeldSpiritEnergy();
  game.TapNode(GodTreePage()->Require("m_btnNextWave"));
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the second wave");
  EXPECT_GE(HeldSpiritEnergy(), held + 50) << "the rest wave's income, paid with a rest wave still to come";
  if (!PlayUntil(game, input, InGodTreeRestWave, "the second wave fallen")) return;
  game.Step(60);  // the last crystals fly in
  ASSERT_GE(HeldSpiritEnergy(), 40) << "the income pays for a frame, whoever took the second wave's crystals";
  SwapForAFrame(game, 1);
  game.Step(30);  // the frame's body loads
  game.Screenshot("godtree-two-veteran-second-rest");
  game.TapNode(GodTreePage()->Require("m_btnNextWave"));
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the last wave");
  PlayToTheResult(game, input, "godtree-two-veteran-result");

  // Mira plays her own modes first, the veteran waiting at home: none of her battles reaches him.
  game.Tap("GodTreeMainUI/top/m_btnClose");
  game.WaitFor([] { return !Open<GodTreeMainUI>(); }, "the god tree closed");
  game.WaitForServer(
      [&] {
        const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(mira.uin, 1);
        const bool done = role && role->elementModes.cellar.bossDefeated && !role->wuGuan.records.empty() &&
                          role->elementModes.elementTeam.battles > 0;
        return done || !game.SecondClientRunning() || BattleSys::Instance().IsInBattle();
      },
      "Mira's own modes played");
  EXPECT_FALSE(BattleSys::Instance().IsInBattle()) << "a battle of Mira's own reached the veteran";
  if (BattleSys::Instance().IsInBattle()) BattleSys::Instance().LeaveBattle(true);
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  // Then the veteran's own, each his alone.
  PlayEachModeAlone(game, "godtree-two-veteran");
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerBuildsOnHerOwnBedOfTheVeteransGodTree) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  TakeTheInvitationFromTheLevelPage(game);
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree of the team");

  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's god-tree battle");
  DesktopInput input(game);
  if (!PlayUntil(game, input, InGodTreeRestWave, "the first wave fallen")) return;
  TapTheOtherBed(game, 1);
  BuildOwnShenJi(game, 2);
  game.Screenshot("godtree-two-mira-rest");
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the captain's end of the rest wave", 6000);
  if (!PlayUntil(game, input, InGodTreeRestWave, "the second wave fallen")) return;
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the captain's end of the second rest wave", 6000);
  PlayToTheResult(game, input, "godtree-two-mira-result");
  game.Tap("GodTreeMainUI/top/m_btnClose");
  PlayEachModeAlone(game, "godtree-two-mira");
}

}  // namespace
}  // namespace LumoGame::testing

namespace LumoGame::testing {
namespace {

constexpr const char* kNewPlayer = "GameTest.ANewPlayerTakesTheGodTreeInvitationWithItsFirstAccept";
constexpr uint32_t kNewPlayersExperience = 75000;  // a new role's way to about level 25, within a team's gap

// Mira makes a role of her own by taps and is given the road and the levels by the console; the veteran invites her
// from the god tree's seat, and her first accept puts her in his team.
TEST_F(GameTest, TheFirstAcceptOfAGodTreeInvitationFormsTheTeam) {
  game.Start();
  game.Server().Game().SetGmAllowed(true);
  LoginVeteranByTaps(game);
  game.StartSecondClient(kNewPlayer);
  const SecondPlayer mira = WaitForTheSecondPlayersOwnRole(game);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  game.WaitForServer(
      [&] {
        const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(mira.uin, 1);
        return (role && role->level >= 20) || !game.SecondClientRunning();
      },
      "Mira's level");
  OpenGodTree(game);
  GodTreeMainUI* window = UISys::Mgr().GetWindow<GodTreeMainUI>();
  game.WaitFor([&] { return window->MakeTeam() != nullptr; }, "the team widget");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *window->MakeTeam(), mira.roleId)) << "the second player's test ended early";
  game.Screenshot("godtree-first-accept-veteran");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

TEST_F(GameTest, ANewPlayerTakesTheGodTreeInvitationWithItsFirstAccept) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  game.LoginAs(SecondPlayer::kAccount, SecondPlayer::kPassword, "Loopback", "Mira");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  ConsoleLine(game, "unlockalllevel", "every stage of the main road");
  ConsoleLine(game, "addexp " + std::to_string(kNewPlayersExperience), "addexp ok");
  CloseTheAnnouncements(game);
  OpenGodTree(game);
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation");
  game.WaitForNode("GodTreeMainUI/m_btnTeamInvite");
  ExpectATapReaches(game, UISys::Mgr().GetWindow<GodTreeMainUI>()->Require("m_btnTeamInvite"));
  game.Tap("GodTreeMainUI/m_btnTeamInvite");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "the invitation row");
  game.Step(10);
  game.Screenshot("godtree-first-accept-mira-invitation");
  TeamInviteInfoUIItem& row = *UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
  game.TapNode(*row.gameObject()->FindByName("m_btnAccept"));
  // The team forms on the server, which asks the captain's client, at the machine's pace.
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the team of the first accept");
  game.Screenshot("godtree-first-accept-mira");
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree of the team");
  game.Step(60);
  EXPECT_TRUE(TeamSys::Instance().IsInTeam()) << "the team stays";
  game.Screenshot("godtree-first-accept-mira-team");
}

}  // namespace
}  // namespace LumoGame::testing
