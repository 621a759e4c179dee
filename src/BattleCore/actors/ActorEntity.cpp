/*
 * Runs an actor's life from creation to destruction and drives its components. Create sets up the
 * attributes first, then state, HP, buffs and map entry, and finally the visual; the update calls
 * then visit the components in list order, starting each one on its first fixed update. Destroy
 * tears them down in reverse. State, target, activity, collider and movement mask are cached here,
 * and their setters and refreshes send events only when the value really changes. Queries about
 * skills and buffs go to optional components and give a neutral answer while those are absent.
 */
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"

#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"

#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorSM.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"

namespace BattleCore {

// MatchAllSide is tested first, so it accepts SideNone too. Without it SideNone never matches;
// otherwise an enemy filter would take it for a foe, as it differs from m_side.
bool ActorEntitySideFilter::IsMatch(ActorEntitySide side) const {
  if (MatchAllSide) return true;
  if (side == ActorEntitySide::SideNone) return false;
  return m_filterEnemy ? side != m_side : side == m_side;
}

int32_t ActorEntitySideFilter::GetExceptTag() const {
  const auto side = static_cast<int32_t>(m_side);
  if (m_filterEnemy && side >= static_cast<int32_t>(ActorEntitySide::SidePvp1) && side <= 18) return side - 2;
  return 0;
}

BattleContext& ActorEntityCmpt::Context() const { return m_actor->Context(); }

// The actor must be set before Awake, which may already use Context() or the actor.
void ActorEntityCmpt::BeforeAddToActor(ActorEntity& actor) {
  m_actor = &actor;
  m_callStart = false;
  Awake();
}

void ActorEntityCmpt::CallStart() {
  if (m_callStart) return;
  m_callStart = true;
  Start();
}

// Start is put off to the first fixed update rather than run on attaching, so components attached
// together can find each other in it.
void ActorEntityCmpt::CallFixedUpdate(FP deltaTime) {
  CallStart();
  FixedUpdate(deltaTime);
}

// A component attached after the fixed pass has not started yet, so it sits out job updates until
// its first fixed update.
void ActorEntityCmpt::CallJobUpdate(FP deltaTime) {
  if (m_callStart) JobUpdate(deltaTime);
}

// Runs OnDestroy at most once. It does nothing once the actor counts as destroyed, which is why
// the actor raises that flag only after its components are torn down.
void ActorEntityCmpt::Destroy() {
  if (m_calledOnDestroy || m_actor == nullptr || m_actor->IsDestroyed()) return;
  m_calledOnDestroy = true;
  OnDestroy();
}

ActorEntity::ActorEntity(BattleContext& context)
    : Entity(context),
      m_configData(std::make_unique<ActorConfigData>()),
      m_event(std::make_unique<ActorEntityEventDispatcher>(context)) {}

ActorEntity::~ActorEntity() = default;

// A destroyed actor also equals null, so a stale pointer compares like no actor at all.
bool ActorEntity::Equals(const ActorEntity* other) const {
  return other == this || (m_isDestroyed && other == nullptr);
}

void ActorEntity::SetBaseData(uint32_t actorID, ActorEntitySide side) {
  m_actorID = actorID;
  m_actorEntitySide = side;
}

// The birth position is set before anything else so that components can read it while they
// initialise. A false return undoes nothing here: components added so far remain attached, and the
// caller has to dispose of the actor.
bool ActorEntity::Create(std::unique_ptr<ActorEntityCreateData> createData) {
  m_createData = std::move(createData);
  if (m_createData->m_hasBornPos) transform->SetInitPos(m_createData->m_bornPos, m_createData->m_bornForward);
  BaseInit();
  if (!OnCreate(*m_createData)) return false;
  if (!BaseAfterInit()) return false;
  // Both refreshes ask BuffMgr, which exists only once BaseAfterInit has run.
  RefreshMoveColliderMask();
  RefreshColliderVisible();
  CreateVisual();
  for (size_t i = 0; i < m_listCmpt.size(); ++i) m_listCmpt[i]->OnVisualReady();
  AfterCreated();
  if (!m_activeSelf) SetActiveSelf(true);
  return true;
}

void ActorEntity::BaseInit() {
  // Added ahead of the other components of Create, so attributes are available to them, and the
  // reverse teardown reaches it after them.
  m_actorData = AddCmpt<ActorData>();
  m_visualRuntime = std::make_unique<ActorVisualRuntime>(*this);
}

bool ActorEntity::BaseAfterInit() {
  SM = AddCmpt<ActorSM>();
  if (!OnInitActorAttr()) return false;
  // The attributes filled by OnInitActorAttr become final values only here, and SetInitHP reads
  // MaxHP from those. HP that is already non-zero is kept, and an actor that is in the Die state
  // is not filled up.
  m_actorData->RefreshAttr();
  if (m_actorData->HP() == 0 && m_currState != ActorStateID::Die) SetInitHP();
  BuffMgr = AddCmpt<BuffManger>();
  DmPoint = AddCmpt<EntityDummyPoint>();
  return OnEnterMap();
}

void ActorEntity::SetInitHP() {
  const ActorAttrData& attrs = m_actorData->AttrData();
  m_actorData->SetHP(attrs.MaxHP);
  if (m_actorData->HpCount() != attrs.HpCount) m_actorData->SetHpCount(attrs.HpCount);
}

ActorEntityCmpt* ActorEntity::FindCmpt(const std::string& name) const {
  auto it = m_mapCmpt.find(name);
  return it == m_mapCmpt.end() ? nullptr : it->second;
}

// Awake runs before the component is listed, so it can't be found by name from its own Awake. A
// second component under the same name takes over the lookup, while the first stays in the list
// and is still updated. One attached after the visual exists is told so at once.
void ActorEntity::AttachCmpt(std::unique_ptr<ActorEntityCmpt> cmpt, const std::string& name) {
  ActorEntityCmpt& added = *cmpt;
  added.BeforeAddToActor(*this);
  m_listCmpt.push_back(std::move(cmpt));
  m_mapCmpt[name] = &added;
  if (visual != nullptr) added.OnVisualReady();
}

// The guard is checked on entry only. If a component destroys the actor during the pass, the
// emptied list ends the loop, and that component's memory remains in m_releasedCmpt, so its call
// can still return.
void ActorEntity::CallFixedUpdate(FP deltaTime) {
  if (m_isDestroyed || m_isDestroyAlling) return;
  // By index: a component added during the pass is visited in the same pass.
  for (size_t i = 0; i < m_listCmpt.size(); ++i) m_listCmpt[i]->CallFixedUpdate(deltaTime);
}

void ActorEntity::CallJobUpdate(FP deltaTime) {
  if (m_isDestroyed || m_isDestroyAlling) return;
  for (size_t i = 0; i < m_listCmpt.size(); ++i) m_listCmpt[i]->CallJobUpdate(deltaTime);
}

void ActorEntity::Destroy() {
  if (m_isDestroyed || m_isDestroyAlling) return;
  // Blocks a second Destroy and further updates while OnDestroy handlers run. The actor's own
  // OnDestroy comes first, with its components still whole.
  m_isDestroyAlling = true;
  OnDestroy();
  for (size_t i = m_listCmpt.size(); i-- > 0;) m_listCmpt[i]->Destroy();
  // A separate pass, so every component has finished OnDestroy before the first one is freed.
  for (size_t i = m_listCmpt.size(); i-- > 0;) FreeCmpt(*m_listCmpt[i]);
  // The components' memory goes with the actor object; the lists stop naming them now.
  m_releasedCmpt.insert(m_releasedCmpt.end(), std::make_move_iterator(m_listCmpt.begin()),
                        std::make_move_iterator(m_listCmpt.end()));
  m_listCmpt.clear();
  m_mapCmpt.clear();
  m_event->DestroyAllEventListener();
  if (m_createData) ActorEntityCreateData::Free(Context(), std::move(m_createData));
  m_isDestroyed = true;
  m_isDestroyAlling = false;
  Expire();
  DestoryVisual();
}

void ActorEntity::Relive() {
  // Cleared before OnRelive, so the update and Destroy guards already let the actor through while
  // it runs.
  m_isDestroyed = false;
  OnRelive();
}

void ActorEntity::SetCurrState(ActorStateID state) {
  if (state == m_currState) return;
  const ActorStateID old = m_currState;
  // Stored before the notification because RefreshColliderVisible, called from it, reads
  // m_currState.
  m_currState = state;
  OnStateChanged(old, state);
}

void ActorEntity::OnStateChanged(ActorStateID oldState, ActorStateID newState) {
  ActorEntityEventHelper::SendStateChanged(*this, oldState, newState);
  SendVisualEvent(ACTOR_STATE_CHANGE);
  if (oldState == ActorStateID::Die || newState == ActorStateID::Die) RefreshColliderVisible();
  // Skills are reset only on a direct step from Die to Idle; leaving Die for another state keeps
  // them as they are.
  if (oldState == ActorStateID::Die && newState == ActorStateID::Idle && m_randomSkillCmpt != nullptr) {
    m_randomSkillCmpt->ResetAllSkill();
  }
}

const TSVector& ActorEntity::Position() const { return transform->position(); }

void ActorEntity::SetPosition(const TSVector& pos) { transform->position(pos); }

const TSVector& ActorEntity::Forward() const { return transform->forward(); }

void ActorEntity::SetForward(const TSVector& forward) { transform->forward(forward); }

void ActorEntity::SetScale(FP scale) {
  transform->SetScale(scale);
  m_configData->ActorScale(scale);
}

void ActorEntity::SetTarget(ActorEntity* target) {
  if (ActorEquals(target, m_target.Get())) return;
  m_target = target;
  SendVisualEvent(ACTOR_TARGET_CHANGE);
}

void ActorEntity::SetActiveSelf(bool value) {
  if (value == m_activeSelf) return;
  m_activeSelf = value;
  SendVisualEvent(ACTOR_SELF_ACTIVE);
}

// Death overrides everything, then the buffs decide. The configured default counts only while
// there is no BuffMgr.
void ActorEntity::RefreshColliderVisible() {
  bool visible;
  if (m_currState == ActorStateID::Die) {
    visible = false;
  } else {
    visible = BuffMgr != nullptr ? BuffMgr->IsColliderVisible() : !m_configData->m_defaultNoCollider;
  }
  if (visible == m_colliderEnable) return;
  m_colliderEnable = visible;
  ActorEntityEventHelper::SendActorColliderEnableChange(*this);
}

void ActorEntity::RefreshMoveColliderMask() {
  int32_t mask = ActorEntityLayer::GetActorWalkColliderLayerMask(CanIgnoreBox(), CanIgnoreWater());
  if (mask == m_moveColliderMask) return;
  m_moveColliderMask = mask;
  ActorEntityEventHelper::SendMoveColliderChanged(*this);
}

// The three sizes go through their setters so the runtime sizes follow. An unknown model returns
// false before any setting is touched.
bool ActorEntity::InitModelAttr(uint32_t modelId) {
  const ModelConfig* row = ModelConfigMgr::Instance().GetModelConfig(modelId);
  if (!row) return false;
  ActorConfigData& config = ConfigData();
  config.m_baseMoveSpeed = row->BaseMoveSpeed;
  config.CapusRadius(row->CapsuleRadius);
  config.WalkRadius(row->WalkRadius);
  config.CapusHeight(row->CapsuleHeight);
  config.m_moveRotSpeed = row->MoveRotSpeed;
  config.m_aimRotSpeed = row->ShootRotSpeed;
  config.m_appearAnimaTime = row->AppearAnimaTime;
  config.m_isOverlapByAABB = row->IsOverlapByAABB == 1;
  return true;
}

bool ActorEntity::CanIgnoreBox() const { return BuffMgr != nullptr && BuffMgr->CanWalkOnBox(); }

bool ActorEntity::CanIgnoreWater() const { return BuffMgr != nullptr && BuffMgr->CanWalkOnWater(); }

void ActorEntity::AddSkillCaster() {
  m_skillCaster = AddCmpt<SkillCaster>();
  m_randomSkillCmpt = AddCmpt<RandomSkillCmpt>();
}

bool ActorEntity::IsSkillInCD(uint32_t skillId) const { return m_skillCaster && m_skillCaster->IsSkillInCD(skillId); }

FP ActorEntity::GetSkillCD(uint32_t skillId) const {
  return m_skillCaster ? m_skillCaster->GetSkillCD(skillId) : FP::Zero;
}

FP ActorEntity::GetSkillCDPercent(uint32_t skillId) const {
  return m_skillCaster ? m_skillCaster->GetSkillCDPercent(skillId) : FP::Zero;
}

bool ActorEntity::IsBianShenState() const {
  return BuffMgr != nullptr && BuffMgr->IsBuffStateSet(BuffStateID::BUFF_STATE_BIANSHENS);
}

bool ActorEntity::CheckSetBuffStateId(int32_t id) const { return BuffMgr != nullptr && BuffMgr->IsBuffStateSet(id); }

void ActorEntity::SumSkillDamage(const SkillImpactSource* source, int32_t damage) {
  SetRealTotalDamage(m_realTotalDamage + damage);
  if (m_randomSkillCmpt != nullptr) m_randomSkillCmpt->AddSkillDamgeByDamageSource(source, damage);
}

// A total above the limit is stored as the remainder with one more count. With a limit of 1000,
// 900 plus 300 gives 1200, stored as 200 with the count raised by one. A total of exactly 1000 is
// kept as it is.
void ActorEntity::SetRealTotalDamage(int32_t value) {
  const int32_t recordMax = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::RecordMaxDamage);
  m_realTotalDamage = value;
  if (value > recordMax) {
    m_realTotalDamage = value - recordMax;
    ++RealTotalDamageCnt;
  }
}

ActorBootyCmpt* ActorEntity::GetBootyMgr() const { return GetCmpt<ActorBootyCmpt>(); }

}  // namespace BattleCore
