#pragma once

// The client's side of the kernel's visual factory: for each kernel entity type, the function that makes its
// visual and the one that frees it, copied into the factory of every new kernel context.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"

namespace LumoGame {

struct FactoryRegInfo {
  FactoryRegInfo(int32_t typeId, BattleCore::AllocVisual alloc, BattleCore::FreeVisual free)
      : m_typeId(typeId), m_allocAction(std::move(alloc)), m_freeAction(std::move(free)) {}

  const int32_t m_typeId;
  const BattleCore::AllocVisual m_allocAction;
  const BattleCore::FreeVisual m_freeAction;
};

class ZavEntityVisualFactory {
 public:
  // Fills the table once.
  static void Init();
  static void RegFactory(int32_t typeId, BattleCore::AllocVisual allocAction, BattleCore::FreeVisual freeAction);
  static void ApplyEntityVisualFactoru(BattleCore::EntityVisualFactory& factory);
  static const std::vector<FactoryRegInfo>& RegInfos() { return m_listRegInfo; }

  static BattleCore::IEntityVisual* CreateActorVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeActorVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
  static BattleCore::IEntityVisual* CreateMapItemVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeMapItemVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
  static BattleCore::IEntityVisual* CreateCollectItemVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeCollectItemVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
  static BattleCore::IEntityVisual* CreateBattleCameraVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeBattleCameraVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
  // The skill editor has no map visual.
  static BattleCore::IEntityVisual* CreateLevelMapCtrlVisual(int32_t typeId, BattleCore::Entity& entity);
  static void DestroyLevelMapCtrlVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
  static BattleCore::IEntityVisual* CreateBattleLevelLogicVisual(int32_t typeId, BattleCore::Entity& entity);
  static void DestroyBattleLevelLogicVisual(int32_t typeId, BattleCore::IEntityVisual* visual);

 private:
  static inline std::vector<FactoryRegInfo> m_listRegInfo;
};

}  // namespace LumoGame
