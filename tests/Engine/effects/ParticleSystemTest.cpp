/*
 * Drives particle systems by hand with Simulate and Emit or through the frames of world.Step, and
 * checks counts, states and the quads they draw. Make gives every test a quiet system with a fixed
 * seed, to which the test adds only the emission it is about. Frames last 1/60 s, so the expected
 * counts follow from rate, burst times and number of frames. The last tests call Collect with a
 * test camera and read the vertices from its draw list.
 */
#include "Engine/EngineTest.h"
#include "Engine/animation/Fixtures.h"
#include "Engine/effects/ParticleSystem.h"

namespace engine {
namespace {

using testing::EngineTest;

class ParticleTest : public EngineTest {
 protected:
  // A system that emits only what a test asks for, with particles that outlive the test.
  ParticleSystem& Make(const char* name = "fx", Transform* parent = nullptr) {
    auto& system = world.CreateNode(name, parent).AddComponent<ParticleSystem>();
    auto& s = system.Settings();
    // The same seed for every system lets two of them draw the same random values, which the
    // comparison of stepping and jumping relies on.
    s.randomSeed = 7;
    s.rateOverTime = 0;
    s.startLifetime = 100;
    s.shape = ParticleShape::Point;
    return system;
  }
};

TEST_F(ParticleTest, RatesAndBurstsEmitExactCounts) {
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    float duration;
    int frames;
    int expected;
  };
  // Worked counts: 160 frames are 2.67 s, so a burst at 0.5 s in a one-second loop comes at 0.5,
  // 1.5 and 2.5 s, 3 x 3 = 9. Three cycles 0.2 s apart from 0.1 s on give 3 x 2 = 6. Half a second
  // at a rate of 20 gives 10, and the burst adds 4.
  const Case cases[] = {
      {"rate over one second", 10, {}, 5, 60, 10},
      {"rate over two loops", 12, {}, 1, 120, 24},
      {"burst at start", 0, {{0, 5}}, 1, 1, 5},
      {"burst comes again each loop", 0, {{0.5f, 3}}, 1, 160, 9},
      {"burst cycles", 0, {{0.1f, 2, 3, 0.2f}}, 5, 60, 6},
      {"rate and burst", 20, {{0.25f, 4}}, 5, 30, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& system = Make(c.name);
    system.Settings().rateOverTime = c.rate;
    system.Settings().bursts = c.bursts;
    system.Settings().duration = c.duration;
    system.Simulate(0, false, true);
    // Small steps as in a real run; the world itself is not stepped, so only these calls move the
    // system.
    for (int i = 0; i < c.frames; ++i) {
      system.Simulate(1.0f / 60, false);
    }
    EXPECT_EQ(system.ParticleCount(), c.expected);
  }
}

TEST_F(ParticleTest, AOneShotSystemFinishesWhenItsLastParticleDies) {
  auto& system = Make();
  auto& s = system.Settings();
  s.looping = false;
  s.duration = 0.5f;
  s.startLifetime = 0.3f;
  s.bursts = {{0, 4}, {0.4f, 2}};
  system.Play();
  world.Step(12);  // 0.2 s
  EXPECT_EQ(system.ParticleCount(), 4);
  world.Step(18);  // 0.5 s: the first four have died, the loop is over
  EXPECT_EQ(system.ParticleCount(), 2);
  // Playing and alive differ: the loop has ended, but the burst of 0.4 s still has particles in
  // the air.
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.IsAlive());
  // This reaches 0.8 s. The second burst was born at 0.4 s and lives 0.3 s, so it is gone by 0.7
  // s.
  world.Step(18);
  EXPECT_FALSE(system.IsAlive());
  world.Step(60);
  EXPECT_EQ(system.ParticleCount(), 0);  // not started again
}

TEST_F(ParticleTest, SimulatingForwardMatchesSteppingTheLoop) {
  auto setUp = [](ParticleSystem& system) {
    auto& s = system.Settings();
    s.rateOverTime = 30;
    s.startLifetime = MinMaxCurve::Range(0.4f, 0.8f);
    s.startSpeed = 2;
    s.gravityModifier = 0.5f;
    s.bursts = {{0.2f, 5}};
    s.duration = 1;
    system.Simulate(0, false, true);
  };
  auto& stepped = Make("stepped");
  auto& jumped = Make("jumped");
  setUp(stepped);
  setUp(jumped);
  jumped.SetEnabled(false);  // moved by hand only
  world.Step(45);            // 0.75 s of frames
  int count = stepped.ParticleCount();
  Time::SetTimeScale(0);
  world.Step(30);  // game time stops: frames move nothing
  EXPECT_EQ(stepped.ParticleCount(), count);
  EXPECT_EQ(jumped.ParticleCount(), 0);
  // Runs while the time scale is still 0, so Simulate must use the time it is given and not game
  // time.
  jumped.Simulate(0.75f);
  // The time scale is shared by everything, so it is put back before the ASSERT below, which could
  // leave the test early.
  Time::SetTimeScale(1);
  ASSERT_EQ(jumped.ParticleCount(), stepped.ParticleCount());
  for (int i = 0; i < stepped.ParticleCount(); ++i) {
    EXPECT_NEAR(jumped.Particles()[i].age, stepped.Particles()[i].age, 1e-4);
    EXPECT_NEAR(glm::distance(jumped.Particles()[i].position, stepped.Particles()[i].position), 0, 1e-3);
  }
}

TEST_F(ParticleTest, PrewarmStopClearAndTheParticleCap) {
  auto& warm = Make("warm");
  warm.Settings().rateOverTime = 10;
  warm.Settings().duration = 1;
  warm.Settings().prewarm = true;
  // Stopped and emptied first, so that Play begins a new run, and the ten particles counted next
  // can only come from the prewarm.
  warm.Stop();
  warm.Clear();
  warm.Play();
  EXPECT_EQ(warm.ParticleCount(), 10);  // a full loop at once

  warm.Stop();
  world.Step(60);
  EXPECT_EQ(warm.ParticleCount(), 10);  // stopped emitting; the live ones go on
  EXPECT_FALSE(warm.IsEmitting());
  warm.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(warm.IsStopped());

  auto& capped = Make("capped");
  capped.Settings().maxParticles = 3;
  // Asks for ten with room for three; the surplus is dropped.
  capped.Emit(10);
  EXPECT_EQ(capped.ParticleCount(), 3);

  auto& quiet = Make("quiet");
  quiet.Settings().rateOverTime = 60;
  quiet.SetEmissionEnabled(false);
  world.Step(30);
  EXPECT_EQ(quiet.ParticleCount(), 0);
  EXPECT_TRUE(quiet.IsPlaying());
  quiet.SetEmissionEnabled(true);
  world.Step(30);
  // 30 frames at 60 a second give 30: the half second with emission off is not made up for.
  EXPECT_EQ(quiet.ParticleCount(), 30);
}

TEST_F(ParticleTest, PlayOnAwakeStartsWithTheSettingsOfTheFirstFrame) {
  auto& system = Make("burst");
  system.Settings().bursts = {{0, 3}};
  system.Settings().prewarm = true;  // set after the component was added, before its first frame
  system.Settings().duration = 1;
  auto& held = Make("held");
  held.Settings().bursts = {{0, 3}};
  // Stopping before the first frame also cancels the start that the first frame would bring.
  held.Stop();
  world.Step();
  EXPECT_EQ(system.ParticleCount(), 6);  // the prewarmed loop's burst and the first frame's
  EXPECT_EQ(held.ParticleCount(), 0);
  EXPECT_FALSE(held.IsPlaying());
}

TEST_F(ParticleTest, ChildSystemsPlayAndStopWithTheirParent) {
  auto& parent = Make("effect");
  auto& child = Make("sparks", &parent.GetTransform());
  parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  EXPECT_TRUE(child.IsPlaying());
  child.Emit(1);
  // The parent has no particles of its own here; the child's one particle counts because children
  // are included.
  EXPECT_TRUE(parent.IsAlive(true));
  // With false, only the parent stops, so the child goes on playing.
  parent.Stop(false);
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticleTest, SimulationSpaceDecidesWhetherParticlesMoveWithTheNode) {
  auto& local = Make("local");
  auto& worldly = Make("world");
  worldly.Settings().simulationSpace = SimulationSpace::World;
  for (ParticleSystem* system : {&local, &worldly}) {
    system->Settings().startSpeed = 0;
    system->Emit(1);
    // The node moves after the particle was born at the origin: a local particle goes along to x =
    // 5, a world one stays at 0.
    system->GetTransform().SetPosition(Vec3(5, 0, 0));
  }
  testing::TestCamera camera;
  local.Collect(camera.context);
  worldly.Collect(camera.context);
  const auto& v = camera.list.Vertices();
  ASSERT_EQ(v.size(), 8u);
  // Each particle is a quad of four vertices, in the order of the Collect calls, so 0 to 3 are
  // local and 4 to 7 worldly. The mean of two opposite corners is the centre.
  EXPECT_NEAR((v[0].position.x + v[2].position.x) / 2, 5, 1e-4);
  EXPECT_NEAR((v[4].position.x + v[6].position.x) / 2, 0, 1e-4);
}

TEST_F(ParticleTest, QuadsFaceTheCameraWithSizeAndColourOverLifetime) {
  auto& system = Make();
  auto& s = system.Settings();
  s.startSpeed = 0;
  s.startSize = 2;
  s.startLifetime = 1;
  s.startColor = Color(1, 0, 0, 1);
  s.sizeOverLifetimeEnabled = true;
  s.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  s.colorOverLifetimeEnabled = true;
  s.colorOverLifetime = Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  system.Emit(1);
  // Half of the one-second lifetime: the size curve gives 0.5, so the quad is 1 wide with corners
  // at 0.5 either side. The alpha of 0.5 becomes 127.5, rounded to 128, and the red start colour
  // is kept because the gradient is white.
  system.Simulate(0.5f, false);
  testing::TestCamera camera;
  system.Collect(camera.context);
  const auto& v = camera.list.Vertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_THAT(v[0].position, testing::Near(Vec3(-0.5f, -0.5f, 0)));  // size 2 x 0.5
  EXPECT_THAT(v[2].position, testing::Near(Vec3(0.5f, 0.5f, 0)));
  EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(camera.list.TriangleCount(), 2u);
}

}  // namespace
}  // namespace engine
