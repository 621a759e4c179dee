#pragma once

// What the player's hands did this frame: keys, typed text, the mouse (also presented as a touch), the wheel
// and the movement axes.
//
// Positions are pixels of the screen with the origin at the bottom-left and y up. "Down" and "up" hold for the
// frame in which the change arrived; "held" holds from the down frame through the frame before the up. The
// left mouse button is touch 0: it begins on press, is moved or stationary while held, and ends on release.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode : int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
  Mouse0 = 323,
  Mouse1,
  Mouse2,
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0, 0};
  glm::vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  // When the press (Began), the release (Ended) or the last motion came, on `Time::UnclampedTime`'s clock; none
  // when the event did not say.
  std::optional<double> time;
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();

  // Buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // z is always 0.
  static glm::vec3 MousePosition();
  // Wheel movement this frame; y positive away from the player.
  static glm::vec2 MouseScrollDelta();

  static int TouchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();

  // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W): -1, 0 or 1. Unknown names give 0.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

  // Text typed this frame, UTF-8, while text input is on (an input field has focus).
  static const std::string& InputString();
  static void StartTextInput();
  static void StopTextInput();
  static bool TextInputActive();

  // When the picture of `frame` reached the screen (on `Time::UnclampedTime`'s clock), if that frame's is the
  // last picture known to have: what came before that moment was done before the picture was seen.
  static std::optional<double> FrameShownAt(int64_t frame);

  // For the event pump and for tests. `BeginFrame` ends the previous frame's edges before this frame's events.
  // `time` is when an event happened, on `Time::UnclampedTime`'s clock.
  static void BeginFrame();
  static void OnKey(KeyCode key, bool down);
  static void OnText(std::string_view utf8);
  static void OnMouseButton(int button, bool down, glm::vec2 position, std::optional<double> time = std::nullopt);
  static void OnMouseMove(glm::vec2 position, std::optional<double> time = std::nullopt);
  static void OnFrameShown(int64_t frame, double time);
  static void OnWheel(glm::vec2 delta);
  // Forgets everything: keys up, no touches.
  static void Reset();
};

}  // namespace engine
