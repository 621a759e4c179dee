/*
 * Turns the kernel's buff events into effects, tint and visibility on the actor. A bind event
 * hands BuffVisualCmpt the kernel's callback slots; an added buff with a visual row then gets a
 * pooled item that loads its effects, and a removed one gives the item back. Items remember the
 * looping effects they started so that hiding or removal can stop them. BuffStateVisualCmpt works
 * separately: each change event makes it ask the kernel for the state's present value, then enter
 * or leave that state's visual.
 */
#include "GameLogic/combat/battle/skill/BuffVisualCmpt.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/buff/BuffState.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/battle/skill/SkillVisualUtil.h"
#include "GameLogic/framework/commonui/LowEffectUI.h"

namespace LumoGame {

namespace {

// Null both for an unknown buff and for one without a visual row; callers treat the two alike.
const ResDef::BuffVisualConfig* VisualRowOf(int32_t buffId) {
  const BuffConfigClient* config = BuffConfigMgr::Instance().GetBuffConfig(buffId);
  return config ? config->visualConfig : nullptr;
}

}  // namespace

// --- BuffVisualItem ---

void BuffVisualItem::InitFromPool() {
  m_buffID = 0;
  m_visualConfig = nullptr;
  // A reused item may have been hidden in its last life; Init loads effects only while this is
  // true.
  m_visible = true;
  m_effectList.clear();
  m_uiEffectList.clear();
  m_ownActor = nullptr;
}

void BuffVisualItem::Destroy() {
  ClearEffects();
  // The end effect still reads the row and the actor, so both are dropped only after it has been
  // created.
  PlayEndEffect();
  m_visualConfig = nullptr;
  m_ownActor = nullptr;
}

void BuffVisualItem::Init(int32_t buffId, GameActor* actor, const ResDef::BuffVisualConfig* config) {
  m_buffID = buffId;
  m_ownActor = actor;
  m_visualConfig = config;
  if (m_visible) ReloadBuffEffect();
}

uint64_t BuffVisualItem::CreateBuffEffect(GameActor* actor, const ResDef::BuffEffectDef& def, float duration) {
  EffectSys* effects = Effects();
  if (!effects || GameActor::IsNull(actor)) return 0;
  EffectPos* pos =
      EffectUtil::NewActorEffectPos(actor, def.EffectDummy, engine::Vec3(def.OffsetX, def.OffsetY, def.OffsetZ));
  // A scale of zero or less counts as unset and becomes 1.
  const uint64_t id = effects->CreateFollowingEffect(
      def.Effect, pos, engine::Quat(1, 0, 0, 0), def.Scale > 0 ? def.Scale : 1.0f, duration, 0,
      def.EffectSyncRotate != 0, static_cast<SkillEffectSortlayer>(def.EffectSortLayer),
      EffectNumLimitParam::GetNoNumLimitParam(), false);
  // The position made above sits in a slot shared by all callers, so it is claimed at once. An id
  // of 0 must pass through here too, as that empties the slot.
  return EffectUtil::KeepEffectPos(id);
}

void BuffVisualItem::ReloadBuffEffect() {
  // Loading twice would start a second set of loops, so ClearEffects has to run between two loads.
  ZLogger::Assert(m_effectList.empty(), "buff effects shown twice");
  GameActor* actor = OwnActor();
  if (!m_visualConfig || GameActor::IsNull(actor)) return;
  for (const ResDef::BuffEffectDef& def : m_visualConfig->Effect) {
    // The first entry without an effect name ends the list: with names "a", "", "b" only "a" is
    // shown.
    if (def.Effect.empty()) break;
    if (def.IsUIEffect == 1) {
      LowEffectUIMgr::Instance().PlayUIEffect(def.Effect, def.Direction, true, true, true);
      // UI effects are stopped by their source name and the others by id, hence two lists. A
      // refused effect returns 0 and is not recorded.
      m_uiEffectList.push_back(def.Effect);
    } else if (uint64_t id = CreateBuffEffect(actor, def, def.DurTime); id != 0) {
      m_effectList.push_back(id);
    }
  }
}

void BuffVisualItem::ClearEffects() {
  if (EffectSys* effects = Effects()) {
    for (uint64_t id : m_effectList) effects->DestroyEffect(id, false);
  }
  // Emptied even when the effect system is already gone, so that a later reload finds the list
  // empty.
  m_effectList.clear();
  if (!m_uiEffectList.empty() && LowEffectUIMgr::HasInstance()) {
    for (const std::string& source : m_uiEffectList) LowEffectUIMgr::Instance().DestroyUIEffectBySource(source);
  }
  m_uiEffectList.clear();
}

void BuffVisualItem::PlayEndEffect() {
  if (!m_visualConfig || m_visualConfig->EndEffect.Effect.empty()) return;
  const ResDef::BuffEffectDef& end = m_visualConfig->EndEffect;
  // The id of an end effect is not stored, so nothing in this item could stop it later; a limited
  // duration is therefore required.
  if (end.DurTime <= 0) {
    ZLogger::EditorFatal("BuffVisualID[{0}] EndDurTime[{1}] must bigger than 0", m_visualConfig->BuffVisualID,
                         end.DurTime);
    return;
  }
  CreateBuffEffect(OwnActor(), end, end.DurTime);
}

void BuffVisualItem::SetVisible(bool visible) {
  // Without this check a repeated show would load the effects again on top of the running ones.
  if (m_visible == visible) return;
  m_visible = visible;
  if (visible) {
    ReloadBuffEffect();
  } else {
    ClearEffects();
  }
}

void BuffVisualItem::PlayTriggerEffect() {
  if (!m_visualConfig || m_visualConfig->TriggerEffect.Effect.empty()) return;
  const ResDef::BuffEffectDef& trigger = m_visualConfig->TriggerEffect;
  // A trigger without a duration runs for one second; like the end effect, it is not recorded and
  // so has to end by itself.
  CreateBuffEffect(OwnActor(), trigger, trigger.DurTime > 0 ? trigger.DurTime : 1.0f);
}

// --- BuffVisualCmpt ---

BuffVisualCmpt::~BuffVisualCmpt() { *m_alive = false; }

void BuffVisualCmpt::Awake() {
  AddEntityEventListener(BattleCore::ACTOR_BUFF_VISUAL_BIND,
                         lumo::Callback<void(int32_t)>(this, &BuffVisualCmpt::OnBuffVisualBind));
}

void BuffVisualCmpt::OnBuffVisualBind(int32_t eventId) {
  const auto* param = CurrentParamAs<BattleCore::EntityBuffVisualBind>(OwnActor(), eventId);
  if (!param || !param->visualInter) return;
  // The kernel's buffs may outlive this view; the token turns their late calls into nothing.
  std::weak_ptr<bool> alive = m_alive;
  // The four callbacks hold a plain this pointer, so each tests the token first. The flag turns
  // false when the destructor starts, and the weak pointer expires once the members are gone;
  // checking both covers the time between and after.
  BattleCore::BuffMangerVisualInter& inter = *param->visualInter;
  inter.OnBuffAdd = [this, alive](BattleCore::BufferItem& item) {
    if (auto live = alive.lock(); live && *live) OnBuffAdd(item);
  };
  inter.OnBuffRmv = [this, alive](int32_t buffId) {
    if (auto live = alive.lock(); live && *live) OnBuffRmv(buffId);
  };
  inter.OnVisibleChange = [this, alive](bool visible) {
    if (auto live = alive.lock(); live && *live) SetAllBuffVisiable(visible);
  };
  inter.OnBuffTriggerEffect = [this, alive](BattleCore::BufferItem& item) {
    if (auto live = alive.lock(); live && *live) OnBuffTriggerEffect(item);
  };
}

void BuffVisualCmpt::OnBuffAdd(BattleCore::BufferItem& item) { AddBuffDispEffect(item.BuffID); }
void BuffVisualCmpt::OnBuffRmv(int32_t buffId) { RmvBuffDispEffect(buffId); }

// Each add makes its own item, even for an id already listed. A buff without a visual row gets
// none, and its later removal simply finds nothing.
void BuffVisualCmpt::AddBuffDispEffect(int32_t buffId) {
  const ResDef::BuffVisualConfig* row = VisualRowOf(buffId);
  GameActor* actor = OwnActor();
  if (!row || !actor) return;
  std::unique_ptr<BuffVisualItem> item = GameMemPool<BuffVisualItem>::Instance().Alloc();
  item->Init(buffId, actor, row);
  m_listBuffVisual.push_back(std::move(item));
  // The refresh reads the list, so the new item must already be in it to win the tint.
  if (row->HaveHighLight) RefreshBuffRimEffect();
}

// Removes one item per call, the oldest with this id, so two adds need two removals.
void BuffVisualCmpt::RmvBuffDispEffect(int32_t buffId) {
  for (size_t i = 0; i < m_listBuffVisual.size(); ++i) {
    if (m_listBuffVisual[i]->m_buffID != buffId) continue;
    std::unique_ptr<BuffVisualItem> item = std::move(m_listBuffVisual[i]);
    m_listBuffVisual.erase(m_listBuffVisual.begin() + static_cast<std::ptrdiff_t>(i));
    // The item has left the list but still holds its row. With high-lighted buffs A then B,
    // removing B hands the tint back to A; removing A as well clears it.
    if (item->m_visualConfig && item->m_visualConfig->HaveHighLight) RefreshBuffRimEffect();
    GameMemPool<BuffVisualItem>::Instance().Free(std::move(item));
    return;
  }
}

// Returns the oldest item with this id, the same one RmvBuffDispEffect would take.
BuffVisualItem* BuffVisualCmpt::FindItem(int32_t buffId) const {
  for (const auto& item : m_listBuffVisual) {
    if (item->m_buffID == buffId) return item.get();
  }
  return nullptr;
}

void BuffVisualCmpt::OnBuffTriggerEffect(BattleCore::BufferItem& item) {
  if (BuffVisualItem* visual = FindItem(item.BuffID)) visual->PlayTriggerEffect();
}

void BuffVisualCmpt::SetAllBuffVisiable(bool visible) {
  for (auto& item : m_listBuffVisual) item->SetVisible(visible);
}

void BuffVisualCmpt::RefreshBuffRimEffect() {
  GameActor* actor = OwnActor();
  if (!actor) return;
  for (auto it = m_listBuffVisual.rbegin(); it != m_listBuffVisual.rend(); ++it) {
    const ResDef::BuffVisualConfig* row = (*it)->m_visualConfig;
    if (!row || !row->HaveHighLight) continue;
    // The newest high-lighted buff decides; its colour is always coded in the row.
    m_rimShaderEffect.m_color = {row->HighLight.HitFlashColorR, row->HighLight.HitFlashColorG,
                                 row->HighLight.HitFlashColorB};
    // The receiver gets the address of a member that the next refresh overwrites, so the pointer
    // stays the same while the colour changes.
    ActorEventHelper::SendBuffRimEffect(*actor, &m_rimShaderEffect);
    return;
  }
  // No high-lighted buff is left; null stands for no tint.
  ActorEventHelper::SendBuffRimEffect(*actor, nullptr);
}

void BuffVisualCmpt::OnDestroy() {
  for (auto& item : m_listBuffVisual) GameMemPool<BuffVisualItem>::Instance().Free(std::move(item));
  // The loop leaves null pointers in the list, which the refresh below would dereference. Clearing
  // first also makes that refresh find no buff and send the null tint.
  m_listBuffVisual.clear();
  RefreshBuffRimEffect();
}

// --- buff states ---

BuffStateVisual::BuffStateVisual(int32_t stateId, GameActor* actor) : m_buffStateId(stateId), m_ownActor(actor) {}

void BuffStateVisual::Enter(float param) {
  // While the state runs, further calls are ignored, so OnEnter sees only the parameter of the
  // first Enter until Leave is called.
  if (m_running) return;
  m_running = true;
  OnEnter(param);
}

void BuffStateVisual::Leave() {
  // OnLeave runs only after a matching Enter, so clearing a state that was not running sends no
  // event.
  if (!m_running) return;
  m_running = false;
  OnLeave();
}

void BuffStateInvisibleVisual::OnEnter(float) {
  if (GameActor* actor = m_ownActor.Get()) ActorEventHelper::SendEnterBuffInvisible(*actor, true);
}

void BuffStateInvisibleVisual::OnLeave() {
  if (GameActor* actor = m_ownActor.Get()) ActorEventHelper::SendEnterBuffInvisible(*actor, false);
}

void BuffStateData::InitFromPool() {
  for (auto& state : m_allState) state.reset();
  m_allStateSet.fill(false);
}

void BuffStateData::Destroy() {
  for (auto& state : m_allState) {
    if (!state) continue;
    // Leaving first lets a running visual undo itself: an invisible actor is told that the
    // invisibility is over before the visual goes.
    state->Leave();
    state->Destroy();
    state.reset();
  }
  m_allStateSet.fill(false);
}

BuffStateVisualCmpt::~BuffStateVisualCmpt() { ReleaseData(); }

void BuffStateVisualCmpt::Awake() {
  m_buffStateData = GameMemPool<BuffStateData>::Instance().Alloc();
  GameActor* actor = OwnActor();
  const auto stun = static_cast<size_t>(BattleCore::BuffStateID::BUFF_STATE_STUN);
  const auto invisible = static_cast<size_t>(BattleCore::BuffStateID::BUFF_STATE_INVISIBLE);
  // Only these two states have a visual object. The other slots stay null, and for them just the
  // set flag is kept.
  m_buffStateData->m_allState[stun] = std::make_unique<BuffStateStunVisual>(static_cast<int32_t>(stun), actor);
  m_buffStateData->m_allState[invisible] =
      std::make_unique<BuffStateInvisibleVisual>(static_cast<int32_t>(invisible), actor);
  AddEntityEventListener(BattleCore::ACTOR_BUFF_STATE_CHANGE,
                         lumo::Callback<void(int32_t)>(this, &BuffStateVisualCmpt::OnBuffStateChanged));
}

void BuffStateVisualCmpt::ReleaseData() {
  // The move empties the member, so the destructor's call after OnDestroy does nothing.
  if (m_buffStateData) GameMemPool<BuffStateData>::Instance().Free(std::move(m_buffStateData));
}

void BuffStateVisualCmpt::OnDestroy() { ReleaseData(); }

bool BuffStateVisualCmpt::IsStateSet(int32_t stateId) const {
  if (!m_buffStateData || stateId < 0 || stateId >= BuffStateData::kStateCount) return false;
  return m_buffStateData->m_allStateSet[static_cast<size_t>(stateId)];
}

void BuffStateVisualCmpt::OnBuffStateChanged(int32_t eventId) {
  const auto* param = CurrentParamAs<BattleCore::EntityBuffStateChangeParam>(OwnActor(), eventId);
  if (!param) {
    ZLogger::EditorFatal("invalid event param: {0}", eventId);
    return;
  }
  const int32_t stateId = param->buffStateId;
  if (stateId < 0 || stateId >= BuffStateData::kStateCount || !m_buffStateData) return;
  GameActor* actor = OwnActor();
  // The event names only the state that changed; whether it is on, and with what value, is asked
  // of the kernel's buff manager. A missing actor, entity or manager counts as the state being
  // off.
  auto* buffs = actor && actor->BindEntity() ? actor->BindEntity()->GetCmpt<BattleCore::BuffManger>() : nullptr;
  float value = 0;
  if (buffs && buffs->StateMgr().GetStateParamFromVisual(stateId, value)) {
    SetState(stateId, value);
  } else {
    ClrState(stateId);
  }
}

// Expects the range and data checks of OnBuffStateChanged to have passed, as does ClrState;
// neither repeats them.
void BuffStateVisualCmpt::SetState(int32_t stateId, float param) {
  const auto index = static_cast<size_t>(stateId);
  m_buffStateData->m_allStateSet[index] = true;
  if (auto& visual = m_buffStateData->m_allState[index]) visual->Enter(param);
}

void BuffStateVisualCmpt::ClrState(int32_t stateId) {
  const auto index = static_cast<size_t>(stateId);
  m_buffStateData->m_allStateSet[index] = false;
  if (auto& visual = m_buffStateData->m_allState[index]) visual->Leave();
}

}  // namespace LumoGame
