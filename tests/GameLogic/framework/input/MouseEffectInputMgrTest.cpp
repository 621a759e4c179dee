#include "GameLogic/framework/input/MouseEffectInputMgr.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "Engine/input/Input.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/UiCommon.h"
#include "Engine/window/Screen.h"
#include "GameLogic/framework/login/LoginSamples.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class MouseEffectInputMgrTest : public testing::UITest {
 protected:
  ~MouseEffectInputMgrTest() override { engine::Input::Reset(); }
  engine::Node& Effect() { return driver.Find("UIRoot/Canvas/MouseTopRoot/eff_ui_dianji"); }
  void Press(glm::vec2 at) {
    engine::Input::BeginFrame();
    engine::Input::OnMouseButton(0, true, at);
    driver.Step();
    engine::Input::BeginFrame();
    engine::Input::OnMouseButton(0, false, at);
  }
  // Down and up between two frames, as a quick click on a busy machine arrives.
  void Click(glm::vec2 at) {
    engine::Input::BeginFrame();
    engine::Input::OnMouseButton(0, true, at);
    engine::Input::OnMouseButton(0, false, at);
    driver.Step();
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
  const engine::Vec3 second = Effect().GetTransform().Position();
  EXPECT_NE(second, first);

  driver.Step(40);
  Effect().SetActive(false);
  Click({100, 200});
  EXPECT_TRUE(Effect().ActiveSelf());  // a click of one frame rings too
  EXPECT_EQ(Effect().GetTransform().Position(), first);
}

// A desktop window smaller than the canvas: the ring is drawn where the pointer pressed, not at the screen's centre.
TEST_F(MouseEffectInputMgrTest, TheRingIsDrawnUnderThePointerOnAScaledScreen) {
  ::LumoGame::testing::UseDesktopPlatform();
  engine::Screen::Set({518, 921}, 96);
  engine::ui::UiScreen::SetSize({518, 921});
  driver.Step(2);
  engine::ui::EventSystem::Current().Raycast({0, 0});  // the canvases fit the screen, as drawing a frame does
  for (const glm::vec2 press : {glm::vec2{100, 700}, glm::vec2{400, 150}}) {  // bottom-left screen pixels, y up
    Press(press);
    driver.Step(2);
    engine::ui::EventSystem::Current().Raycast({0, 0});
    const engine::Rect ring =
        engine::ui::RectTransform::Of(driver.Find("UIRoot/Canvas/MouseTopRoot/eff_ui_dianji/ring")).WorldRect();
    EXPECT_NEAR(ring.Center().x, press.x, 1);
    EXPECT_NEAR(ring.Center().y, press.y, 1);
  }
  // Then it fades out: nothing of it stays on the screen.
  driver.Step(40);
  auto* ring = driver.Find("UIRoot/Canvas/MouseTopRoot/eff_ui_dianji/ring").GetComponent<engine::ui::Graphic>();
  ASSERT_NE(ring, nullptr);
  EXPECT_LT(ring->GetColor().a, 0.05f);
  engine::Screen::Set({750, 1334}, 96);
  engine::ui::UiScreen::SetSize({750, 1334});
}

}  // namespace
}  // namespace LumoGame
