#pragma once

// The festival window's tabs, one per strand of the festival event. The consecutive daily charge has rules but no
// page.

#include <cstdint>

namespace LumoGame {

enum class HolidayActType : int32_t {
  HolidayAct_CONSUME_GIFT = 0,
  HolidayAct_CHARGE_GIFT = 1,
  HolidayAct_LIANXU_CHARGE = 2,
  HolidayAct_FESTIVAL_EXCHANGE = 3,
  HolidayAct_LEVEL_LIMIT_GIFT = 4,
};

// The activity types of the strands in the open-activity list.
enum class HolidayActivity : int32_t {
  CumuCharge = 34,
  CumuConsume = 35,
  LianXuCharge = 36,
  LevelLimitGift = 37,
  CollectWords = 38,
};

}  // namespace LumoGame
