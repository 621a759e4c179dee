/*
 * Holds the input state that game code queries, and the functions that feed it. BeginFrame clears
 * the one-frame news and advances the touch; the On... calls that follow record this frame's
 * events, and the getters read the result. Mouse buttons are stored as keys, and the left button
 * also drives a simulated touch with finger 0. All of it lives in a single static State without
 * locking.
 */
#include "Engine/input/Input.h"

#include <algorithm>
#include <set>

#include "Engine/window/WindowNative.h"

namespace engine {
namespace {

struct State {
  // `held` lasts until release, while `down` and `up` hold only this frame's changes.
  std::set<KeyCode> held, down, up;
  glm::vec2 mouse{0, 0};
  glm::vec2 wheel{0, 0};
  std::string text;
  bool textInput = false;
  std::vector<Touch> touches;
  // Press and release of touch 0 in one frame: the touch begins now and ends next frame.
  bool releasing = false;
  std::optional<double> releaseTime;
  int64_t shownFrame = -1;
  double shownAt = 0;
};

State& S() {
  static State state;
  return state;
}

// Relies on the mouse keys being consecutive in KeyCode. Since they share the sets with the
// keyboard, AnyKey counts mouse buttons too.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

bool Contains(const std::set<KeyCode>& keys, KeyCode key) { return keys.count(key) != 0; }

// The pointer leads into the vector, so adding or erasing touches invalidates it.
Touch* PrimaryTouch() {
  auto& touches = S().touches;
  auto found = std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerId == 0; });
  return found == touches.end() ? nullptr : &*found;
}

// Spreads a quick touch over several frames so that no phase is lost. Press at (10, 10), motion to
// (15, 10) and release in one frame read as Began at (10, 10), then Moved at (15, 10), then Ended.
// Without motion, Ended follows Began directly.
void AdvanceTouches() {
  State& s = S();
  // Ended touches go first, so each end is visible for one frame.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  Touch* t = PrimaryTouch();
  if (t == nullptr) {
    return;
  }
  if (t->phase == TouchPhase::Began && t->deltaPosition != glm::vec2(0, 0)) {
    // The finger moved in the frame it came down: that motion is reported now, before any release.
    t->position += t->deltaPosition;
    t->phase = TouchPhase::Moved;
    return;
  }
  t->deltaPosition = {0, 0};
  if (s.releasing) {
    t->phase = TouchPhase::Ended;
    t->time = s.releaseTime;
    s.releasing = false;
  } else {
    t->phase = TouchPhase::Stationary;
  }
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Contains(S().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Contains(S().down, key); }
bool Input::GetKeyUp(KeyCode key) { return Contains(S().up, key); }
bool Input::AnyKey() { return !S().held.empty(); }
bool Input::AnyKeyDown() { return !S().down.empty(); }

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
glm::vec3 Input::MousePosition() { return {S().mouse, 0}; }
glm::vec2 Input::MouseScrollDelta() { return S().wheel; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

const Touch& Input::GetTouch(int index) {
  // An index out of range gives this default touch instead of failing.
  static const Touch none;
  auto& touches = S().touches;
  return index >= 0 && static_cast<size_t>(index) < touches.size() ? touches[static_cast<size_t>(index)] : none;
}

const std::vector<Touch>& Input::Touches() { return S().touches; }

float Input::GetAxis(std::string_view name) {
  // Opposite keys cancel out: A with D gives 0, while A with the left arrow still gives -1.
  auto axis = [](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    float v = 0;
    v -= GetKey(neg1) || GetKey(neg2) ? 1.0f : 0.0f;
    v += GetKey(pos1) || GetKey(pos2) ? 1.0f : 0.0f;
    return v;
  };
  if (name == "Horizontal") {
    return axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  }
  if (name == "Vertical") {
    return axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  }
  return 0;
}

const std::string& Input::InputString() { return S().text; }

void Input::StartTextInput() {
  S().textInput = true;
  // The flag is set even without SDL video, so headless runs can still receive text.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_StartTextInput();
  }
}

void Input::StopTextInput() {
  S().textInput = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_StopTextInput();
  }
}

bool Input::TextInputActive() { return S().textInput; }

void Input::BeginFrame() {
  State& s = S();
  s.down.clear();
  s.up.clear();
  s.text.clear();
  s.wheel = {0, 0};
  AdvanceTouches();
}

void Input::OnKey(KeyCode key, bool down) {
  State& s = S();
  if (down) {
    // Only a real change counts: a press of a held key and a release of one not held are ignored.
    // A press and release in one frame leave the key in both `down` and `up`.
    if (s.held.insert(key).second) {
      s.down.insert(key);
    }
  } else if (s.held.erase(key) != 0) {
    s.up.insert(key);
  }
}

void Input::OnText(std::string_view utf8) {
  if (S().textInput) {
    S().text += utf8;
  }
}

void Input::OnMouseButton(int button, bool down, glm::vec2 position, std::optional<double> time) {
  State& s = S();
  // The position is updated first, so a release at a new place marks the touch as Moved and its
  // end is put off to a later frame.
  OnMouseMove(position, time);
  OnKey(MouseKey(button), down);
  if (button != 0) {
    return;
  }
  Touch* t = PrimaryTouch();
  if (down && t == nullptr) {
    s.touches.push_back(Touch{0, position, {0, 0}, TouchPhase::Began, time});
  } else if (!down && t != nullptr) {
    if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Moved) {
      s.releasing = true;  // the press or the motion is still news this frame; the end is reported after it
      s.releaseTime = time;
    } else {
      t->phase = TouchPhase::Ended;
      t->time = time;
    }
  }
}

void Input::OnMouseMove(glm::vec2 position, std::optional<double> time) {
  State& s = S();
  Touch* t = PrimaryTouch();
  // The offset is replaced, not added up, because it is measured from the fixed press position.
  // Once a release is pending the touch stays put, and only the mouse position follows.
  if (t != nullptr && !s.releasing && t->phase == TouchPhase::Began) {
    // The press stays where it came down this frame; the motion since is reported next frame.
    t->deltaPosition = position - t->position;
  } else if (t != nullptr && !s.releasing && position != t->position) {
    // Several motions in a frame add up: from 10 to 12 to 15 gives a delta of 5.
    t->deltaPosition += position - t->position;
    t->position = position;
    t->time = time;
    if (t->phase == TouchPhase::Stationary) {
      t->phase = TouchPhase::Moved;
    }
  }
  s.mouse = position;
}

// Adds up, since several wheel events can arrive in one frame.
void Input::OnWheel(glm::vec2 delta) { S().wheel += delta; }

void Input::OnFrameShown(int64_t frame, double time) {
  S().shownFrame = frame;
  S().shownAt = time;
}

std::optional<double> Input::FrameShownAt(int64_t frame) {
  // Only the latest reported frame is remembered; other numbers give nothing.
  return frame == S().shownFrame ? std::optional<double>(S().shownAt) : std::nullopt;
}

void Input::Reset() {
  // Text input stays as it was, because Reset does not start or stop it in SDL.
  bool textInput = S().textInput;
  S() = State{};
  S().textInput = textInput;
}

}  // namespace engine
