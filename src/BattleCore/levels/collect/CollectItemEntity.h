#pragma once

// A collectible lying on the map: it appears (possibly flying in from where it dropped), lies idle where collectors
// find it through the grid's collect index, is claimed by one actor, collected after its collection time and then
// freed. What collecting does is its kind's.

#include <cstdint>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/Booty.h"
#include "GameProto/battle/Collect.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class LevelCollectItemMgr;

enum class CollectItemFuncType : int32_t {
  AddExp = 1,
  AddBuff = 2,
  AddSkill = 3,
  AddZhaoShi = 4,
  AddBootys = 5,
  AddRandomSkill = 6,
  AddCiTie = 7,
  AddKuangShi = 8,
};

enum class CollectItemState : int32_t {
  Appear = 0,
  Idle = 1,
  StartCollect = 2,
  BeCollecting = 3,
  Collected = 4,
  Free = 5
};

class CollectItemEntity : public Entity {
 public:
  explicit CollectItemEntity(BattleContext& context, uint32_t gid = 0);

  std::string name() const override { return "CollectItemEntity"; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMapCollectItem); }

  void Init(LevelCollectItemMgr* mgr, const CollectItemConfig* cfg, ActorEntity* owner, const TSVector& fromPos,
            const TSVector& dropPos, const BootyConfig* bootyCfg);
  // False once the item wants no further updates.
  bool Update();
  bool IsFinish(FP time) const { return ItemState == static_cast<int32_t>(CollectItemState::Free); }
  void Destroy();
  void TryCollect(ActorEntity* actor);
  void SetAutoCollect(ActorEntity* actor, bool requestUpdate);
  void SetPos(const TSVector& pos, bool requestUpdate);
  FP PickRadius() const;
  int32_t GetPickUpType() const { return ItemCfg ? ItemCfg->PickUpMethod : 0; }
  bool IsPickIng() const;
  uint32_t ItemId() const { return ItemCfg ? ItemCfg->ItemID : 0; }
  void SendLevelEndEvent();

  uint64_t OwnIndexKey = 0;    // the cell key it is filed under
  bool IsInGridIndex = false;  // set while filed in the index
  uint32_t GID = 0;
  LevelCollectItemMgr* m_collectItemMgr = nullptr;
  int32_t ItemState = static_cast<int32_t>(CollectItemState::Appear);
  int32_t FuncType = 0;
  int32_t StackCount = 1;
  const CollectItemConfig* ItemCfg = nullptr;
  const BootyConfig* m_bootyCfg = nullptr;
  bool IsDestroy = false;
  lumo::Ref<ActorEntity> CurTouchActor;
  lumo::Ref<ActorEntity> ToAtkActor;
  TSVector FromActorPos;
  TSVector m_dropPos;
  FP CreateTime;
  bool m_isAutoPick = false;
  FP m_curAutoPickTime;
  FP m_flySpeed;
  FP BeginCollectTime;

 protected:
  virtual void OnInit() {}
  virtual void OnDestroy() {}
  virtual void OnCollectSucc(ActorEntity& actor) {}
  void SendStateEvent();
  void SetState(CollectItemState state) { ItemState = static_cast<int32_t>(state); }
  CollectItemState State() const { return static_cast<CollectItemState>(ItemState); }

 private:
  void SetCurCollectActor(ActorEntity* actor, bool requestUpdate);
  void AddToIndex();
  void RemoveFromIndex();
};

}  // namespace BattleCore
