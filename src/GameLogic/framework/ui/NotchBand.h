#pragma once

// The top band of a full-screen window: clear of a screen notch by 50 units, or by the mini-game layout's offset,
// with a bar of that height (hidden in the mini-game layout) and the content shortened below it.

namespace engine {
class Node;
}

namespace LumoGame {

void FitNotchBand(engine::Node& notchTop, engine::Node& container);

}  // namespace LumoGame
