/*
 * Moves one map item through its states from Appear to Free, one step per Update at most, while
 * the manager keeps it on its update list. An idle item without auto-pick leaves that list and
 * waits in the grid index until TryCollect or SetAutoCollect claims it. The claim takes it out of
 * the index and can ask for updates again. Kinds hook in through OnInit, OnCollectSucc and
 * OnDestroy. State, index filing and the place on the update list have to change together.
 */
#include "BattleCore/levels/collect/CollectItemEntity.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/LevelMapCollectEntityIndexer.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"

namespace BattleCore {

namespace {

constexpr int32_t kPerPlayerParam = 1;

// Items made separately for each player. In a multiplayer battle SetCurCollectActor lets only
// their owner claim them.
bool IsPerPlayer(const CollectItemEntity& item) {
  return item.FuncType == static_cast<int32_t>(CollectItemFuncType::AddBootys) ||
         (item.ItemCfg && item.ItemCfg->FuncParam2 == kPerPlayerParam);
}

}  // namespace

CollectItemEntity::CollectItemEntity(BattleContext& context, uint32_t gid) : Entity(context), GID(gid) {}

void CollectItemEntity::Init(LevelCollectItemMgr* mgr, const CollectItemConfig* cfg, ActorEntity* owner,
                             const TSVector& fromPos, const TSVector& dropPos, const BootyConfig* bootyCfg) {
  OwnIndexKey = 0;
  IsInGridIndex = false;
  m_collectItemMgr = mgr;
  IsDestroy = false;
  StackCount = 1;
  ItemCfg = cfg;
  FuncType = cfg ? static_cast<int32_t>(cfg->FuncType) : 0;
  m_isAutoPick = cfg && cfg->AutoCollect == 1;
  m_curAutoPickTime = FP::Zero;
  CreateTime = Context().time;
  ToAtkActor = owner;
  BeginCollectTime = FP::Zero;
  SetState(CollectItemState::Appear);
  FromActorPos = fromPos;
  m_flySpeed = cfg ? cfg->FlySpeed : FP::Zero;
  m_dropPos = dropPos;
  CurTouchActor = nullptr;
  m_bootyCfg = bootyCfg;
  const bool atOnce = !cfg || cfg->AppearTime == FP::Zero;
  SetPos(atOnce ? m_dropPos : FromActorPos, false);
  // Runs after the fields are set because kinds read them: treasure needs the owner and its booty
  // row here.
  OnInit();
  CreateVisual();
}

void CollectItemEntity::SetPos(const TSVector& pos, bool requestUpdate) {
  transform->SetInitPos(pos, transform->forward());
  if (requestUpdate && m_collectItemMgr) m_collectItemMgr->RequestUpdate(this);
}

FP CollectItemEntity::PickRadius() const { return ItemCfg ? ItemCfg->PickRadius : FP::EN1 * FP(2); }

bool CollectItemEntity::IsPickIng() const {
  return State() == CollectItemState::StartCollect || State() == CollectItemState::BeCollecting;
}

void CollectItemEntity::SendStateEvent() { SendVisualEvent(LEVEL_COLLECTITEM_DATA_CHG, {}, true, false); }

bool CollectItemEntity::Update() {
  VisualEventCache().Flush();
  const FP now = Context().time;
  switch (State()) {
    case CollectItemState::Appear:
      // An item created at 10 with an AppearTime of 0.5 turns idle on the first update at or after
      // 10.5. Until then it is not in the index.
      if (ItemCfg && ItemCfg->AppearTime > FP::Zero && now - CreateTime < ItemCfg->AppearTime) return true;
      SetState(CollectItemState::Idle);
      m_curAutoPickTime = now;
      SetPos(m_dropPos, false);
      AddToIndex();
      SendStateEvent();
      return true;
    case CollectItemState::Idle:
      // The update that made the item idle returned true, so this later one has flushed that state
      // event before the item leaves the update list.
      if (!m_isAutoPick) return false;
      if (now - m_curAutoPickTime >= (ItemCfg ? ItemCfg->AutoCollectTiem : FP::Zero)) {
        m_isAutoPick = false;
        m_curAutoPickTime = FP::Zero;
        // No update request is needed, as returning true keeps the item on the list.
        if (ToAtkActor) SetAutoCollect(ToAtkActor.Get(), false);
      }
      return true;
    case CollectItemState::StartCollect:
      BeginCollectTime = now;
      SetState(CollectItemState::BeCollecting);
      SendStateEvent();
      return true;
    case CollectItemState::BeCollecting: {
      const FP collectTime = ItemCfg ? ItemCfg->CollectTime : FP::Zero;
      // m_flySpeed counts as a duration here: with a CollectTime of 1 and 0.5 of flight, a
      // collection begun at 10 ends at 11.5.
      if (now >= BeginCollectTime + (collectTime + m_flySpeed)) {
        // If the claimant has died meanwhile, the item is still used up but has no effect.
        if (ActorEntity* actor = CurTouchActor.Get(); actor && !actor->IsDied()) OnCollectSucc(*actor);
        SetState(CollectItemState::Collected);
        SendStateEvent();
      }
      return true;
    }
    case CollectItemState::Collected:
      SetState(CollectItemState::Free);
      SendStateEvent();
      return true;
    default:
      return false;
  }
}

// The first claimant wins, and only an idle item can be claimed. A refusal by the level logic
// changes no state and only sends an event.
void CollectItemEntity::TryCollect(ActorEntity* actor) {
  if (!actor || CurTouchActor || State() != CollectItemState::Idle) return;
  BattleLevelLogic* logic = Context().logic;
  if (!logic || logic->CheckActorCanCollect(*actor, *this)) {
    SetCurCollectActor(actor, true);
  } else {
    SendVisualEvent(LEVEL_CANT_GET_COLLECTITEM, static_cast<Entity*>(actor), true, false);
  }
}

// Skips the idle test and the level's permission that TryCollect asks for, so callers must pick an
// idle item themselves.
void CollectItemEntity::SetAutoCollect(ActorEntity* actor, bool requestUpdate) {
  if (!CurTouchActor) SetCurCollectActor(actor, requestUpdate);
}

void CollectItemEntity::SetCurCollectActor(ActorEntity* actor, bool requestUpdate) {
  const ActorEntityMgr* actors = Context().actorMgr;
  if (actors && actors->IsMultiPlayer() && IsPerPlayer(*this)) {
    const ActorEntity* owner = ToAtkActor.Get();
    if (!actor || !owner || actor->ActorID() != owner->ActorID()) return;
  }
  if (actor == CurTouchActor.Get()) return;
  CurTouchActor = actor;
  if (!actor) return;
  SetState(CollectItemState::StartCollect);
  // A claimed item must not be found by another collector.
  RemoveFromIndex();
  SendStateEvent();
  if (requestUpdate && m_collectItemMgr) m_collectItemMgr->RequestUpdate(this);
}

void CollectItemEntity::AddToIndex() {
  if (LevelMapGrid2dMgr* grid = Context().levelMapGrid2dMgr) grid->CollectDataIndexer().AddToIndexer(*this);
}

void CollectItemEntity::RemoveFromIndex() {
  // An item that was never filed, such as one destroyed while still appearing, has nothing to take
  // out.
  if (!IsInGridIndex) return;
  if (LevelMapGrid2dMgr* grid = Context().levelMapGrid2dMgr) grid->CollectDataIndexer().RmvFromIndexer(*this);
}

// Ends the item's presence in the grid and on screen but frees no memory; the manager owns the
// object.
void CollectItemEntity::Destroy() {
  RemoveFromIndex();
  DestoryVisual();
  OnDestroy();
  IsDestroy = true;
}

void CollectItemEntity::SendLevelEndEvent() {
  if (FuncType != static_cast<int32_t>(CollectItemFuncType::AddBootys)) return;
  SendVisualEvent(LEVEL_COLLECT_ITEM_END_FLY, {}, true, false);
  // Flushed at once, since an idle item off the update list would not reach the flush in Update.
  FlushVisualEvent();
}

}  // namespace BattleCore
