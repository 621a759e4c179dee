// The kernel driver replays a battle the replay tool recorded in the game's world, headless: the same state on
// every frame as the tool's own check, with and without the client's visuals, and a visual that ends the battle in
// the middle of a step leaves the step to finish first.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleTestSupport.h"
#include "Engine/EngineTest.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/ZavEntityVisualFactory.h"
#include "RecordedReplay.h"
#include "replay/ReplayRun.h"

namespace LumoGame {
namespace {

using namespace BattleCore;

// Counts the events the visuals receive; optionally ends the battle from inside a delivery, well into the fight.
struct CountingVisual : IEntityVisual {
  static constexpr int32_t kEndAtEvent = 2000;
  CountingVisual(int32_t& counter, bool destroyOnEnd) : count(counter), destroy(destroyOnEnd) {}
  void OnEntityEvent(int32_t eventId) override {
    ++count;
    if (destroy && count == kEndAtEvent) BattleCoreSys::Instance().DestroyBattle();
  }
  int32_t& count;
  bool destroy;
};

class BattleCoreSysTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    core = &testing::ContentBattleCore();
    world.AddHook(engine::Phase::Update, [this] { Frame(); });
  }
  void TearDown() override {
    core->DestroyBattle();
    core->SetVisualInstaller(&ZavEntityVisualFactory::ApplyEntityVisualFactoru);
  }

  static lumo::replay::Recording Record(uint32_t level, int32_t seed) {
    return lumo::replay::RecordBattle(lumo::replay::BotStart(level, 1, seed, 6000));
  }

  void InstallVisuals(bool destroyOnEnd) {
    core->SetVisualInstaller([this, destroyOnEnd](EntityVisualFactory& factory) {
      for (int32_t type = 1; type <= static_cast<int32_t>(EntityTypeDefine::EntityNpc); ++type)
        factory.RegVisualFactory(
            type, [this, destroyOnEnd](int32_t, Entity&) { return new CountingVisual(events, destroyOnEnd); },
            [](int32_t, IEntityVisual* visual) { delete visual; });
    });
  }

  void Restart() {
    lastFrame = 0;
    hash = lumo::replay::kFirstHash;
  }

  bool StartReplay(const lumo::replay::Recording& recording) {
    return testing::StartRecordedReplay(*core, recording, visit);
  }

  // One engine frame: the driver steps, and every kernel frame run is hashed as the tool hashes it.
  void Frame() {
    core->OnUpdate();
    if (!core->GetCurrBattle()) return;
    const uint32_t frame = core->GetBattleStep()->CurrFrameId();
    if (frame == lastFrame) return;
    lastFrame = frame;
    hash = lumo::replay::StateHash(hash, *core->Context());
  }

  lumo::replay::BattleResult RunToEnd(const lumo::replay::Recording& recording) {
    for (int32_t i = 0; i < 20000 && core->GetCurrBattle() && !core->HasCheckVisitResult(); ++i) world.Step();
    const bool win = core->GetCurrBattle() && core->Context()->IsBattleFinish &&
                     core->GetCurrBattle()->GetBattleEndReason() == BattleEndReason::Reason_KillAllMonster;
    return {lastFrame, win, hash};
  }

  BattleCoreSys* core = nullptr;
  std::shared_ptr<VisitStartParam> visit;
  uint32_t lastFrame = 0;
  uint64_t hash = lumo::replay::kFirstHash;
  int32_t events = 0;
};

TEST_F(BattleCoreSysTest, ReplaysARecordingToTheToolsResultWithAndWithoutVisuals) {
  const lumo::replay::Recording recording = Record(1011, 7);
  ASSERT_EQ(lumo::replay::ReplayBattle(recording), recording.result) << "the tool's own check";

  // The client's visual factory.
  const size_t actorsBefore = ActorManager::Instance().ActorCount();
  ASSERT_TRUE(StartReplay(recording));
  EXPECT_TRUE(core->IsVisitMode());
  EXPECT_EQ(RunToEnd(recording), recording.result);
  core->DestroyBattle();
  EXPECT_EQ(ActorManager::Instance().ActorCount(), actorsBefore);

  // Headless.
  core->SetVisualInstaller(nullptr);
  Restart();
  ASSERT_TRUE(StartReplay(recording));
  EXPECT_EQ(RunToEnd(recording), recording.result);

  // Visuals that hear every event of every entity.
  core->DestroyBattle();
  InstallVisuals(false);
  Restart();
  ASSERT_TRUE(StartReplay(recording));
  EXPECT_EQ(RunToEnd(recording), recording.result);
  EXPECT_GT(events, 0);
}

TEST_F(BattleCoreSysTest, AVisualThatEndsTheBattleMidStepLetsTheStepFinish) {
  const lumo::replay::Recording recording = Record(1011, 3);
  InstallVisuals(true);
  ASSERT_TRUE(StartReplay(recording));
  for (int32_t i = 0; i < 20000 && core->GetCurrBattle(); ++i) world.Step();
  EXPECT_GE(events, CountingVisual::kEndAtEvent);
  EXPECT_EQ(core->GetCurrBattle(), nullptr);
  EXPECT_EQ(BattleCoreUtil::CurrBattle, nullptr);
  EXPECT_FALSE(core->IsStepping());
  world.Step(3);  // the retired battle is gone; nothing of it runs again
}

}  // namespace
}  // namespace LumoGame
