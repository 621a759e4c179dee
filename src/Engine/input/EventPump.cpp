#include "Engine/input/EventPump.h"

#include <map>
#include <stdexcept>

#include "Engine/input/Input.h"
#include "Engine/scene/World.h"
#include "Engine/window/Screen.h"
#include "Engine/window/WindowNative.h"

namespace engine {
namespace {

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

}  // namespace

EventPump::EventPump(World& world, Window* window) : world_(&world), window_(window) {
  if (!InitSdl(SDL_INIT_EVENTS)) {
    throw std::runtime_error(std::string("cannot start the event system: ") + SDL_GetError());
  }
  hook_ = world.AddHook(Phase::BeginFrame, lumo::Callback<void()>(this, &EventPump::Pump), -1000);
}

EventPump::~EventPump() {
  if (World::Exists() && &World::Current() == world_) {
    world_->RemoveHook(hook_);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void EventPump::Pump() {
  Input::BeginFrame();
  // Window points to screen pixels, origin bottom-left.
  glm::vec2 scale = window_ != nullptr ? window_->PixelScale() : glm::vec2(1, 1);
  auto toScreen = [&](int x, int y) {
    return glm::vec2(static_cast<float>(x) * scale.x,
                     static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale.y);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        world_->Quit();
        break;
      case SDL_WINDOWEVENT:
        if (window_ != nullptr && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          window_->UpdateScreen();
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          world_->Quit();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (KeyCode key = FromSdl(e.key.keysym.sym); key != KeyCode::None && e.key.repeat == 0) {
          Input::OnKey(key, e.type == SDL_KEYDOWN);
        }
        break;
      case SDL_TEXTINPUT:
        Input::OnText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        Input::OnMouseMove(toScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (int button = FromSdlButton(e.button.button); button >= 0) {
          Input::OnMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, toScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEWHEEL:
        Input::OnWheel(glm::vec2(e.wheel.preciseX, e.wheel.preciseY) *
                       (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
