/*
 * Feeds made-up SDL events through the event pump and checks the input state that game code reads.
 * A queued event changes nothing until the world steps, and each step is one frame, so the tests
 * alternate between pushing events and stepping. Input is static and outlives a test, so it is
 * reset before and after each one. The screen height is fixed because mouse positions are flipped
 * against it.
 */
#include <SDL.h>

#include "Engine/EngineTest.h"
#include "Engine/input/EventPump.h"
#include "Engine/input/Input.h"
#include "Engine/window/Screen.h"

namespace engine {
namespace {

// Events go through the real SDL queue and the pump, as they do in a window.
class InputTest : public testing::EngineTest {
 protected:
  InputTest() {
    Input::Reset();
    Screen::Set({100, 200}, 96);
  }
  ~InputTest() override { Input::Reset(); }

  static void Key(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  }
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

  EventPump pump{world, nullptr};
};

TEST_F(InputTest, KeysGoDownAreHeldAndComeUp) {
  Key(SDLK_F1, true);
  Key(SDLK_a, true);
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  // The A key counts as left on the horizontal axis.
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  world.Step();
  // The down flag lasts one frame, while the held state stays until the release.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::F1));
  EXPECT_TRUE(Input::GetKey(KeyCode::F1));
  Key(SDLK_F1, false);
  Key(SDLK_RIGHT, true);
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F1));
  EXPECT_FALSE(Input::GetKey(KeyCode::F1));
  // A is still held from the first frame, so pressing right adds 1 to its -1.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "left and right cancel";
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  world.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::F1));
}

TEST_F(InputTest, TextArrivesOnlyWhileTextInputIsOn) {
  auto type = [](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The copy is cut to the event's fixed buffer and always ends in a null, so these strings must
    // stay short.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    SDL_PushEvent(&e);
  };
  type("x");
  world.Step();
  // The event was pushed before text input was turned on, and its text must not turn up later
  // either.
  EXPECT_EQ(Input::InputString(), "");
  Input::StartTextInput();
  type("侠");
  type("!");
  world.Step();
  // Two text events within one frame are joined in order; the first is a single character of
  // several UTF-8 bytes.
  EXPECT_EQ(Input::InputString(), "侠!");
  world.Step();
  EXPECT_EQ(Input::InputString(), "") << "text is for one frame";
  Input::StopTextInput();
}

TEST_F(InputTest, TheMouseIsTouchZeroWithPhasesAndYUp) {
  Button(true, 10, 50);
  world.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 150)) << "y counts up from the bottom of a 200-pixel screen";
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Move(14, 40);
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The mouse went from y 50 to 40 in window pixels, which is 150 to 160 counted from the bottom,
  // so the delta is +10.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(4, 10));
  EXPECT_EQ(Input::MousePosition(), glm::vec3(14, 160, 0));
  Button(false, 14, 40);
  world.Step();
  // The touch is still listed in the frame that reports its end and is gone one frame later.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  world.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AClickWithinOneFrameBeginsThenEnds) {
  Button(true, 1, 1);
  Button(false, 1, 1);
  world.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  // Both events arrive before one step, yet the end is held back a frame, so code that looks once
  // a frame sees both phases.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  world.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, WheelAndQuit) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the float field is set and the integer one stays 0, so the expected 2 can come only from
  // here.
  wheel.wheel.preciseY = 2;
  SDL_PushEvent(&wheel);
  world.Step();
  EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 2));
  world.Step();
  // Scroll is a per-frame amount and falls back to zero without a new event.
  EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 0));
  EXPECT_FALSE(world.QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  world.Step();
  EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
}  // namespace engine
