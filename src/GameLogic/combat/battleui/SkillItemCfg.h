#pragma once

// One random skill as the battle windows show it: the library id, the level to show and the slot it sits in.

#include <cstdint>

namespace LumoGame {

class SkillItemCfg {
 public:
  int32_t m_skillID = 0;
  int32_t m_skillLv = 0;
  int32_t m_index = 0;
};

}  // namespace LumoGame
