#pragma once

// The tabs, pages and modes that a jump's second number selects in its target.

#include <cstdint>

#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/growth/herocard/QunYingLuType.h"

namespace LumoGame {

enum class EnumHorseMainUITabType : int32_t {
  TYPE_BASE_INFO = 0,
  TYPE_SOUL = 1,
  TYPE_STONE = 2,
  TYPE_CHANGE = 3,
  TYPE_WAKEUP = 4,
};
enum class RefineSuolPageTable : int32_t { RefinePage = 0, DanYaoPage = 1 };
enum class EnumWingMainUITabType : int32_t {
  TYPE_BASE_INFO = 0,
  TYPE_SOUL = 1,
  TYPE_FASHION = 2,
  TYPE_WAKE_UP = 3,
  TYPE_SKILL = 4,
};

}  // namespace LumoGame
