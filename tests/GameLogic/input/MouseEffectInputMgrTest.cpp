/*
 * Presses the mouse at two points and checks that the click effect stays hidden until the first
 * press, holds its place over later frames and moves on the second press.
 */
#include "GameLogic/input/MouseEffectInputMgr.h"

#include <gtest/gtest.h>

#include "Engine/input/Input.h"
#include "GameLogic/login/LoginSamples.h"
#include "GameLogic/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class MouseEffectInputMgrTest : public testing::UITest {
 protected:
  // Input is static state, so a button left down here would carry over into the next test.
  ~MouseEffectInputMgrTest() override { engine::Input::Reset(); }
  engine::Node& Effect() { return driver.Find("UIRoot/Canvas/MouseTopRoot/eff_ui_dianji"); }
  void Press(glm::vec2 at) {
    engine::Input::BeginFrame();
    engine::Input::OnMouseButton(0, true, at);
    driver.Step();
    // No step follows the release: after the first press, the test's Step(3) is what runs frames
    // with the button up.
    engine::Input::BeginFrame();
    engine::Input::OnMouseButton(0, false, at);
  }
};

TEST_F(MouseEffectInputMgrTest, APressRestartsTheEffectWhereThePointerIs) {
  ::LumoGame::testing::UseDesktopPlatform();
  driver.Step();
  EXPECT_TRUE(MouseEffectInputMgr::Enabled());
  EXPECT_FALSE(Effect().ActiveSelf());  // nothing plays before the first press

  Press({100, 200});
  EXPECT_TRUE(Effect().ActiveSelf());
  const engine::Vec3 first = Effect().GetTransform().Position();
  driver.Step(3);
  EXPECT_EQ(Effect().GetTransform().Position(), first);  // held or released, it stays
  Press({600, 1100});
  EXPECT_NE(Effect().GetTransform().Position(), first);
}

}  // namespace
}  // namespace LumoGame
