#pragma once

// Line templates carry only their renderers, since templates hold engine components alone; the views give
// every line renderer of a loaded effect its controller before they bind it.

namespace engine {
class Node;
}

namespace LumoGame {

class LineEffectSetup {
 public:
  static void AddControllers(engine::Node& go);
};

}  // namespace LumoGame
