#pragma once

#include <cstdint>

namespace BattleCore {

// An active skill occupies its actor and runs along its timeline; an attached one runs beside everything else.
enum class SkillType : int32_t { ACTIVE_SKILL = 0, ATTACH_SKILL = 1 };

}  // namespace BattleCore
