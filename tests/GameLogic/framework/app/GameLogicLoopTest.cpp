/*
 * Drives three world steps through GameLogicMain and checks that the frame snapshot agrees with
 * the engine's clock in each hook. The fixture registers a probe system with the app and ties the
 * engine's three phases to the matching entry points. Those calls reach the probe's hooks, which
 * record what they saw, and the test reads the record once the steps are done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/EngineTest.h"
#include "GameLogic/framework/app/GameApp.h"
#include "GameLogic/framework/app/GameLogicMain.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

// Notes what the frame snapshot says in each hook, against the engine's clock at that moment.
class ClockProbe : public BaseLogicSys<ClockProbe> {
 public:
  struct Seen {
    char hook;
    int32_t frame;
    float delta;
    bool matches;
  };
  void OnUpdate() override { Note('U'); }
  void OnLateUpdate() override { Note('L'); }
  void OnFixedUpdate() override { Note('F'); }
  void Note(char hook) {
    // The engine's start time is narrowed to float before the exact comparison; without the cast
    // the same moment could differ by the lost digits.
    bool matches = GameTime::frameCount == engine::Time::FrameCount() &&
                   GameTime::time == static_cast<float>(engine::Time::TimeSinceStart()) &&
                   GameTime::deltaTime == engine::Time::DeltaTime();
    seen.push_back({hook, GameTime::frameCount, GameTime::deltaTime, matches});
  }
  std::vector<Seen> seen;
};

class GameLogicLoopTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    auto& systems = GameApp::Instance().Systems();
    // The app and the probe are process-wide instances, so a further SetUp must not add the probe
    // again.
    if (std::find(systems.begin(), systems.end(), &ClockProbe::Instance()) == systems.end()) {
      GameApp::Instance().AddLogicSys(ClockProbe::Instance());
    }
    ClockProbe::Instance().seen.clear();
    world.AddHook(engine::Phase::FixedUpdate, [] { GameLogicMain::FixedUpdate(); });
    world.AddHook(engine::Phase::Update, [] { GameLogicMain::Update(); });
    world.AddHook(engine::Phase::LateUpdate, [] { GameLogicMain::LateUpdate(); });
  }
};

TEST_F(GameLogicLoopTest, EveryEntryPointReadsTheClockOfItsOwnMoment) {
  engine::Time::SetFixedDeltaTime(1.0f / 60);
  world.Step(3);
  auto& seen = ClockProbe::Instance().seen;
  ASSERT_FALSE(seen.empty());
  for (const auto& s : seen) {
    EXPECT_TRUE(s.matches) << s.hook << " in frame " << s.frame;
  }
  int updates = 0;
  bool fixedStepSeen = false;
  for (const auto& s : seen) {
    updates += s.hook == 'U' ? 1 : 0;
    // The number of fixed steps in three frames is left open; one that saw the fixed delta is
    // enough.
    fixedStepSeen |= s.hook == 'F' && s.delta == engine::Time::FixedDeltaTime();
  }
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(fixedStepSeen);
  EXPECT_EQ(seen.back().hook, 'L');
}

}  // namespace
}  // namespace LumoGame
