/*
 * Drives the immediate-mode GUI through whole frames and checks drawn pixels, window positions and
 * call counts. A test component redraws its window in every GUI pass and stores the rectangle it
 * gets back, which is how a drag lasts from one frame to the next. Mouse events are queued first
 * and take effect only when the world steps, so each press, move or release needs a step after it.
 * Input and screen size are static state, set anew for each test.
 */
#include "Engine/gui/Gui.h"

#include <SDL.h>

#include <stdexcept>

#include "Engine/input/EventPump.h"
#include "Engine/input/Input.h"
#include "Engine/render/RenderFixture.h"
#include "Engine/window/Screen.h"

namespace engine::gui {
namespace {

using namespace engine::testing;  // colours and helpers

// A window at `rect` holding a label, with the whole screen as its drag area when `drag` is set.
class Panel : public GuiBehaviour {
 public:
  Rect rect{8, 8, 32, 24};
  Color tint = colors::White;
  bool drag = true;
  int calls = 0;

 protected:
  void OnGUI() override {
    ++calls;
    Gui::SetColor(tint);
    // The returned rectangle must be stored: it carries the drag, and passing the old one again
    // would put the window back.
    rect = Gui::Window(
        0, rect,
        [this](int) {
          GuiStyle style = Gui::Skin().label;
          style.fontSize = 12;
          style.alignment = TextAnchor::MiddleCenter;
          // Coordinates in here count from the window's own corner, so the label starts at 0, 0
          // although the window is at 8, 8.
          Gui::Label({0, 0, rect.w, rect.h}, "WW", style);
          if (drag) Gui::DragWindow({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
        },
        "");
  }
};

// Mouse events go through the real SDL queue and the event pump, as in a window.
class GuiTest : public RenderTest {
 protected:
  GuiTest() {
    Input::Reset();
    Screen::Set({kSize, kSize}, 96);
  }
  ~GuiTest() override { Input::Reset(); }

  static void Button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  static void Move(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  // Presses at `from`, moves to `to` in two frames and releases (window pixels, y down).
  void DragMouse(glm::ivec2 from, glm::ivec2 to) {
    Button(true, from.x, from.y);
    world.Step();
    // The midpoint gives the drag two moves: from (20, 20) to (40, 50) it passes through (30, 35).
    Move((from.x + to.x) / 2, (from.y + to.y) / 2);
    world.Step();
    Move(to.x, to.y);
    world.Step();
    Button(false, to.x, to.y);
    world.Step();
  }
  // The frame pixel at (x, y) from the top-left, as GUI space counts.
  static Color32 Gui(const Texture& frame, int x, int y) { return frame.Pixel(x, y); }

  EventPump pump{world, nullptr};
  Panel& panel = world.CreateNode("debug").AddComponent<Panel>();
};

TEST_F(GuiTest, WindowsAndLabelsDrawOverTheCamerasTinted) {
  AddSprite("scene", kBlue, {0, 0}, {64, 64});
  auto frame = Frame();
  Color32 inside = Gui(*frame, 10, 30);
  EXPECT_NE(inside, kBlue) << "the window covers the scene";
  EXPECT_LT(inside.r, 128) << "the window's background is dark";
  // Some green must be there before the tint, or the check for zero green below would prove
  // nothing.
  EXPECT_GT(inside.g, 0);
  EXPECT_EQ(Gui(*frame, 50, 50), kBlue) << "nothing is drawn outside the window";
  int lit = 0;
  // The loops cover just the window's rectangle, x 8 to 39 and y 8 to 31.
  for (int y = 8; y < 32; ++y) {
    for (int x = 8; x < 40; ++x) {
      lit += Gui(*frame, x, y).r > 150 ? 1 : 0;
    }
  }
  EXPECT_GE(lit, 6) << "the label's light text is in the window";

  panel.tint = {1, 0, 0, 1};
  frame = Frame();
  EXPECT_EQ(Gui(*frame, 10, 30).g, 0) << "the tint multiplies the background";
}

TEST_F(GuiTest, DraggingMovesTheWindowOnlyFromInsideItsDragArea) {
  world.Step();
  DragMouse({20, 20}, {40, 50});
  // The grab point is 12 pixels in from the corner on both axes, so a release at (40, 50) puts the
  // corner at (28, 38).
  EXPECT_EQ(panel.rect, (Rect{28, 38, 32, 24})) << "the window follows the mouse by its grab point";

  DragMouse({2, 2}, {20, 20});
  EXPECT_EQ(panel.rect, (Rect{28, 38, 32, 24})) << "a press outside the window drags nothing";

  panel.drag = false;
  DragMouse({30, 40}, {10, 10});
  EXPECT_EQ(panel.rect, (Rect{28, 38, 32, 24})) << "without a drag area the window stays";
}

TEST_F(GuiTest, OnlyLiveEnabledComponentsAreCalledAndCallsOutsideTheirPassThrow) {
  world.Step();
  EXPECT_EQ(panel.calls, 1);
  panel.SetEnabled(false);
  world.Step();
  EXPECT_EQ(panel.calls, 1);
  panel.SetEnabled(true);
  world.Step();
  EXPECT_EQ(panel.calls, 2) << "enabled again, it is called once a frame, not twice";
  // The step has returned, so no GUI pass is open here.
  EXPECT_THROW(Gui::Label({0, 0, 1, 1}, "x"), std::logic_error);
  EXPECT_THROW(Gui::SetColor(colors::White), std::logic_error);
}

}  // namespace
}  // namespace engine::gui
