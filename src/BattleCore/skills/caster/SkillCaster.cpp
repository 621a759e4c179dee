/*
 * Runs an actor's skills from request to release. PlaySkill checks cost and cooldown, then sends
 * the skill down the attach path, which can run beside others, or the active path, which allows
 * one current play and one waiting request. Both paths allocate a pooled play, build its element
 * handles and put it in the run list, which owns it; the current play is only a pointer into that
 * list. Each fixed step advances the active plays through aim, front and back phases, frees those
 * marked as finished, and then starts the waiting request if the caster is idle.
 */
#include "BattleCore/skills/caster/SkillCaster.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorSnapshotMgr.h"
#include "BattleCore/actors/ai/ActorHatredCmpt.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillElemHandleFactory.h"
#include "BattleCore/skills/elements/SkillAnimationHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "BattleCore/skills/replace/SkillBuffFuncMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// Every non-zero SkillType counts as an attached skill; only zero is an active one.
bool IsAttach(const SkillBaseConfg& config) { return config.SkillType != 0; }

}  // namespace

SkillCaster::SkillCaster() = default;

SkillCaster::~SkillCaster() = default;

void SkillCaster::Awake() {
  m_repeatSkillMgr = SkillRepeatMgr::Create(*m_actor);
  // These pointers are copied once, so the actor's buff and move components must be set before
  // this runs.
  m_buffMgr = m_actor->BuffMgr;
  m_moveCmpt = m_actor->MoveCmpt;
  m_mainSkillId = 0;
  m_skillBuffFuncMgr = std::make_unique<SkillBuffFuncMgr>(m_actor);
  AddEventListener(ActorEntityEventType::ActorStateChanged, &SkillCaster::OnActorStateChange);
  AddEventListener(ActorEntityEventType::SkillImpacted, &SkillCaster::OnSkillImpact);
}

void SkillCaster::OnVisualReady() {
  if (!m_repeatSkillMgr) return;
  auto* param = EntityVisualEventParam::CreateEventParam<EntityVisualSkillRepeatMgrParam>(
      Context(), ACTOR_SKILL_CREATE_REPEAT_MGR);
  param->visualInter = &m_repeatSkillMgr->VisualInter;
  m_actor->SendVisualEvent(ACTOR_SKILL_CREATE_REPEAT_MGR, PooledVisualParam{param}, true, false);
}

void SkillCaster::FixedUpdate(FP deltaTime) {
  // Running plays go first, so a skill that ends in this step can be followed by the waiting one
  // in the same step.
  CheckRunningSkill();
  CheckWaitRunSkill();
}

void SkillCaster::OnDestroy() {
  // Plays are stopped while the repeat and buff-function managers still exist, since stopping runs
  // the handles' own code.
  StopAllSkill();
  if (m_repeatSkillMgr) {
    m_repeatSkillMgr->DestoryFromActor();
    m_repeatSkillMgr = nullptr;
  }
  m_skillCDMap.clear();
  if (m_skillBuffFuncMgr) m_skillBuffFuncMgr->Destroy();
}

void SkillCaster::OnActorStateChange(ActorStateID oldState, ActorStateID newState) {
  if (newState != ActorStateID::Die) return;
  if (m_repeatSkillMgr) m_repeatSkillMgr->TriggleKilledByOtherEvent();
  if (m_actor->ActorType() == ActorEntityType::eMonster && Context().actorSnapshotMgr)
    Context().actorSnapshotMgr->CheckNeedActorSnapshotByDestroy(m_actor);
}

void SkillCaster::OnSkillImpact(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData,
                                SkillImpactSource* source) {
  if (m_repeatSkillMgr) m_repeatSkillMgr->TriggerOnHittedEvent(damage);
}

// ---- playing

void SkillCaster::PlaySkill(uint32_t skillId, bool forceCaster, bool checkCd, bool isZhaoShi) {
  const SkillBaseConfg* config = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  if (!config) return;
  // checkCd governs only these tests. A skill played without them still pays its MP and starts its
  // cooldown in the paths below.
  if (!Context().IsSkillEditor && checkCd) {
    if (m_actor->Data().MP() < FP(static_cast<int64_t>(config->CostMP))) return;
    if (IsSkillInCD(skillId)) return;
  }
  if (IsAttach(*config)) {
    PlayAttachSkill(skillId, *config);
  } else {
    PlayActiveSkill(skillId, *config, forceCaster, isZhaoShi);
  }
}

void SkillCaster::PlayAttachSkill(uint32_t skillId, const SkillBaseConfg& config) {
  // Paid before the check for a running copy, so adding a stack costs the same as a first start.
  CostMpAndAddCD(config);
  // A skill that is already attached gains a stack in the repeat manager instead of a second play.
  if (CheckAttachSkillExist(skillId)) {
    if (m_repeatSkillMgr) m_repeatSkillMgr->AddRepeatSkillStack(skillId);
    return;
  }
  auto play = AllocPlayData(skillId, config, SkillType::ATTACH_SKILL);
  if (!play) {
    BLogger::Warning("play skill error: {0}", skillId);
    return;
  }
  DoPlaySkill(std::move(play), config, false);
}

void SkillCaster::PlayActiveSkill(uint32_t skillId, const SkillBaseConfg& config, bool forceCaster, bool isZhaoShi) {
  if (m_currPlayData) {
    // Repeating the skill that is still aiming is ignored even when forced, so it does not queue
    // behind itself.
    if (m_currPlayData->m_skillId == skillId && m_currPlayData->Status() == SkillPlayStatus::PlayingAim) return;
    if (!forceCaster) return;
    // There is a single waiting slot: if B and then C are forced while A plays, only C follows A.
    m_waitNextSkillPlayData.m_skillId = skillId;
    m_waitNextSkillPlayData.m_isZhaoshi = isZhaoShi;
    return;
  }
  // A waiting request has priority over direct calls. CheckWaitRunSkill empties the slot before it
  // plays the skill, so its own call gets past this line.
  if (m_waitNextSkillPlayData.m_skillId != 0) return;
  if (m_buffMgr && !m_buffMgr->CanSkill()) return;
  ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Skill_Cast);
  // The event only asks for the skill state. If the actor did not enter it, the cast ends here,
  // before anything is allocated or paid.
  if (m_actor->CurrState() != ActorStateID::Skill) return;
  auto play = AllocPlayData(skillId, config, SkillType::ACTIVE_SKILL);
  if (!play) {
    BLogger::Warning("play skill error: {0}", skillId);
    return;
  }
  // Values below 0.01 leave the play's own scale in place; a scale of zero would hold the timeline
  // at its start.
  if (skillId == m_mainSkillId && m_mainSkillBaseDurTime >= FP::EN2) play->m_skillSpeedScale = m_mainSkillBaseDurTime;
  CostMpAndAddCD(config);
  DoPlaySkill(std::move(play), config, isZhaoShi);
}

// Neither checks nor charges MP or cooldown, and does not queue: while there is a current play the
// call is dropped, as it is for attached skills.
void SkillCaster::PlaySkillToDestPosition(uint32_t skillId, const TSVector& dest) {
  BLogger::EditorAssert(skillId != 0);
  const SkillBaseConfg* config = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  if (!config || IsAttach(*config) || m_currPlayData) return;
  if (m_buffMgr && !m_buffMgr->CanSkill()) return;
  ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Skill_Cast);
  if (m_actor->CurrState() != ActorStateID::Skill) return;
  auto play = AllocPlayData(skillId, *config, SkillType::ACTIVE_SKILL);
  if (!play) {
    BLogger::Warning("play skill error: {0}", skillId);
    return;
  }
  // Only a starting value: if DoPlaySkill selects a target, that target's position replaces it.
  play->SetDestPosition(dest);
  DoPlaySkill(std::move(play), *config, false);
}

void SkillCaster::CostMpAndAddCD(const SkillBaseConfg& config) {
  ActorData& data = m_actor->Data();
  data.SetMP(data.MP() - FP(static_cast<int64_t>(config.CostMP)));
  FP cd = FP(static_cast<int64_t>(config.SkillCD));
  const FP reduce = data.AttrData().GetAttr(ActorAttrDataType::ZhaoShiCD);
  // The reduction applies only to skills that cost MP. A cooldown of 10 with a reduction of 0.3
  // becomes 7; a reduction above 1 would turn it negative and is cut to zero.
  if (reduce != FP::Zero && config.CostMP != 0) {
    cd = cd * (FP::One - reduce);
    if (cd < FP::Zero) cd = FP::Zero;
  }
  // Nothing is stored for a zero cooldown, so every stored cdTime is positive and
  // GetSkillCDPercent can divide by it.
  if (cd <= FP::Zero) return;
  SkillCDInfo& info = m_skillCDMap[config.SkillID];
  info.m_cdTime = cd;
  info.m_startTime = Context().time;
}

std::unique_ptr<SkillPlayData> SkillCaster::AllocPlayData(uint32_t skillId, const SkillBaseConfg& config,
                                                          SkillType skillType) {
  const int32_t dispId = static_cast<int32_t>(config.SkillDispID);
  std::shared_ptr<SkillDispData> display = GetSkillDispData(dispId);
  if (!display) return nullptr;
  bool aim = true;
  // The first animation decides for an active skill: it must be of the active display type, and it
  // tells whether the actor turns to the target first. Without an animation, aiming stays on.
  if (skillType == SkillType::ACTIVE_SKILL && !display->m_allElemAnimation.empty()) {
    const SkillElemAnimation& first = *display->m_allElemAnimation.front();
    if (first.m_dispType != SkillDispType::SKILL_ACTIVE) {
      BLogger::EditorFatal("RandomSkillLibraryId[{0}] is active skill, but skillDisp Type invalid: {1}", skillId,
                           static_cast<int32_t>(first.m_dispType));
      return nullptr;
    }
    aim = first.m_needAimToTargetDir;
  }
  // Allocated only after the checks, so the failing paths above have no play to give back to the
  // pool.
  auto play = Context().Pools().Pool<SkillPlayData>().Alloc();
  play->m_skillGID = Context().AllocNextSkillGID();
  play->CasterActor(m_actor);
  play->m_skillId = skillId;
  play->m_skillDispId = dispId;
  play->Status(SkillPlayStatus::PlayInit);
  play->m_dispData = display;
  // The play keeps the address of the config, which therefore has to outlive it.
  play->m_baseConfig = &config;
  play->m_needFireAimToTarget = aim;
  play->m_skillType = IsAttach(config) ? SkillType::ATTACH_SKILL : SkillType::ACTIVE_SKILL;
  play->CreateVisualObject();
  return play;
}

void SkillCaster::FreePlayData(std::unique_ptr<SkillPlayData> play) {
  if (play) Context().Pools().Pool<SkillPlayData>().Free(std::move(play));
}

void SkillCaster::DoPlaySkill(std::unique_ptr<SkillPlayData> owned, const SkillBaseConfg& config, bool isZhaoShi) {
  SkillPlayData& play = *owned;
  // The first trigger may already end and free the play.
  const uint32_t skillId = play.m_skillId;
  // The position is stored along with the target, so there is still a point to aim at if the
  // target is gone later.
  if (ActorEntity* target = SelectTarget(config)) {
    play.SetLockTarget(target);
    play.SetDestPosition(target->Position());
  }
  // The handles must exist before the play is started below, because the first trigger walks them.
  BuildSkillElemHandle(play, SkillDamageAttrs(config.AttrDamageData));
  if (m_repeatSkillMgr && play.m_dispData)
    m_repeatSkillMgr->CreateRepeatSkill(play.m_skillId, play.m_skillDispId, *play.m_dispData, config);
  play.m_startTime = Context().time;
  const bool attach = play.m_skillType == SkillType::ATTACH_SKILL;
  if (attach) {
    play.Status(SkillPlayStatus::PlayingBack);
  } else {
    StartActivePlay(play, isZhaoShi);
  }
  // The list takes ownership before any handle is started, so code run by a handle can already
  // find this play. Moving the pointer does not move the object, and the reference stays valid.
  m_listRunPlay.push_back(std::move(owned));
  if (attach) {
    StartAllAttachSkillElemHandle(play);
  } else {
    // Elements due at time zero can start within this call, provided the play already counts as
    // running.
    DoTriggleEvent(play, SkillTriggleEvent::TimeEvent);
  }
  if (BattleLevelLogic* logic = Context().logic) logic->TriggerSkillEvent(*m_actor, skillId);
  HandelSkillAdditionalEvent(config);
}

void SkillCaster::StartActivePlay(SkillPlayData& play, bool isZhaoShi) {
  SetCurrPlayData(&play);
  TSVector dest;
  const bool aim = play.IsNeedShootRot();
  // With aiming, the repeat manager's play event is put off until EndAim; without it, the front
  // phase and that event come at once.
  if (aim) {
    play.Status(SkillPlayStatus::PlayingAim);
    play.TryGetDestPosition(dest);
  } else {
    play.Status(SkillPlayStatus::PlayingFront);
    if (m_repeatSkillMgr) m_repeatSkillMgr->TriggerPlaySkillEvent(play.m_skillId, play);
  }
  m_tempUseSkillEventParam.isZhaoShi = isZhaoShi;
  m_tempUseSkillEventParam.haveDest = aim;
  // destPos has meaning only together with haveDest; without aiming it is zero.
  m_tempUseSkillEventParam.destPos = aim ? dest : TSVector::zero;
  ActorEntityEventHelper::SendUseActiveSkill(*m_actor, play.m_skillId, m_tempUseSkillEventParam);
}

void SkillCaster::HandelSkillAdditionalEvent(const SkillBaseConfg& config) {
  if (!m_skillBuffFuncMgr) return;
  uint32_t skillId = config.SkillID;
  const SkillType type = IsAttach(config) ? SkillType::ATTACH_SKILL : SkillType::ACTIVE_SKILL;
  // Additions are registered under the original skill, so a replacement is mapped back to the id
  // it stands in for before the lookup.
  if (m_skillBuffFuncMgr->CheckCurSkillFromSkillReplace(type, skillId))
    skillId = m_skillBuffFuncMgr->GetOldSkillIdBySkillType(type, skillId);
  const std::vector<uint32_t>* list = m_skillBuffFuncMgr->GetSkillAddList(skillId);
  if (!list) return;
  // A copy: an additional skill's own buffs may change the registry while it starts.
  const std::vector<uint32_t> ids = *list;
  // These calls do not force, so an active addition is dropped while a current play exists,
  // whereas an attached one starts beside it. Each addition that starts looks up its own list in
  // turn.
  for (uint32_t id : ids) PlaySkill(id, false, true, false);
}

// ---- targets

ActorEntity* SkillCaster::SelectTarget(const SkillBaseConfg& config) {
  auto* hatred = m_actor->GetCmpt<ActorHatredCmpt>();
  // Any active hatred overrides the configured selection, even when the actor has no target at the
  // moment.
  if (hatred && hatred->CurHatredType != HatredType::None) return m_actor->Target();
  switch (config.SelectTargetType) {
    case 1:
      return SelectNearestTarget();
    case 2:
      return SelectLeastHpTarget();
    case 3:
      return SelectRandomTarget();
    default:
      return nullptr;
  }
}

void SkillCaster::CollectEnemies() {
  // The list is shared by the selection methods, and each collection discards the previous result.
  m_listResult.Clear();
  Context().actorMgr->GetAllActorsBySide(ActorEntityHelper::GetEnemySide(*m_actor), m_listResult);
}

ActorEntity* SkillCaster::SelectNearestTarget() {
  CollectEnemies();
  ActorEntity* best = nullptr;
  FP bestDist = FP::MaxValue;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (!ActorEntityHelper::CanBeSelectAsTarget(actor)) continue;
    const FP dist = TSVector::DistanceSquare(actor->Position(), m_actor->Position());
    // The strict comparison keeps the first actor listed among those equally far away.
    if (dist < bestDist) {
      bestDist = dist;
      best = actor;
    }
  }
  return best;
}

ActorEntity* SkillCaster::SelectLeastHpTarget() {
  CollectEnemies();
  ActorEntity* best = nullptr;
  int32_t bestHp = 2147483647;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (!ActorEntityHelper::CanBeSelectAsTarget(actor)) continue;
    const int32_t hp = actor->Data().HP();
    // Compares absolute HP, not the share left: 300 of 10000 is chosen over 400 of 400.
    if (hp < bestHp) {
      bestHp = hp;
      best = actor;
    }
  }
  return best;
}

ActorEntity* SkillCaster::SelectRandomTarget() {
  CollectEnemies();
  std::vector<ActorEntity*> candidates;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (!ActorEntityHelper::CanBeSelectAsTarget(actor)) continue;
    // An actor listed twice would otherwise have twice the chance of being drawn.
    if (std::find(candidates.begin(), candidates.end(), actor) == candidates.end()) candidates.push_back(actor);
  }
  // Returning before the draw leaves the battle's random sequence untouched when there is nobody
  // to choose.
  if (candidates.empty()) return nullptr;
  const int32_t index = Context().random.Next(0, static_cast<int32_t>(candidates.size()));
  return candidates[index];
}

// ---- handles and the timeline

bool SkillCaster::CheckElementCondition(const SkillElemData& elem) {
  // Elements with any other trigger type get no handle here and so take no part in the play's
  // timeline.
  return elem.m_triggerType == SkillElemTriggerType::TriggerTypeRange;
}

void SkillCaster::BuildSkillElemHandle(SkillPlayData& play, SkillDamageAttrs damageAttr) {
  if (!play.m_dispData) return;
  CreateSkillElemHandle(play);
  // A second pass, so that every handle is already in the play when the first Init runs.
  for (const auto& handle : play.Handles()) handle->Init(play, damageAttr);
}

template <class T>
void SkillCaster::CreateHandles(SkillPlayData& play, const SkillElemList<T>& elems) {
  for (const auto& elem : elems) {
    if (!elem || !CheckElementCondition(*elem)) continue;
    play.AddElementHandle(SkillElemHandleFactory::Create(elem));
  }
}

void SkillCaster::CreateSkillElemHandle(SkillPlayData& play) {
  const SkillDispData& disp = *play.m_dispData;
  if (play.m_skillType == SkillType::ACTIVE_SKILL) {
    for (const auto& anim : disp.m_allElemAnimation) {
      if (!anim || !CheckElementCondition(*anim)) continue;
      auto handle = SkillElemHandleFactory::Create(anim);
      // The raw pointer is taken before ownership moves into the play, and used only if the play
      // accepted the handle.
      SkillElementHandle* raw = handle.get();
      // DoTriggleEvent watches this handle to find the end of the front phase. Prepare animations
      // do not count, and with several others the last one wins.
      if (play.AddElementHandle(std::move(handle)) && !anim->m_prepareAnim)
        play.m_animHandle = dynamic_cast<SkillAnimationHandle*>(raw);
    }
  }
  CreateHandles(play, disp.m_allRuleEvent);
  CreateHandles(play, disp.m_allElemShootPoint);
  CreateHandles(play, disp.m_allElemBullet);
  CreateHandles(play, disp.m_allElemTranslate);
  CreateHandles(play, disp.m_allElemBuff);
  CreateHandles(play, disp.m_allElemRotate);
  CreateHandles(play, disp.m_allElemSummonNpc);
  CreateHandles(play, disp.m_allElemLightChain);
  CreateHandles(play, disp.m_allElemEffect);
  CreateHandles(play, disp.m_allElemLineEffect);
  CreateHandles(play, disp.m_allElemSound);
  CreateHandles(play, disp.m_allElemClear);
}

void SkillCaster::StartAllAttachSkillElemHandle(SkillPlayData& play) {
  // Attached skills ignore the start triggers: all handles start together. Walking by index
  // tolerates a list that grows during a Start.
  for (size_t i = 0; i < play.Handles().size(); ++i) play.Handles()[i]->Start(play, SkillTriggleEvent::TimeEvent);
}

bool SkillCaster::CheckTriggleEvent(const SkillPlayData& play, const SkillTriggleParam* trigger,
                                    SkillTriggleEvent eventType, FP runTime) {
  if (!trigger || eventType != trigger->m_eventType) return false;
  switch (eventType) {
    case SkillTriggleEvent::AnimStopEvent:
      return true;
    case SkillTriggleEvent::TimeEvent:
      // Fires on the first step at or past the mark: with steps of 0.2, an event time of 0.5 fires
      // at 0.6.
      return runTime >= trigger->m_eventTime;
    default:
      BLogger::Warning("invalid skill triggle event type: {0} SkillId[{1}]", static_cast<int32_t>(eventType),
                       play.m_skillId);
      return false;
  }
}

// Returns how many handles still have work ahead. At time 0.5, one stopped handle, one running
// until 1.0 and one due at 2.0 give 2; zero lets the caller end the play.
int32_t SkillCaster::WalkHandles(SkillPlayData& play, SkillTriggleEvent eventType, FP runTime) {
  int32_t pending = 0;
  for (size_t i = 0; i < play.Handles().size(); ++i) {
    SkillElementHandle& handle = *play.Handles()[i];
    switch (handle.Status()) {
      case SkillElementStatus::ELEM_STATUS_RUN: {
        const SkillTriggleParam* stop = handle.GetStopTriggleParam();
        // A running handle without a stop condition is stopped on the next walk, whichever event
        // that walk carries.
        const bool none = !stop || stop->m_eventType == SkillTriggleEvent::NoneEvent;
        if (none || CheckTriggleEvent(play, stop, eventType, runTime)) {
          handle.Stop();
        } else {
          ++pending;
        }
        break;
      }
      case SkillElementStatus::ELEM_STATUS_INIT:
        if (CheckTriggleEvent(play, handle.GetStartTriggleParam(), eventType, runTime)) handle.Start(play, eventType);
        // Counted even when it has just started, so its stop condition is looked at in a later
        // walk and the play lives at least until then.
        ++pending;
        break;
      case SkillElementStatus::ELEM_STATUS_STOP:
        break;
    }
  }
  return pending;
}

void SkillCaster::DoTriggleEvent(SkillPlayData& play, SkillTriggleEvent eventType) {
  // Runs at most twice: once for the time event and, if that walk finds the main animation
  // stopped, once more for the animation-stop event. The status is checked again each time because
  // a handle may have ended the play.
  for (;;) {
    if (!play.IsRunningStatus()) return;
    FP runTime = FP::Zero;
    // At a scale of 2, half a second since the start counts as 1.0 on the timeline. The
    // animation-stop walk does not use the time.
    if (eventType == SkillTriggleEvent::TimeEvent)
      runTime = (Context().time - play.m_startTime) * play.m_skillSpeedScale;
    if (play.Handles().empty() || WalkHandles(play, eventType, runTime) == 0) {
      // Only marks the play. CheckRunningSkill frees it later, so callers up the stack can still
      // use the reference.
      play.Status(SkillPlayStatus::PlayingToFree);
      return;
    }
    const bool animStopped =
        play.m_animHandle != nullptr && play.m_animHandle->Status() == SkillElementStatus::ELEM_STATUS_STOP;
    if (eventType != SkillTriggleEvent::TimeEvent || play.Status() != SkillPlayStatus::PlayingFront || !animStopped)
      return;
    // Leaving the front phase lets CheckRunningSkill release the caster for the next skill while
    // the remaining elements run on.
    play.Status(SkillPlayStatus::PlayingBack);
    eventType = SkillTriggleEvent::AnimStopEvent;
  }
}

// ---- stepping

void SkillCaster::CheckRunningSkill() {
  if (SkillPlayData* curr = m_currPlayData) {
    if (curr->m_requestStop) ForceStopSkill(*curr);
    if (curr->Status() == SkillPlayStatus::PlayingAim) UpdateAimRotate(*curr);
    // The play loses its place as the current one but stays in the run list until it is marked for
    // release.
    if (!curr->IsFrontStatus()) FinishCurrSkill();
  }
  // Plays added while the list is walked are appended past this count and wait for the next step;
  // each removal lowers it by one.
  size_t count = m_listRunPlay.size();
  for (size_t i = 0; i < count && i < m_listRunPlay.size();) {
    SkillPlayData& play = *m_listRunPlay[i];
    if (play.Status() == SkillPlayStatus::PlayingToFree) {
      auto owned = std::move(m_listRunPlay[i]);
      m_listRunPlay.erase(m_listRunPlay.begin() + static_cast<std::ptrdiff_t>(i));
      --count;
      // The pointer has to go before the play returns to the pool, or it would refer to a released
      // object.
      if (owned.get() == m_currPlayData) SetCurrPlayData(nullptr);
      FreePlayData(std::move(owned));
      continue;
    }
    // Attached plays are not advanced by time here; they stay until something marks them for
    // release.
    if (play.m_skillType == SkillType::ACTIVE_SKILL) DoTriggleEvent(play, SkillTriggleEvent::TimeEvent);
    ++i;
  }
}

void SkillCaster::CheckWaitRunSkill() {
  if (m_currPlayData || m_waitNextSkillPlayData.m_skillId == 0) return;
  const uint32_t skillId = m_waitNextSkillPlayData.m_skillId;
  const bool isZhaoShi = m_waitNextSkillPlayData.m_isZhaoshi;
  // Cleared first, because PlayActiveSkill refuses to start while the slot is filled.
  m_waitNextSkillPlayData.Clear();
  PlaySkill(skillId, false, false, isZhaoShi);
}

void SkillCaster::UpdateAimRotate(SkillPlayData& play) {
  // Follows a moving target; if it is gone, the last stored position remains the aim.
  if (ActorEntity* target = play.TargetActor()) play.SetDestPosition(target->Position());
  TSVector dest;
  // A true result from AimToTargetDir keeps the play aiming for another step. Without a
  // destination or a move component the aim ends at once.
  if (play.TryGetDestPosition(dest) && m_moveCmpt && m_moveCmpt->AimToTargetDir(dest, Context().deltaTime)) return;
  EndAim(play);
}

void SkillCaster::EndAim(SkillPlayData& play) {
  play.Status(SkillPlayStatus::PlayingFront);
  // Time spent turning does not count. If aiming lasts from 10.0 to 10.4, an element due at 0.1
  // fires at about 10.5 at a scale of 1.
  play.m_startTime = Context().time;
  if (m_repeatSkillMgr) m_repeatSkillMgr->TriggerPlaySkillEvent(play.m_skillId, play);
}

void SkillCaster::FinishCurrSkill() {
  // Cleared before the event goes out, so whoever reacts to it finds the caster without a current
  // skill.
  SetCurrPlayData(nullptr);
  ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Finish_Cast);
}

void SkillCaster::SetCurrPlayData(SkillPlayData* play) {
  if (play == m_currPlayData) return;
  m_currPlayData = play;
  // The visual animation runs at the play's own scale, and at 1 again when no skill is current.
  if (ActorVisualRuntime* visual = m_actor->VisualRuntime())
    visual->SetSkillAnimScale(play ? play->m_skillSpeedScale.AsFloat() : 1.0f);
}

void SkillCaster::ForceStopSkill(SkillPlayData& play) {
  // The play is marked, not freed. A second call finds it in PlayingToFree and does nothing.
  switch (play.Status()) {
    case SkillPlayStatus::PlayingFront:
    case SkillPlayStatus::PlayingBack:
      for (size_t i = 0; i < play.Handles().size(); ++i) play.Handles()[i]->Stop();
      play.Status(SkillPlayStatus::PlayingToFree);
      break;
    case SkillPlayStatus::PlayingAim:
      play.Status(SkillPlayStatus::PlayingToFree);
      break;
    default:
      break;
  }
}

void SkillCaster::StopAllSkill() {
  if (m_currPlayData) ForceStopSkill(*m_currPlayData);
  // The list is emptied before the plays are stopped, so code run by a stopping handle does not
  // meet plays that are being released.
  std::vector<std::unique_ptr<SkillPlayData>> plays = std::move(m_listRunPlay);
  m_listRunPlay.clear();
  for (auto& play : plays) {
    ForceStopSkill(*play);
    FreePlayData(std::move(play));
  }
  m_currPlayData = nullptr;
}

void SkillCaster::StopSkill() {
  // Affects only the current play; one already past its front phase has been detached by
  // FinishCurrSkill and runs to its end.
  if (m_currPlayData) ForceStopSkill(*m_currPlayData);
}

void SkillCaster::StopAttachSkill(uint32_t skillId) {
  for (size_t i = 0; i < m_listRunPlay.size(); ++i) {
    SkillPlayData& play = *m_listRunPlay[i];
    if (play.m_skillType == SkillType::ATTACH_SKILL && play.m_skillId == skillId) ForceStopSkill(play);
  }
}

bool SkillCaster::CheckAttachSkillExist(uint32_t skillId) const {
  return std::any_of(m_listRunPlay.begin(), m_listRunPlay.end(), [skillId](const auto& play) {
    // A play marked for release no longer counts, so the skill can be attached anew before the old
    // play is freed.
    return play->m_skillId == skillId && play->Status() != SkillPlayStatus::PlayingToFree;
  });
}

bool SkillCaster::IsBusySkill() const {
  // Needs a waiting request as well: a skill in its front phase with an empty slot is not busy.
  return m_currPlayData && m_currPlayData->IsFrontStatus() && m_waitNextSkillPlayData.m_skillId != 0;
}

// ---- cooldowns, main skill and display data

const SkillCDInfo* SkillCaster::FindCD(uint32_t skillId) const {
  // Entries remain in the map after they run out, so finding one does not mean the skill is
  // cooling down.
  auto it = m_skillCDMap.find(skillId);
  return it == m_skillCDMap.end() ? nullptr : &it->second;
}

// Negative once the time is over: a cooldown of 5 started at 10 has 3 left at 12 and -1 at 16.
FP SkillCaster::RemainCD(const SkillCDInfo& info) const { return info.m_cdTime - (Context().time - info.m_startTime); }

bool SkillCaster::IsSkillInCD(uint32_t skillId) const {
  const SkillCDInfo* info = FindCD(skillId);
  return info && RemainCD(*info) > FP::Zero;
}

FP SkillCaster::GetSkillCD(uint32_t skillId) const {
  const SkillCDInfo* info = FindCD(skillId);
  // The full length of the last cooldown, also after it has run out.
  return info ? info->m_cdTime : FP::Zero;
}

FP SkillCaster::GetSkillCDPercent(uint32_t skillId) const {
  const SkillCDInfo* info = FindCD(skillId);
  if (!info) return FP::Zero;
  const FP remain = RemainCD(*info);
  // The share still left, falling from 1 to 0: 3 of 5 remaining gives 0.6.
  return remain > FP::Zero ? remain / info->m_cdTime : FP::Zero;
}

uint32_t SkillCaster::CurrSkillId() const { return m_currPlayData ? m_currPlayData->m_skillId : 0; }

const SkillBaseConfg* SkillCaster::CurrSkillConfig() const {
  return m_currPlayData ? m_currPlayData->m_baseConfig : nullptr;
}

void SkillCaster::MainSkillId(uint32_t skillId) {
  if (skillId == m_mainSkillId) return;
  m_mainSkillId = skillId;
  // Looked up once per change of main skill; PlayActiveSkill reads the stored value on each cast.
  m_mainSkillBaseDurTime = SkillConfigMgr::Instance().GetSkillBaseDurTime(skillId);
  if (m_repeatSkillMgr) m_repeatSkillMgr->m_mainSkillId = skillId;
}

void SkillCaster::CreateSubSkillMgr() {
  if (!m_subSkillMgr) m_subSkillMgr = std::make_unique<SubSkillMgr>(this);
}

void SkillCaster::ReloadSkillDisp(uint32_t skillId) {
  // Only the repeat entry is dropped; the next play of the skill creates it again from the display
  // data it loads.
  if (m_repeatSkillMgr) m_repeatSkillMgr->DestroyRepeatSkill(skillId);
}

std::shared_ptr<SkillDispData> SkillCaster::GetSkillDispData(int32_t skillDispId) const {
  if (m_subSkillMgr) {
    // Merged data from the sub-skill manager takes precedence, and a null result falls through to
    // the shared configuration.
    if (auto merged = m_subSkillMgr->TryGetMainDispData(skillDispId)) return merged;
  }
  return SkillDispConfigMgr::Instance().GetSkillDispData(skillDispId);
}

}  // namespace BattleCore
