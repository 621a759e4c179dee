/*
 * Checks the helpers that keep an actor's view in step: remembered animator values, transforms
 * bound to a mount, name plates, animation events and collider behaviours. The agents and
 * behaviours are fed by hand, then the world or the pool's late pass is run and the effect is read
 * from the nodes. The bind pool, the name plate pool and the collider manager outlive a single
 * test, so counts are compared with a number taken beforehand, and what was added is removed
 * again.
 */
#include "GameBase/view/ActorViewAgents.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/physics/Physics.h"
#include "GameBase/physics/ColliderMgr.h"

namespace LumoGame {
namespace {

using engine::AnimatorParameterType;

int32_t Hash(std::string_view name) { return engine::Animator::StringToHash(name); }

std::shared_ptr<engine::AnimatorController> Controller() {
  auto c = std::make_shared<engine::AnimatorController>();
  // The first entry spells out std::pair so that the list's element type can be deduced; the
  // braces after it take the same type.
  for (auto [name, type] : {std::pair{"run", AnimatorParameterType::Bool},
                            {"combo", AnimatorParameterType::Int},
                            {"blend", AnimatorParameterType::Float},
                            {"hit", AnimatorParameterType::Trigger}}) {
    // The stored hash has to come from the same function as the one the tests pass to the agent,
    // because parameters are addressed by hash and not by name.
    c->parameters.push_back({name, Hash(name), type, 0});
  }
  engine::AnimatorState idle;
  idle.name = "idle";
  idle.hash = Hash("idle");
  for (auto [name, weight] : {std::pair{"Base", 1.0f}, {"Upper", 0.0f}}) {
    engine::AnimatorLayer layer;
    layer.name = name;
    // "Upper" starts at weight 0, so a weight of 1 read later must have come from the agent.
    layer.defaultWeight = weight;
    layer.states = {idle};
    c->layers.push_back(layer);
  }
  return c;
}

class ActorViewAgentsTest : public engine::testing::EngineTest {
 protected:
  engine::Animator& Model(const char* name) {
    auto& animator = world.CreateNode(name).AddComponent<engine::Animator>();
    animator.SetController(Controller());
    return animator;
  }
};

TEST_F(ActorViewAgentsTest, ANewModelIsBroughtToTheRememberedState) {
  ActorAnimatorAgent agent;
  engine::Animator& body = Model("body");
  agent.AddAnimator(&body);
  // Adding the same animator twice leaves one entry.
  agent.AddAnimator(&body);
  EXPECT_EQ(agent.AnimatorCount(), 1u);
  agent.SetTrigger(Hash("hit"));  // not remembered
  agent.SetBool(Hash("run"), true);
  agent.SetInteger(Hash("combo"), 3);
  agent.SetFloat(Hash("blend"), 0.25f);
  agent.SetLayerWeight(1, 1);
  agent.SetSpeed(1.5f);
  EXPECT_TRUE(body.GetBool(Hash("run")));
  EXPECT_FLOAT_EQ(body.GetLayerWeight(1), 1.0f);

  // This model is created after the values were set, so it can get them from the agent's memory
  // alone.
  engine::Animator& wings = Model("wings");
  agent.AddAnimator(&wings);
  agent.ReBindAnimator(&wings);
  EXPECT_TRUE(wings.GetBool(Hash("run")));
  EXPECT_EQ(wings.GetInteger(Hash("combo")), 3);
  EXPECT_FLOAT_EQ(wings.GetFloat(Hash("blend")), 0.25f);
  EXPECT_FLOAT_EQ(wings.GetLayerWeight(1), 1.0f);
  EXPECT_FLOAT_EQ(wings.Speed(), 1.5f);
  // A trigger is a one-time event: replaying it would make a new model act out an old hit.
  EXPECT_FALSE(wings.GetBool(Hash("hit")));

  world.Destroy(body.GetNode());
  agent.SetInteger(Hash("combo"), 4);  // a destroyed animator is skipped
  EXPECT_EQ(wings.GetInteger(Hash("combo")), 4);
  // Clears the speed as well as the parameters, so the next model stays at the default of 1.0 and
  // not the earlier 1.5.
  agent.ClearAllValue();
  engine::Animator& fresh = Model("fresh");
  agent.RecoveryAnimator(&fresh);
  EXPECT_FALSE(fresh.GetBool(Hash("run")));
  EXPECT_FLOAT_EQ(fresh.Speed(), 1.0f);
}

TEST_F(ActorViewAgentsTest, BindAgentsFollowTheMountAndLeaveOnce) {
  engine::Node& rider = world.CreateNode("rider");
  engine::Node& seat = world.CreateNode("seat", &rider.GetTransform());
  engine::Node& horse = world.CreateNode("horse");
  horse.GetTransform().SetPosition(engine::Vec3(3, 1, 0));
  int before = ActorBindTransformPool::BindCount();
  auto agent = ActorBindTransformPool::CreateBindTransform();
  agent->SetBindTransform(&seat.GetTransform(), &horse.GetTransform());
  // The seat is moved by this late pass, not by SetBindTransform, so the pass has to run after the
  // mount has moved.
  ActorBindTransformPool::LateLoop();
  EXPECT_EQ(seat.GetTransform().Position(), engine::Vec3(3, 1, 0));
  ActorBindTransformPool::DestroyBindTranform(agent);
  // A second removal of the same agent must do nothing; the count below would otherwise drop under
  // its starting value.
  ActorBindTransformPool::DestroyBindTranform(agent);
  EXPECT_EQ(ActorBindTransformPool::BindCount(), before);
}

TEST_F(ActorViewAgentsTest, NamePlatesMoveOnlyWithACameraAndLeaveWhenDestroyed) {
  engine::Node& actor = world.CreateNode("actor");
  actor.GetTransform().SetPosition(engine::Vec3(0, 0, 10));
  auto make = [&](const char* name) {
    auto agent = std::make_shared<ActorNameAgent>();
    agent->Init(&world.CreateNode(name).GetTransform(), &actor.GetTransform());
    agent->m_hpPosY = 2;
    agent->SetVisible(true);
    return agent;
  };
  auto first = make("plate1");
  auto second = make("plate2");
  // Taken after both plates exist, so the removal of one shows as count - 1.
  int count = ActorNameAgentPool::AgentCount();
  ActorNameAgentPool::SetCurrCamera(nullptr);
  ActorNameAgentPool::LateUpdate();
  EXPECT_EQ(world.Find("plate2")->GetTransform().Position(), engine::Vec3(0, 0, 0));

  auto& camera = world.CreateNode("camera").AddComponent<engine::Camera>();
  camera.SetOrthographic(false);
  ActorNameAgentPool::SetCurrCamera(&camera);
  // The agent is destroyed before the pass, and the pass takes it out of the pool. The plate
  // behind it must not be skipped as the list closes up.
  first->Destroy();
  ActorNameAgentPool::LateUpdate();
  EXPECT_EQ(ActorNameAgentPool::AgentCount(), count - 1);
  engine::Transform& plate = world.Find("plate2")->GetTransform();
  // The actor stands at (0, 0, 10) and m_hpPosY adds 2 to the height.
  EXPECT_EQ(plate.Position(), engine::Vec3(0, 2, 10));  // the one after the removed agent is placed too
  EXPECT_LE(plate.LocalScale().x, 0.16f);
  EXPECT_GT(plate.LocalScale().x, 0);
  // One more pass removes the second agent, and the camera is cleared because it belongs to this
  // test's world while the pool is static.
  second->Destroy();
  ActorNameAgentPool::LateUpdate();
  ActorNameAgentPool::SetCurrCamera(nullptr);
}

TEST_F(ActorViewAgentsTest, AnimationEventsReachHandlersById) {
  auto& events = world.CreateNode("model").AddComponent<AnimEventBehaviour>();
  std::vector<int> seen;
  events.OnAnimEventHandle(1);  // no handler: nothing
  int a = events.AddEventHandle([&seen](int id) { seen.push_back(id); });
  // Negating the id tells the two handlers apart. Handlers run in the order they were added, so 7
  // gives 7 and then -7; once the first is removed, 8 gives -8.
  events.AddEventHandle([&seen](int id) { seen.push_back(-id); });
  events.OnAnimEventHandle(7);
  events.RemoveEventHandle(a);
  events.OnAnimEventHandle(8);
  EXPECT_EQ(seen, (std::vector<int>{7, -7, -8}));
}

TEST_F(ActorViewAgentsTest, CapsulesAndTriggers) {
  int before = static_cast<int>(ColliderMgr::Instance().GetCapsuleList().size());
  auto& capsule = world.CreateNode("capsule").AddComponent<CapsuleColliderBehaviour>();
  world.Step();
  world.Step();
  // Two steps still leave a single entry for the capsule.
  EXPECT_EQ(static_cast<int>(ColliderMgr::Instance().GetCapsuleList().size()), before + 1);
  capsule.SetEnabled(false);
  // Disabling keeps the capsule in the list; destroying the component is what takes it out.
  EXPECT_EQ(static_cast<int>(ColliderMgr::Instance().GetCapsuleList().size()), before + 1);
  world.Destroy(capsule);
  EXPECT_EQ(static_cast<int>(ColliderMgr::Instance().GetCapsuleList().size()), before);

  engine::TriggerSystem triggers(world);
  engine::Node& zone = world.CreateNode("zone");
  auto& volume = zone.AddComponent<engine::SphereCollider>();
  volume.SetRadius(1);
  volume.SetTrigger(true);
  auto& trigger = zone.AddComponent<PhysicsTriggerBehaviour>();
  std::vector<std::string> seen;
  trigger.AddTriggerEnter([&seen](engine::Collider*) { seen.push_back("enter"); });
  int stay = trigger.AddTriggerStay([&seen](engine::Collider*) { seen.push_back("stay"); });
  trigger.AddTriggerExit([&seen](engine::Collider*) { seen.push_back("exit"); });
  engine::Node& ball = world.CreateNode("ball");
  ball.AddComponent<engine::SphereCollider>();
  ball.GetTransform().SetPosition(engine::Vec3(0, 0, 5));
  // The exact event list below relies on each world step running one fixed step.
  engine::Time::SetFixedDeltaTime(1.0f / 60);
  world.Step();
  // Inside the zone's radius of 1. This step gives "enter" and the following one "stay"; the step
  // after the stay handler is removed adds nothing, and moving back out to 5 gives "exit".
  ball.GetTransform().SetPosition(engine::Vec3(0, 0, 0.5f));
  world.Step();
  world.Step();
  trigger.RemoveTriggerStay(stay);
  world.Step();
  ball.GetTransform().SetPosition(engine::Vec3(0, 0, 5));
  world.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "stay", "exit"}));

  // Starts at a non-zero value to show that a failed check resets the id to 0.
  uint32_t id = 9;
  EXPECT_FALSE(ColliderDamageAgent().CheckCollider(id));
  EXPECT_EQ(id, 0u);
}

}  // namespace
}  // namespace LumoGame
