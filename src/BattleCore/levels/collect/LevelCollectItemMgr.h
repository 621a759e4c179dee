#pragma once

// Puts collectibles on the map and keeps them running: the level's timed waves around every living player, the
// drops of dying monsters, treasure split per drop row and player, and the merge of experience items when the map
// holds too many. Only items that asked for it are updated each frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "BattleCore/levels/born/LevelBronHelp.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/Collect.h"

namespace BattleCore {

class ActorEntity;
class BattleLevelLogic;
class LevelCollectItemMgr;

struct CollectItemWaveInfo {
  const CollectItemWaveConfig* Cfg = nullptr;
  bool HaveTrigger = false;
};

// One group of idle mergeable items of one kind during a merge attempt.
struct MergeItemInfo {
  void AddMergeNum(CollectItemEntity* item);
  bool CanMerge() const { return multipleNum > 0; }
  const CollectItemConfig* GetMergeItemCfg() const;

  uint32_t itemID = 0;
  LevelCollectItemMgr* m_collectItemMgr = nullptr;
  uint32_t MergeNum = 1;
  const CollectItemConfig* cfg = nullptr;
  uint32_t multipleNum = 0;
  std::vector<CollectItemEntity*> cacheitems;
};

// Draws from drop pools and makes the item object of a function type.
class LevelCollectItemHelp {
 public:
  using WeightFn = std::function<uint32_t(const CollectItemPoolConfig&)>;

  static std::vector<const CollectItemPoolConfig*> GetRandomItemParam(BattleLevelLogic& logic, uint32_t poolID,
                                                                      uint32_t count, const WeightFn& weight);
  static std::unique_ptr<CollectItemEntity> CreateCollectItemEntityByType(BattleContext& context, uint32_t gid,
                                                                          int32_t funcType);
};

class LevelCollectItemMgr {
 public:
  explicit LevelCollectItemMgr(BattleLevelLogic& logic);
  ~LevelCollectItemMgr();

  void Init(uint32_t levelID);
  void BeginTimer();
  void StopTimer();
  void OnUpdate();
  void OnActorDie(ActorEntity& actor);
  void CollectItem(ActorEntity* collector, int32_t count, const std::vector<uint32_t>& types);
  void LevelEndAllItemFlyVisuall();
  void RequestUpdate(CollectItemEntity* item);
  void OnDesItemOnList(CollectItemEntity* item);
  void DestroyAll();

  void CreateCollectItem(uint32_t itemId, const TSVector& dropPos, ActorEntity& owner, ActorEntity& fromActor,
                         uint32_t bornId);
  void CreateCollectItemEntity(const CollectItemConfig* cfg, const TSVector& dropPos, ActorEntity* owner,
                               ActorEntity& fromActor, uint32_t bornId);

  const std::vector<std::unique_ptr<CollectItemEntity>>& Items() const { return m_itemList; }
  const std::vector<CollectItemEntity*>& UpdateList() const { return m_needUpdateItemList; }

 private:
  void TriggerWave(const CollectItemWaveConfig& cfg);
  bool TestRate(FP ratio);
  void CreateCollectItemByMonsterDie(ActorEntity& monster, uint32_t itemId, const TSVector& pos, uint32_t bornId);
  void CreateTreasure(const CollectItemConfig& cfg, ActorEntity& fromActor, uint32_t bornId);
  CollectItemEntity* InstanCollectItemEntity(const CollectItemConfig& cfg, const TSVector& dropPos, ActorEntity* owner,
                                             const TSVector& fromPos, const BootyConfig* booty);
  // True when the new item is to be created.
  bool TryMergeCollectItem(const CollectItemConfig& cfg, const TSVector& dropPos, ActorEntity& fromActor);
  void CollectMergeGroups(const std::vector<CollectItemEntity*>& list, const CollectItemConfig& cfg);

  BattleLevelLogic* m_logic;
  uint32_t m_gid = 0;
  std::vector<std::unique_ptr<CollectItemEntity>> m_itemList;
  // Items taken off the map wait here until the next update, as a merge or a collection may still hold them.
  std::vector<std::unique_ptr<CollectItemEntity>> m_destroyedItems;
  std::vector<CollectItemEntity*> m_needUpdateItemList;
  FP m_beginTime;
  bool m_timerRunning = false;  // m_beginTime is NaN while stopped
  LevelBronHelp m_bronHelp;
  std::vector<CollectItemWaveInfo> m_waveInfos;
  int32_t m_allExpMaxNum = 0;
  int32_t m_GridExpMaxNum = 0;
  std::vector<MergeItemInfo> MergeItemInfos;
};

}  // namespace BattleCore
