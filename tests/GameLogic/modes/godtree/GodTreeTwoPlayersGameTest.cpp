// Two players team up on the god tree, each in a client of its own on one server, by taps: the veteran opens the
// god tree, invites Mira from its team seat, and Mira takes the invitation from her level page; the veteran starts
// the fight, both play the first wave, each builds its own ShenJi on the bed of its seat (the other's bed opens
// nothing), the captain ends the rest wave once both stand, and in the second rest wave the veteran spends its
// income on a library frame in her ShenJi's place; both play to the win.

#include <gtest/gtest.h>

#include "../../homeroad/road/RoadSteps.h"
#include "../../social/teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GodTreeGameSteps.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kJadeFrame = 102;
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
  const int64_t held = SteadySpiritEnergy(game);
  TapGodTreeBed(game, *GodTreeBed(bedIndex));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the bed's build panel");
  ASSERT_EQ(GodTreeOperateWidget()->InfoItems().size(), 3u);
  game.TapNode(*GodTreeOperateWidget()->InfoItems()[1]->gameObject());
  game.WaitFor([&] { return bed->HaveBuilding(); }, "the frame on the bed", 600);
  EXPECT_TRUE(GodTreeLogic()->Machines().at(bedIndex).IsFormSys);
  // The frame is paid for; the teammate's crystals may still fly in over the relay meanwhile, so the exact price is
  // the solo battle's test to read.
  EXPECT_LE(HeldSpiritEnergy(), held - 30);
}

// The other seat's bed, tapped once in sight, opens nothing.
void TapTheOtherBed(Game& game, int32_t bedIndex) {
  ASSERT_NE(GodTreeBed(bedIndex), nullptr);
  TapGodTreeBed(game, *GodTreeBed(bedIndex));
  game.Step(10);
  EXPECT_FALSE(GodTreeOperateWidget()->gameObject()->ActiveSelf()) << "the other player's bed opens nothing";
}

void PlayToTheResult(Game& game, DesktopInput& input, const std::string& screenshot) {
  PlayUntil(game, input, [] { return false; });
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window", 3000);
  game.WaitForNode("BattleResultUI/m_btnClose");
  game.Screenshot(screenshot);
}

TEST_F(GameTest, TwoPlayersTeamUpOnTheGodTree) {
  game.Start();
  // Mira's ShenJi wears the Jade Frame, whose body the veteran's team seat shows.
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) {
    ASSERT_FALSE(role.shenJi.pieces.empty());
    role.shenJi.pieces.begin()->second.refit = kJadeFrame;
    role.shenJi.refitStars[kJadeFrame] = 1;
  });
  const uint64_t miraId = mira.roleId;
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
  PlayUntil(game, input, InGodTreeRestWave);
  ASSERT_TRUE(InGodTreeRestWave()) << "the first wave fallen";
  BuildOwnShenJi(game, 1);
  TapTheOtherBed(game, 2);
  game.WaitFor([] { return GodTreeLogic()->Machines().size() == 2; }, "Mira's ShenJi on her bed", 6000);
  game.Screenshot("godtree-two-veteran-rest");
  const int64_t held = HeldSpiritEnergy();
  game.TapNode(GodTreePage()->Require("m_btnNextWave"));
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the second wave");
  EXPECT_GE(HeldSpiritEnergy(), held + 50) << "the rest wave's income, paid with a rest wave still to come";
  PlayUntil(game, input, InGodTreeRestWave);
  ASSERT_TRUE(InGodTreeRestWave()) << "the second wave fallen";
  game.Step(60);  // the last crystals fly in
  ASSERT_GE(HeldSpiritEnergy(), 40) << "the income pays for a frame, whoever took the second wave's crystals";
  SwapForAFrame(game, 1);
  game.Step(30);  // the frame's body loads
  game.Screenshot("godtree-two-veteran-second-rest");
  game.TapNode(GodTreePage()->Require("m_btnNextWave"));
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the last wave");
  PlayToTheResult(game, input, "godtree-two-veteran-result");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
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
  PlayUntil(game, input, InGodTreeRestWave);
  ASSERT_TRUE(InGodTreeRestWave()) << "the first wave fallen";
  TapTheOtherBed(game, 1);
  BuildOwnShenJi(game, 2);
  game.Screenshot("godtree-two-mira-rest");
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the captain's end of the rest wave", 6000);
  PlayUntil(game, input, InGodTreeRestWave);
  ASSERT_TRUE(InGodTreeRestWave()) << "the second wave fallen";
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the captain's end of the second rest wave", 6000);
  PlayToTheResult(game, input, "godtree-two-mira-result");
}

}  // namespace
}  // namespace LumoGame::testing
