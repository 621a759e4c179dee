#pragma once

// Drains the platform's events at the start of each frame into `Input`, the window and the world: closing the
// window quits, a resize updates `Screen`. Works without a window too (headless runs and tests still see
// events posted to the queue).

#include "Support/Ref.h"

namespace engine {

class Window;
class World;

class EventPump : public lumo::Tracked {
 public:
  // Registers in the world's BeginFrame phase; `window` may be null.
  EventPump(World& world, Window* window);
  ~EventPump() override;

  // Runs one pump now: what the BeginFrame hook does.
  void Pump();

 private:
  World* world_;
  Window* window_;
  int hook_ = 0;
};

}  // namespace engine
