/*
 * Checks the debugging aids that hang on nodes: named entries kept per actor, event lists whose
 * callbacks may have a tracked owner, a per-frame GUI callback and a one-time UI marker. Each node
 * test builds its own nodes in the fixture's world, and the GUI test steps that world by hand. The
 * last test needs no node and talks to a shared light manager instead.
 */
#include "GameComponents/debug/DebugData.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "GameComponents/debug/DebugOnGuiBehaviour.h"
#include "GameComponents/editor/EditorSupport.h"

namespace LumoGame {
namespace {

class DebugDataTest : public engine::testing::EngineTest {};

TEST_F(DebugDataTest, ActorDebugInfoKeepsOneEntryPerKeyAndRemovesEveryEntryOfAName) {
  auto& debug = world.CreateNode("actor").AddComponent<ActorDebugerBehaviour>();
  debug.SetDebugInfo("Move", "speed", "1");
  debug.SetDebugInfo("Move", "speed", "2");
  debug.SetDebugInfo("Move", "Speed", "3");  // names compare exactly
  // The second "speed" overwrote the first and "Speed" became an entry of its own, so one
  // component holds two infos.
  ASSERT_EQ(debug.m_cmptInfo.size(), 1u);
  ASSERT_EQ(debug.m_cmptInfo[0].m_info.size(), 2u);
  EXPECT_EQ(debug.m_cmptInfo[0].m_info[0].val, "2");
  // Pushed straight into the list, because SetDebugInfo reuses the existing "Move"; the removal
  // below must take both.
  debug.m_cmptInfo.push_back({"Move", {}});
  debug.AddDebugCmpt("Skill");
  debug.RmvDebugCmpt("Move");
  ASSERT_EQ(debug.m_cmptInfo.size(), 1u);
  EXPECT_EQ(debug.m_cmptInfo[0].m_name, "Skill");
}

// A tracked owner for callbacks that can die.
struct Owner : lumo::Tracked {};

TEST_F(DebugDataTest, DebugEventsRunInOrderAndRemoveByOwner) {
  std::vector<int> calls;
  auto owner = std::make_unique<Owner>();
  auto& debug = world.CreateNode("actor").AddComponent<ActorDebugerBehaviour>();
  lumo::Callback<void()> first(owner.get(), [&] { calls.push_back(1); });
  debug.m_onGizmos.Add(first);
  debug.m_onGizmos.Add([&] { calls.push_back(2); });
  debug.m_onGizmos.Invoke();
  debug.m_onGizmos.Remove(first);
  debug.m_onGizmos.Invoke();
  // The first Invoke adds 1 and 2; after the removal the second adds only 2.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  debug.m_onGizmosSelect.Add(first);
  owner.reset();
  debug.m_onGizmosSelect.Invoke();  // its owner is gone: skipped
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(DebugDataTest, TheGuiCallbackRunsOncePerFrameWhileEnabled) {
  int calls = 0;
  auto& onGui = world.CreateNode("debug").AddComponent<DebugOnGuiBehaviour>();
  world.Step();  // none set: nothing happens
  onGui.m_onGui.Add([&] { ++calls; });
  world.Step(2);
  onGui.SetEnabled(false);
  world.Step();
  // Only the two steps between Add and SetEnabled(false) count.
  EXPECT_EQ(calls, 2);
}

TEST_F(DebugDataTest, UIDebugIsAddedOnce) {
  engine::Node& window = world.CreateNode("window");
  UIDebugBehaviour::AddUIDebug(window);
  UIDebugBehaviour::AddUIDebug(window);
  EXPECT_EQ(window.GetComponentsInChildren<UIDebugBehaviour>().size(), 1u);
}

TEST_F(DebugDataTest, TheLightEditorGetsTheMainLightWidened) {
  // All four parts start at 9, so the 0 expected in w must come from the callback.
  glm::vec4 got{9};
  auto& lights = ActorLightEditorMgr::Instance();
  lights.EditorStartChangeMainLight({1, 2, 3});  // nothing registered: nothing happens
  lights.RegEditorChangeMainLight([&](const glm::vec4& light) { got = light; });
  lights.EditorStartChangeMainLight({1, 2, 3});
  // The callback refers to the local variable above, so it is unregistered before the test
  // returns.
  lights.RegEditorChangeMainLight(nullptr);
  EXPECT_EQ(got, glm::vec4(1, 2, 3, 0));
}

}  // namespace
}  // namespace LumoGame
