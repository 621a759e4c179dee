#pragma once

// The actors inside a shoot point's area: a circle, a sector or a turned box around its centre.

#include <vector>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillShootTestParam;
struct ActorEntitySideFilter;

// Moves the centre by the area's centre distance along the forward (the caller's centre too), then adds the
// actors of the sides inside the area, grown by 1 + gain (a sector's angle is not grown), to the list.
void CheckShootPointTarget(BattleContext& context, TSVector& center, const TSVector& forward,
                           const SkillShootTestParam& test, const ActorEntitySideFilter& side,
                           std::vector<ActorEntity*>& listResult, FP gain);

}  // namespace BattleCore
