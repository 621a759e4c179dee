/*
 * Checks components that act on nodes after a delay or follow a parent's scale: switching a
 * target, hiding on a delayed destroy, destroying their own object, showing it late and scaling a
 * trail's time. Time passes only through world steps of 1/60 s, so each delay is tested with a
 * frame count just short of it and one just past it. Components with authored fields sit on
 * inactive nodes until the fields are set, because enabling the node starts their work.
 */
#include "GameComponents/effects/EffectTiming.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/effects/ParticleSystem.h"
#include "Engine/effects/TrailRenderer.h"

namespace LumoGame {
namespace {

using engine::Node;

class EffectTimingTest : public engine::testing::EngineTest {
 protected:
  // Frames of 1/60 s.
  void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Authored fields are set before the component is first enabled, as a template's are.
  Node& Inactive(const char* name) {
    Node& node = world.CreateNode(name);
    node.SetActive(false);
    return node;
  }
};

TEST_F(EffectTimingTest, TimeDelaySwitchesItsTargetAfterTheDelayAndPutsItBackOnDisable) {
  Node& effect = Inactive("effect");
  Node& target = world.CreateNode("target", &effect.GetTransform());
  target.SetActive(false);
  auto& delay = effect.AddComponent<EffectTimeDelay>();
  delay.ModeSet = EffectTimeDelay::EffectTimeDelayMode::ObjectOn;
  delay.timeDelay = 0.5f;
  delay.trans = &target;
  effect.SetActive(true);
  Seconds(0.5f);
  // 0.5 s is 30 frames, all of them stepped by now, yet the target is still off.
  EXPECT_FALSE(target.ActiveSelf()) << "the delay starts a frame after the enable";
  world.Step(2);
  EXPECT_TRUE(target.ActiveSelf());
  effect.SetActive(false);
  // Disabling the effect restores the state the target had before the delay fired.
  EXPECT_FALSE(target.ActiveSelf());
}

TEST_F(EffectTimingTest, TimeDelayWithoutModeOrTargetDoesNothing) {
  Node& effect = Inactive("effect");
  Node& target = world.CreateNode("target");
  target.SetActive(false);
  // This one has a target but keeps the default mode; the second has a mode but no target. Neither
  // may touch a node or fail on the null.
  auto& none = effect.AddComponent<EffectTimeDelay>();
  none.trans = &target;
  auto& untargeted = effect.AddComponent<EffectTimeDelay>();
  untargeted.ModeSet = EffectTimeDelay::EffectTimeDelayMode::ObjectOn;
  effect.SetActive(true);
  Seconds(1);
  effect.SetActive(false);
  EXPECT_FALSE(target.ActiveSelf());
}

TEST_F(EffectTimingTest, DelayDestroyHidesAndStopsEmissionAndAnEnableUndoesIt) {
  Node& effect = world.CreateNode("effect");
  Node& flash = world.CreateNode("flash", &effect.GetTransform());
  Node& sparks = world.CreateNode("sparks", &effect.GetTransform());
  auto& particles = sparks.AddComponent<engine::ParticleSystem>();
  auto& ctr = effect.AddComponent<EffectDestroyCtr>();
  // The null entry must be skipped, since lists can hold empty slots.
  ctr.DestroyImmediatelyObjects = {nullptr, &flash};
  ctr.DestroyLateParticles = {&particles};
  world.Step();
  // Called through the interface, as a caller that knows only IEffectDestroy would do.
  static_cast<IEffectDestroy&>(ctr).DelayDestroy();
  EXPECT_FALSE(flash.ActiveSelf());
  EXPECT_FALSE(particles.EmissionEnabled());
  // The node is already active, so it is switched off first to get a new enable.
  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_TRUE(flash.ActiveSelf());
  EXPECT_TRUE(particles.EmissionEnabled());
}

struct Journal : lumo::Tracked {
  void Note() { ++calls; }
  int calls = 0;
};

TEST_F(EffectTimingTest, DestroySelfAfterTimeRunsItsWorkOnceThenDestroysItsObject) {
  Journal journal;
  Node& effect = Inactive("effect");
  // The reference turns false once the node is destroyed, so it can be tested afterwards where a
  // plain reference could not.
  lumo::Ref<Node> ref = &effect;
  auto& destroy = effect.AddComponent<DestroySelfAfterTime>();
  destroy._timeToHide = 1;
  destroy.AddLeftWork(DestroySelfAfterTime::LeftWork(&journal, &Journal::Note));
  effect.SetActive(true);
  // 54 frames, short of the 60 that make up one second.
  Seconds(0.9f);
  EXPECT_TRUE(ref);
  // Another 12 frames make 66, or 1.1 s, past the time to hide.
  Seconds(0.2f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.calls, 1);
}

TEST_F(EffectTimingTest, DelayShowsItsObjectAfterTheDelayUnlessDisabledMeanwhile) {
  Node& shown = Inactive("shown");
  shown.AddComponent<Delay>().delayTime = 0.5f;
  Node& held = Inactive("held");
  auto& heldDelay = held.AddComponent<Delay>();
  heldDelay.delayTime = 0.5f;
  shown.SetActive(true);
  held.SetActive(true);
  world.Step();
  // The component hides its own object first and shows it again when the delay is over.
  EXPECT_FALSE(shown.ActiveSelf());
  // Disabling the component during the wait cancels the pending show, so this object stays hidden.
  heldDelay.SetEnabled(false);
  Seconds(0.5f);
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_FALSE(held.ActiveSelf());
  world.Step();
  EXPECT_TRUE(shown.ActiveSelf()) << "its own re-enable schedules nothing";
}

TEST_F(EffectTimingTest, TrailTimeFollowsTheParentsXScale) {
  Node& parent = world.CreateNode("bullet");
  parent.GetTransform().SetLocalScale({0.5f, 1, 1});
  Node& trail = world.CreateNode("trail", &parent.GetTransform());
  auto& renderer = trail.AddComponent<engine::TrailRenderer>();
  renderer.SetTime(2);
  trail.AddComponent<TrailRenderClear>();
  world.Step();
  // The authored time 2 times the scale 0.5 gives 1.
  EXPECT_FLOAT_EQ(renderer.Time(), 1);
  parent.GetTransform().SetLocalScale({2, 1, 1});
  world.Step();
  // 2 * 2 = 4: the factor applies to the authored time. Scaling the previous result of 1 would
  // give 2.
  EXPECT_FLOAT_EQ(renderer.Time(), 4);
}

}  // namespace
}  // namespace LumoGame
