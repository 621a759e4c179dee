#pragma once

// The tips a secret-realm battle shows over its waves.

#include <cstdint>

namespace LumoGame {

enum class MiJingTipsType : int32_t {
  ShowBossTipsType = 1,
  ShowEliteTipsType = 2,
  ShowBossFuriousTipsType = 3,
  ShowZhaoShiTipsType = 4,
  ShowCollectItemTipsType = 5,
};

}  // namespace LumoGame
