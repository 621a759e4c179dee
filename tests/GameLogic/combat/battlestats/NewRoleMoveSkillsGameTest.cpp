// A new role's move skills on the damage statistics of the modes that teach skills in battle: a role made at the
// login and levelled by the console to level 37 plays the god tree and the martial hall's ladder by taps, casting its
// move skills as soon as they are ready, and opens each battle's damage window as a player does (the pause window in
// the god tree, the result in the ladder). Each move skill's row holds the damage its hits did, and the records
// together are every hit of the hero's.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../homeroad/road/RoadSteps.h"
#include "../../modes/endless/PveGameSteps.h"
#include "../../modes/godtree/GodTreeGameSteps.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "DamageRecords.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleStartUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeTipUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kHall = 104;
constexpr uint32_t kToLevel37 = 280000;  // the experience of levels 1 to 36

// A role made at the login, past the opening story, levelled by the console as a tester does.
void NewRoleAtLevel37(Game& game) {
  game.Start();
  game.LoginAs("fresh", "move-cuts", "Loopback", "Nova");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, "unlockalllevel", "every stage of the main road");
  ConsoleLine(game, "addexp " + std::to_string(kToLevel37), "level 37");
  CloseTheAnnouncements(game);
  ASSERT_EQ(CurPlayerData()->Level(), 37);
}

// The damage window opened: it credits the move skills with what they dealt.
void ExpectTheWindowToCreditTheMoveSkills(Game& game, const std::string& screenshot) {
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<InjuryStatisticsUI>(); }, "the damage statistics");
  game.Step(10);
  game.Screenshot(screenshot);
  ExpectTheMoveSkillsCredited();
}

TEST_F(GameTest, ANewRolesMoveSkillsShowWhatTheyDealtInTheGodTree) {
  NewRoleAtLevel37(game);
  if (HasFatalFailure()) return;
  OpenGodTree(game);
  game.Tap("GodTreeMainUI/bottom/m_btnFight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsGodTree(); },
               "the god-tree battle");
  game.Step(30);  // the loading screen fades
  DesktopInput input(game);
  if (!PlayUntil(game, input, BothMovesStruck, "both move skills struck in the first wave")) return;
  OpenTheDamageWindowFromThePause(game);
  if (HasFatalFailure()) return;
  ExpectTheWindowToCreditTheMoveSkills(game, "new-role-godtree-damage");
}

TEST_F(GameTest, ANewRolesMoveSkillsShowWhatTheyDealtInTheLadder) {
  NewRoleAtLevel37(game);
  if (HasFatalFailure()) return;
  TapChallenge(game, kHall);
  game.WaitFor([] { return Open<WuGuanMainUI>(); }, "the hall's main window");
  game.WaitForServer([] { return Open<WuGuanTopShowUI>(); }, "last season's top three");
  game.WaitForNode("WuGuanTopShowUI/m_textTip");
  game.WaitForAnswers();  // the waiting window of the hall's other requests takes a click as a player's
  DesktopInput(game).Click(*UISys::Mgr().GetWindow<WuGuanTopShowUI>()->gameObject()->FindByName("m_textFight"));
  game.WaitFor([] { return !Open<WuGuanTopShowUI>(); }, "the top three dismissed");
  game.Tap("WuGuanMainUI/m_rectContainer/buttons/m_btnChallenge");
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals");
  game.WaitForServer([] { return !WuGuanDataMgr::Instance().WuGuanMatchPlayerList().empty(); }, "the match list");
  game.Step(10);
  // The first rival of the list, the strongest, stands longest: its waves give both moves their targets.
  game.TapNode(
      *UISys::Mgr().GetWindow<WuGuanChallengeUI>()->Items().front()->gameObject()->FindByName("m_btnChallenge"));
  game.Step(20);
  if (Open<WuGuanChallengeTipUI>()) game.Tap("WuGuanChallengeTipUI/panel/m_btnFight");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsWuGuanZhengBa(); },
                     "the ladder battle");
  game.WaitFor([] { return Open<WuGuanBattleStartUI>(); }, "the battle's start window");
  game.Step(10);
  game.Tap("WuGuanBattleStartUI/panel/m_btnStart");
  game.WaitFor([] { return !Open<WuGuanBattleStartUI>(); }, "the waves to start");
  PlayToResult<WuGuanBattleResultUI>(game);
  game.Step(60);
  ASSERT_FALSE(ControlledHero()->GetRandomSkillCmpt()->GetSkillDamgeCaches().empty()) << "the learnt skills struck";
  game.Tap("WuGuanBattleResultUI/m_btnShtj");
  ExpectTheWindowToCreditTheMoveSkills(game, "new-role-ladder-damage");
}

// The element tower, where the tester's same role found its move skills credited, books them alike.
TEST_F(GameTest, ANewRolesMoveSkillsShowWhatTheyDealtInTheElementTower) {
  NewRoleAtLevel37(game);
  if (HasFatalFailure()) return;
  game.WaitForServer([] { return ElementTeamDataMgr::Instance().GetTodayTower() != 0; }, "today's tower");
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText("Element tower");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the tower's battle");
  game.WaitFor([] { return Open<ElementTeamQuickSkillUI>(); }, "the tower's skill choice");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems().size() == 3; },
                     "the offered skills");
  game.Tap("ElementTeamQuickSkillUI/m_btnStart");
  game.WaitForServer([] { return !Open<ElementTeamQuickSkillUI>(); }, "the skills taken");
  PlayToResult(game);
  game.WaitForNode("BattleResultUI/m_btnInjuryStatistics");
  game.Tap("BattleResultUI/m_btnInjuryStatistics");
  ExpectTheWindowToCreditTheMoveSkills(game, "new-role-tower-damage");
}

}  // namespace
}  // namespace LumoGame::testing
