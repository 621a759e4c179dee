#pragma once

// The rotating level's skill-shop offer (LEVEL_XIANDAOXUNDAN_BUY_SKILL_SHOP): the random skills on sale between
// two shop stages, each with whether it was bought already. The offer's id comes back with every pick, re-roll
// or purchase of it.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"

namespace BattleCore {

struct LevelSkillShopParam {
  int32_t SkillId = 0;  // a random-skill library id
  bool IsBuy = false;
};

struct LevelSkillShopEventParam : VisualParamObject {
  uint64_t RoleId = 0;
  uint32_t GID = 0;
  std::vector<LevelSkillShopParam> SkillList;
};

}  // namespace BattleCore
