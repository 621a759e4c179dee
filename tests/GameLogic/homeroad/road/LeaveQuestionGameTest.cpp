// Leaving a battle of level 1011 through the door in the real client against the development server: the one
// leave question holds the battle while it is open, Cancel lets it go on, and Leave pays the gold gathered, as
// the question promises, into the role's purse and the result window, whose time the HUD's clock reads too. A
// question comes alone: not while a level-up's choice holds the battle or is about to, and a choice waits for a
// question already asked.

#include <gtest/gtest.h>

#include <string>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/testing/RewardSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"

namespace LumoGame::testing {
namespace {

template <class T>
bool IsOpen() {
  return UISys::Mgr().CheckWindowValid<T>();
}

int64_t GatheredGold() {
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  const BattleCore::ActorBootyCmpt* booty = hero ? hero->GetBootyMgr() : nullptr;
  return booty ? booty->Gold : 0;
}

// A new role's first stage, as the road enters it.
void EnterLevel1011(Game& game) {
  game.Start();
  game.LoginAs("door-leaver", "long-road", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return IsOpen<GameMainUI>(); }, "the home window");
  EnterSelectedStage(game);
}

constexpr const char* kDoor = "BattleMainUI/m_rectContainer/m_btnQuit";
constexpr const char* kPauseButton = "BattleMainUI/m_rectContainer/m_btnPause";
constexpr const char* kGoldText = "BattleMainUI/m_rectContainer/m_goGold/m_textGold";
constexpr const char* kClockText = "BattleMainUI/m_rectContainer/m_goTime/m_textTime";
constexpr const char* kProgressText = "BattleMainUI/m_rectContainer/m_goProgress/m_textProgress";

// The door, tapped once the choices on their way are answered.
void AskByTheDoor(Game& game) {
  const engine::Node& door = UISys::Mgr().GetWindow<BattleMainUI>()->Require("m_rectContainer/m_btnQuit");
  TapOnceTheChoicesAreAnswered(game, door, IsOpen<QuitBattleMakeSureUI>, "the leave question");
}

TEST_F(GameTest, TheDoorsLeaveQuestionPausesTheBattleAndTheGoldItPromisesIsPaid) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  const uint32_t purse = CurPlayerData()->Gold;
  DesktopInput input(game);
  // The stage lays a purse of gold by the hero in its first seconds, which flies to her whatever she fells.
  if (!PlayUntil(game, input, [] { return GatheredGold() > 0; }, "the stage's gold picked up")) return;
  // A skill offer that opens as the gold is picked up covers the HUD, which counts again once it is answered.
  if (!PlayUntil(
          game, input, [&] { return game.Text(kGoldText) == std::to_string(GatheredGold()); },
          "the HUD's gold counter")) {
    return;
  }

  AskByTheDoor(game);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  const float time = BattleSys::Instance().GetBattleTime();
  const int64_t gold = GatheredGold();
  // The HUD reads the battle's time once a second, so it may still catch up with the second the fight stopped in.
  game.Step(70);
  const std::string clock = game.Text(kClockText);
  const std::string progress = game.Text(kProgressText);
  game.Step(180);
  EXPECT_EQ(BattleSys::Instance().GetBattleTime(), time) << "the fight waits for the answer";
  EXPECT_EQ(GatheredGold(), gold);
  EXPECT_EQ(game.Text(kClockText), clock) << "the HUD's clock stands under the question";
  EXPECT_EQ(game.Text(kProgressText), progress);
  game.Screenshot("game-battle-leave-question");
  const engine::Node* shade = UISys::Mgr().GetWindow<QuitBattleMakeSureUI>()->ModalMask();
  ASSERT_NE(shade, nullptr) << "the question stands on a shade, as the other dialogs do";
  EXPECT_GE(shade->GetComponent<engine::ui::Image>()->GetColor().a, 0.5f) << "the battle dims behind the question";
  EXPECT_EQ(shade->GetComponent<engine::ui::Button>(), nullptr) << "a tap beside the question answers nothing";

  game.Tap("QuitBattleMakeSureUI/m_btnCancel");
  game.WaitFor([] { return !IsOpen<QuitBattleMakeSureUI>(); }, "the question closed");
  if (!PlayUntil(
          game, input, [&] { return BattleSys::Instance().GetBattleTime() > time + 1; },
          "the fight going on after Cancel")) {
    return;
  }

  AskByTheDoor(game);
  if (HasFatalFailure()) return;
  const int64_t kept = GatheredGold();
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
  game.WaitFor([] { return IsOpen<BattleResultUI>(); }, "the result window");
  game.WaitFor([&] { return CurPlayerData()->Gold == purse + kept; }, "the gathered gold paid");
  const auto& rewards = UISys::Mgr().GetWindow<BattleResultUI>()->RewardItems();
  ASSERT_EQ(rewards.size(), 1u) << "a left battle pays its gathered gold and nothing else";
  game.WaitForNode("BattleResultUI/m_btnClose");
  const engine::Node* reported = UISys::Mgr().GetWindow<BattleResultUI>()->gameObject()->FindByName("m_textTime");
  ASSERT_NE(reported, nullptr);
  EXPECT_EQ(game.Text(kClockText), reported->GetComponent<engine::ui::Text>()->GetText())
      << "the HUD's clock under the result reads the time it reports";
  game.Screenshot("game-battle-leave-result");
}

// A level-up's choice shows a moment after the level-up, and holds the battle from then on.
bool AChoiceWaitsToShow() { return AChoiceIsOnItsWay() && !OfferShown(); }

// The hero stands and strikes the monsters that come to her, answering every choice shown, until a level-up's
// choice waits to show.
void StandUntilAChoiceWaitsToShow(Game& game) {
  constexpr float kBattleSeconds = 120;
  while (!AChoiceWaitsToShow() && BattleSys::Instance().GetBattleTime() < kBattleSeconds && game.Exceptions().empty()) {
    AnswerOffers(game);
    game.Step();
  }
  ASSERT_TRUE(AChoiceWaitsToShow()) << "the hero levels up in the stage's first two minutes";
}

// Waits this many seconds of the game's own clock, which runs on while the battle stands.
void WaitSeconds(Game& game, double seconds) {
  const double from = engine::Time::UnscaledTime();
  game.WaitFor([&] { return engine::Time::UnscaledTime() > from + seconds; }, "the seconds to pass");
}

TEST_F(GameTest, TheDoorAndThePauseButtonTakeNoTapWhileALevelUpsChoiceIsOnItsWay) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  for (const char* button : {kDoor, kPauseButton}) {
    SCOPED_TRACE(button);
    StandUntilAChoiceWaitsToShow(game);
    if (HasFatalFailure()) return;
    game.Tap(button);
    game.WaitFor(OfferShown, "the level-up's choice");
    WaitSeconds(game, 1);
    EXPECT_EQ(UISys::Mgr().GetWindow<QuitBattleMakeSureUI>(), nullptr) << "no leave question with the choice";
    EXPECT_EQ(UISys::Mgr().GetWindow<PauseUI>(), nullptr) << "no pause window with the choice";
    if (button == kDoor) game.Screenshot("game-battle-choice-after-door");
    AnswerOffers(game);
  }
  // With no choice left to answer, the door asks its question, alone.
  AskByTheDoor(game);
  EXPECT_FALSE(AChoiceIsOnItsWay());
}

// The back key asks whether to leave the game even with a choice on its way (no window of the battle is closed by
// it); the choice waits for the answer rather than covering the question, and shows once it is given.
TEST_F(GameTest, ALevelUpsChoiceWaitsForTheBackKeysQuestion) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  StandUntilAChoiceWaitsToShow(game);
  if (HasFatalFailure()) return;
  DesktopInput input(game);
  input.HoldKey(SDLK_ESCAPE, 1);
  game.WaitFor([] { return IsOpen<ButtonTipTitleConfirmUI>(); }, "the question whether to leave the game");
  const float time = BattleSys::Instance().GetBattleTime();
  WaitSeconds(game, 3);
  EXPECT_FALSE(OfferShown()) << "the choice waits for the question";
  EXPECT_EQ(BattleSys::Instance().GetBattleTime(), time) << "the fight waits for the answer";
  game.Screenshot("game-battle-back-key-question");
  game.TapText("Cancel");
  game.WaitFor(OfferShown, "the choice once the question is answered");
  EXPECT_FALSE(IsOpen<ButtonTipTitleConfirmUI>());
  AnswerOffers(game);
  game.WaitFor([] { return !BattleSys::Instance().IsPause(); }, "the fight to go on");
}

// The back key's question holds the battle. When the connection is lost under it and the player, asked at last,
// goes back to the login, the battle is left with the question still counted: home must not inherit the battle's
// stopped clock, or what waits on it there, such as the reveal of the rewards window, never comes.
TEST_F(GameTest, ABattleLeftUnderTheBackKeysQuestionLeavesTheClockRunningAtHome) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  LoginSys::Instance().OnExit(true);
  game.WaitFor([] { return IsOpen<ButtonTipTitleConfirmUI>(); }, "the question whether to leave the game");
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the battle waits for the answer";
  // What the prompt after a lost connection's last automatic attempt does on "Log in again".
  DataCenterSys::Instance().AuthMgr().OnPlatformLogout();
  game.WaitFor([] { return IsOpen<MainLoginUI>() && !BattleSys::Instance().IsInBattle(); }, "the login window");
  game.WaitForServer([&] { return game.Shown("MainLoginUI/m_rectContainer/m_btnSelectSrv"); }, "the account");
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return IsOpen<GameMainUI>(); }, "home");
  game.WaitForAnswers();
  game.Step(60);
  EXPECT_FALSE(IsOpen<ButtonTipTitleConfirmUI>()) << "the question went with the logout";
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

  SignInWelfarePageUI& page = OpenTheSignIn(game);
  game.TapNode(*page.Rows()[0]->Slot(0)->gameObject());
  EXPECT_EQ(RewardNamesShown(game), std::vector<std::string>{"Gold"}) << "day 1's gold, revealed";
  game.Screenshot("game-battle-left-under-question-rewards");
}

// The back key's question belongs to the battle it holds. When that battle ends under it, home opens over the
// battle's windows and would cover the question and its Cancel: the question goes with the battle, and lets the
// battle's clock go.
TEST_F(GameTest, TheBackKeysQuestionGoesWithTheBattleThatEndsUnderIt) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  LoginSys::Instance().OnExit(true);
  game.WaitFor([] { return IsOpen<ButtonTipTitleConfirmUI>(); }, "the question whether to leave the game");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 1) << "the question holds the battle";
  BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
  LeaveThroughTheResult(game, "");
  if (HasFatalFailure()) return;
  game.Step(60);
  EXPECT_FALSE(IsOpen<ButtonTipTitleConfirmUI>()) << "no question is left under home";
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0) << "the battle's holds went with it";
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  game.Screenshot("game-battle-ended-under-question-home");
}

}  // namespace
}  // namespace LumoGame::testing
