#pragma once

// A frame-loop hook held by a component while it is enabled: animators, particles and trails step in it.

#include "Engine/scene/World.h"

namespace engine {

class PhaseHook {
 public:
  PhaseHook() = default;
  // A copied component registers its own hook when it is enabled.
  PhaseHook(const PhaseHook&) {}
  PhaseHook& operator=(const PhaseHook&) = delete;

  void Attach(World& world, Phase phase, lumo::Callback<void()> call, int order = 0) {
    Detach();
    world_ = &world;
    id_ = world.AddHook(phase, std::move(call), order);
  }
  void Detach() {
    if (world_ != nullptr && World::Exists()) {
      world_->RemoveHook(id_);
    }
    world_ = nullptr;
    id_ = 0;
  }
  bool Attached() const { return world_ != nullptr; }

 private:
  World* world_ = nullptr;
  int id_ = 0;
};

}  // namespace engine
