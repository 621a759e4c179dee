/*
 * Moves SDL's events into Input, the window and the world once a frame, translating keys, buttons
 * and coordinates on the way. Pump runs at the start of the frame: it lets Input drop last frame's
 * news, reports when the last picture was shown, then empties the queue. AfterDraw runs at the end
 * of the frame and notes that moment for the next Pump. Times are passed on only while the world
 * runs on the wall clock.
 */
#include "Engine/input/EventPump.h"

#include <map>
#include <stdexcept>

#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "Engine/scene/World.h"
#include "Engine/window/Screen.h"
#include "Engine/window/WindowNative.h"

namespace engine {
namespace {

// Letters and digits are cast unchanged, which relies on KeyCode using SDL's values for them.
// Function keys are offset within a consecutive run: F5 becomes F1 + 4. Keys found nowhere give
// None, which Dispatch drops.
KeyCode FromSdl(SDL_Keycode sym) {
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9)) {
    return static_cast<KeyCode>(sym);
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  }
  static const std::map<SDL_Keycode, KeyCode> keys = {
      {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},           {SDLK_RETURN, KeyCode::Return},
      {SDLK_KP_ENTER, KeyCode::Return},     {SDLK_ESCAPE, KeyCode::Escape},     {SDLK_SPACE, KeyCode::Space},
      {SDLK_DELETE, KeyCode::Delete},       {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_LEFT, KeyCode::LeftArrow},    {SDLK_INSERT, KeyCode::Insert},
      {SDLK_HOME, KeyCode::Home},           {SDLK_END, KeyCode::End},           {SDLK_PAGEUP, KeyCode::PageUp},
      {SDLK_PAGEDOWN, KeyCode::PageDown},   {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LSHIFT, KeyCode::LeftShift},
      {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RALT, KeyCode::RightAlt},
      {SDLK_LALT, KeyCode::LeftAlt},
  };
  auto found = keys.find(sym);
  return found == keys.end() ? KeyCode::None : found->second;
}

// SDL's numbering has the middle button before the right one; here right is 1 and middle is 2.
// Other buttons give -1 and are ignored.
int FromSdlButton(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// The event stamps' milliseconds, turned into `Time::UnclampedTime`'s clock at the start of a frame.
class EventClock {
 public:
  EventClock() : ticks_(SDL_GetTicks()), now_(Time::UnclampedTime()) {}
  // The signed difference handles stamps later than `ticks_` and the wrap of the 32-bit counter.
  // With ticks 5000 at 12.5 s, stamp 4990 gives 12.49 and stamp 5003 gives 12.503; with ticks 5,
  // stamp 4294967290 is 11 ms earlier.
  double At(uint32_t stamp) const { return now_ - static_cast<double>(static_cast<int32_t>(ticks_ - stamp)) / 1000; }

 private:
  uint32_t ticks_;
  double now_;
};

// An event taken in the same millisecond as the picture was shown, but after it, is counted as before it.
constexpr double kHalfTick = 0.0005;

// Window points to screen pixels, origin bottom-left.
glm::vec2 ToScreen(const Window* window, int x, int y) {
  // Without a window, points count as pixels. With height 1080 and scale 2, y = 100 becomes 1080 -
  // 200 = 880.
  glm::vec2 scale = window != nullptr ? window->PixelScale() : glm::vec2(1, 1);
  return glm::vec2(static_cast<float>(x) * scale.x,
                   static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale.y);
}

// `time` is when the event happened, if known.
void Dispatch(World& world, Window* window, const SDL_Event& e, std::optional<double> time) {
  switch (e.type) {
    case SDL_QUIT:
      world.Quit();
      break;
    case SDL_WINDOWEVENT:
      if (window != nullptr && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window->UpdateScreen();
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        world.Quit();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped here, so a held key is reported as one press.
      if (KeyCode key = FromSdl(e.key.keysym.sym); key != KeyCode::None && e.key.repeat == 0) {
        Input::OnKey(key, e.type == SDL_KEYDOWN);
      }
      break;
    case SDL_TEXTINPUT:
      Input::OnText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      Input::OnMouseMove(ToScreen(window, e.motion.x, e.motion.y), time);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (int button = FromSdlButton(e.button.button); button >= 0) {
        Input::OnMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, ToScreen(window, e.button.x, e.button.y), time);
      }
      break;
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports reversed values, so the sign is turned back.
      Input::OnWheel(glm::vec2(e.wheel.preciseX, e.wheel.preciseY) *
                     (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
      break;
    default:
      break;
  }
}

}  // namespace

EventPump::EventPump(World& world, Window* window) : world_(&world), window_(window) {
  if (!InitSdl(SDL_INIT_EVENTS)) {
    throw std::runtime_error(std::string("cannot start the event system: ") + SDL_GetError());
  }
  // Hooks are added only once the event system has started, so the throw above leaves none behind.
  hook_ = world.AddHook(Phase::BeginFrame, lumo::Callback<void()>(this, &EventPump::Pump), -1000);
  drawnHook_ = world.AddHook(Phase::EndFrame, lumo::Callback<void()>(this, &EventPump::AfterDraw), -1000);
}

EventPump::~EventPump() {
  // The world may be gone or replaced by now; its address is compared before it is used.
  if (World::Exists() && &World::Current() == world_) {
    world_->RemoveHook(hook_);
    world_->RemoveHook(drawnHook_);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void EventPump::AfterDraw() {
  if (!world_->RunsOnWallClock()) {
    return;
  }
  // Events are gathered before the tick is read, so their stamps are not later than the shown
  // moment. They stay queued until the next Pump.
  SDL_PumpEvents();
  shownFrame_ = Time::FrameCount();
  shownTicks_ = SDL_GetTicks();
}

void EventPump::Pump() {
  // Must come before the events are dispatched, or it would clear this frame's presses, text and
  // wheel motion.
  Input::BeginFrame();
  const EventClock clock;
  const bool timed = world_->RunsOnWallClock();
  // Negative until AfterDraw has recorded a first frame.
  if (timed && shownFrame_ >= 0) {
    Input::OnFrameShown(shownFrame_, clock.At(shownTicks_) + kHalfTick);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    Dispatch(*world_, window_, e, timed ? std::optional<double>(clock.At(e.common.timestamp)) : std::nullopt);
  }
}

}  // namespace engine
