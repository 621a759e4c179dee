// The gold a player picks up in a battle is gold its drops already counted: a battle of the road played by the
// replay tool's bot, run again in the game's kernel driver on the built content, never shows more gold collected
// than the final award pays.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleTestSupport.h"
#include "Engine/EngineTest.h"
#include "GameLogic/combat/battle/actor/ZavEntityVisualFactory.h"
#include "RecordedReplay.h"
#include "replay/ReplayRun.h"

namespace LumoGame {
namespace {

using namespace BattleCore;

class BattleGoldTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    core = &testing::ContentBattleCore();
    core->SetVisualInstaller(nullptr);
    world.AddHook(engine::Phase::Update, [this] { Frame(); });
  }
  void TearDown() override {
    core->DestroyBattle();
    core->SetVisualInstaller(&ZavEntityVisualFactory::ApplyEntityVisualFactoru);
  }

  bool StartReplay(const lumo::replay::Recording& recording) {
    return testing::StartRecordedReplay(*core, recording, visit);
  }

  const ActorBootyCmpt* Purse() const {
    BattleContext* context = core->GetCurrBattle() ? core->Context() : nullptr;
    if (!context || !context->actorMgr) return nullptr;
    const auto& players = context->actorMgr->GetPlayerEntityList();
    return players.empty() || !players[0] ? nullptr : players[0]->GetBootyMgr();
  }

  // One engine frame: the driver steps, and the first player's ledger is read as the HUD would show it.
  void Frame() {
    core->OnUpdate();
    const ActorBootyCmpt* purse = Purse();
    if (!purse) return;
    last = {purse->Gold, purse->ShowGold, purse->ShowKuangShi};
    if (purse->ShowGold > purse->Gold && !overCounted) overCounted = last;
  }

  struct Ledger {
    int64_t gold = 0;
    int64_t shown = 0;
    int64_t ore = 0;
  };

  BattleCoreSys* core = nullptr;
  std::shared_ptr<VisitStartParam> visit;
  Ledger last;
  std::optional<Ledger> overCounted;
};

struct RoadStage {
  uint32_t level;
  int32_t players;
};

// The stages of the three chapters of the road; the fourth of the first is played by two.
constexpr RoadStage kRoad[] = {{1011, 1}, {1012, 1}, {1013, 1}, {1031, 2}, {1021, 1}, {1022, 1}, {1032, 1}};

// The battle HUD's gold text shows the collected gold, and the ore count too (the ore-collecting modes' money):
// a road stage, which pays gold and no ore, lets no ore be collected, and shows no more gold than it pays.
TEST_F(BattleGoldTest, ARoadStageShowsCollectedOnlyTheGoldItsDropsCounted) {
  int64_t goldOnTheRoad = 0;
  for (const RoadStage& stage : kRoad) {
    SCOPED_TRACE(stage.level);
    const lumo::replay::Recording recording =
        lumo::replay::RecordBattle(lumo::replay::BotStart(stage.level, 1, 5, 9000, stage.players));
    last = {};
    overCounted.reset();
    ASSERT_TRUE(StartReplay(recording));
    for (int32_t i = 0; i < 20000 && core->GetCurrBattle() && !core->HasCheckVisitResult(); ++i) world.Step();
    EXPECT_TRUE(recording.result.win) << "the bot plays the stage to its win";
    EXPECT_EQ(last.ore, 0) << "ore collected on a road stage shows in the gold text and is never paid";
    EXPECT_FALSE(overCounted.has_value()) << "shown " << overCounted->shown << " of " << overCounted->gold;
    goldOnTheRoad += last.gold;
    core->DestroyBattle();
  }
  EXPECT_GT(goldOnTheRoad, 0) << "the road's monsters drop gold";
}

// The first stage lays a purse of gold by the new player in its first seconds, which she gathers whatever she fells:
// a test of the door's leave question, which pays the gold gathered, has gold to see paid on every run, however its
// bot's play falls. Over seeds, with a hero who fells nothing and one who fights.
TEST_F(BattleGoldTest, TheFirstStagesHeroGathersGoldInItsFirstSecondsWhateverSheFells) {
  constexpr uint32_t kFps = 30;
  constexpr uint32_t kSeconds = 10;
  for (int32_t damage : {0, 150})
    for (int32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE("damage " + std::to_string(damage) + " seed " + std::to_string(seed));
      lumo::replay::StartData start = lumo::replay::BotStart(1011, 1, seed, kFps * kSeconds);
      for (auto& player : start.players) player.damage = damage;
      const lumo::replay::Recording recording = lumo::replay::RecordBattle(start);
      last = {};
      ASSERT_TRUE(StartReplay(recording));
      for (uint32_t i = 0; i < 2 * kFps * kSeconds && core->GetCurrBattle() && !core->HasCheckVisitResult(); ++i)
        world.Step();
      EXPECT_GT(last.gold, 0) << "gold gathered in the stage's first " << kSeconds << " s";
      core->DestroyBattle();
    }
}

}  // namespace
}  // namespace LumoGame
