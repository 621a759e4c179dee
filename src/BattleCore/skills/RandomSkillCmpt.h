#pragma once

// An actor's learnt random skills.

#include <cstdint>
#include <vector>

namespace BattleCore {

struct RandomSkillData {
  uint32_t m_randomSkillId = 0;
  int32_t m_level = 0;
};

// TODO(skills): learning, removing and re-applying random skills.
class RandomSkillCmpt {
 public:
  std::vector<RandomSkillData> m_learnSkillsList;
};

}  // namespace BattleCore
