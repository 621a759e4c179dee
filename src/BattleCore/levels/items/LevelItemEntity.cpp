/*
 * Gives an item a one-way life: Init stores the config row and placement before the kind's OnInit
 * reads them, and Destroy sets its flag before the stop hooks, so even a nested call runs them
 * once.
 */
#include "BattleCore/levels/items/LevelItemEntity.h"

#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

void LevelItemEntity::Init(const MapItemCfg* itemCfg, const ObstacleData& data) {
  m_itemCfg = itemCfg;
  m_data = data;
  centerOffset = TSVector::zero;
  m_destroyed = false;
  CreateVisual();
  OnInit();
}

void LevelItemEntity::Destroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  DestoryVisual();
  OnDestroy();
}

TSVector LevelItemEntity::GetCenterPos() const { return transform->position() + centerOffset; }

BattleLevelLogic* LevelItemEntity::Logic() const { return Context().logic; }

}  // namespace BattleCore
