#pragma once

// The boot's two scenes: the first scene with the start-up screen, and the start scene whose main component
// hands over to the game logic.

namespace engine {
class World;
}

namespace LumoGame {

void RegisterBootScenes(engine::World& world);

}  // namespace LumoGame
