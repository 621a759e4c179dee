#pragma once

// Drains the platform's events at the start of each frame into `Input`, the window and the world: closing the
// window quits, a resize updates `Screen`. Works without a window too (headless runs and tests still see
// events posted to the queue).
//
// While the world runs on the wall clock, the mouse's events carry the moment they happened, and `Input` learns
// when each frame's picture reached the screen: the platform stamps an event when it is taken from the system,
// so the pump takes them once more just after the picture is shown, and what came before that moment is stamped
// before it.

#include <cstdint>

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
  // The EndFrame hook: the frame's picture has been shown.
  void AfterDraw();

  World* world_;
  Window* window_;
  int hook_ = 0;
  int drawnHook_ = 0;
  int64_t shownFrame_ = -1;
  uint32_t shownTicks_ = 0;
};

}  // namespace engine
