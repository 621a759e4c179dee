#pragma once

// The game's effect components that templates may attach: line controllers and the local trail. Whatever reads or
// checks the game's templates registers them first.

namespace engine::tpl {
class ComponentRegistry;
}

namespace LumoGame {

void RegisterGameComponents(engine::tpl::ComponentRegistry& registry);

}  // namespace LumoGame
