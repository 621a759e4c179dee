/*
 * Keeps the follow-up skills of one actor and routes battle events to their handles.
 * CreateRepeatSkill builds one record per skill id and sorts its handles into lists by event, or
 * into the manager's global lists if they react to other skills. A trigger call opens an
 * EventScope and walks the matching lists, and a handle may raise further events from inside. As
 * it may also destroy the record that is calling it, destruction only unhooks: records and
 * managers stay in the battle-wide SkillRepeatMgrList and are freed at a later battle time.
 */
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/bullet/SkillShootPointNumLimit.h"
#include "BattleCore/skills/repeat/SkillRepeatHandleFactory.h"
#include "BattleCore/skills/repeat/SkillRepeatVisual.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

using HandleList = std::vector<SkillElementRepeatHandle*>;

// Removes one entry and keeps the order of the rest; a handle that is not in the list is ignored.
void RemoveFirst(HandleList& list, SkillElementRepeatHandle& handle) {
  auto it = std::find(list.begin(), list.end(), &handle);
  if (it != list.end()) list.erase(it);
}

// Follow-ups may raise follow-ups within one call (a rule re-raising a shot, a shot that kills, a kill that hits).
// Content can close such a chain into a cycle; the scope cuts it at a fixed depth and logs the cut.
class EventScope {
 public:
  // The depth is counted for the whole battle, so a chain that runs across several actors is cut
  // as well. With a limit of N, level N still runs and level N+1 is dropped.
  EventScope(BattleContext& context, uint32_t skillId, const char* eventName) : m_list(context.RepeatMgrs()) {
    ++m_list.m_eventDepth;
    m_allowed = m_list.m_eventDepth <= SkillRepeatMgrList::kMaxNestedEvents;
    if (!m_allowed) {
      BLogger::Warning("follow-up events nested deeper than {0}: {1} of skill[{2}] dropped",
                       SkillRepeatMgrList::kMaxNestedEvents, eventName, skillId);
    }
  }
  // Lowers the depth for a refused scope too, since the constructor has raised it in either case.
  ~EventScope() { --m_list.m_eventDepth; }
  // A copy would lower the depth twice for one raise.
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

  explicit operator bool() const { return m_allowed; }

 private:
  SkillRepeatMgrList& m_list;
  bool m_allowed = true;
};

// A handle without trigger parameters reads as one with default values, so the filters need no
// null check.
const SkillRepeatTriggleParam& TriggerOf(const SkillElementRepeatHandle& handle) {
  static const SkillRepeatTriggleParam kNone;
  const SkillRepeatTriggleParam* param = handle.GetRepeatTriggleParam();
  return param != nullptr ? *param : kNone;
}

// The floor always passes, a boundary needs m_maskWall and the three collider layers need
// m_maskItem. Any other layer is refused.
bool PassesLayerFilter(const SkillRepeatTriggleParam& trigger, int32_t layer) {
  if (layer == BattleLayer::WalkerLayer()) return true;
  if (layer == BattleLayer::BounderLayer()) return trigger.m_maskWall;
  const bool isItem = layer == BattleLayer::ColliderSceneBoxLayer() || layer == BattleLayer::ColliderAtkBox() ||
                      layer == BattleLayer::ColliderDefBox();
  return isItem && trigger.m_maskItem;
}

// Walks by index: a handle may destroy records, which empties their lists.
template <class Pred, class Call>
void ForEachHandle(const HandleList& list, Pred pred, Call call) {
  // The size is read again at each step, so the walk ends as soon as the list is emptied. Held
  // iterators would be invalid by then.
  for (size_t i = 0; i < list.size(); ++i) {
    SkillElementRepeatHandle* handle = list[i];
    if (pred(*handle)) call(*handle);
  }
}

}  // namespace

// ---- the handle base

void SkillElementRepeatHandle::Init(BattleContext& context, SkillRepeatPlayData& playData,
                                    const SkillBaseConfg& config) {
  m_handleGID = context.RepeatMgrs().NextHandleGID();
  m_context = &context;
  m_skillId = playData.m_skillId;
  // Copied, so the handle does not depend on the row's arrays afterwards.
  m_damageAttr.assign(std::begin(config.AttrDamageData), std::end(config.AttrDamageData));
  // A pointer back without ownership: the record owns the handle.
  m_ownPlayData = &playData;
  m_repeatMgr = playData.m_repeatMgr;
  m_maxStartBattleCount = 0;
  m_currStartBattleCount = 0;
  // Has to come last, because overrides already use the context and report the handle and skill
  // ids.
  OnInit();
}

void SkillElementRepeatHandle::Destroy() {
  // A timer left running would go on for a handle that is no longer in use.
  if (!FTimer::IsNull(m_currStartBattleTimer) && m_context->timerMgr) {
    m_context->timerMgr->DestroyTimer(m_currStartBattleTimer);
  }
  m_currStartBattleCount = 0;
  // Cleared before OnDestroy, so an override no longer finds its record. From here on IsInGCD
  // answers false and RecordGCD does nothing, while the object itself lives on for a while.
  m_ownPlayData = nullptr;
  OnDestroy();
}

bool SkillElementRepeatHandle::IsInGCD() const {
  if (m_ownPlayData == nullptr) return false;
  return m_ownPlayData->IsInGCD();
}

void SkillElementRepeatHandle::RecordGCD() const {
  if (m_ownPlayData != nullptr) m_ownPlayData->RecordGCD();
}

// ---- the record of one skill

SkillRepeatPlayData::SkillRepeatPlayData(SkillRepeatMgr& repeatMgr, uint32_t skillId, int32_t skillDispId)
    : m_repeatMgr(&repeatMgr), m_skillId(skillId), m_skillDispId(skillDispId) {}

SkillRepeatPlayData::~SkillRepeatPlayData() = default;

BattleContext& SkillRepeatPlayData::Context() const { return m_repeatMgr->Context(); }

void SkillRepeatPlayData::Init(const SkillBaseConfg& config) {
  // Set before the handles are initialised, so that an OnInit can already ask about the GCD.
  m_gcdId = config.GCDID;
  for (size_t i = 0; i < m_listHandle.size(); ++i) m_listHandle[i]->Init(Context(), *this, config);
}

// Null means that a skill has no list of its own for the event. PlaySkill, KilledByOther and
// TriggerHitted are such events; they are served through the manager's global lists alone.
std::vector<SkillElementRepeatHandle*>* SkillRepeatPlayData::ListOf(SkillRepeatTriggleEvent eventType) {
  switch (eventType) {
    case SkillRepeatTriggleEvent::ShootEvent:
      return &m_listShootHandle;
    case SkillRepeatTriggleEvent::TranslateFinishEvent:
      return &m_listTranslateHandle;
    case SkillRepeatTriggleEvent::HitSceneEvent:
      return &m_listHitSceneHandle;
    case SkillRepeatTriggleEvent::KillTarget:
      return &m_listkillHandle;
    case SkillRepeatTriggleEvent::TriggerSelf:
      return &m_listSelfTriggerHandle;
    case SkillRepeatTriggleEvent::TriggerStartBattle:
      return &m_listStartBattleHandle;
    case SkillRepeatTriggleEvent::TranslateStartEvent:
      return &m_listTranslateStartHandle;
    default:
      return nullptr;
  }
}

void SkillRepeatPlayData::AddElementHandle(std::unique_ptr<SkillElementRepeatHandle> handle) {
  handle->m_skillId = m_skillId;  // for the check's messages; Init binds the rest
  std::string errorField;
  if (auto error = handle->CheckElementConfig(errorField)) {
    BLogger::EditorWarning("skill elemnet config[{0}] error: {1}, RandomSkillLibraryId[{2}]", handle->HandleName(),
                           *error, m_skillId);
    // The refused handle is freed here, having been neither initialised nor listed; the skill's
    // other elements carry on.
    return;
  }
  // Taken before the move, which leaves the pointer empty. The object stays at its address, so the
  // event lists can hold plain pointers to it.
  SkillElementRepeatHandle& added = *handle;
  m_listHandle.push_back(std::move(handle));
  const SkillRepeatTriggleEvent eventType = TriggerOf(added).m_eventType;
  if (added.GetTriggerType() == SkillElemTriggerType::TriggerTypeRepeat) {
    // If the event has no list the handle is still owned, initialised and destroyed, but no event
    // reaches it.
    if (auto* list = ListOf(eventType)) list->push_back(&added);
    return;
  }
  if (added.GetTriggerType() != SkillElemTriggerType::TriggerGlobalRepeat) return;
  // Destroy has to cover the same events as this switch. An event added only here would leave a
  // pointer in a global list after the handle has been freed.
  switch (eventType) {
    case SkillRepeatTriggleEvent::ShootEvent:
      return m_repeatMgr->AddGlobalShootHandle(added);
    case SkillRepeatTriggleEvent::KillTarget:
      return m_repeatMgr->AddGlobalKillTargetHandle(added);
    case SkillRepeatTriggleEvent::PlaySkill:
      return m_repeatMgr->AddGlobalPlaySkillHandle(added);
    case SkillRepeatTriggleEvent::KilledByOther:
      return m_repeatMgr->AddGlobalKilledHandle(added);
    case SkillRepeatTriggleEvent::TriggerHitted:
      return m_repeatMgr->AddGlobalHittedHandle(added);
    default:
      return;
  }
}

void SkillRepeatPlayData::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  // Only handles waiting for exactly this shoot id run; a shot with id 2 passes by a trigger set
  // to 3.
  ForEachHandle(
      m_listShootHandle, [&](auto& h) { return TriggerOf(h).m_shootId == shootData.m_shootId; },
      [&](auto& h) { h.OnShootTarget(caster, shootData); });
}

void SkillRepeatPlayData::OnKillTarget(ActorEntity* caster, int32_t shootId, ActorEntity* killed) {
  if (IsNoneActor(killed)) return;
  ForEachHandle(
      m_listkillHandle,
      [&](auto& h) {
        const int32_t wanted = TriggerOf(h).m_shootId;
        // A negative id takes a kill by any shot: -1 accepts shot 7, while 3 accepts shot 3 alone.
        return wanted < 0 || wanted == shootId;
      },
      [&](auto& h) { h.OnKillTarget(caster, killed); });
}

void SkillRepeatPlayData::OnTranslateStart(ActorEntity* caster, int32_t translateId) {
  ForEachHandle(
      m_listTranslateStartHandle, [&](auto& h) { return TriggerOf(h).m_translateId == translateId; },
      [&](auto& h) { h.OnTranslateStart(caster, translateId); });
}

void SkillRepeatPlayData::OnTranslateFinish(ActorEntity* caster, int32_t translateId) {
  ForEachHandle(
      m_listTranslateHandle, [&](auto& h) { return TriggerOf(h).m_translateId == translateId; },
      [&](auto& h) { h.OnTranslateFinish(caster, translateId); });
}

void SkillRepeatPlayData::OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) {
  ForEachHandle(
      m_listHitSceneHandle,
      [&](auto& h) {
        const SkillRepeatTriggleParam& trigger = TriggerOf(h);
        // Both must hold. A trigger for shot 2 without m_maskWall ignores that shot on a boundary
        // but still reacts to it on the floor.
        return trigger.m_shootId == hit.shootId && PassesLayerFilter(trigger, hit.wallLayer);
      },
      [&](auto& h) { h.OnHitScene(caster, hit); });
}

void SkillRepeatPlayData::OnSelfTrigger(ActorEntity* caster, int32_t selfEventId) {
  ForEachHandle(
      m_listSelfTriggerHandle, [&](auto& h) { return TriggerOf(h).m_triggerSelfId == selfEventId; },
      [&](auto& h) { h.OnSelfTrigger(caster); });
}

void SkillRepeatPlayData::Destroy() {
  m_stackCount = 0;
  for (size_t i = 0; i < m_listHandle.size(); ++i) {
    SkillElementRepeatHandle& handle = *m_listHandle[i];
    // The manager's lists outlive this record, so global handles are taken out of them before they
    // are destroyed.
    if (handle.GetTriggerType() == SkillElemTriggerType::TriggerGlobalRepeat) {
      switch (TriggerOf(handle).m_eventType) {
        case SkillRepeatTriggleEvent::ShootEvent:
          m_repeatMgr->RmvGlobalShootHandle(handle);
          break;
        case SkillRepeatTriggleEvent::KillTarget:
          m_repeatMgr->RmvGlobalKillTargetHandle(handle);
          break;
        case SkillRepeatTriggleEvent::PlaySkill:
          m_repeatMgr->RmvGlobalPlaySkillHandle(handle);
          break;
        case SkillRepeatTriggleEvent::KilledByOther:
          m_repeatMgr->RmvGlobalKilledHandle(handle);
          break;
        case SkillRepeatTriggleEvent::TriggerHitted:
          m_repeatMgr->RmvGlobalHitteddHandle(handle);
          break;
        default:
          break;
      }
    }
    handle.Destroy();
  }
  // The handles themselves are freed with the record, later: one of them may be the caller.
  m_listShootHandle.clear();
  // Emptying the lists also ends a ForEachHandle walk that is still running over one of them.
  // m_listHandle keeps its entries, since it owns the handles.
  m_listTranslateHandle.clear();
  m_listHitSceneHandle.clear();
  m_listkillHandle.clear();
  m_listSelfTriggerHandle.clear();
  m_listStartBattleHandle.clear();
  m_listTranslateStartHandle.clear();
  // Bullets in flight may still refer to the limit, so the manager keeps it until AddBulletCnt
  // finds no bullet left.
  if (m_shareShootlimit) m_repeatMgr->RetireShareLimit(std::move(m_shareShootlimit));
}

// Shared by all callers in this skill. hitDurTime counts only in the first call; later ones get
// the existing limit whatever they pass.
SkillShootPointNumLimit* SkillRepeatPlayData::TryGetOrCreateShareLimit(FP hitDurTime) {
  if (!m_shareShootlimit) m_shareShootlimit = std::make_shared<SkillShootPointNumLimit>(Context(), hitDurTime);
  return m_shareShootlimit.get();
}

// Looked up in the manager by id, so skills of this actor with the same GCDID share one state.
bool SkillRepeatPlayData::IsInGCD() const { return m_repeatMgr->GCDMgr().IsInGCD(m_gcdId); }

void SkillRepeatPlayData::RecordGCD() const { m_repeatMgr->GCDMgr().RecordGCD(m_gcdId); }

// ---- the manager

SkillRepeatMgr::SkillRepeatMgr(ActorEntity& owner)
    : m_ownActor(owner), m_context(owner.Context()), m_gcdMgr(owner.Context()) {}

SkillRepeatMgr::~SkillRepeatMgr() = default;

// The battle's list owns the manager; the caller gets a plain pointer.
SkillRepeatMgr* SkillRepeatMgr::Create(ActorEntity& owner) {
  SkillRepeatMgrList& list = owner.Context().RepeatMgrs();
  // Creating a manager is also the moment when records and managers destroyed at an earlier battle
  // time are freed.
  list.FreeDestroyed(owner.Context().time);
  return &list.Add(std::make_unique<SkillRepeatMgr>(owner));
}

void SkillRepeatMgr::CreateRepeatSkill(uint32_t skillId, int32_t skillDispId, const SkillDispData& dispData,
                                       const SkillBaseConfg& config) {
  // A second call for the same skill keeps the existing record, so an id is found at most once.
  // Repeated plays are counted by AddRepeatSkillStack instead.
  if (FindRepeatPlayData(skillId) != nullptr) return;
  auto record = std::make_unique<SkillRepeatPlayData>(*this, skillId, skillDispId);
  BuildElemHandle(*record, dispData);
  record->Init(config);
  // Joins the list last, so no event for this skill id reaches the record before Init has bound
  // its handles.
  m_listRepeat.push_back(std::move(record));
}

void SkillRepeatMgr::BuildElemHandle(SkillRepeatPlayData& record, const SkillDispData& dispData) {
  SkillRepeatHandleFactory::Build(
      dispData, [&](std::unique_ptr<SkillElementRepeatHandle> handle) { record.AddElementHandle(std::move(handle)); });
}

void SkillRepeatMgr::RetireShareLimit(std::shared_ptr<SkillShootPointNumLimit> limit) {
  m_retiredLimits.push_back(std::move(limit));
}

void SkillRepeatMgr::AddBulletCnt() {
  // Without bullets in flight nothing refers to the limits of destroyed records any more.
  if (m_bulletRefCount == 0) m_retiredLimits.clear();
  // While this is above zero, DestoryFromActor puts off the end of the manager.
  ++m_bulletRefCount;
}

void SkillRepeatMgr::AddRepeatSkillStack(uint32_t skillId) {
  if (SkillRepeatPlayData* record = FindRepeatPlayData(skillId)) ++record->m_stackCount;
}

// Null is an ordinary result, for a skill without follow-ups or one already destroyed; callers
// then do nothing.
SkillRepeatPlayData* SkillRepeatMgr::FindRepeatPlayData(uint32_t skillId) const {
  for (const auto& record : m_listRepeat) {
    if (record->m_skillId == skillId) return record.get();
  }
  return nullptr;
}

void SkillRepeatMgr::DestroyRepeatSkill(uint32_t skillId) {
  auto it = std::find_if(m_listRepeat.begin(), m_listRepeat.end(),
                         [&](const auto& record) { return record->m_skillId == skillId; });
  if (it == m_listRepeat.end()) return;
  // Taken out of the list before Destroy runs, so an event raised from there no longer finds this
  // skill.
  std::unique_ptr<SkillRepeatPlayData> record = std::move(*it);
  m_listRepeat.erase(it);
  record->Destroy();
  // Not freed here: the call may come from one of the record's own handles.
  m_context.RepeatMgrs().Retire(std::move(record), m_context.time);
}

void SkillRepeatMgr::TriggerShootEvent(uint32_t skillId, SkillTriggleShootData& shootData) {
  if (m_destroy) return;
  SkillRepeatPlayData* record = FindRepeatPlayData(skillId);
  // A skill without a record stops here, so its shots do not reach the global handles either.
  if (record == nullptr) return;
  EventScope scope(m_context, skillId, "ShootEvent");
  if (!scope) return;
  // Asked for at each event, as the manager can outlive its actor.
  ActorEntity* owner = OwnActor();
  record->OnShootTarget(owner, shootData);
  // Global handles hear only of the main skill's shots. With main skill 100 and attached skills
  // 200 and 300, a shot of 100 goes on to the global handles of 200 and 300, while a shot of 200
  // ends here.
  if (skillId != m_mainSkillId) return;
  ForEachHandle(
      m_listGlobaOnShootHandle, [&](auto& h) { return h.m_skillId != skillId; },
      [&](auto& h) { h.OnShootTarget(owner, shootData); });
}

void SkillRepeatMgr::TriggerKillTargetEvent(uint32_t skillId, int32_t shootId, ActorEntity* killed) {
  if (m_destroy) return;
  SkillRepeatPlayData* record = FindRepeatPlayData(skillId);
  if (record == nullptr) return;
  EventScope scope(m_context, skillId, "KillTarget");
  if (!scope) return;
  ActorEntity* owner = OwnActor();
  record->OnKillTarget(owner, shootId, killed);
  // The same rule as for shots: only kills by the main skill go on to the global handles of other
  // skills.
  if (skillId != m_mainSkillId) return;
  ForEachHandle(
      m_listGlobaKillTargetHandle, [&](auto& h) { return h.m_skillId != skillId; },
      [&](auto& h) { h.OnKillTarget(owner, killed); });
}

void SkillRepeatMgr::TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& inDir,
                                          const PhyHitInfo& hit) {
  // A hit without an object is passed on as layer 0, and the layer filter decides about it.
  const int32_t layer = hit.hitObject != nullptr ? hit.hitObject->layer : 0;
  TriggerHitSceneEvent(skillId, shootId, inDir, hit.point, hit.normal, layer);
}

void SkillRepeatMgr::TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& inDir,
                                          const TSVector& point, const TSVector& normal, int32_t layer) {
  // Replaced as a whole, so nothing of the previous hit remains.
  m_hitWallTriggerData = HitWallTriggerData{
      .shootId = shootId, .wallLayer = layer, .hitPos = point, .hitNormal = normal, .hitInDir = inDir};
  DispatchHitScene(skillId);
}

void SkillRepeatMgr::TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& point) {
  // A bare point is taken as a hit on the floor: coming straight down, with the normal up. The
  // floor layer passes the filter whatever the trigger's masks say.
  TriggerHitSceneEvent(skillId, shootId, TSVector(FP::Zero, -FP::One, FP::Zero), point, TSVector::up,
                       BattleLayer::WalkerLayer());
}

void SkillRepeatMgr::DispatchHitScene(uint32_t skillId) {
  if (m_destroy) return;
  SkillRepeatPlayData* record = FindRepeatPlayData(skillId);
  if (record == nullptr) return;
  EventScope scope(m_context, skillId, "HitSceneEvent");
  if (!scope) return;
  // A handle may raise another scene event, which refills the payload; each call reads its own copy.
  const HitWallTriggerData hit = m_hitWallTriggerData;
  record->OnHitScene(OwnActor(), hit);
}

// Translate and self events, like scene hits, stay within the skill that raised them; global
// handles do not hear of them.
void SkillRepeatMgr::TriggerTranslateStartEvent(uint32_t skillId, int32_t translateId) {
  if (m_destroy) return;
  SkillRepeatPlayData* record = FindRepeatPlayData(skillId);
  if (record == nullptr) return;
  EventScope scope(m_context, skillId, "TranslateStartEvent");
  if (scope) record->OnTranslateStart(OwnActor(), translateId);
}

void SkillRepeatMgr::TriggerTranslateFinEvent(uint32_t skillId, int32_t translateId) {
  if (m_destroy) return;
  SkillRepeatPlayData* record = FindRepeatPlayData(skillId);
  if (record == nullptr) return;
  EventScope scope(m_context, skillId, "TranslateFinishEvent");
  if (scope) record->OnTranslateFinish(OwnActor(), translateId);
}

void SkillRepeatMgr::TriggerSelfEvent(uint32_t skillId, int32_t selfEventId) {
  if (m_destroy) return;
  SkillRepeatPlayData* record = FindRepeatPlayData(skillId);
  if (record == nullptr) return;
  EventScope scope(m_context, skillId, "TriggerSelf");
  if (scope) record->OnSelfTrigger(OwnActor(), selfEventId);
}

// Needs no record for the played skill, since only the handles of other skills react.
void SkillRepeatMgr::TriggerPlaySkillEvent(uint32_t skillId, SkillPlayData& play) {
  if (m_destroy) return;
  EventScope scope(m_context, skillId, "PlaySkill");
  if (!scope) return;
  ActorEntity* owner = OwnActor();
  const bool isMain = skillId == m_mainSkillId;
  ForEachHandle(
      m_listPlaySkillHandle,
      [&](auto& h) { return h.m_skillId != skillId && TriggerOf(h).m_useSkillTrigger != isMain; },
      [&](auto& h) { h.OnPlaySkill(owner, play); });
}

void SkillRepeatMgr::TriggleKilledByOtherEvent() {
  // Being killed belongs to no skill; the 0 appears only in the scope's log. Every listed handle
  // runs, whichever skill it came from.
  EventScope scope(m_context, 0, "KilledByOther");
  if (!scope) return;
  ActorEntity* owner = OwnActor();
  ForEachHandle(m_listGlobalOnKilledHandle, [](auto&) { return true; }, [&](auto& h) { h.OnKilled(owner); });
}

void SkillRepeatMgr::TriggerOnHittedEvent(const DamageInfo& damage) {
  EventScope scope(m_context, 0, "TriggerHitted");
  if (!scope) return;
  ActorEntity* owner = OwnActor();
  ForEachHandle(
      m_listGlobalOnHittedHandle,
      [&](auto& h) {
        const SkillRepeatTriggleParam& trigger = TriggerOf(h);
        // A miss needs m_isMissTriggle and a negative damage needs m_addHpTriggle: -50 is ignored
        // without that flag, while 0 passes without it.
        return (!damage.isMiss || trigger.m_isMissTriggle) && (damage.damage >= 0 || trigger.m_addHpTriggle);
      },
      [&](auto& h) { h.OnHitted(owner); });
}

// This and the four below undo the global registration, one list per event, when a record is
// destroyed.
void SkillRepeatMgr::RmvGlobalShootHandle(SkillElementRepeatHandle& handle) {
  RemoveFirst(m_listGlobaOnShootHandle, handle);
}
void SkillRepeatMgr::RmvGlobalKillTargetHandle(SkillElementRepeatHandle& handle) {
  RemoveFirst(m_listGlobaKillTargetHandle, handle);
}
void SkillRepeatMgr::RmvGlobalPlaySkillHandle(SkillElementRepeatHandle& handle) {
  RemoveFirst(m_listPlaySkillHandle, handle);
}
void SkillRepeatMgr::RmvGlobalKilledHandle(SkillElementRepeatHandle& handle) {
  RemoveFirst(m_listGlobalOnKilledHandle, handle);
}
void SkillRepeatMgr::RmvGlobalHitteddHandle(SkillElementRepeatHandle& handle) {
  RemoveFirst(m_listGlobalOnHittedHandle, handle);
}

// Decides which elements get a handle at all. AddElementHandle tells the same two types apart, so
// a third one would need a branch there as well.
bool SkillRepeatMgr::CheckElementCondition(const SkillElemData& elem) {
  return elem.m_triggerType == SkillElemTriggerType::TriggerTypeRepeat ||
         elem.m_triggerType == SkillElemTriggerType::TriggerGlobalRepeat;
}

void SkillRepeatMgr::DestoryFromActor() {
  // Without bullets in flight the manager ends at once. Otherwise a frame timer keeps asking, and
  // events from the remaining bullets are still served meanwhile.
  if (m_bulletRefCount < 1) {
    Destroy();
    return;
  }
  if (m_context.timerMgr != nullptr) {
    m_context.timerMgr->CreateLoopFrameTimer(m_checkDestoryTimer, "RepeatMgr",
                                             FTimerAction(this, &SkillRepeatMgr::CheckCanDestroy));
  }
  // Lets Clear find the managers that are still waiting when the battle is cleared.
  m_context.RepeatMgrs().m_listWaitFree.push_back(this);
}

void SkillRepeatMgr::CheckCanDestroy() {
  if (m_bulletRefCount >= 1) return;
  if (m_context.timerMgr != nullptr) m_context.timerMgr->DestroyTimer(m_checkDestoryTimer);
  // Clear loops until this list is empty, so the entry has to go before the manager ends.
  std::erase(m_context.RepeatMgrs().m_listWaitFree, this);
  Destroy();
}

void SkillRepeatMgr::Destroy() {
  // A second call changes nothing, and the time of the first one stands.
  if (m_destroy) return;
  // Set before the records are torn down, so that shots, kills, scene hits and the other events
  // raised for a skill from there are refused.
  m_destroy = true;
  m_destroyTime = m_context.time;
  SkillRepeatMgrList& list = m_context.RepeatMgrs();
  // Two passes, because moving a record out leaves a null entry behind. A lookup by skill id
  // during a Destroy would trip over one, so all entries stay whole until every record is
  // destroyed.
  for (size_t i = 0; i < m_listRepeat.size(); ++i) m_listRepeat[i]->Destroy();
  for (auto& record : m_listRepeat) list.Retire(std::move(record), m_context.time);
  m_listRepeat.clear();
  // Told last, when all handles have been destroyed.
  SendDestroyVisualEvent();
}

void SkillRepeatMgr::SendDestroyVisualEvent() {
  // The presentation sets the callbacks only once it has received the manager, so a set callback is the sign
  // that it has to hear of the end.
  m_hasCreateVisual = m_hasCreateVisual || static_cast<bool>(VisualInter.OnSelfDestroy);
  if (!m_hasCreateVisual) return;
  if (VisualInter.OnSelfDestroy) {
    GuardRepeatVisual("[Exception]SkillRepeatVisualInterface.OnSelfDestroy", [&] { VisualInter.OnSelfDestroy(); });
  }
  // Releases whatever the callbacks captured; later lookups find them empty.
  VisualInter.Clear();
}

void SkillRepeatMgr::Clear(BattleContext& context) {
  SkillRepeatMgrList& list = context.RepeatMgrs();
  while (!list.m_listWaitFree.empty()) {
    SkillRepeatMgr* mgr = list.m_listWaitFree.back();
    // Forces the check below to go through although bullets were still counted. It takes the
    // manager out of the list, so each round brings the loop closer to its end.
    mgr->m_bulletRefCount = 0;
    mgr->CheckCanDestroy();
  }
  list.FreeAll();
}

// ---- the battle's managers

SkillRepeatMgr& SkillRepeatMgrList::Add(std::unique_ptr<SkillRepeatMgr> mgr) {
  // Held by pointer, so the returned reference stays valid when the vector grows.
  m_allMgr.push_back(std::move(mgr));
  return *m_allMgr.back();
}

void SkillRepeatMgrList::Retire(std::unique_ptr<SkillRepeatPlayData> record, FP now) {
  // The time decides when FreeDestroyed may free the record.
  m_retiredRecords.push_back(RetiredRecord{now, std::move(record)});
}

void SkillRepeatMgrList::FreeDestroyed(FP now) {
  // Strictly older only: a record retired at time 12 survives a call at 12 and goes with the first
  // one after it. One of its handles may still be on the call stack at the moment of retirement.
  std::erase_if(m_retiredRecords, [&](const RetiredRecord& r) { return r.time < now; });
  // Its records retire with it, so they go first; and a manager whose actor is still there may still be known to
  // that actor's caster.
  std::erase_if(m_allMgr,
                [&](const auto& mgr) { return mgr->m_destroy && mgr->m_destroyTime < now && !mgr->m_ownActor; });
}

void SkillRepeatMgrList::FreeAll() {
  // Only destroyed managers of actors that have gone: the others are still known to their actors.
  m_retiredRecords.clear();
  // Unlike FreeDestroyed this ignores the time, so no handle may be running when it is called.
  std::erase_if(m_allMgr, [](const auto& mgr) { return mgr->m_destroy && !mgr->m_ownActor; });
}

}  // namespace BattleCore
