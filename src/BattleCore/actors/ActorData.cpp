/*
 * Keeps an actor's HP, MP, shield and other counters, and computes its attributes in three pooled
 * copies: the base values, those with the base sets applied, and the final ones with the runtime
 * sets on top. A change in a registered set calls back into a Mark method, which raises a flag and
 * runs RefreshAttr; that recomputes from the earliest stale copy, then reports changes of speed
 * and maximum HP. Awake must run before attributes are read. The rest covers collision sizes,
 * animation values for the presentation, MP from kills and the lookup of attach point names.
 */
#include "BattleCore/actors/ActorData.h"

#include "BattleCore/actors/kinds/MonsterEntity.h"

#include <algorithm>
#include <unordered_map>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

void ActorData::Awake() {
  auto& pool = Context().Pools().Pool<ActorAttrData>();
  m_attrData = pool.Alloc();
  m_baseData = pool.Alloc();
  m_runtimeBase = pool.Alloc();
}

// Cuts the callbacks before letting the sets go, since each one points at this object and would
// otherwise call into it later. Base sets are owned and go back to their pool; runtime sets belong
// to their registrars, so they are only detached. AttrData and BaseData must not be called
// afterwards.
void ActorData::OnDestroy() {
  auto& setPool = Context().Pools().Pool<ActorAttrImpactMgr>();
  for (auto& set : m_listImpact) {
    set->m_changed = {};
    setPool.Free(std::move(set));
  }
  m_listImpact.clear();
  for (ActorAttrImpactMgr* set : m_listRuntimeImpact) set->m_changed = {};
  m_listRuntimeImpact.clear();
  TotalReliveCnt = 0;
  auto& pool = Context().Pools().Pool<ActorAttrData>();
  pool.Free(std::move(m_attrData));
  pool.Free(std::move(m_baseData));
  pool.Free(std::move(m_runtimeBase));
}

void ActorData::SetHP(int32_t value) {
  if (value == m_hp) return;
  const int32_t old = m_hp;
  m_hp = value;
  const int32_t maxHp = m_attrData ? m_attrData->MaxHP : 0;
  // With no attributes or a maximum of 0 the bar reads full, which avoids a division by zero.
  // Otherwise 250 of 1000 gives 0.25. The clamp bounds the percentage alone: 1200 of 1000 keeps HP
  // at 1200 and gives 1.
  m_hpPercent = maxHp != 0 ? FP::Clamp01(FP(value) / FP(maxHp)) : FP::One;
  const bool decreased = value < old;
  ActorEntityEventHelper::SendHpChg(*m_actor, m_hpPercent, decreased);
  if (decreased) m_actor->SendVisualEvent(PLAYER_ENTITY_DECREASE_HP, {}, true);
  m_actor->OnCheckHpPercentChange();
}

// Stores the request held within 0..MaxMP. Asking for -5 at 0 MP keeps 0 yet still sends both
// events, the visual one marked as a decrease, so a caller that wants no event at the limits must
// clamp first, as OnKillEntity does at the cap.
void ActorData::SetMP(FP value) {
  const bool decreased = m_mp > value;
  // Judged on the requested value: a request above the cap still counts as a change.
  const bool changed = m_mp != value;
  m_mp = value < FP::Zero ? FP::Zero : FP::Min(value, m_attrData->MaxMP);
  if (!changed) return;
  ActorEntityEventHelper::SendMpChg(*m_actor);
  m_actor->SendVisualEvent(PLAYER_ENTITY_MP_CHG, decreased, true);
}

void ActorData::SetShield(int32_t value) {
  if (value == m_shiled) return;
  const int32_t old = m_shiled;
  m_shiled = value;
  BLogger::Info("---------------shield value: {0}", value);
  ActorEntityEventHelper::SendShieldChg(*m_actor, old, value);
}

void ActorData::SetNoDeathCount(int32_t value) {
  if (value == m_noDeathCount) return;
  const int32_t old = m_noDeathCount;
  m_noDeathCount = value;
  ActorEntityEventHelper::SendNoDeathChg(*m_actor, old, value);
}

void ActorData::SetTotalUseZhaoShiNum(int32_t value) {
  if (value == m_totalUseZhaoShiNum) return;
  m_totalUseZhaoShiNum = value;
  BLogger::Info("---------------TotalUseZhaoShiNum value: {0}", value);
}

// Slots may be empty and are skipped; the first match wins. The slot's shared pointer keeps
// ownership, so the result is valid only while something still holds that entry.
BianShenEntry* ActorData::GetBianShenEntry(int32_t bianShenType) const {
  for (const auto& entry : BianShenEntrys)
    if (entry && entry->m_bianShenType == bianShenType) return entry.get();
  return nullptr;
}

namespace {
// Keeps the order in which ids were first added; a repeated id changes nothing.
void AddOnce(std::vector<uint32_t>& list, uint32_t id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
}  // namespace

void ActorData::AddLearnBianShenSkillId(uint32_t skillId) { AddOnce(m_learnBianShenSkillIdList, skillId); }

void ActorData::AddLearnFiveElemSkillId(uint32_t skillId) { AddOnce(m_activeFiveElemSkillIdList, skillId); }

// The cool-down is kept as a start and a length, so nothing has to count it down; another call
// restarts it from the current battle time.
void ActorData::SetSummonTime(int32_t useTime, FP fightTime) {
  CurSummonUseTime = useTime;
  SummonCDInfo.m_startTime = Context().time;
  SummonCDInfo.m_cdTime = fightTime;
}

// Raises the flag without recomputing, so several sets can be registered and then applied by one
// RefreshAttr. Later changes inside the set arrive through the callback and recompute at once.
void ActorData::RegAttrImpact(std::unique_ptr<ActorAttrImpactMgr> set) {
  set->m_changed = lumo::Callback<void()>(this, &ActorData::MarkBaseImpactDirty);
  m_listImpact.push_back(std::move(set));
  m_baseChanged = true;
}

void ActorData::RegRuntimgAttrImpact(ActorAttrImpactMgr& set) {
  m_runtimeChanged = true;
  m_listRuntimeImpact.push_back(&set);
  set.m_changed = lumo::Callback<void()>(this, &ActorData::MarkRuntimeImpactDirty);
}

// The set's effect stays in the final attributes until the next RefreshAttr, as only the flag is
// raised here. A set that isn't registered is left alone, callback included, because it may report
// to another owner.
void ActorData::UnRegRuntimeAttrImpact(ActorAttrImpactMgr& set) {
  auto it = std::find(m_listRuntimeImpact.begin(), m_listRuntimeImpact.end(), &set);
  if (it == m_listRuntimeImpact.end()) return;
  m_listRuntimeImpact.erase(it);
  m_runtimeChanged = true;
  set.m_changed = {};
}

void ActorData::MarkBaseImpactDirty() {
  m_baseChanged = true;
  RefreshAttr();
}

void ActorData::MarkRuntimeImpactDirty() {
  m_runtimeChanged = true;
  RefreshAttr();
}

// Both flags start raised, so the first call takes the full path. With base 100, a base set of
// +50% and a runtime set of +10%, the full path goes 100, 150, 165; a change in the runtime set
// alone restarts from the stored 150.
void ActorData::RefreshAttr() {
  const FP oldMoveSpeed = m_attrData->MoveSpeed;
  const int32_t oldMaxHp = m_attrData->MaxHP;
  // The full path also applies the runtime sets, so it serves both flags and must be tested first.
  if (m_baseChanged) {
    m_attrData->Set(*m_baseData);
    for (auto& set : m_listImpact) set->RefreshFinalAttr(*m_attrData);
    // The snapshot has to be taken between the two groups of sets. Taken after the runtime sets,
    // it would make the next runtime refresh apply them a second time.
    m_runtimeBase->Set(*m_attrData);
    RefreshRuntimeAttr(*m_attrData);
  } else if (m_runtimeChanged) {
    m_attrData->Set(*m_runtimeBase);
    RefreshRuntimeAttr(*m_attrData);
  }
  // Cleared before the notifications below, so that a listener which registers or removes a set
  // during them leaves its flag standing for the next refresh.
  m_baseChanged = false;
  m_runtimeChanged = false;
  if (m_attrData->MoveSpeed != oldMoveSpeed) ActorEntityEventHelper::SendMoveSpeedChanged(*m_actor);
  if (m_attrData->MaxHP != oldMaxHp) ApplyMaxHpChange(oldMaxHp);
}

// A raised maximum raises HP by as much; a lowered one lowers HP only as far as it must to fit.
void ActorData::ApplyMaxHpChange(int32_t oldMaxHp) {
  const int32_t newMaxHp = m_attrData->MaxHP;
  // From a maximum of 1000 to 1200 at 500 HP, delta is +200. From 1000 to 800, 500 HP still fits
  // and nothing is added, while 900 HP gets a delta of 800 - 900 = -100.
  int32_t delta = newMaxHp - oldMaxHp;
  if (delta < 0) {
    if (newMaxHp >= m_hp) return;
    delta = newMaxHp - m_hp;
  }
  ActorEntityHelper::DirectAddHp(*m_actor, delta);
}

// Sets are applied in registration order, each on the result of the one before. Percentages act on
// the current value and every step rounds, so changing the order can change the outcome.
void ActorData::RefreshRuntimeAttr(ActorAttrData& attrs) {
  for (ActorAttrImpactMgr* set : m_listRuntimeImpact) set->RefreshFinalAttr(attrs);
}

void ActorConfigData::WalkRadius(FP value) {
  m_walkRadius = value;
  RuntimeWalkRadius = value * m_actorScale;
  m_offsetDirty = true;
}

// Unlike the walk radius and the capsule height, this size plays no part in CollideOffset, so the
// offset flag is left alone.
void ActorConfigData::CapusRadius(FP value) {
  m_capusRadius = value;
  RuntimeCapusRadius = value * m_actorScale;
}

void ActorConfigData::CapusHeight(FP value) {
  m_capusHeight = value;
  RuntimeCapusHegiht = value * m_actorScale;
  m_offsetDirty = true;
}

void ActorConfigData::ActorScale(FP value) {
  if (value == m_actorScale) return;
  RuntimeWalkRadius = m_walkRadius * m_actorScale;
  RuntimeCapusRadius = m_capusRadius * m_actorScale;
  RuntimeCapusHegiht = m_capusHeight * m_actorScale;
  m_offsetDirty = true;
}

// Half the capsule height less the walk radius, both at runtime scale: a height of 2 and a radius
// of 0.5 give 0.5. The result is negative when the radius exceeds half the height.
FP ActorConfigData::CollideOffset() {
  // The flag is never cleared, so the offset always follows the current sizes.
  if (m_offsetDirty) m_collideOffset = RuntimeCapusHegiht * FP::Half - RuntimeWalkRadius;
  return m_collideOffset;
}

// Sends the event even when the index is unchanged, so setting the same index again still reaches
// the presentation.
void ActorVisualRuntime::SetSkillAnimIndex(int32_t value) {
  m_skillAnimIndex = value;
  m_actor.SendVisualEvent(ACTOR_SKILL_ANIM_ID_CHANGE, value, true);
}

void ActorVisualRuntime::SetSkillAnimScale(float value) {
  m_skillAnimScale = value;
  // The presentation reads the scale back from an FP made exactly from it.
  m_actor.SendVisualEvent(ACTOR_SKILL_ANIM_SCALE_CHANGE, FP::FromFloat(value), true);
}

void ActorVisualRuntime::SetWalkAnimScale(float value) {
  m_walkAnimScale = value;
  m_actor.SendVisualEvent(ACTOR_WALK_ANIM_SCALE_CHANGE, FP::FromFloat(value), true);
}

void ActorAddMpCmpt::Awake() { AddEventListener(ActorEntityEventType::KillEntity, &ActorAddMpCmpt::OnKillEntity); }

namespace {
// The actor that collects a kill's MP: a pet's or a shadow's owner; none when that one is gone or dead.
ActorEntity* MpReceiver(ActorEntity* receiver) {
  // The kinds are tried in this order, so a pet owned by a shadow passes through to the shadow's
  // owner. An actor of neither kind is returned as it is.
  for (ActorEntityType kind : {ActorEntityType::ePet, ActorEntityType::eShadowPlayer}) {
    if (receiver->ActorType() != kind) continue;
    receiver = receiver->GetOwnerEntity();
    if (ActorEntityHelper::IsDied(receiver)) return nullptr;
  }
  return receiver;
}
}  // namespace

void ActorAddMpCmpt::OnKillEntity(ActorEntity* killed) {
  if (IsNoneActor(killed) || killed->ActorType() != ActorEntityType::eMonster) return;
  // Tested on the killer itself, before any owner is looked up: a dead pet earns nothing for a
  // living owner.
  if (m_actor->IsDied()) return;
  ActorEntity* receiver = MpReceiver(m_actor);
  if (receiver == nullptr) return;
  auto* monster = dynamic_cast<MonsterEntity*>(killed);
  if (monster == nullptr) return;  // a monster-typed actor without a monster row gives nothing
  const FP addMp = monster->Cfg().AddMP;
  // The bonus ratio is the killer's own, even when the MP goes to its owner. A row value of 10
  // with a ratio of 0.5 gives 15.
  const FP gain = addMp * (FP::One + m_actor->Data().AttrData().ExtraMpRatio);
  ActorData& data = receiver->Data();
  // Capped here as well as in SetMP, because SetMP judges a change on the requested value. At full
  // MP the request then equals the current value and no event is sent.
  data.SetMP(FP::Min(data.MP() + gain, data.AttrData().MaxMP));
}

namespace {
// Indexed by the numeric value of DummyPoint, so the order must match the enum exactly. A new
// point needs its name at the same position.
constexpr std::string_view kDummyPointNames[] = {"DM_NONE",
                                                 "DM_ACTOR_S_BREAST",
                                                 "DM_ACTOR_S_HEAD",
                                                 "DM_ACTOR_S_ROOT",
                                                 "DM_ACTOR_HEAD",
                                                 "DM_ACTOR_BREAST",
                                                 "DM_ACTOR_ROOT",
                                                 "DM_ACTOR_L_WEAPON",
                                                 "DM_ACTOR_R_WEAPON",
                                                 "DM_ACTOR_BIND",
                                                 "DM_HORSE_ACTOR",
                                                 "DM_ACTOR_WING",
                                                 "DM_ACTOR_CHIBANG",
                                                 "DM_ACTOR_L_FOOT",
                                                 "DM_ACTOR_R_FOOT",
                                                 "DM_ACTOR_L_HAND",
                                                 "DM_ACTOR_R_HAND",
                                                 "DM_HORSE_ROOT",
                                                 "DM_HORSE_HEAD",
                                                 "DM_HORSE_L_YANJING",
                                                 "DM_HORSE_R_YANJING",
                                                 "DM_HORSE_L_FOOT",
                                                 "DM_HORSE_R_FOOT",
                                                 "DM_HORSE_L_HAND",
                                                 "DM_HORSE_R_HAND",
                                                 "DM_HORSE_BOZI",
                                                 "DM_HORSE_WEIBA_A",
                                                 "DM_HORSE_WEIBA_B",
                                                 "DM_HORSE_WEIBA_C",
                                                 "DM_HORSE_WEIBA_D",
                                                 "DM_HORSE_BREAST",
                                                 "DM_ACTOR_WING_1",
                                                 "DM_ACTOR_WING_2",
                                                 "DM_ACTOR_WING_3",
                                                 "DM_ACTOR_WING_4",
                                                 "DM_ACTOR_WING_5",
                                                 "DM_ACTOR_WING_6",
                                                 "DM_ACTOR_FABAO_1",
                                                 "DM_ACTOR_FABAO_2",
                                                 "DM_ACTOR_FABAO_3",
                                                 "DM_ACTOR_FABAO_4",
                                                 "DM_ACTOR_FABAO_5",
                                                 "DM_ACTOR_FABAO_6",
                                                 "DM_ACTOR_WEIBA_1",
                                                 "DM_ACTOR_WEIBA_2",
                                                 "DM_ACTOR_L_WEIBA_1",
                                                 "DM_ACTOR_L_WEIBA_2",
                                                 "DM_ACTOR_L_WEIBA_3",
                                                 "DM_ACTOR_L_WEIBA_4",
                                                 "DM_HORSE_L_ARMROOT",
                                                 "DM_HORSE_R_ARMROOT",
                                                 "DM_HORSE_R_SHOULDER",
                                                 "DM_HORSE_L_SHOULDER",
                                                 "DM_ACTOR_S_ROOT_HORSE",
                                                 "DM_ACTOR_R_WEIBA_1",
                                                 "DM_ACTOR_R_WEIBA_2",
                                                 "DM_ACTOR_R_WEIBA_3",
                                                 "DM_ACTOR_R_WEIBA_4"};
// Catches a missing or surplus name at compile time, but not two names swapped.
static_assert(std::size(kDummyPointNames) == static_cast<size_t>(DummyPoint::DM_MAX));

// Built from the name table on first use and kept for the life of the program. The keys are views
// into string literals, so they never dangle.
const std::unordered_map<std::string_view, DummyPoint>& DummyPointsByName() {
  static const auto byName = [] {
    std::unordered_map<std::string_view, DummyPoint> map;
    for (size_t i = 0; i < std::size(kDummyPointNames); ++i) map.emplace(kDummyPointNames[i], DummyPoint(i));
    return map;
  }();
  return byName;
}
}  // namespace

std::optional<std::string_view> AvatarDefine::GetDummyPointName(DummyPoint point) {
  auto index = static_cast<size_t>(point);
  // One comparison is enough: a negative value turns into a huge index when cast to size_t, and
  // DM_MAX equals the table's size, so both give no name.
  if (index >= std::size(kDummyPointNames)) return std::nullopt;
  return kDummyPointNames[index];
}

DummyPoint AvatarDefine::GetDummyPointByName(std::string_view name) {
  auto it = DummyPointsByName().find(name);
  // The result alone can't tell an unknown name from "DM_NONE" itself, which is also in the map.
  return it == DummyPointsByName().end() ? DummyPoint::DM_NONE : it->second;
}

}  // namespace BattleCore
