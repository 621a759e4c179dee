#pragma once

// What the sect's managers and windows share: the kinds of red point, the favour-reward states and one line of
// the sect log.

#include <cstdint>
#include <string>

namespace LumoGame {

// The argument of IMenPaiLogic::OnMenPaiRedChange.
enum class MenPaiRedType : int32_t {
  TYPE_XIU_LIAN = 0,
  TYPE_TASK = 1,
  TYPE_FENG_LU = 2,
  TYPE_GONG_FA = 3,
  TYPE_DONATE = 4,
};

enum class NpcHaoGanDuRewardState : int32_t {
  NotReach = 0,
  CanReceive = 1,
  HasReceived = 2,
};

// One display line of the sect log; NpcId 0 is a line of the player.
struct MenPaiEvent {
  uint32_t NpcId = 0;
  std::string Str;
};

}  // namespace LumoGame
