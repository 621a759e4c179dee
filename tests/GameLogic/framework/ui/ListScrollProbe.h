#pragma once

// Drags every list of a window whose content is longer than its view, and turns the mouse wheel over each
// vertical one, through the event system's real pointer entry points, as a player in a window does; a list
// that does not move is reported. A list's view that lies off the screen (a page of the home strip not shown)
// is left alone.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Node;
}

namespace LumoGame::testing {

struct ListScrollHost {
  std::function<void()> step;                                 // runs one frame
  std::function<glm::vec2(const engine::Node&)> windowPoint;  // a node's centre in window pixels, y down
  glm::vec2 screen{750, 1334};
  // A finger or mouse drag in window pixels, and a wheel turned by notches (positive towards the player); by
  // default straight into the event system.
  std::function<void(glm::vec2 from, glm::vec2 to, int steps)> drag;
  std::function<void(glm::vec2 at, float notches)> wheel;
  // Runs before each gesture until the game takes input again (the waiting window of a request covers it all).
  std::function<void()> settle;
};

// One line for each list under `root` that a drag or a wheel step does not move, naming the list and why.
// Each list is put back where it was.
std::vector<std::string> ListsThatDoNotScroll(engine::Node& root, const ListScrollHost& host);

// One line for each shown button under `root` (its centre at `windowPoint`, in window pixels) that lies under a
// list's own unseen graphic, the one behind its rows that takes the drags begun between them, so that a tap on the
// button lands on the list. A button that holds the whole list, as a window's shade does, lies behind it by design.
std::vector<std::string> ButtonsUnderAList(engine::Node& root,
                                           const std::function<glm::vec2(const engine::Node&)>& windowPoint);

// How many lists under `root` are long enough to scroll and lie on the screen.
size_t LongListCount(engine::Node& root, glm::vec2 screen, const std::function<glm::vec2(const engine::Node&)>& point);

}  // namespace LumoGame::testing
