#include "Engine/input/Input.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/ScrollRect.h"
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

// A desktop drag: press, motion with the button held over several frames, release; then a wheel step.
TEST_F(UiTest, AMouseDragAndTheWheelScrollAListThroughTheBridge) {
  engine::Screen::Set({750, 1334}, 96);
  UiInputBridge bridge(world);
  Input::Reset();
  Node& view = MakeImage("list", nullptr, {400, 600}).GetNode();
  view.AddComponent<RectMask2D>();
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.SetHorizontal(false);
  scroll.SetMovementType(ScrollRect::MovementType::Clamped);
  auto& content = RectTransform::Of(Make("listContent", &view, {400, 2000}));
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  scroll.SetContent(&content);
  world.Step();

  auto toInput = [](Vec2 window) { return glm::vec2(window.x, 1334 - window.y); };
  glm::vec2 from = toInput(Screen({0, -200}));
  Input::BeginFrame();
  Input::OnMouseButton(0, true, from);
  world.Step();
  for (int i = 1; i <= 10; ++i) {
    Input::BeginFrame();
    Input::OnMouseMove(from + glm::vec2(0, 30.0f * static_cast<float>(i)));  // the finger goes up 300
    world.Step();
  }
  Input::BeginFrame();
  Input::OnMouseButton(0, false, from + glm::vec2(0, 300));
  world.Step();
  scroll.StopMovement();
  EXPECT_GT(content.AnchoredPosition().y, 250);  // the release frame may coast a little

  // A quick flick whose press, motion and release all land in one frame still drags.
  float dragged = content.AnchoredPosition().y;
  Input::BeginFrame();
  Input::OnMouseButton(0, true, from);
  Input::OnMouseMove(from + glm::vec2(0, 100));
  Input::OnMouseButton(0, false, from + glm::vec2(0, 200));
  for (int frame = 0; frame < 3; ++frame) {
    world.Step();
    Input::BeginFrame();
  }
  scroll.StopMovement();
  EXPECT_GT(content.AnchoredPosition().y, dragged + 150);

  dragged = content.AnchoredPosition().y;
  Input::OnMouseMove(toInput(Screen({0, 0})));
  Input::OnWheel({0, -1});  // one step down: the content moves up by a visible step
  world.Step();
  EXPECT_NEAR(content.AnchoredPosition().y, dragged + 40, 0.5f);
  EXPECT_EQ(Input::TouchCount(), 0);
}

// A key typed in the frame of a tap on a button reaches the field that had the focus before the tap took it away:
// a quick "Send" after the last letter sends every letter.
TEST_F(UiTest, TheLastKeyTypedInTheFrameOfATapReachesTheFocusedField) {
  engine::Screen::Set({750, 1334}, 96);
  UiInputBridge bridge(world);
  Input::Reset();
  Node& box = MakeImage("input", nullptr, {400, 60}).GetNode();
  RectTransform::Of(box).SetAnchoredPosition({0, 200});
  auto& field = box.AddComponent<InputField>();
  Image& face = MakeImage("m_btnSend", nullptr, {200, 80});
  auto& button = face.GetNode().AddComponent<Button>();
  std::vector<std::string> sent;
  button.OnClick().AddListener(Signal<>::Listener(&button, [&] { sent.push_back(field.GetText()); }));
  auto toInput = [](Vec2 window) { return glm::vec2(window.x, 1334 - window.y); };
  const glm::vec2 onField = toInput(Screen({0, 200})), onButton = toInput(Screen({0, 0}));

  for (bool releaseInTheSameFrame : {false, true}) {
    SCOPED_TRACE(releaseInTheSameFrame ? "press and release in the key's frame" : "release a frame later");
    field.SetText("");
    Input::BeginFrame();
    Input::OnMouseButton(0, true, onField);
    Input::OnMouseButton(0, false, onField);
    world.Step();
    ASSERT_TRUE(field.IsFocused());
    for (std::string_view key : {"H", "a", "n"}) {
      Input::BeginFrame();
      Input::OnText(key);
      if (key == "n") Input::OnMouseButton(0, true, onButton);
      if (key == "n" && releaseInTheSameFrame) Input::OnMouseButton(0, false, onButton);
      world.Step();
    }
    Input::BeginFrame();
    if (!releaseInTheSameFrame) Input::OnMouseButton(0, false, onButton);
    world.Step();
    EXPECT_FALSE(field.IsFocused());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "Han");
    sent.clear();
  }
}

// Keys and letters typed faster than one a frame reach the field in the order they were typed: a word, two
// Backspaces, more letters and Enter in one frame submit what a slow typist would have submitted.
TEST_F(UiTest, EveryKeyOfAFrameReachesTheFieldInTheOrderTyped) {
  engine::Screen::Set({750, 1334}, 96);
  UiInputBridge bridge(world);
  Input::Reset();
  Node& box = MakeImage("input", nullptr, {400, 60}).GetNode();
  auto& field = box.AddComponent<InputField>();
  std::vector<std::string> submitted;
  field.OnSubmit().AddListener(
      Signal<const std::string&>::Listener(&field, [&](const std::string& text) { submitted.push_back(text); }));
  const glm::vec2 onField(Screen({0, 0}).x, 1334 - Screen({0, 0}).y);
  Input::BeginFrame();
  Input::OnMouseButton(0, true, onField);
  Input::OnMouseButton(0, false, onField);
  world.Step();
  ASSERT_TRUE(field.IsFocused());

  Input::BeginFrame();
  Input::OnText("unlockalllevxx");
  for (int i = 0; i < 2; ++i) {
    Input::OnKey(engine::KeyCode::Backspace, true);
    Input::OnKey(engine::KeyCode::Backspace, false);
  }
  Input::OnText("e");
  Input::OnText("l");
  Input::OnKey(engine::KeyCode::Return, true);
  world.Step();
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_EQ(submitted[0], "unlockalllevel");
}

}  // namespace
}  // namespace engine::ui
