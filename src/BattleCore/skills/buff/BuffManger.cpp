/*
 * Carries one actor's buffs from AddBuff to removal. A new item is built in full before it enters
 * the id map, which finds it, and the ordered list, which owns it. Its timer comes back through
 * RmvBuff. Adding or removing a single buff rebuilds the attribute modifiers from nothing and
 * recomputes the states, and only states that differ from the last set reach the state objects and
 * listeners. Awake has to run first, since it makes the modifier set that RefreshBuffAttr fills
 * and the state objects that UpdateBuffState drives.
 */
#include "BattleCore/skills/buff/BuffManger.h"

#include <algorithm>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/skills/SkillImpact.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

constexpr int32_t kSleepState = static_cast<int32_t>(BuffStateID::BUFF_STATE_SLEEP);

// A state without a rule row, or whose row is not marked with 1, keeps its full duration in
// SetDurtime.
bool HasStateRule(const BuffStateForbidRule* rule) { return rule != nullptr && rule->AffectedByResistance == 1; }

}  // namespace

// ---- BufferItem ----

BufferItem::BufferItem() : m_buffExpired(this, &BufferItem::DestroyBuffFromTimer), m_dot(std::make_unique<BuffDot>()) {}
BufferItem::~BufferItem() = default;

// Goes through the manager, so it works only once Create has set m_buffMgr.
BattleContext& BufferItem::Context() const { return m_buffMgr->Context(); }

// The order matters: SetDurtime needs the manager, the base config and the resistance, and the dot
// and the function need the level row. FindAttr has to yield a row, as it is read without a check.
void BufferItem::Create(ActorEntity* target, ActorEntity* caster, BuffManger& buffMgr, int32_t buffId,
                        const BuffConfigClient& config, bool fromRandomSkill, int32_t stackNum, FP promoteVal) {
  m_buffMgr = &buffMgr;
  BuffID = buffId;
  m_clientConfig = &config;
  m_baseConfig = config.buffConfig;
  m_fromRandomSkill = fromRandomSkill;
  // The stack is at least 1: 0 and 1 both start at 1, while 3 starts at 3.
  BuffStackNum = stackNum >= 2 ? stackNum : 1;
  m_attrConfig = config.FindAttr(BuffStackNum);
  // Read once here; later SetDurtime calls use this value even if the target's resistance has
  // changed since.
  m_statusResistanceVal = target != nullptr ? target->Data().AttrData().StatusResistance : FP::Zero;
  if (m_baseConfig->TimeType == 0) SetDurtime(m_attrConfig->DurTime);
  m_promteVal = promoteVal;
  m_dot->Init(*this, target, caster, buffId, m_attrConfig->DotDamageData, m_attrConfig->DotTickConfig, fromRandomSkill,
              promoteVal);
  // A FuncId below 1 means the level has no function. CreateFunc may also return none for a type,
  // and the buff then works without one.
  if (m_attrConfig->FuncData.FuncId >= 1 && target != nullptr) {
    m_buffFunc = BuffFuncFactory::CreateFunc(m_attrConfig->FuncData.FuncId);
    if (m_buffFunc) m_buffFunc->Create(*this, *target, m_attrConfig->FuncData);
  }
}

// The function is ended while the config pointers are still set. Afterwards they are null, so the
// item must leave m_listBuff before RefreshBuffAttr or UpdateBuffState walks it. BuffID stays,
// because RmvBuff still searches the list by it.
void BufferItem::Destroy() {
  DestroyDurTimer();
  m_dot->Destroy();
  if (m_buffFunc) {
    m_buffFunc->Destroy();
    m_buffFunc.reset();
  }
  m_clientConfig = nullptr;
  m_baseConfig = nullptr;
  m_attrConfig = nullptr;
  m_fromRandomSkill = false;
}

void BufferItem::DestroyDurTimer() {
  if (m_durTimer) Context().timerMgr->DestroyTimer(m_durTimer);
}

// Starts the expiry afresh, dropping the running timer. With a resistance of 0.3 a duration of 10
// becomes 7; a resistance above 1 gives 0, not a negative time. Only TimeType 0 gets a timer, so
// other buffs last until something removes them.
void BufferItem::SetDurtime(FP duration) {
  DestroyDurTimer();
  if (HasStateRule(m_buffMgr->Tables().GetBuffForbidRule(m_baseConfig->State.StateID)))
    duration = FP::Max(FP::Zero, duration * (FP::One - m_statusResistanceVal));
  if (m_baseConfig->TimeType == 0)
    m_durTimer = Context().timerMgr->CreateOnceTimer("BuffExpire", duration, m_buffExpired);
}

// Type 0 restarts the duration, type 2 extends it, and the rest change the stack and leave the
// duration alone. Type 1 does not get here from AddBuff, which refuses it earlier.
bool BufferItem::ReplaceAdd(int32_t stackNum) {
  bool levelChanged = false;
  switch (m_baseConfig->ReplaceType) {
    case 0:
      SetDurtime(m_attrConfig->DurTime);
      break;
    case 2:
      // The time left is added to the row's duration: 2 left and a row of 5 pass 7 on to
      // SetDurtime. Without a timer there is nothing to extend.
      if (!FTimer::IsNull(m_durTimer)) SetDurtime(m_durTimer->m_triggerTime - Context().time + m_attrConfig->DurTime);
      break;
    default:
      // A stackNum of 1 or more is the new total, not an increase: from stack 2, passing 5 gives 5
      // and passing 0 gives 3.
      BuffStackNum = stackNum >= 1 ? stackNum : BuffStackNum + 1;
      m_attrConfig = m_clientConfig->FindAttr(BuffStackNum);
      m_dot->RefreshAttr(m_attrConfig->DotDamageData, m_attrConfig->DotTickConfig, m_promteVal);
      if (m_buffFunc) m_buffFunc->UpdateAttrOnStackChanged(m_attrConfig->FuncData);
      levelChanged = true;
      break;
  }
  // Read after the switch, so on a stack change the new level's row decides whether this add ticks
  // at once.
  if (m_attrConfig->DotTickConfig.TickWhenAdd != 0) m_dot->Dot();
  return levelChanged;
}

// Leaves the removal to a timer callback, so the item and the list stay intact for the handler
// that asked for it. The mark shares m_durTimer with the normal expiry, so setting one replaces
// the other.
void BufferItem::MarkToFree() {
  DestroyDurTimer();
  m_durTimer = Context().timerMgr->CreateOnceFrameTimer("BuffExpire", m_buffExpired);
}

void BufferItem::TriggerEffect() {
  if (m_buffMgr != nullptr && m_buffMgr->VisualInter.OnBuffTriggerEffect)
    m_buffMgr->VisualInter.OnBuffTriggerEffect(*this);
}

// RmvBuff frees this item before it returns, so nothing here may touch a member after the call.
void BufferItem::DestroyBuffFromTimer() { m_buffMgr->RmvBuff(BuffID); }

// ---- BuffManger: life ----

BuffManger::BuffManger() = default;
BuffManger::~BuffManger() = default;

void BuffManger::Awake() {
  // Starts from the same config value as UpdateBuffState, so the first update does not refresh the
  // collider without a real change.
  m_colliderVisible = !m_actor->ConfigData().m_defaultNoCollider;
  m_ownImpactMgr = std::make_unique<ActorAttrImpactMgr>();
  m_impactMgr = m_ownImpactMgr.get();
  m_impactMgr->Init("BuffMgr");
  m_actor->Data().RegRuntimgAttrImpact(*m_impactMgr);
  m_stateMgr.InitAllState(*m_actor);
  AddEventListener(ActorEntityEventType::ActorStateChanged, &BuffManger::OnActorStateChange);
  AddEventListener(ActorEntityEventType::SkillImpacted, &BuffManger::OnSkillImpact);
  AddEventListener(ActorEntityEventType::BuffImpactInvsible, &BuffManger::OnBuffInVisibleChange);
  if (ActorEntityHelper::IsPlayerActor(m_actor))
    AddEventListener(ActorEntityEventType::ActorShiledChanged, &BuffManger::OnShiledValEnd);
}

// The modifier set leaves the actor's data before it is freed. ClearAllBuff(true) skips the
// removal events and the state update, so states still running are ended by m_stateMgr.Destroy.
void BuffManger::OnDestroy() {
  if (m_impactMgr != nullptr) m_actor->Data().UnRegRuntimeAttrImpact(*m_impactMgr);
  ClearAllBuff(true);
  m_stateMgr.Destroy();
  m_impactMgr = nullptr;
  m_ownImpactMgr.reset();
}

void BuffManger::OnVisualReady() {
  // The presentation gets a pointer to a member of this manager, so it is valid only as long as
  // the manager lives.
  m_actor->SendVisualEvent(ACTOR_BUFF_VISUAL_BIND, std::make_shared<const EntityBuffVisualBind>(&VisualInter), false,
                           true);
}

// ---- BuffManger: queries ----

bool BuffManger::IsBuffStateSet(int32_t stateId) const {
  return stateId >= 0 && stateId < kBuffStateCount && m_buffState[stateId];
}

// The parameter is not reset when a state ends, so a caller has to ask IsBuffStateSet to know
// whether it still counts.
FP BuffManger::GetBuffStateParam(int32_t stateId) const {
  return stateId >= 0 && stateId < kBuffStateCount ? m_buffStateParam[stateId] : FP::Zero;
}

bool BuffManger::CanMove() const { return !m_muteMove && !m_actor->ConfigData().m_noMove; }
bool BuffManger::CanBePushMoved() const { return CanMove() && !m_actor->ConfigData().m_noPushMoved; }

BufferItem* BuffManger::GetBuffItem(int32_t buffId) const {
  auto it = m_allBuff.find(buffId);
  return it == m_allBuff.end() ? nullptr : it->second;
}

int32_t BuffManger::GetBuffStackNum(int32_t buffId) const {
  const BufferItem* item = GetBuffItem(buffId);
  // 0 means the buff is absent, since Create and ReplaceAdd keep a held stack at 1 or more.
  return item != nullptr ? item->BuffStackNum : 0;
}

// ---- BuffManger: adding and removing ----

bool BuffManger::AddBuff(int32_t buffId, ActorEntity* caster, bool fromRandomSkill, int32_t stackNum, FP promoteVal) {
  if (m_actor->ActorType() == ActorEntityType::eShenJi) return false;
  // A buff already held keeps the caster, promote value and random-skill flag of its first add;
  // only stackNum reaches it. Modifiers are rebuilt only when the level row changed.
  if (BufferItem* item = GetBuffItem(buffId)) {
    if (item->m_baseConfig->ReplaceType == 1) return false;
    if (item->ReplaceAdd(stackNum)) RefreshBuffAttr();
    return true;
  }
  const BuffConfigClient* config = Tables().GetBuffConfig(buffId);
  if (config == nullptr) return false;
  // A buff whose creation adds itself again would create itself without end: the inner add is refused.
  if (std::find(m_creating.begin(), m_creating.end(), buffId) != m_creating.end()) {
    BLogger::Warning("buff {0} adds itself while it is created, refused", buffId);
    return false;
  }
  // The item is not in m_allBuff until Create returns, so this list is what reveals a nested add
  // of the same id. Nested adds of other ids push and pop in pairs, which leaves this id last
  // again for pop_back.
  m_creating.push_back(buffId);
  auto item = std::make_unique<BufferItem>();
  item->Create(m_actor, caster, *this, buffId, *config, fromRandomSkill, stackNum, promoteVal);
  m_creating.pop_back();
  BufferItem* added = item.get();
  // Buffs that the function added during Create are already in the list, so they come before this
  // one in each walk.
  m_allBuff[buffId] = added;
  m_listBuff.push_back(std::move(item));
  RefreshBuffAttr();
  UpdateBuffState();
  ActorEntityEventHelper::SendActorBuffAdd(*m_actor, added);
  if (VisualInter.OnBuffAdd) VisualInter.OnBuffAdd(*added);
  return true;
}

// Drops the buff from both containers, keeping the order of the rest, and hands the item over so
// that it lives until the caller is done. Returns null when the list has no such buff.
std::unique_ptr<BufferItem> BuffManger::TakeOut(int32_t buffId) {
  m_allBuff.erase(buffId);
  auto it =
      std::find_if(m_listBuff.begin(), m_listBuff.end(), [&](const auto& item) { return item->BuffID == buffId; });
  if (it == m_listBuff.end()) return nullptr;
  std::unique_ptr<BufferItem> item = std::move(*it);
  m_listBuff.erase(it);
  return item;
}

// The presentation hears first, while the item is still whole. The item is then ended and taken
// out before the two refreshes, because its config pointers are null by that time.
void BuffManger::RmvBuff(int32_t buffId) {
  BufferItem* item = GetBuffItem(buffId);
  if (item == nullptr) return;
  if (VisualInter.OnBuffRmv) VisualInter.OnBuffRmv(buffId);
  item->Destroy();
  std::unique_ptr<BufferItem> gone = TakeOut(buffId);
  RefreshBuffAttr();
  UpdateBuffState();
  ActorEntityEventHelper::SendActorBuffRmv(*m_actor, buffId);
}

void BuffManger::MarkBuffToRemove(int32_t buffId) {
  if (BufferItem* item = GetBuffItem(buffId)) item->MarkToFree();
}

void BuffManger::ClearAllBuff(bool fromDestroy) {
  // The list is moved away first, so handlers called in the loop find the old buffs gone and
  // anything they add goes into a fresh list.
  std::vector<std::unique_ptr<BufferItem>> all = std::move(m_listBuff);
  m_listBuff.clear();
  m_allBuff.clear();
  for (auto& item : all) {
    if (!fromDestroy) ActorEntityEventHelper::SendActorBuffRmv(*m_actor, item->BuffID);
    item->Destroy();
  }
  if (!fromDestroy) UpdateBuffState();
  m_damageAdjustList.reset();
}

// ---- BuffManger: the questions of hits and movement ----

int32_t BuffManger::ProcessAtkVal(ActorEntity* target) const {
  // Adjusters add up: 50 and -20 give 30. With none registered the sum is 0.
  int32_t sum = 0;
  if (m_damageAdjustList)
    for (const auto& [handle, func] : *m_damageAdjustList) sum += func(target);
  return sum;
}

FP BuffManger::ProcessCritRatio(ActorEntity* target) const {
  FP sum;
  if (m_critRatioAdjustList)
    for (const auto& [handle, func] : *m_critRatioAdjustList) sum += func(target);
  return sum;
}

int32_t BuffManger::AddDamageAdjustFunc(AdjustDamageFunc func) {
  if (!m_damageAdjustList) m_damageAdjustList = std::make_unique<std::vector<std::pair<int32_t, AdjustDamageFunc>>>();
  m_damageAdjustList->emplace_back(m_nextAdjustHandle, std::move(func));
  // Damage and crit adjusters draw from one counter that starts at 1, so a handle is never shared
  // between the two lists and 0 is not given out.
  return m_nextAdjustHandle++;
}

void BuffManger::RemoveDamageAdjustFunc(int32_t handle) {
  if (!m_damageAdjustList) return;
  std::erase_if(*m_damageAdjustList, [&](const auto& entry) { return entry.first == handle; });
}

int32_t BuffManger::AddCritAdjustFunc(AdjustCriptFunc func) {
  if (!m_critRatioAdjustList)
    m_critRatioAdjustList = std::make_unique<std::vector<std::pair<int32_t, AdjustCriptFunc>>>();
  m_critRatioAdjustList->emplace_back(m_nextAdjustHandle, std::move(func));
  return m_nextAdjustHandle++;
}

void BuffManger::RemoveCritAdjustFunc(int32_t handle) {
  if (!m_critRatioAdjustList) return;
  std::erase_if(*m_critRatioAdjustList, [&](const auto& entry) { return entry.first == handle; });
}

// Each function works on the value the previous one left, so the order counts: on 100, adding 10
// and then 50 percent gives 165, the reverse 160. Only the low byte of attrType is passed, so
// 0x0105 arrives as 5.
void BuffManger::ProcessSkillAttr(uint32_t skillId, int32_t attrType, FP& value) const {
  for (const auto& item : m_listBuff)
    if (item->m_buffFunc) item->m_buffFunc->CalNewAddSkillAttr(skillId, attrType & 0xFF, value);
}

bool BuffManger::CheckWindBuffEffect(TSVector& dir, FP& speed) const {
  // The newest buff is asked first, and the first function that answers true ends the search.
  for (auto it = m_listBuff.rbegin(); it != m_listBuff.rend(); ++it)
    if ((*it)->m_buffFunc && (*it)->m_buffFunc->CheckSpeedChangeByScene(dir, speed)) return true;
  return false;
}

// ---- BuffManger: attributes and states ----

void BuffManger::RefreshBuffAttr() {
  // A dead actor keeps its last modifiers. The null test covers calls before Awake and after
  // OnDestroy.
  if (m_actor->IsDied() || m_impactMgr == nullptr) return;
  m_impactMgr->ClearImpact();
  for (const auto& item : m_listBuff) {
    for (const ResAttrImpactData& row : item->m_attrConfig->AttrData) {
      // DataType 0 marks an unused row.
      if (row.DataType == 0) continue;
      // The promote value goes only with absolute rows; the other kinds get zero.
      const bool absolute = row.AddType == static_cast<uint8_t>(ActorAttrAddType::ABSOLUTE_VAL);
      m_impactMgr->AddAttrImpact(row, absolute ? item->m_promteVal : FP::Zero);
    }
  }
  m_impactMgr->SetDirty();
}

void BuffManger::NotifyBuffStateChange(int32_t stateId, bool set) {
  ActorEntityEventHelper::SendBuffStateChanged(*m_actor, static_cast<BuffStateID>(stateId), set);
}

// The caller sets the starting values. The first five flags can only turn true here, so for them
// the order of states does not matter.
void BuffManger::ApplyStateRules(bool& move, bool& skill, bool& damage, bool& water, bool& box, bool& collider) const {
  const BuffConfigMgr& tables = Tables();
  for (int32_t id = 1; id < kBuffStateCount; ++id) {
    if (!m_buffState[id]) continue;
    const BuffStateForbidRule* rule = tables.GetBuffForbidRule(id);
    if (rule == nullptr) continue;
    move = move || rule->MoveForbid != 0;
    skill = skill || rule->SkillForbid != 0;
    damage = damage || rule->DamageForbid != 0;
    water = water || rule->WalkOnWater != 0;
    box = box || rule->WalkOnBox != 0;
    // For the collider the highest state id with a say wins: if state 3 removes it and state 7
    // forces it, it stays on. Within one row NoCollider comes before ForceCollider.
    if (rule->NoCollider != 0)
      collider = false;
    else if (rule->ForceCollider != 0)
      collider = true;
  }
}

void BuffManger::UpdateBuffState() {
  m_oldBuffState = m_buffState;
  m_buffState.fill(false);
  for (const auto& item : m_listBuff) {
    const int32_t id = item->m_baseConfig->State.StateID;
    // Id 0 and ids outside the arrays mean the buff carries no state.
    if (id < 1 || id >= kBuffStateCount) continue;
    m_buffState[id] = true;
    // When several buffs share a state, the one added last supplies the parameter.
    m_buffStateParam[id] = item->m_baseConfig->State.StateParam;
  }
  for (int32_t id = 1; id < kBuffStateCount; ++id) {
    // A state that stays set is not entered again, so a new parameter is stored in
    // m_buffStateParam but not passed to the running state object.
    if (m_buffState[id] == m_oldBuffState[id]) continue;
    if (m_buffState[id])
      m_stateMgr.SetState(id, m_buffStateParam[id]);
    else
      m_stateMgr.ClrState(id);
    // Sent before the permission flags below are recomputed, so a listener that asks CanMove or
    // CanSkill here gets the earlier answer.
    NotifyBuffStateChange(id, m_buffState[id]);
  }
  bool move = false, skill = false, damage = false, water = false, box = false;
  bool collider = !m_actor->ConfigData().m_defaultNoCollider;
  ApplyStateRules(move, skill, damage, water, box, collider);
  m_muteSkill = skill;
  m_muteDamage = damage;
  // The new flag is stored before the event, so listeners that ask CanMove see it. The water, box
  // and collider flags below follow the same order.
  if (move != m_muteMove) {
    m_muteMove = move;
    ActorEntityEventHelper::SendCanMoveChanged(*m_actor);
  }
  if (water != m_walkOnWater || box != m_walkOnBox) {
    m_walkOnWater = water;
    m_walkOnBox = box;
    m_actor->RefreshMoveColliderMask();
  }
  if (collider != m_colliderVisible) {
    m_colliderVisible = collider;
    m_actor->RefreshColliderVisible();
  }
}

// ---- BuffManger: listeners ----

void BuffManger::OnActorStateChange(ActorStateID, ActorStateID newState) {
  if (newState != ActorStateID::Die || !Context().IsPvpBattle) return;
  // Counts down because RmvBuff erases from the list. One removal may take other buffs with it,
  // hence the second range test. An empty list gives no pass.
  for (size_t i = m_listBuff.size(); i-- > 0;) {
    if (i >= m_listBuff.size()) continue;
    if (m_listBuff[i]->m_attrConfig->RemoveWhenDie == 1) RmvBuff(m_listBuff[i]->BuffID);
  }
}

void BuffManger::OnSkillImpact(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*) {
  if (!IsBuffStateSet(kSleepState)) return;
  // The ids are gathered first because TakeOut changes the list being walked. Modifiers and states
  // are then rebuilt once for all the sleep buffs together.
  std::vector<int32_t> toDel;
  for (const auto& item : m_listBuff)
    if (item->m_baseConfig->State.StateID == kSleepState) toDel.push_back(item->BuffID);
  for (int32_t id : toDel) {
    std::unique_ptr<BufferItem> item = TakeOut(id);
    item->Destroy();
    ActorEntityEventHelper::SendActorBuffRmv(*m_actor, id);
  }
  RefreshBuffAttr();
  UpdateBuffState();
}

void BuffManger::OnBuffInVisibleChange(bool invisible) {
  if (VisualInter.OnVisibleChange) VisualInter.OnVisibleChange(!invisible);
}

void BuffManger::OnShiledValEnd(int32_t buffId, int32_t newVal) {
  // 0 and below end the buff, 1 keeps it. It is only marked, so it is still there while this event
  // is handled.
  if (newVal < 1) MarkBuffToRemove(buffId);
}

}  // namespace BattleCore
