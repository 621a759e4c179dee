#include "GameComponents/debug/DebugData.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "GameComponents/editor/EditorSupport.h"

namespace LumoGame {
namespace {

class DebugDataTest : public engine::testing::EngineTest {};

TEST_F(DebugDataTest, ActorDebugInfoKeepsOneEntryPerKeyAndRemovesEveryEntryOfAName) {
  auto& debug = world.CreateNode("actor").AddComponent<ActorDebugerBehaviour>();
  debug.SetDebugInfo("Move", "speed", "1");
  debug.SetDebugInfo("Move", "speed", "2");
  debug.SetDebugInfo("Move", "Speed", "3");  // names compare exactly
  ASSERT_EQ(debug.m_cmptInfo.size(), 1u);
  ASSERT_EQ(debug.m_cmptInfo[0].m_info.size(), 2u);
  EXPECT_EQ(debug.m_cmptInfo[0].m_info[0].val, "2");
  debug.m_cmptInfo.push_back({"Move", {}});
  debug.AddDebugCmpt("Skill");
  debug.RmvDebugCmpt("Move");
  ASSERT_EQ(debug.m_cmptInfo.size(), 1u);
  EXPECT_EQ(debug.m_cmptInfo[0].m_name, "Skill");
}

TEST_F(DebugDataTest, UIDebugIsAddedOnce) {
  engine::Node& window = world.CreateNode("window");
  UIDebugBehaviour::AddUIDebug(window);
  UIDebugBehaviour::AddUIDebug(window);
  EXPECT_EQ(window.GetComponentsInChildren<UIDebugBehaviour>().size(), 1u);
}

TEST_F(DebugDataTest, TheLightEditorGetsTheMainLightWidened) {
  glm::vec4 got{9};
  auto& lights = ActorLightEditorMgr::Instance();
  lights.EditorStartChangeMainLight({1, 2, 3});  // nothing registered: nothing happens
  lights.RegEditorChangeMainLight([&](const glm::vec4& light) { got = light; });
  lights.EditorStartChangeMainLight({1, 2, 3});
  lights.RegEditorChangeMainLight(nullptr);
  EXPECT_EQ(got, glm::vec4(1, 2, 3, 0));
}

}  // namespace
}  // namespace LumoGame
