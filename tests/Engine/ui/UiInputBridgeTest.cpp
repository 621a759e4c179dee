#include "Engine/input/Input.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/UiInputBridge.h"
#include "Engine/window/Screen.h"
#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

TEST_F(UiTest, TheMouseReachesTheUiAsATouchThroughTheBridge) {
  engine::Screen::Set({750, 1334}, 96);
  UiInputBridge bridge(world);
  Input::Reset();
  Image& face = MakeImage("m_btnStart", nullptr, {200, 80});
  auto& button = face.GetNode().AddComponent<Button>();
  int clicks = 0;
  button.OnClick().AddListener(Signal<>::Listener(&button, [&clicks] { ++clicks; }));

  Vec2 window = Screen({0, 0});
  glm::vec2 screen(window.x, 1334 - window.y);  // input speaks y up from the bottom
  Input::OnMouseButton(0, true, screen);
  world.Step();
  Input::BeginFrame();
  Input::OnMouseButton(0, false, screen);
  world.Step();
  EXPECT_EQ(clicks, 1);

  Input::BeginFrame();
  Input::OnMouseButton(0, true, {5, 5});  // outside the button
  world.Step();
  Input::BeginFrame();
  Input::OnMouseButton(0, false, {5, 5});
  world.Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
