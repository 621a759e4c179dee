#pragma once

// The desktop's mouse and keyboard for game tests: events go into the window system's queue, as a real window
// fills it, and reach the game through its event pump on the next frame.

#include <SDL.h>

#include <glm/vec2.hpp>

#include "GameLogic/framework/testing/GameFixture.h"

namespace engine {
class Node;
}

namespace LumoGame::testing {

class DesktopInput {
 public:
  explicit DesktopInput(Game& game) : m_game(game) {}

  // Points are window pixels, y down.
  void Press(glm::vec2 at);
  void MoveTo(glm::vec2 at);
  void Release(glm::vec2 at);
  void Click(glm::vec2 at);
  // Clicks the centre of the node where it is drawn, press and release in one frame as a quick click comes.
  void QuickClick(const engine::Node& node);
  // Presses at `from`, moves to `to` over `steps` frames and lets go.
  void Drag(glm::vec2 from, glm::vec2 to, int steps);
  // Turns the wheel over `at` by `notches`: positive ones turn it towards the player, as reading on down a list.
  void Wheel(glm::vec2 at, float notches);
  // Holds the key for this many frames.
  void HoldKey(SDL_Keycode key, int frames);

 private:
  void Button(glm::vec2 at, bool down);
  static void Key(SDL_Keycode key, bool down);

  Game& m_game;
  glm::vec2 m_last{0, 0};
};

}  // namespace LumoGame::testing
