#pragma once

namespace engine {
class World;
}

namespace lumo::desktop {

// The engine's demo: a small map with actors, shadows, a panel and world text, until the game boots here.
void BuildDemoScene(engine::World& world);

}  // namespace lumo::desktop
