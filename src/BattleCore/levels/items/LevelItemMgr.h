#pragma once

// The level map's item builder: each obstacle of a piece entering view becomes an item entity with its collider,
// an air wall, or the monster of a destructible prop; they go again when the piece leaves every view. Destructible
// props keep their state by place for the battle, so a broken prop returns only after its rebirth time and chance.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/levels/items/LevelItemEntity.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleLevelLogic;
class PhyBodyObject;

struct LevelItemColliderInfo {
  TSVector2 Center;
  TSVector2 Size;
};

// A destructible prop's state across its appearances.
struct DestructibleEntityData {
  void InitData(uint32_t uid, const TSVector& pos, const MapItemCfg& row);
  void Reset() {
    m_isInView = true;
    m_isSystemKill = false;
  }

  uint32_t m_uid = 0;
  FP m_reBornTime;  // battle time from which it may return; 0 until it died once
  FP m_nextReBornTime;
  FP m_nextReBornRatio;  // percent
  TSVector m_reBornPos;
  uint32_t m_monsterId = 0;
  uint32_t m_dropItemGroupId = 0;
  uint32_t m_dropItemNum = 0;
  FP m_dropItemRatio;
  bool m_isInView = false;
  bool m_isSystemKill = false;  // its monster went with its piece, it was not killed
  lumo::Ref<ActorEntity> m_curActorEntity;
};

class LevelItemMgr : public IMapItemBuilderHandle {
 public:
  static inline const std::string ObstacleStr = "obstacles";

  explicit LevelItemMgr(BattleLevelLogic& logic);
  ~LevelItemMgr() override;

  uint32_t AddObstacles(const ObstacleData& data, TSVector2 basePos) override;
  void RmvObstacles(uint32_t uid) override;
  void DestroyItem(LevelItemEntity& entity);
  LevelItemEntity* GetItemEntityByCfgId(uint32_t cfgId) const;
  void OnActorDie(ActorEntity& actor);
  void Update();
  void DestroyAll();
  bool TestRate(FP percent);
  static uint64_t Make64Key(int32_t a, int32_t b) { return OneMapData::Make64Key(a, b); }

  const std::vector<LevelItemEntity*>& Items() const { return m_itemList; }
  const DestructibleEntityData* GetDestructibleData(uint32_t uid) const;
  bool HasCollider(uint32_t uid) const { return m_item2ColliderDic.contains(uid); }
  bool HasBody(uint32_t uid) const { return m_item2PhyObjDic.contains(uid); }
  bool IsAirWall(uint32_t uid) const { return m_itemColliderInfoDict.contains(uid); }
  size_t WaitingRebornCount() const { return m_waitReBornDestructibleEntityDatas.size(); }

 private:
  std::unique_ptr<LevelItemEntity> CreateLevelItemEntity(const MapItemCfg& row, const ObstacleData& data,
                                                         TSVector2 basePos, bool& needCollider);
  uint32_t CreateItem(const MapItemCfg& row, const ObstacleData& data, TSVector2 basePos);
  uint32_t CreateAirWall(const MapItemCfg* row, const ObstacleData* data, TSVector2 basePos);
  uint32_t CreateDestructibleItem(const MapItemCfg& row, const ObstacleData& data, TSVector2 basePos);
  void CreateMonster(const MapItemCfg& row, DestructibleEntityData& state, const TSVector& pos);
  void AddWaiting(DestructibleEntityData& state);
  void RemoveEntity(LevelItemEntity& entity);
  void FreeDestroyed();

  BattleLevelLogic* m_logic;
  uint32_t m_uid = 0;
  std::vector<LevelItemEntity*> m_itemList;
  std::unordered_map<uint32_t, std::unique_ptr<LevelItemEntity>> m_itemDic;
  // Destroyed items wait here until no timer of theirs can be running.
  std::vector<std::unique_ptr<LevelItemEntity>> m_destroyedItems;
  std::unordered_map<uint32_t, uint64_t> m_item2ColliderDic;
  std::unordered_map<uint32_t, std::shared_ptr<PhyBodyObject>> m_item2PhyObjDic;
  std::unordered_map<uint32_t, LevelItemColliderInfo> m_itemColliderInfoDict;
  std::unordered_map<uint64_t, uint32_t, UlongGridEqualityComparer> m_destructibleKeyIndexDic;
  std::unordered_map<uint32_t, DestructibleEntityData*> m_destructibleEntityDataDic;
  std::vector<std::unique_ptr<DestructibleEntityData>> m_destructibleEntityDataList;
  std::vector<DestructibleEntityData*> m_waitReBornDestructibleEntityDatas;
};

}  // namespace BattleCore
