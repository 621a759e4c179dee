#pragma once

// The battle systems of the kernel's movement, grid, camera and physics, declared for the battle that creates
// them.

#include <cstdint>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class ActorEntity;

}  // namespace BattleCore
