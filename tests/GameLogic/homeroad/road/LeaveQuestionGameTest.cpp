// Leaving a battle of level 1011 through the door in the real client against the development server: the one
// leave question holds the battle while it is open, Cancel lets it go on, and Leave pays the gold gathered, as
// the question promises, into the role's purse and the result window, whose time the HUD's clock reads too.

#include <gtest/gtest.h>

#include <string>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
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
constexpr const char* kGoldText = "BattleMainUI/m_rectContainer/m_goGold/m_textGold";
constexpr const char* kClockText = "BattleMainUI/m_rectContainer/m_goTime/m_textTime";
constexpr const char* kProgressText = "BattleMainUI/m_rectContainer/m_goProgress/m_textProgress";

TEST_F(GameTest, TheDoorsLeaveQuestionPausesTheBattleAndTheGoldItPromisesIsPaid) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  const uint32_t purse = CurPlayerData()->Gold;
  DesktopInput input(game);
  PlayUntil(game, input, [] { return GatheredGold() > 0; });
  ASSERT_GT(GatheredGold(), 0) << "the battle drops gold, and the hero picks it up";
  // A skill offer that opens as the gold is picked up covers the HUD, which counts again once it is answered.
  PlayUntil(game, input, [&] { return game.Text(kGoldText) == std::to_string(GatheredGold()); });
  game.WaitFor([&] { return game.Text(kGoldText) == std::to_string(GatheredGold()); }, "the HUD's gold counter");

  game.Tap(kDoor);
  game.WaitFor([] { return IsOpen<QuitBattleMakeSureUI>(); }, "the leave question");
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

  game.Tap("QuitBattleMakeSureUI/m_btnCancel");
  game.WaitFor([] { return !IsOpen<QuitBattleMakeSureUI>(); }, "the question closed");
  PlayUntil(game, input, [&] { return BattleSys::Instance().GetBattleTime() > time + 1; });
  EXPECT_GT(BattleSys::Instance().GetBattleTime(), time + 1) << "Cancel lets the fight go on";

  game.Tap(kDoor);
  game.WaitFor([] { return IsOpen<QuitBattleMakeSureUI>(); }, "the leave question again");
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

}  // namespace
}  // namespace LumoGame::testing
