/*
 * Collects damage per attacker and periodically turns it into a ranking whose first entry becomes
 * the owner's target. Damage events fill the records, FixedUpdate rates and sorts them, and the
 * death of the current target forces a new choice between intervals. The dictionary owns the
 * records while the list and the current pointer only borrow them, so a record must leave both
 * before it returns to the pool. CurHatredType switches the periodic work on with the first damage
 * and off once no attacker is left.
 */
#include "BattleCore/actors/ai/ActorHatredCmpt.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/ai/HatredSort.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/skills/SkillImpact.h"

namespace BattleCore {

ActorHatredCmpt::~ActorHatredCmpt() = default;

void ActorHatredCmpt::InitCmpt(const HatredConfig& cfg) {
  m_hatredCfg = cfg;
  // The interval is raised to at least m_minVal, which also keeps it usable as the divisor in
  // HatredValue: a configured 0.2 becomes 1.
  m_updateDpsTime = FP::Max(m_minVal, ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::ActorHatredUpdateTime));
  CurHatredType = HatredType::None;
  m_lastUpdateDpsTime = Context().time;
}

void ActorHatredCmpt::Awake() {
  Context().actorMgr->OnActorDieAction.Add(lumo::Callback<void(ActorEntity*)>(this, &ActorHatredCmpt::OnActorDie));
  m_subscribed = true;
  AddEventListener(ActorEntityEventType::ProcessDamage, &ActorHatredCmpt::ProcessDamage);
}

void ActorHatredCmpt::OnDestroy() {
  // The manager's event holds a callback bound to this component, so it must be removed before the
  // component goes away.
  if (m_subscribed && Context().actorMgr)
    Context().actorMgr->OnActorDieAction.Remove(lumo::Callback<void(ActorEntity*)>(this, &ActorHatredCmpt::OnActorDie));
  m_subscribed = false;
  auto& pool = Context().Pools().Pool<HatredData>();
  for (auto& [id, data] : m_hatredDataDict) pool.Free(std::move(data));
  m_hatredDataDict.clear();
  m_hatredDataList.clear();
  m_curHatredData = nullptr;
  CurHatredType = HatredType::None;
}

bool ActorHatredCmpt::OwnerAlive() const { return !ActorEntityHelper::IsDied(m_actor); }

void ActorHatredCmpt::ProcessDamage(ActorEntity* caster, DamageInfo& damageInfo, SkillImpactData* impactData,
                                    SkillImpactSource* source) {
  AddDamage(caster, damageInfo.damage);
}

void ActorHatredCmpt::AddDamage(ActorEntity* caster, int32_t damage) {
  if (!OwnerAlive() || damage < 1 || IsNoneActor(caster)) return;
  auto it = m_hatredDataDict.find(caster->ActorID());
  HatredData* data;
  if (it == m_hatredDataDict.end()) {
    auto made = Context().Pools().Pool<HatredData>().Alloc();
    data = made.get();
    m_hatredDataDict.emplace(caster->ActorID(), std::move(made));
    Append(data);
  } else {
    data = it->second.get();
  }
  data->ActorId = caster->ActorID();
  data->Actor = caster;
  data->TotalDamage += damage;
  // Damage only arms the update; the target changes at the next due FixedUpdate.
  CurHatredType = HatredType::SelectTotalHatredVal;
}

// The growth is counted by hand because that of std::vector depends on the library, and the sort's
// result can depend on this number. The fifth attacker raises it from 4 to 8, which allows a depth
// of 2 * 3 = 6.
void ActorHatredCmpt::Append(HatredData* data) {
  if (static_cast<int32_t>(m_hatredDataList.size()) == m_listCapacity)
    m_listCapacity = m_listCapacity == 0 ? 4 : m_listCapacity * 2;
  m_hatredDataList.push_back(data);
}

void ActorHatredCmpt::FixedUpdate(FP deltaTime) {
  if (!OwnerAlive() || CurHatredType == HatredType::None) return;
  // The clock stands still while no hatred is active, so after a long quiet spell the first hit is
  // rated at the next update, though still divided by the full interval.
  if (Context().time - m_lastUpdateDpsTime < m_updateDpsTime) return;
  UpdateHatred();
  ChooseCurrent();
  m_lastUpdateDpsTime = Context().time;
}

// Dead attackers are noted first and removed after the loop, since Remove erases from the list
// being walked. An attacker who stops hitting drops to hatred 0 but stays listed.
void ActorHatredCmpt::UpdateHatred() {
  m_tempDieActorIdList.clear();
  for (HatredData* data : m_hatredDataList) {
    if (ActorEntityHelper::IsDied(data->Actor.Get())) {
      m_tempDieActorIdList.push_back(data->ActorId);
      continue;
    }
    data->Hatred = HatredValue(*data);
    data->TotalDamage = 0;
  }
  for (uint32_t id : m_tempDieActorIdList) Remove(id);
  m_tempDieActorIdList.clear();
}

// 300 damage over an interval of 2 with a factor of 1.5 gives 225. The factor is looked up by
// squared distance, and one of zero or less counts as 1.
int32_t ActorHatredCmpt::HatredValue(const HatredData& data) const {
  const FP dps = FP(data.TotalDamage) / m_updateDpsTime;
  const FP d2 = TSVector::DistanceSquare(m_actor->Position(), data.Actor->Position());
  FP factor = MonsterCfgMgr::Instance().GetHatredDistanceParamByDistance(d2);
  if (factor <= FP::Zero) factor = FP::One;
  return (dps * factor).AsInt();
}

void ActorHatredCmpt::ChooseCurrent() {
  if (m_hatredDataList.empty()) {
    m_curHatredData = nullptr;
    CurHatredType = HatredType::None;
    return;
  }
  SortByHatred(m_hatredDataList, m_listCapacity, [](const HatredData* data) { return data->Hatred; });
  m_curHatredData = m_hatredDataList.front();
  m_actor->SetTarget(m_curHatredData->Actor.Get());
}

// The erase relies on each dictionary record being in the list exactly once, as AddDamage ensures.
// The borrowed pointers are dropped before the record is freed.
void ActorHatredCmpt::Remove(uint32_t actorId) {
  auto it = m_hatredDataDict.find(actorId);
  if (it == m_hatredDataDict.end()) return;
  HatredData* data = it->second.get();
  m_hatredDataList.erase(std::find(m_hatredDataList.begin(), m_hatredDataList.end(), data));
  if (m_curHatredData == data) m_curHatredData = nullptr;
  Context().Pools().Pool<HatredData>().Free(std::move(it->second));
  m_hatredDataDict.erase(it);
}

// Other attackers' deaths wait for UpdateHatred. The new choice uses the ratings of the last
// interval, so an attacker first seen since then still counts as 0.
void ActorHatredCmpt::OnActorDie(ActorEntity* actor) {
  if (!actor || !m_curHatredData || m_curHatredData->ActorId != actor->ActorID()) return;
  Remove(actor->ActorID());
  ChooseCurrent();
}

}  // namespace BattleCore
