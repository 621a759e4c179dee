#pragma once

// The battle systems of the kernel's movement, grid, camera and physics, declared for the battle that creates
// them.

#include <cstdint>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class ActorEntity;

// TODO(movement): movement agents.
class MoveAgentMgr : public BattleSystem {};

// TODO(camera): the battle camera.
class BattleCameraMgr : public BattleSystem {};

}  // namespace BattleCore
