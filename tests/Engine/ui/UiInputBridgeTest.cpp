#include <deque>

#include "Engine/input/Input.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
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

// A tap on a window that came back when the one over it closed. The platform says when each press and release
// came, and a frame reads what came while the frame before it ran: on a loaded machine one long frame reads a whole
// tap at once. The window takes the tap if it came after the picture that showed the window reached the screen,
// however long the frame that reads it and however few frames after the tap that closed the window above; not a
// tap that began before that picture, nor a quick second tap of the one that closed the window above.
struct ComeBackCase {
  const char* name;
  double closeHeld;       // how long the tap that closed the window above was held
  float showingFrame;     // how long the frame that shows the window again runs
  float nextFrame;        // and the one after it
  double pressAfterShow;  // when the tap's press came, in seconds after the window's picture was shown
  int taken;
};

class TapAfterAWindowCameBack : public UiTest, public ::testing::WithParamInterface<ComeBackCase> {};

TEST_P(TapAfterAWindowCameBack, TheTapIsTakenIfItCameAfterTheWindowWasShown) {
  const ComeBackCase& c = GetParam();
  engine::Screen::Set({750, 1334}, 96);
  UiInputBridge bridge(world);
  Input::Reset();
  int pressed = 0;
  Node& window = MakeCountingWindow(pressed);
  Node& over = Make("over", nullptr, {750, 1334});
  auto& close = MakeImage("close", &over, {200, 80}).GetNode().AddComponent<Button>();
  close.OnClick().AddListener([&] {
    over.SetActive(false);
    ShowShielded(window);
  });
  const Vec2 point = Screen({0, 0});
  const glm::vec2 at(point.x, 1334 - point.y);  // input speaks y up from the bottom
  std::deque<std::pair<bool, double>> buttons;  // down or up, and when, on the input clock
  auto tap = [&buttons](double when, double held) {
    buttons.emplace_back(true, when);
    buttons.emplace_back(false, when + held);
  };
  // A frame that ran `seconds`, read at the start of the next one.
  auto frame = [&](float seconds) {
    Input::BeginFrame();
    const double readAt = Time::UnclampedTime() + seconds;
    for (; !buttons.empty() && buttons.front().second <= readAt; buttons.pop_front()) {
      Input::OnMouseButton(0, buttons.front().first, at, buttons.front().second);
    }
    world.Tick(seconds);
  };

  frame(1.0f / 60);
  tap(Time::UnclampedTime() + 0.001, c.closeHeld);
  frame(static_cast<float>(c.closeHeld) + 0.05f);
  frame(1.0f / 60);  // the release is heard: the window above closes, the one under it shows again
  ASSERT_TRUE(window.ActiveSelf());
  const double shownAt = Time::UnclampedTime() + 0.01;
  Input::OnFrameShown(Time::FrameCount(), shownAt);
  tap(shownAt + c.pressAfterShow, 0.1);
  frame(c.showingFrame);
  frame(c.nextFrame);
  for (int more = 0; more < 30; ++more) frame(1.0f / 60);
  EXPECT_EQ(pressed, c.taken) << c.name;
  Input::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapAfterAWindowCameBack,
    ::testing::Values(
        ComeBackCase{"the frame that showed the window ran on after its picture", 0.4, 1.5f, 1.0f / 60, 1.0, 1},
        ComeBackCase{"the frame after the window showed ran long", 0.05, 1.0f / 60, 1.5f, 1.0, 1},
        ComeBackCase{"a quick machine", 0.05, 1.0f / 60, 1.0f / 60, 0.4, 1},
        ComeBackCase{"the press came while the showing frame was drawn", 0.4, 1.5f, 1.0f / 60, -0.005, 0},
        ComeBackCase{"the press came before the picture on a quick machine", 0.4, 1.0f / 60, 1.0f / 60, -0.005, 0},
        ComeBackCase{"a quick second tap of the one that closed the window above", 0.05, 1.0f / 60, 1.0f / 60, 0.1,
                     0}));

// A notice over a button closes by itself in a frame whose picture, on a loaded machine, reaches the screen late: a
// tap made while the notice was still drawn was aimed at it, and the button it uncovered does not take it, though
// the tap is read only after the notice is gone. Nor does the button take the second tap of a double tap whose
// first came while the notice was up. A tap made after the picture without the notice is the button's.
TEST_F(UiTest, ATapAimedAtANoticeThatClosedByItselfDoesNotReachWhatLayUnderIt) {
  engine::Screen::Set({750, 1334}, 96);
  UiInputBridge bridge(world);
  Input::Reset();
  auto& button = MakeImage("button", nullptr, {200, 80}).GetNode().AddComponent<Button>();
  int clicks = 0;
  button.OnClick().AddListener([&clicks] { ++clicks; });
  Node& notice = MakeImage("notice", nullptr, {750, 1334}).GetNode();
  const Vec2 point = Screen({0, 0});
  const glm::vec2 at(point.x, 1334 - point.y);
  // The notice closes in this frame, whose picture is shown `shownAfter` seconds later; a tap comes `tapAfter`
  // seconds after the frame began and is read after a long frame. With `firstTapBefore`, the tap is the second of
  // a double tap whose first came that long before the notice closed.
  auto closeAndTap = [&](double shownAfter, double tapAfter, double firstTapBefore = 0) {
    Input::BeginFrame();
    const double closesAt = Time::UnclampedTime() + 1.0;
    if (firstTapBefore > 0) {  // read in the frame that closes the notice, before it closes
      Input::OnMouseButton(0, true, at, closesAt - firstTapBefore);
      Input::OnMouseButton(0, false, at, closesAt - firstTapBefore + 0.02);
    }
    world.Tick(1.0f);
    notice.SetActive(false);  // its time is up
    ShieldUncovered();
    Input::OnFrameShown(Time::FrameCount(), closesAt + shownAfter);
    if (firstTapBefore > 0) {  // the first tap's release
      Input::BeginFrame();
      world.Tick(0.01f);
    }
    Input::BeginFrame();
    Input::OnMouseButton(0, true, at, closesAt + tapAfter);
    Input::OnMouseButton(0, false, at, closesAt + tapAfter + 0.05);
    world.Tick(1.0f);
    Input::BeginFrame();
    world.Tick(1.0f / 60);
    notice.SetActive(true);
  };

  closeAndTap(0.6, 0.3);
  EXPECT_EQ(clicks, 0) << "the tap aimed at the notice pressed the button under it";
  closeAndTap(0.6, 0.7);
  EXPECT_EQ(clicks, 1) << "a tap made once the notice was seen gone is the button's";
  closeAndTap(0.02, 0.1, 0.05);
  EXPECT_EQ(clicks, 1) << "the second tap of a double tap on the notice pressed the button under it";
  closeAndTap(0.02, 0.5);
  EXPECT_EQ(clicks, 2) << "a tap after the double tap is the button's";

  // A steady tapper's burst goes on past the close: its taps after the double-tap time are the button's.
  auto tapAt = [&](double when) {
    Input::BeginFrame();
    Input::OnMouseButton(0, true, at, when);
    Input::OnMouseButton(0, false, at, when + 0.02);
    world.Tick(static_cast<float>(when + 0.03 - Time::UnclampedTime()));
    Input::BeginFrame();
    world.Tick(0.01f);
  };
  world.Tick(1.0f);
  const double closesAt = Time::UnclampedTime() + 0.1;
  tapAt(closesAt - 0.05);
  notice.SetActive(false);
  ShieldUncovered();
  Input::OnFrameShown(Time::FrameCount(), Time::UnclampedTime() + 0.01);
  for (double after : {0.1, 0.25}) tapAt(closesAt + after);
  EXPECT_EQ(clicks, 2) << "a tap of the burst within the double-tap time of the close pressed the button";
  tapAt(closesAt + 0.45);
  EXPECT_EQ(clicks, 3) << "the steady tapper's later tap was refused";
  Input::Reset();
}

}  // namespace
}  // namespace engine::ui
