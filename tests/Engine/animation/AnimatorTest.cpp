/*
 * Plays a fighter loaded from fixture files and reads back its states, bone poses and clip events.
 * The fixture puts a SkeletonRenderer and an Animator on one node, and a listener collects the
 * events. Tests set parameters, weights or a state, then move time with Advance or by stepping the
 * world, and look at the pose after that; Advance(0) applies a change without moving time. The
 * last test needs no world and feeds broken JSON to the loaders.
 */
#include "Engine/EngineTest.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/Fixtures.h"

namespace engine {
namespace {

using testing::EngineTest;

const int32_t kMoving = Animator::StringToHash("Moving");
const int32_t kAttack = Animator::StringToHash("Attack");

class AnimatorTest : public EngineTest {
 protected:
  // The order of these members matters: the skeleton data needs the sprites' resolver, and Make
  // runs as an initializer and uses node, data and controller, so they are declared above
  // animator.
  testing::SpriteBox sprites;
  std::shared_ptr<SkeletonData> data =
      LoadSkeletonData(testing::ReadFixture("fighter.skeleton.json"), sprites.Resolver());
  std::shared_ptr<AnimatorController> controller =
      LoadAnimatorController(testing::ReadFixture("fighter.controller.json"));
  Node& node = world.CreateNode("fighter");
  Animator& animator = Make();
  std::vector<std::string> events;

  Animator& Make() {
    node.AddComponent<SkeletonRenderer>().SetSkeletonData(data);
    auto& made = node.AddComponent<Animator>();
    made.SetController(controller);
    // The name and the number are joined, so an event "step" with the value 2 is stored as
    // "step2".
    made.AddEventListener([this](const AnimationEvent& e) { events.push_back(e.name + std::to_string(e.intValue)); });
    return made;
  }
  std::string State(int layer = 0) { return animator.GetCurrentStateInfo(layer).name; }
  const BonePose& Pose(const char* bone) {
    Skeleton& s = *node.GetComponent<SkeletonRenderer>()->GetSkeleton();
    return s.LocalPose(s.FindBone(bone));
  }
};

TEST_F(AnimatorTest, ParametersSetByNameAndByHashAreTheSame) {
  animator.SetBool("Moving", true);
  EXPECT_TRUE(animator.GetBool(kMoving));
  animator.SetBool(kMoving, false);
  EXPECT_FALSE(animator.GetBool(Animator::StringToHash("Moving")));
  animator.SetInteger("SkillIndex", 3);
  EXPECT_EQ(animator.GetInteger(Animator::StringToHash("SkillIndex")), 3);
  EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("SkillSpeed")), 1);  // its default

  // Neither call changes anything. Both log below the error level, so the log capture, which fails
  // a test on errors and exceptions, lets them through.
  animator.SetBool("Mount", true);     // not in this controller
  animator.SetFloat("SkillIndex", 2);  // of another type
  EXPECT_EQ(animator.GetInteger(Animator::StringToHash("SkillIndex")), 3);
  EXPECT_TRUE(log.Contains("no bool parameter"));
  EXPECT_TRUE(log.Contains("no float parameter"));
  // Emptied so that the check below sees just what is logged after warnings are switched off.
  log.lines.clear();
  animator.SetLogWarnings(false);
  animator.SetBool("Mount", true);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(AnimatorTest, ConditionsBlendIntoTheNextStateOverTheDuration) {
  animator.Advance(0.5f);  // idle at its peak: hip turned 10
  EXPECT_NEAR(Pose("hip").rotation, 10, 1e-3);
  animator.SetBool(kMoving, true);
  // No time passes, but the conditions are tested and the blend to walk begins.
  animator.Advance(0);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_EQ(animator.GetNextStateInfo(0)->name, "walk");
  animator.Advance(0.05f);  // halfway through the blend: idle's hip at 10.5 x .. mixed with walk's setup
  EXPECT_EQ(State(), "idle");
  // Both poses count half. Idle has brought the hip back to 9, and walk leaves it at 0, so 4.5
  // remains; walk has moved the root to 0.1, so 0.05 shows.
  EXPECT_NEAR(Pose("hip").rotation, 0.5f * 9, 1e-2);
  EXPECT_NEAR(Pose("root").position.x, 0.5f * 0.1f, 1e-3);
  // Completes the blend of 0.1 s. Until then idle was still reported as the current state.
  animator.Advance(0.05f);
  EXPECT_EQ(State(), "walk");
  EXPECT_FALSE(animator.IsInTransition(0));

  animator.SetBool(kMoving, false);
  // The way back has no such blend: 0.01 s is enough to be in idle.
  animator.Advance(0.01f);
  EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, TriggersFireOnceAndExitTimeReturnsToIdle) {
  animator.SetTrigger(kAttack);
  animator.Advance(0.01f);
  EXPECT_EQ(State(), "attack");
  EXPECT_FALSE(animator.GetBool(kAttack));  // consumed
  animator.Advance(0.2f);
  EXPECT_NEAR(Pose("arm").rotation, 45, 1e-3);
  // Counted from the frame that entered attack, 0.2 + 0.19 = 0.39 s still leaves it running, and
  // 0.02 s more takes it past the end.
  animator.Advance(0.19f);
  EXPECT_EQ(State(), "attack");
  animator.Advance(0.02f);  // past its end: exit time 1
  EXPECT_EQ(State(), "idle");

  // An int condition, and a speed parameter that scales the state.
  animator.SetInteger("SkillIndex", 2);
  animator.Advance(0.01f);
  EXPECT_EQ(State(), "skill");
  // Back to the value it had in idle at the start, where the condition for skill didn't hold.
  animator.SetInteger("SkillIndex", 0);
  animator.SetFloat("SkillSpeed", 2);
  animator.SetTrigger(kAttack);
  animator.Advance(0.01f);
  EXPECT_EQ(State(), "attack");
  animator.Advance(0.1f);  // double speed: 0.2 s into the clip
  EXPECT_NEAR(Pose("arm").rotation, 45, 1e-3);
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassEvenWhenAFrameSkipsPastThem) {
  // Kept on while walk plays, as switching it off is what sends walk back to idle.
  animator.SetBool(kMoving, true);
  animator.Play("walk");
  animator.Advance(0.2f);
  EXPECT_TRUE(events.empty());
  animator.Advance(0.1f);  // passes 0.25
  EXPECT_EQ(events, (std::vector<std::string>{"step2"}));
  events.clear();
  animator.Advance(1.0f);  // from 0.3 to 1.3: passes 0.75 and 1.25
  EXPECT_EQ(events, (std::vector<std::string>{"step2", "step2"}));

  events.clear();
  // After the attack the controller returns to idle, and with Moving still on it would go on to
  // walk, whose steps would join the hit in the list.
  animator.SetBool(kMoving, false);
  animator.Play("attack");
  animator.Advance(5);  // one-shot: the hit comes once
  animator.Advance(5);
  EXPECT_EQ(events, (std::vector<std::string>{"hit3"}));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
  animator.SetBool(kMoving, true);
  // The start is a fraction of the clip, not seconds. An unknown state, as below, gives false and
  // a log line.
  ASSERT_TRUE(animator.Play("walk", 0, 0.5f));
  animator.Advance(0);
  EXPECT_NEAR(Pose("root").position.x, 0.5f, 1e-4);
  EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4);
  EXPECT_FALSE(animator.Play("fly"));
  EXPECT_TRUE(log.Contains("no state 'fly'"));
}

TEST_F(AnimatorTest, OverrideLayersReplaceTheBonesTheyKeyByTheirWeight) {
  int upper = animator.GetLayerIndex("Upper");
  ASSERT_EQ(upper, 1);
  animator.SetBool(kMoving, true);
  animator.Play("walk");
  animator.Advance(0.25f);
  EXPECT_NEAR(Pose("arm").rotation, 90, 1e-3);  // weight 0: the base layer's (setup) arm
  animator.SetLayerWeight(upper, 0.5f);
  animator.Advance(0);
  // Halfway between the base arm at 90 and the layer's at 180: 90 + 0.5 x 90 = 135.
  EXPECT_NEAR(Pose("arm").rotation, 135, 1e-3);
  animator.SetLayerWeight(upper, 1);
  animator.Advance(0);
  EXPECT_NEAR(Pose("arm").rotation, 180, 1e-3);
  EXPECT_NEAR(Pose("root").position.x, 0.5f, 1e-3);  // not keyed by the layer: still walking
  animator.SetLayerWeight(0, 0);                     // the base layer always counts fully
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1);
}

TEST_F(AnimatorTest, ManualAdvanceMovesOnWhileGameTimeIsStopped) {
  animator.SetBool(kMoving, true);
  animator.Play("walk");
  Time::SetTimeScale(0);
  // World steps use scaled time, so 30 of them at scale 0 leave the state where it was.
  world.Step(30);
  EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0, 1e-6);
  // Advance takes its seconds as given and ignores the time scale, so the unscaled length of 15
  // steps moves walk on by half its length.
  animator.Advance(Time::UnscaledDeltaTime() * 15);  // what a paused screen does
  EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4);
  Time::SetTimeScale(1);
  animator.SetSpeed(2);
  world.Step(15);
  // The same 15 steps at double speed add 1.0 to the 0.5 reached before. The normalized time of a
  // looping state isn't wrapped back at 1.
  EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 1.5f, 1e-3);
}

TEST_F(AnimatorTest, RebindStartsOverAndAListenerMayDestroyTheAnimator) {
  animator.SetBool(kMoving, true);
  animator.Advance(0.2f);
  animator.Rebind();
  EXPECT_EQ(State(), "idle");
  EXPECT_FALSE(animator.GetBool(kMoving));

  int calls = 0;
  animator.AddEventListener([&](const AnimationEvent&) {
    ++calls;
    // Destroys the node while its events are being handed out. The animator must stop there and
    // not deliver the second step, and animator isn't used again after this Advance.
    world.Destroy(node);
  });
  animator.Play("walk");
  animator.Advance(1.0f);  // two steps pass, but the first one ends the animator
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, AModelLoadedLaterKeepsTheStateAndParameters) {
  Node& late = world.CreateNode("late");
  auto& renderer = late.AddComponent<SkeletonRenderer>();
  auto& lateAnimator = late.AddComponent<Animator>();
  lateAnimator.SetController(controller);
  lateAnimator.SetBool(kMoving, true);
  // The first call leaves idle and the second finishes the change to walk, all without a skeleton.
  lateAnimator.Advance(0.2f);  // nothing to pose yet, but the state machine runs
  lateAnimator.Advance(0.2f);
  EXPECT_EQ(lateAnimator.GetCurrentStateInfo(0).name, "walk");
  renderer.SetSkeletonData(data);
  lateAnimator.Advance(0.05f);
  // Bone 0 is the root. It has moved, so walk went on with the new skeleton and didn't start over
  // from idle.
  EXPECT_GT(renderer.GetSkeleton()->LocalPose(0).position.x, 0);
  EXPECT_TRUE(lateAnimator.GetBool(kMoving));
}

TEST_F(AnimatorTest, AClonedFighterAnimatesItsOwnSkeleton) {
  Node& copy = world.Clone(node);
  auto& copyAnimator = *copy.GetComponent<Animator>();
  // The copy must point at the renderer on its own node, or it would pose the original's skeleton.
  EXPECT_EQ(copyAnimator.Target(), copy.GetComponent<SkeletonRenderer>());
  copyAnimator.SetBool(kMoving, true);
  copyAnimator.Play("walk");
  // The step moves both fighters on by half a second: the copy walks to 0.5, while the original
  // stays in idle with its root at 0.
  world.Step(15);
  const Skeleton& mine = *node.GetComponent<SkeletonRenderer>()->GetSkeleton();
  const Skeleton& theirs = *copy.GetComponent<SkeletonRenderer>()->GetSkeleton();
  EXPECT_NEAR(theirs.LocalPose(0).position.x, 0.5f, 1e-3);
  EXPECT_NEAR(mine.LocalPose(0).position.x, 0, 1e-6);
  EXPECT_EQ(State(), "idle");
}

TEST(AnimationData, BadTextIsRejectedWithItsPlace) {
  testing::SpriteBox sprites;
  // A broken input and a part of the message that must come back, mostly the path to the faulty
  // entry.
  struct Case {
    const char* text;
    const char* message;
  };
  // The paths count from 0: in the third text bone b is bones[1], and its parent must be named
  // earlier in the list.
  const Case skeletons[] = {
      {"{", "not valid JSON"},
      {R"({"bones": []})", "at least one bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "bones[1].parent: no earlier bone named 'c'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": {"default": {"s": {"i": {"sprite": "missing"}}}}})",
       "skins.default.s.i.sprite: no sprite named 'missing'"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
       "animations.x.bones.a.rotate[1].time: keys must be in time order"},
      {R"({"bones": [{"name": "a", "x": "far"}]})", "bones[0].x: expected a number"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "e", "int": 1e12}]}}})",
       "events[0].int: out of range"},
  };
  for (const Case& c : skeletons) {
    SCOPED_TRACE(c.text);
    try {
      LoadSkeletonData(c.text, sprites.Resolver());
      // Records the failure and goes on, so one wrongly accepted text doesn't hide the cases after
      // it.
      ADD_FAILURE() << "accepted";
    } catch (const AnimationDataError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
    }
  }
  // A bare number in place of an object, a frame rate of 0, and a frame given as a number. Here
  // just the type of the exception is checked.
  for (const char* text : {"0", R"({"clips": {"run": {"fps": 0}}})", R"({"clips": {"run": {"frames": [1]}}})"}) {
    EXPECT_THROW(LoadFrameClips(text, sprites.Resolver()), AnimationDataError) << text;
  }
  // A transition needs something to set it off, a mode that suits its parameter's type, and states
  // that exist in its layer.
  const Case controllers[] = {
      {R"({"layers": []})", "at least one layer"},
      {R"({"layers": [{"name": "L", "states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]}]})",
       "needs a condition or an exit time"},
      {R"({"parameters": [{"name": "p", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"param": "p", "mode": "greater"}]}]}]})",
       "mode does not fit"},
      {R"({"layers": [{"name": "L", "states": [{"name": "a"}], "transitions": [{"from": "b", "to": "a", "exitTime": 1}]}]})",
       "transitions[0].from: no state named 'b'"},
      {R"({"parameters": [{"name": "p", "type": "text"}], "layers": []})", "unknown parameter type 'text'"},
  };
  for (const Case& c : controllers) {
    SCOPED_TRACE(c.text);
    try {
      LoadAnimatorController(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const AnimationDataError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
    }
  }
}

}  // namespace
}  // namespace engine
