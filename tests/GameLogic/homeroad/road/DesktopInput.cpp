/*
 * Builds SDL mouse and keyboard events, pushes them on SDL's queue and steps the game so that it
 * can take them up. Button and Key only queue, so their callers decide which events share a frame.
 * The last pointer position is kept between calls, because each motion event also carries its
 * distance from there.
 */
#include "GameLogic/homeroad/road/DesktopInput.h"

#include <cmath>

#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/window/Screen.h"

namespace LumoGame::testing {

namespace {

int Pixel(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void DesktopInput::Button(glm::vec2 at, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = Pixel(at.x);
  e.button.y = Pixel(at.y);
  SDL_PushEvent(&e);
  m_last = at;
}

void DesktopInput::Press(glm::vec2 at) {
  Button(at, true);
  m_game.Step();
}

void DesktopInput::MoveTo(glm::vec2 at) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = Pixel(at.x);
  e.motion.y = Pixel(at.y);
  // Must be worked out before m_last is overwritten below, or the distance would be zero.
  e.motion.xrel = Pixel(at.x - m_last.x);
  e.motion.yrel = Pixel(at.y - m_last.y);
  SDL_PushEvent(&e);
  m_last = at;
  m_game.Step();
}

void DesktopInput::Release(glm::vec2 at) {
  Button(at, false);
  m_game.Step();
}

void DesktopInput::Click(glm::vec2 at) {
  Press(at);
  Release(at);
}

void DesktopInput::QuickClick(const engine::Node& node) {
  // Layouts settle before the next draw; the pointer aims at where the node is drawn.
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  const glm::vec2 centre = engine::ui::RectTransform::Of(const_cast<engine::Node&>(node)).WorldRect().Center();  // y up
  // Flips to window coordinates: in a window 720 high, a centre at y 700 is clicked at y 20.
  const glm::vec2 at{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
  Button(at, true);
  Button(at, false);
  m_game.Step();
}

void DesktopInput::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  Press(from);
  // Counting from 1 skips the pressed point and ends exactly on `to`: 0 to 100 in 4 steps gives
  // 25, 50, 75, 100.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

void DesktopInput::Wheel(glm::vec2 at, float notches) {
  MoveTo(at);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  // SDL counts turns away from the user as positive, hence the minus. A part notch survives only
  // here: 0.4 gives -0.4, but 0 in the whole-number y.
  e.wheel.preciseY = -notches;
  e.wheel.y = Pixel(-notches);
  e.wheel.mouseX = Pixel(at.x);
  e.wheel.mouseY = Pixel(at.y);
  SDL_PushEvent(&e);
  m_game.Step();
}

void DesktopInput::Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

void DesktopInput::HoldKey(SDL_Keycode key, int frames) {
  Key(key, true);
  m_game.Step(frames);
  Key(key, false);
  m_game.Step();
}

}  // namespace LumoGame::testing
