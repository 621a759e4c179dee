#pragma once

// What the battle screens show of a map teleporter that carries the controlled hero.

#include <cstdint>

#include "Engine/scene/Transform.h"

namespace LumoGame {

// A teleporter the controlled hero entered: its map item, centre, and when and for how long it carries.
class TeleporterParam {
 public:
  uint32_t ItemID = 0;
  engine::Vec3 Pos{};
  float BeginTime = 0;
  float MaxTime = 0;
};

}  // namespace LumoGame
