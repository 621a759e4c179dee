#pragma once

#include <cstdint>

namespace LumoGame {

// One skill of a form as it travels between the skill cell and the skill windows.
class BianShenSkillParam {
 public:
  uint32_t m_skillPos = 0;  // 1 to 5
  uint32_t m_skillLv = 0;   // as last read
  uint32_t m_bianShenType = 0;
};

}  // namespace LumoGame
