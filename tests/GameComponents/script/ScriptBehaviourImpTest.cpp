/*
 * Registers a ScriptBehaviourImp behind ZScriptBehaviour's static getters, then checks which
 * component each lookup returns for a small tree of nodes, and when it returns null.
 */
#include "Engine/EngineTest.h"
#include "GameComponents/effects/EffectTiming.h"
#include "GameComponents/effects/LineControllers.h"
#include "GameComponents/script/ScriptBehaviourImp.h"

namespace LumoGame {
namespace {

using engine::testing::EngineTest;

TEST_F(EngineTest, TheFacadeFindsEffectComponentsOnTheObjectOrItsActiveChildren) {
  ZScriptBehaviour::RegistImp(std::make_shared<ScriptBehaviourImp>());
  engine::Node& effect = world.CreateNode("effect");
  engine::Node& line = world.CreateNode("line", &effect.GetTransform());
  auto& complex = line.AddComponent<ComplexLineRenderController>();
  engine::Node& hidden = world.CreateNode("hidden", &effect.GetTransform());
  hidden.AddComponent<LocalTrailRender>();
  // The trail component exists, but its node is off, so the child search further down has to pass
  // over it and return null.
  hidden.SetActive(false);
  auto& destroy = effect.AddComponent<EffectDestroyCtr>();

  EXPECT_EQ(ZScriptBehaviour::GetComplexLineRenderCmpt(&effect, true), &complex);
  EXPECT_EQ(ZScriptBehaviour::GetComplexLineRenderCmpt(&effect, false), nullptr);
  EXPECT_EQ(ZScriptBehaviour::GetComplexLineRenderCmpt(&line, false), &complex);
  EXPECT_EQ(ZScriptBehaviour::GetLineRenderCmpt(&effect, true), nullptr);
  EXPECT_EQ(ZScriptBehaviour::GetLocalTrailRender(&effect, true), nullptr) << "only on an inactive child";
  EXPECT_EQ(ZScriptBehaviour::GetEffectDestroyCmpt(&effect), &destroy);
  EXPECT_EQ(ZScriptBehaviour::GetEffectDestroyCmpt(nullptr), nullptr);
  // The registration is static and would outlast this test. EXPECT failures do not end the test
  // body, so this line still runs after a failed check.
  ZScriptBehaviour::RegistImp(nullptr);
}

}  // namespace
}  // namespace LumoGame
