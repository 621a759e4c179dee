#pragma once

// The parameter of a PvP battle's kill-and-death change event: the player's record as it stands.

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/kernel/EntityVisual.h"

namespace BattleCore {

struct BattlePvpPlayerInfoParam : VisualParamObject {
  BattlePvpPlayerInfo Info;
};

}  // namespace BattleCore
