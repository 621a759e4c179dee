#pragma once

// The base of the items that a map piece's obstacles become; the kinds and their effects on actors derive from it.

#include <cstdint>
#include <string>

#include "BattleCore/kernel/Entity.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/MapItem.h"

namespace BattleCore {

class BattleLevelLogic;

enum class MapItemType : int32_t {
  MapItemNormal = 1,
  MapItemWater = 2,
  MapItemObstacle = 3,
  MapItemTrap = 4,
  SpringBord = 5,
  Wheel = 6,
  Grass = 7,
  Ice = 8,
  TrapRealTime = 9,
  TeleporterPos = 10,
  DisplayItem = 11,
  DestructibleItem = 12,
  AirWall = 13,
  MapItemBed = 14,
};

class LevelItemEntity : public Entity {
 public:
  using Entity::Entity;

  std::string name() const override { return ""; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMapItem); }

  void Init(const MapItemCfg* itemCfg, const ObstacleData& data);
  // Stops the kind once; a second call (an item destroyed by itself and then by its piece) does nothing.
  void Destroy();
  bool IsDestroyed() const { return m_destroyed; }

  uint32_t ItemID() const { return m_itemCfg ? m_itemCfg->ItemID : 0; }
  TSVector2 GridPos() const { return m_data.m_Position; }
  TSVector GetCenterPos() const;

  const MapItemCfg* m_itemCfg = nullptr;
  ObstacleData m_data;
  TSVector centerOffset;
  uint32_t Uid = 0;

 protected:
  virtual void OnInit() {}
  virtual void OnDestroy() {}
  // The level logic that owns this item's battle.
  BattleLevelLogic* Logic() const;

 private:
  bool m_destroyed = false;
};

}  // namespace BattleCore
