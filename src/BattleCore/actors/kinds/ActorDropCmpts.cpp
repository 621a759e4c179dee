/*
 * Gives actors their drop income, item pick-up, lifetime and relocation rules, and attachment
 * points. The components work independently of each other: they read their settings in Awake and
 * then act on drop calls, a loop timer or the fixed update. Those that start timers destroy them
 * in OnDestroy, because the callbacks point back at the component. Gold is kept as two running
 * totals, one for what has been credited and one for what has been shown.
 */
#include "BattleCore/actors/kinds/ActorDropCmpts.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/booty/BootyCfgMgr.h"
#include "BattleCore/levels/born/LevelBronHelp.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"

namespace BattleCore {

void ActorBootyCmpt::Awake() {
  const auto* data = m_actor->CreateData();
  if (data && data->m_playerParam) m_playerLv = data->m_playerParam->playerLv;
}

// A row of 100 with a bonus ratio of 0.25 yields 125. Each row is made whole on its own, so
// fractions do not add up across rows.
int64_t ActorBootyCmpt::GoldOf(const BootyConfig& row) const {
  const FP ratio = FP::One + m_actor->Data().AttrData().AddGetMoneyRatio;
  return (FP(row.ItemCnt) * ratio).AsLong();
}

void ActorBootyCmpt::SendGold(int64_t value) {
  m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_COLLECT_GOLD, static_cast<uint64_t>(value), false, false);
}

// Rows are copied in for the final award whether or not they are shown. With isSendEvent false a
// row worth 100 raises Gold but not ShowGold, which waits for OnActorDropShowItem. The event
// carries the running total, not the increase.
void ActorBootyCmpt::OnActorDrop(const std::vector<const BootyConfig*>& bootys, bool isSendEvent) {
  if (bootys.empty()) return;
  for (const BootyConfig* row : bootys) BootyAwardCfg.push_back(*row);
  for (const BootyConfig* row : bootys) {
    if (row->ItemType != kGoldItemType) continue;
    const int64_t amount = GoldOf(*row);
    Gold += amount;
    if (isSendEvent) ShowGold += amount;
  }
  if (isSendEvent) SendGold(ShowGold);
}

void ActorBootyCmpt::OnActorDrop(int32_t bootyId, bool isSendEvent) {
  if (bootyId <= 0) return;
  if (const auto* rows = BootyCfgMgr::Instance().GetBootyConfigByBootyID(bootyId)) OnActorDrop(*rows, isSendEvent);
}

// Touches only the shown total, so it belongs to drops already credited with isSendEvent false;
// after a drop that sent its event the gold would be shown twice. A null list just sends the
// current total again.
void ActorBootyCmpt::OnActorDropShowItem(const std::vector<const BootyConfig*>* bootys) {
  if (bootys)
    for (const BootyConfig* row : *bootys)
      if (row->ItemType == kGoldItemType) ShowGold += GoldOf(*row);
  SendGold(ShowGold);
}

void ActorBootyCmpt::CalKuangShiNum(int64_t kuangShiNum, bool isSendEvent) {
  ShowKuangShi += kuangShiNum;
  if (isSendEvent) m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_COLLECT_KUANGSHI, ShowKuangShi, false, false);
}

// All gold rows merge into one at the place of the first, holding the credited total with bonuses.
// At no bonus, rows of gold 100, an item and gold 50 become gold 150 and the item. The sent value
// is Gold, so the display ends on the full sum even if some drops were never shown.
std::vector<BootyConfig> ActorBootyCmpt::FinalBootyAward() {
  SendGold(Gold);
  std::vector<BootyConfig> award;
  bool goldPlaced = false;
  for (const BootyConfig& row : BootyAwardCfg) {
    if (row.ItemType != kGoldItemType) {
      award.push_back(row);
    } else if (!goldPlaced) {
      BootyConfig gold = row;
      gold.ItemCnt = static_cast<int32_t>(Gold);
      award.push_back(gold);
      goldPlaced = true;
    }
  }
  return award;
}

void ActorCollectCmpt::Awake() {
  m_defaultCollectDis = FP(ParamConfigMgr::Instance().GetIntParam(FuncIdDef::ActorPickRange));
  if (FTimerMgr* timers = Context().timerMgr)
    timers->CreateLoopTimer(m_timer, "ActorCollectCmpt", CHECK_INTERVAL,
                            FTimerAction(this, &ActorCollectCmpt::OnTimer));
}

void ActorCollectCmpt::OnDestroy() {
  if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_timer);
}

// A base of 4 with a bonus of 0.5 gives 6, unless kMaxRange is lower.
FP ActorCollectCmpt::PickRange() const {
  const FP range = m_defaultCollectDis * (FP::One + m_actor->Data().AttrData().PickUpRange);
  return FP::Min(range, FP(kMaxRange));
}

void ActorCollectCmpt::OnTimer() {
  if (m_actor->IsDied()) return;
  LevelMapGridLinkMgr* links = Context().levelMapGridLinkMgr;
  if (!links) return;
  const FP range = PickRange();
  const TSVector& pos = m_actor->Position();
  // The flat vector's second component holds world z, and the centre is moved along z by the
  // collide offset.
  const TSVector2 center(pos.x, pos.z + m_actor->ConfigData().CollideOffset());
  FMultiList<CollectItemEntity*> items;
  links->GetAABBBoxCollectItem(center, range * FP(2), range * FP(2), &items);
  // A claimed item leaves its cell's list at once, so the walk may pass over the item after it.
  while (items.MoveNext()) {
    CollectItemEntity* item = items.Current();
    if (item->IsPickIng()) continue;
    const FP reach = item->GetPickUpType() == kPickByItemRadius ? item->PickRadius() : range;
    // The grid query covers a square, so this squared-distance test cuts its corners down to a
    // circle.
    if (TSVector2::DistanceSquare(center, item->transform->position2d()) <= reach * reach) item->TryCollect(m_actor);
  }
}

ActorWaveCmpt::ActorWaveCmpt() = default;

ActorWaveCmpt::~ActorWaveCmpt() = default;

void ActorWaveCmpt::Awake() {
  m_bronTime = Context().time;
  m_checkDis = FP::Zero;
  m_disBronPos = FP::Zero;
  const auto* data = m_actor->CreateData();
  if (const MonsterCreateParam* param = data ? data->m_monsterParam.get() : nullptr) {
    m_lifeTime = param->m_lifeTIme;
    m_isLifeTimeLimit = m_lifeTime > FP::Zero;
    m_checkDis = param->m_outDisByPlayer;
    m_movePos = param->m_moveBornPosID;
    // Relocation needs both a place to move to and a positive distance; either one missing turns
    // CheckMove off for good.
    m_isNeedMovePos = m_movePos != 0 && param->m_outDisByPlayer > FP::Zero;
    ActorEntity* owner = Context().actorMgr->GetActorById(param->m_ownerActorID);
    if (owner && !owner->IsDied()) m_disBronPos = TSVector::Distance(owner->Position(), data->m_bornPos);
  }
  if (m_isNeedMovePos && Context().logic) {
    m_bronHelp = std::make_unique<LevelBronHelp>(*Context().logic);
    m_bronHelp->Init(m_movePos, FP::One, 0, 0);
  }
  // The spawn distance is added to the limit, so a monster born far away is not moved at once: a
  // limit of 20 and a birth 5 from its owner give 25 squared, 625. A missing or dead owner adds
  // nothing.
  m_checkDelayMoveDistSqr = (m_checkDis + m_disBronPos) * (m_checkDis + m_disBronPos);
}

void ActorWaveCmpt::FixedUpdate(FP deltaTime) {
  if (IsNoneActor(m_actor) || m_actor->IsDied()) return;
  if (m_isLifeTimeLimit && Context().time - m_bronTime >= m_lifeTime) {
    // The health is zeroed before the death event goes out, and the flag is cleared afterwards so
    // that the expiry fires once.
    m_actor->Data().SetHP(0);
    ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Die);
    m_isLifeTimeLimit = false;
  }
  CheckMove();
}

void ActorWaveCmpt::CheckMove() {
  if (!m_isNeedMovePos || !m_actor->ActiveSelf() || m_checkDelayMoveDistSqr <= FP::Zero) return;
  PlayerEntity* player = Context().actorMgr->GetClosePlayer(*m_actor);
  if (!player) return;
  if (TSVector::DistanceSquare(player->Position(), m_actor->Position()) < m_checkDelayMoveDistSqr) return;
  TSVector pos, center;
  // If no place is found the monster stays where it is, and the next fixed update tries again.
  if (!m_bronHelp || !m_bronHelp->GetBronVector(*player, pos, center, true)) return;
  // The monster is hidden before it is moved and shown again by the timer. While it is hidden, the
  // ActiveSelf test above keeps it from being moved a second time.
  m_actor->SetActiveSelf(false);
  if (FTimerMgr* timers = Context().timerMgr)
    m_delayTimer =
        timers->CreateOnceTimer(m_actor->name(), FP::EN1, FTimerAction(this, [this] { m_actor->SetActiveSelf(true); }));
  const ActorEntityCreateData* data = m_actor->CreateData();
  m_actor->transform->SetInitPos(pos, data ? data->m_bornForward : m_actor->Forward());
  // The limit is rebuilt from the new place, so that the move does not trigger another straight
  // away: landing 8 from the player with a limit of 20 gives 28 squared, 784.
  m_disBronPos = TSVector::Distance(player->Position(), pos);
  m_checkDelayMoveDistSqr = (m_checkDis + m_disBronPos) * (m_checkDis + m_disBronPos);
}

void ActorWaveCmpt::OnDestroy() {
  // The pending callback captures this component, so it must not outlive it.
  if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_delayTimer);
  if (m_bronHelp) m_bronHelp->Destroy();
}

// Whatever point is asked for, the answer is the middle of the capsule: a height of 2 lifts the
// position by 1.
TSVector EntityDummyPoint::GetDummyPosition(DummyPoint dmPoint) const {
  TSVector pos = m_actor->Position();
  pos.y += m_actor->ConfigData().RuntimeCapusHegiht * FP::Half;
  return pos;
}

// A global offset is added along the world axes; otherwise it turns with the actor. The requested
// point plays no part, and no half height is added here.
TSVector EntityDummyPoint::GetDummyPosition(DummyPoint dmPoint, const TSVector& offset, bool isGlobal) const {
  if (isGlobal) return m_actor->Position() + offset;
  return m_actor->Position() + m_actor->transform->rotation() * offset;
}

}  // namespace BattleCore
