#pragma once

// The forge's full-screen windows keep their content clear of a notch: the mini-game host's offset in its layout,
// else 50 on notch screens. With an offset the notch bar shows (not in the mini-game layout) and the container
// moves down by it.

namespace engine {
class Node;
}

namespace LumoGame {

void FitForgeNotch(engine::Node& notchTop, engine::Node& container);

}  // namespace LumoGame
