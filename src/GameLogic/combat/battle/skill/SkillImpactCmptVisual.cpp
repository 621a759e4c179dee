/*
 * Turns each hit the kernel reports into what the player sees and hears on the struck actor. Awake
 * subscribes to actor and entity events; when the entity announces its impact interface, a
 * callback is stored there that leads each hit into ProcessEntityImpact, which fans out to
 * numbers, boss HP records, effects, sound and logic events. InitPlayer or InitMonster sets the
 * data that later hits read, such as the recovery flag and the squash curve. Work that spans
 * frames runs as coroutines hosted on the actor's object or as a timer, and their handles stay in
 * members so that a restart or OnDestroy can stop them.
 */
#include "GameLogic/combat/battle/skill/SkillImpactCmptVisual.h"

#include <algorithm>
#include <cmath>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/SkillElemData.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"
#include "GameBase/physics/ZHitScaleCurveUtil.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/skill/BuffVisualCmpt.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/battle/skill/SkillLogicEvents.h"
#include "GameLogic/combat/battle/skill/SkillVisualUtil.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/combat/battleui/DamageTips.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/foundation/audio/AudioConfigMgr.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/Monster.h"

namespace LumoGame {

using BattleCore::DummyPoint;
using BattleCore::SkillImpactType;

namespace {

constexpr uint32_t kHealEffectId = 1201;
constexpr uint32_t kVibrateTimeParam = 259;

// The total HP over every bar, as the boss HP history keeps it.
int64_t TotalHp(const BattleCore::ActorEntity& entity) {
  // HP() covers the current bar only, and each bar behind it counts as a full MaxHP. With MaxHP
  // 1000, HpCount 3 and HP 250 the total is 1000 * 2 + 250 = 2250; on the last bar only HP() is
  // left. The product is computed in 64 bits, since many large bars would overflow 32.
  const BattleCore::ActorData& data = entity.Data();
  const int64_t maxHp = data.AttrData().MaxHP;
  return maxHp * std::max<int64_t>(data.HpCount() - 1, 0) + data.HP();
}

// The maxHp here is that of a single bar, unlike the figure from TotalHp, and it is 0 while no
// entity is bound.
BossHpActor BossHpOf(GameActor& actor) {
  const BattleCore::ActorEntity* entity = actor.BindEntity();
  return {.actorId = actor.ActorID(),
          .isMonster = actor.GetActorType() == ActorType::eMonster,
          .isBoss = actor.IsBoss(),
          .isWorldBoss = actor.IsWorldBoss(),
          .maxHp = entity ? entity->Data().AttrData().MaxHP : 0};
}

// Id 0 stands for no actor. The result is also null once the manager is gone, so callers must
// handle a missing caster.
GameActor* ActorById(uint32_t actorId) {
  return actorId != 0 && ActorManager::HasInstance() ? ActorManager::Instance().GetActorByID(actorId) : nullptr;
}

// Walks every model slot and skips the empty ones, so a tint or highlight reaches all models the
// actor has at that moment.
void ForEachModel(GameActor& actor, const std::function<void(ActorModelInterface&)>& fn) {
  ActorDisplayCmpt* display = actor.Display();
  if (!display) return;
  for (int32_t type = 0; type < static_cast<int32_t>(ModelType::MaxModelType); ++type) {
    if (ActorModelInterface* model = display->GetModel(static_cast<ModelType>(type))) fn(*model);
  }
}

}  // namespace

SkillImpactCmptVisual::~SkillImpactCmptVisual() = default;

// Null without an actor or a display, so callers test the result before reading the config.
const ResDef::ModelConfig* SkillImpactCmptVisual::BodyModel() const {
  GameActor* actor = const_cast<SkillImpactCmptVisual*>(this)->OwnActor();
  return actor && actor->Display() ? actor->Display()->DisplayInfo().BodyModelConfig : nullptr;
}

void SkillImpactCmptVisual::Awake() {
  AddEventListener(ActorEventType::AnimImpactEnd,
                   lumo::Callback<void()>(this, &SkillImpactCmptVisual::OnImpactAnimEnd));
  AddEventListener(ActorEventType::BuffImpactInvsible,
                   lumo::Callback<void(bool)>(this, &SkillImpactCmptVisual::OnEnterInvisible));
  AddEventListener(ActorEventType::BuffImpactRimEffect,
                   lumo::Callback<void(const void*)>(this, &SkillImpactCmptVisual::OnBuffRimEffectChanged));
  // The impact interface is not fetched here: the entity announces it by this event, and hits
  // reach the view only after that.
  AddEntityEventListener(BattleCore::ACTOR_BIND_SKILLIMPACT,
                         lumo::Callback<void(int32_t)>(this, &SkillImpactCmptVisual::OnBindSkillImpactVisual));
  GameActor* actor = OwnActor();
  if (actor && actor->GetActorType() == ActorType::eGamePlayer) {
    AddEntityEventListener(BattleCore::ACTOR_KILL_MONSTER,
                           lumo::Callback<void(int32_t)>(this, &SkillImpactCmptVisual::OnKillMonsterVisual));
  }
  // Read once and kept. Without a body config it stays 0, and StartPlayImpactAudio then plays no
  // hit sound for this actor.
  const ResDef::ModelConfig* body = BodyModel();
  m_targetAudioMatId = body ? body->HitSoundMatId : 0;
}

// With recovery off, hits never pulse ImpactId on a player. No curve is loaded either, so
// DisplayHitScale returns at once.
void SkillImpactCmptVisual::InitPlayer() {
  m_enableRecovery = false;
  m_hitScaleTime = 0;
  m_hitStartTime = 0;
}

void SkillImpactCmptVisual::InitMonster(const ResDef::MonsterCfg& monsterCfg) {
  m_enableRecovery = monsterCfg.NoRecover == 0;
  // Points into the config row and owns nothing. With an empty path the pointer stays null, and
  // StartDisplayDeadEffect skips the effect but can still play the death sound.
  if (const ResDef::ModelConfig* body = BodyModel(); body && !body->DeathEffect.Path.empty()) {
    m_soulOutEffect = &body->DeathEffect;
  }
  InitHitScaleCurve(monsterCfg);
  GameActor* actor = OwnActor();
  // Opens the boss HP history with an entry of no damage, so later hits have a starting HP to be
  // compared with.
  if (actor && actor->BindEntity()) BattleBossHpHelp::Add(BossHpOf(*actor), {}, TotalHp(*actor->BindEntity()));
}

// Without a model row or a curve name m_hitCurve stays null, which is what turns the squash off.
// The base scale comes from the config and not from the transform, so a scale in the middle of a
// squash can never be taken for the resting one.
void SkillImpactCmptVisual::InitHitScaleCurve(const ResDef::MonsterCfg& monsterCfg) {
  const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelConfig(monsterCfg.ModelID);
  if (!model || model->HitScaleCurve.empty()) return;
  m_hitStartTime = 0;
  m_hitScaleTime = model->HitScaleCurveTime;
  m_hitCurve = HitScaleCurveMgr::Instance().GerHitScaleCurveData(model->HitScaleCurve);
  m_hitModelOriScale = monsterCfg.ModelScale;
}

void SkillImpactCmptVisual::OnBindSkillImpactVisual(int32_t eventId) {
  const auto* param = CurrentParamAs<BattleCore::EntityBindSkillImpactParam>(OwnActor(), eventId);
  if (!param || !param->visualInter) return;
  // The callback goes through a Ref that is tested on each hit, because the kernel keeps this
  // function and may call it at a time the component does not control.
  lumo::Ref<SkillImpactCmptVisual> self(this);
  param->visualInter->OnSkillImpact = [self](uint32_t casterId, const BattleCore::DamageInfo& damage,
                                             const BattleCore::SkillImpactData* impact,
                                             const BattleCore::SkillImpactSource* source) {
    if (SkillImpactCmptVisual* visual = self.Get()) visual->ProcessEntityImpact(casterId, damage, impact, source);
  };
}

void SkillImpactCmptVisual::OnKillMonsterVisual(int32_t eventId) {
  GameActor* actor = OwnActor();
  // Only the locally controlled character updates the kill counter; kills by other players' actors
  // stop here.
  if (!actor || !actor->IsCtrlActor() || !actor->BindEntity()) return;
  const auto& param = actor->BindEntity()->EventParam().GetCurrentParam(eventId);
  // The parameter is a variant that may hold the count as an unsigned or a signed 64-bit value.
  // Both are accepted, and any other type leaves the counter on screen unchanged.
  const auto* count = std::get_if<uint64_t>(&param);
  const auto* signedCount = std::get_if<int64_t>(&param);
  const uint64_t kills = count ? *count : (signedCount ? static_cast<uint64_t>(*signedCount) : 0);
  if (!count && !signedCount) return;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->RefreshKillMonsterNum(kills);
}

void SkillImpactCmptVisual::ProcessEntityImpact(uint32_t casterId, const BattleCore::DamageInfo& damage,
                                                const BattleCore::SkillImpactData* impactData,
                                                const BattleCore::SkillImpactSource* source) {
  // A gain of MP shows its number and nothing else: no hit effect, no boss record and no damage
  // event.
  if (damage.addMP > BattleCore::FP::Zero) {
    ShowDamageNumber(casterId, damage);
    return;
  }
  // Negative damage is healing. A value of -50 plays the heal effect, then still passes through
  // OnDamage for its number and through ProcessImpactEffect, where the branch for damage of 0 or
  // less ends any squash. The event below carries the -50 as well, so listeners must expect
  // negative amounts.
  if (damage.damage < 0) DisplayRecoverEffect();
  OnDamage(casterId, damage);
  ProcessImpactEffect(damage, impactData, casterId);
  // A hit that the kernel gives no source for tells an empty one.
  static const BattleCore::SkillImpactSource kNoSource{};
  if (auto* events = GameEvent::Get<IBattleLogic>())
    events->OnActorDamage(casterId, damage.damage, source ? *source : kNoSource);
}

// The guard-blitz and totem modes show no numbers.
void SkillImpactCmptVisual::ShowDamageNumber(uint32_t casterId, const BattleCore::DamageInfo& damage) {
  const BattleSys& battle = BattleSys::Instance();
  if (battle.IsGuardBlitz() || battle.IsPengPengTuTeng()) return;
  DamageTips::CreateDamageTips(OwnActor(), damage, casterId);
}

void SkillImpactCmptVisual::OnDamage(uint32_t casterId, const BattleCore::DamageInfo& damage) {
  GameActor* actor = OwnActor();
  if (!actor) return;
  ShowDamageNumber(casterId, damage);
  if (actor->IsWorldBoss()) {
    // The history entry goes in before the change event, so a listener that reads the history
    // finds this hit in it.
    if (actor->GetActorType() == ActorType::eMonster) RecordBossHp(damage);
    RaiseBossHpChange(*actor);
  }
  // The event takes this namespace's DamageInfo, a different type from the kernel's of the same
  // name. Only the amount is carried over.
  if (auto* events = GameEvent::Get<IActorLogicEvent>())
    events->OnActorDamage(*actor, DamageInfo{.damage = damage.damage});
}

// Runs after the kernel has applied the hit, so the total stored is the HP that remains, next to
// the damage that led to it.
void SkillImpactCmptVisual::RecordBossHp(const BattleCore::DamageInfo& damage) {
  GameActor* actor = OwnActor();
  if (actor && actor->BindEntity())
    BattleBossHpHelp::Add(BossHpOf(*actor), DamageInfo{.damage = damage.damage}, TotalHp(*actor->BindEntity()));
}

void SkillImpactCmptVisual::ProcessImpactEffect(const BattleCore::DamageInfo& damage,
                                                const BattleCore::SkillImpactData* impactData, uint32_t casterId) {
  // Comes before the branches, so a lethal hit or one without damage can be heard too.
  StartPlayImpactAudio(impactData);
  // Death replaces the normal reaction: no spark, recovery pulse or vibration. The squash is ended
  // so that the body goes back to its base scale.
  if (damage.isDead) {
    StartDeadFlashEffect();
    StartDisplayDeadEffect(casterId);
    StopHitScale();
    return;
  }
  if (damage.damage <= 0) {
    StopHitScale();
    return;
  }
  DisplayHitEffect(casterId);
  // Only bullets squash the model; damage from other sources leaves a running squash to finish by
  // itself.
  if (damage.sourceType == static_cast<int32_t>(BattleCore::DamageSourceType::SourceBullet)) DisplayHitScale(damage);
  // A hit without impact data counts as a normal one: it flashes but does not pulse. HIT_NO_IMPACT
  // suppresses both, while the spark above has already been shown.
  const SkillImpactType type = impactData ? impactData->m_ImpactType : SkillImpactType::NORMAL_HIT;
  if (type != SkillImpactType::HIT_NO_IMPACT) {
    StartDisplayFlashEffect();
    const bool pulse = type == SkillImpactType::HIT_RECOVERY || type == SkillImpactType::HIT_BACKOFF;
    if (pulse && m_enableRecovery) StartHitRecovery();
  }
  GameActor* actor = OwnActor();
  // Without a TeamSys the setting counts as not closed, so vibration is on by default.
  const bool closed = TeamSys::HasInstance() && TeamSys::Instance().CloseHurtVibrate;
  if (actor && actor->GetActorType() == ActorType::eGamePlayer && actor->IsCtrlActor() && !closed) Vibrate();
}

void SkillImpactCmptVisual::Vibrate() {
  ++m_vibrateCount;
  ZZavLib::NativeVibrate(static_cast<float>(ParamConfigMgr::Instance().GetIntParam(kVibrateTimeParam)));
}

// The sound table numbers its materials in another order than the skill data, so the values can't
// be passed straight through: type 2 becomes 4 and type 4 becomes 2. Types outside 0 to 5 use the
// custom id, so type 7 with custom id 12 gives 12, and with custom id -1 gives 0.
int32_t SkillImpactCmptVisual::WeaponAudioMat(int32_t audioMatType, int32_t customAudioMatId) {
  switch (audioMatType) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return 4;
    case 3:
      return 5;
    case 4:
      return 2;
    case 5:
      return 3;
    default:
      return customAudioMatId >= 1 ? customAudioMatId : 0;
  }
}

void SkillImpactCmptVisual::StartPlayImpactAudio(const BattleCore::SkillImpactData* impactData) {
  // The sound is chosen by a pair of materials, weapon and target, so either one missing means
  // silence.
  if (m_targetAudioMatId < 1 || !impactData || !impactData->m_impactAudio) return;
  const auto& audio = *impactData->m_impactAudio;
  const int32_t weapon = WeaponAudioMat(static_cast<int32_t>(audio.m_audioMatType), audio.m_customAudioMatId);
  if (weapon == 0) return;
  PlaySkillSound(AudioConfigMgr::Instance().GetHitSoundId(weapon, m_targetAudioMatId));
}

void SkillImpactCmptVisual::DisplayHitEffect(uint32_t casterId) {
  GameActor* actor = OwnActor();
  const ResDef::ModelConfig* body = BodyModel();
  EffectSys* effects = Effects();
  engine::Transform* breast = EffectUtil::GetDummyPointTransform(actor, DummyPoint::DM_ACTOR_S_BREAST);
  if (!body || !breast || body->HitEffect.empty() || !effects) return;
  EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
  limit->LimitType = EffectNumLimitType::HitEffect;
  limit->ForceCreate = false;
  GameActor* caster = ActorById(casterId);
  const engine::Vec3 from = breast->Position();
  // The spark is turned toward the caster. When the caster is unknown or already gone, the forward
  // direction of the breast point is used instead.
  const engine::Quat rotation = !GameActor::IsNull(caster) ? LookRotationOrIdentity(caster->Position() - from)
                                                           : LookRotationOrIdentity(breast->Forward());
  // The config offset is added in world axes and does not turn with the actor or the spark.
  const engine::Vec3 position = from + engine::Vec3(body->HintEffectOffsetX, body->HintEffectOffsetY, 0);
  effects->CreateWorldPosEffect(body->HitEffect, position, rotation, 1, 2, SkillEffectSortlayer::SORTLAYER_ACTOR_TOP, 0,
                                limit, 0, true);
}

void SkillImpactCmptVisual::DisplayHitScale(const BattleCore::DamageInfo& damage) {
  if (!m_hitCurve) return;
  // Each hit sets a new direction, so a hit during a running squash turns the stretch toward the
  // latest blow.
  m_wolrdDir = TsToVec(damage.impactDir);
  GameTimerMgr::Instance().DestroyTimer(m_hitTimer);
  // The elapsed time stays: a hit during a running squash continues the same curve.
  GameTimerMgr::Instance().CreateLoopTimer(m_hitTimer, "SkillImpactCmptVisual", m_hitInternalTime,
                                           lumo::Callback<void()>(this, &SkillImpactCmptVisual::OnHitTimer));
}

// One step of the squash. Elapsed time over duration picks the point on the curve: at 0.05 s of
// 0.2 s it is read at 0.25. The step that finds the duration exceeded, or the transform or curve
// missing, restores the scale and ends the timer.
void SkillImpactCmptVisual::OnHitTimer() {
  GameActor* actor = OwnActor();
  engine::Transform* logic = actor ? actor->LogicTrans() : nullptr;
  const engine::AnimationCurve* curve = m_hitCurve ? m_hitCurve->GetAnimationCurve() : nullptr;
  if (m_hitStartTime > m_hitScaleTime || !logic || !curve) {
    StopHitScale();
    return;
  }
  // A duration of 0 would divide by zero, so it reads the end of the curve instead.
  const float value =
      curve->Evaluate(std::clamp(m_hitScaleTime > 0 ? m_hitStartTime / m_hitScaleTime : 1.0f, 0.0f, 1.0f));
  m_hitStartTime += GameTime::deltaTime;
  // The scale works along the model's own axes, so the world direction of the blow is first turned
  // into local space.
  const engine::Vec3 local = logic->InverseTransformDirection(m_wolrdDir);
  const float ori = m_hitModelOriScale;
  // The absolute value makes x and z only grow from the base scale, whichever side the blow comes
  // from, while y stays. With base 1, local direction (0.6, 0, -0.8) and curve value 0.5 the scale
  // is (1.3, 1, 1.4).
  logic->SetLocalScale({ori + std::abs(local.x * value), ori, ori + std::abs(local.z * value)});
}

void SkillImpactCmptVisual::StopHitScale() {
  // Must be read before the timer is cleared. Without a running squash the scale is left alone: an
  // actor with no curve still has the default base of 1, and writing that would overwrite its real
  // scale.
  const bool running = m_hitTimer != nullptr;
  GameTimerMgr::Instance().DestroyTimer(m_hitTimer);
  m_hitTimer.reset();
  if (!running) return;
  m_hitStartTime = 0;
  GameActor* actor = OwnActor();
  if (engine::Transform* logic = actor ? actor->LogicTrans() : nullptr)
    logic->SetLocalScale(engine::Vec3(m_hitModelOriScale));
}

// The optional is emptied even when the manager no longer exists, so a stale handle is never kept.
void SkillImpactCmptVisual::StopTask(std::optional<GameCoroutine>& task) {
  if (task && CoroutineMgr::HasInstance()) CoroutineMgr::Instance().StopCoroutine(*task);
  task.reset();
}

// Without a host object nothing is started and the empty result goes into the caller's handle,
// which then reads as not running.
std::optional<GameCoroutine> SkillImpactCmptVisual::StartOnActor(std::string name, engine::Task task) {
  // Bound to the actor's own object, so the visual's tasks end with the actor.
  GameActor* actor = OwnActor();
  engine::Node* host = actor ? actor->LogicObj() : nullptr;
  if (!host) return std::nullopt;
  return CoroutineMgr::Instance().StartCoroutine(std::move(name), std::move(task), host);
}

void SkillImpactCmptVisual::StartDisplayFlashEffect() {
  // A new hit restarts the flash. The old task must stop first, or two tasks would advance
  // CurFlashTime together and the flash would end too early.
  StopTask(m_flashCort);
  m_selfModelFlash = true;
  m_flashCort = StartOnActor("DisplayFlashEffect", DisplayFlashEffect(this));
}

void SkillImpactCmptVisual::BeginFlash() {
  const ResDef::ModelConfig* body = BodyModel();
  GameActor* actor = OwnActor();
  // Without a body config the times keep their earlier values and no highlight is switched on.
  if (!body || !actor) return;
  const engine::Color color(body->HitFlashColorR, body->HitFlashColorG, body->HitFlashColorB, 255);
  FullFlashTime = body->HitFullFlashTime;
  FlashTime = body->HitFlashTime;
  FlashVal = body->HitFlashVal;
  ForEachModel(*actor, [&](ActorModelInterface& model) { model.EnableHighLight(color, FlashVal); });
}

bool SkillImpactCmptVisual::StepFlash() {
  GameActor* actor = OwnActor();
  if (!actor) return false;
  if (CurFlashTime > FullFlashTime) {
    if (m_selfModelFlash) ForEachModel(*actor, [](ActorModelInterface& model) { model.DisableHighLight(); });
    return false;
  }
  CurFlashTime += GameTime::deltaTime;
  if (CurFlashTime > FlashTime) {
    ForEachModel(*actor, [this](ActorModelInterface& model) { model.UpdateHighLight(CurFlashTime); });
  }
  return true;
}

// Static, with a Ref instead of this, because the component may be destroyed while the task waits.
// Any use of self after a co_await needs a new test.
engine::Task SkillImpactCmptVisual::DisplayFlashEffect(lumo::Ref<SkillImpactCmptVisual> self) {
  if (!self) co_return;
  self->CurFlashTime = 0;
  co_await engine::NextFrame();
  if (!self) co_return;
  self->BeginFlash();
  while (self && self->StepFlash()) co_await engine::NextFrame();
}

void SkillImpactCmptVisual::SetImpactId(int32_t value) {
  GameActor* actor = OwnActor();
  if (actor && actor->Animator()) actor->Animator()->SetInteger(AnimatorParamDefine::ImpactId(), value);
}

void SkillImpactCmptVisual::StartHitRecovery() {
  // Unlike the flash, a pulse in progress is not restarted; further hits are ignored until it
  // ends.
  if (m_hitRecoveryCort && m_hitRecoveryCort->IsRunning()) return;
  m_hitRecoveryCort = StartOnActor("hitRecovery", HitRecovery(this));
}

// Holds ImpactId at 1 for one frame and then clears it, so the animator gets a short trigger and
// does not enter the impact state again and again.
engine::Task SkillImpactCmptVisual::HitRecovery(lumo::Ref<SkillImpactCmptVisual> self) {
  if (!self) co_return;
  self->SetImpactId(1);
  co_await engine::NextFrame();
  if (self) self->SetImpactId(0);
}

// A second way back to 0, taken when the animation reports its end, in case the pulse did not
// clear the value itself.
void SkillImpactCmptVisual::OnImpactAnimEnd() { SetImpactId(0); }

void SkillImpactCmptVisual::StartDisplayDeadEffect(uint32_t casterId) {
  GameActor* actor = OwnActor();
  const ResDef::ModelConfig* body = BodyModel();
  EffectSys* effects = Effects();
  // Only InitMonster sets the effect, so players never show one. The sound below does not depend
  // on it.
  if (m_soulOutEffect && actor && effects) {
    const engine::Vec3 position = EffectUtil::GetDummyPointPosition(actor, m_soulOutEffect->Dummy);
    GameActor* killer = ActorById(casterId);
    // The effect faces the killer, or takes a fixed rotation when there is none to face.
    const engine::Quat rotation =
        GameActor::IsNull(killer) ? engine::Quat(1, 0, 0, 0) : LookRotationOrIdentity(killer->Position() - position);
    EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
    limit->LimitType = EffectNumLimitType::DeadEffect;
    limit->ForceCreate = false;
    effects->CreateWorldPosEffect(m_soulOutEffect->Path, position, rotation, m_soulOutEffect->Scale,
                                  m_soulOutEffect->DurTime, SkillEffectSortlayer::SORTLAYER_ACTOR_TOP, 0, limit, 0,
                                  true);
  }
  if (body && AudioConfigMgr::Instance().GetSoundItemCfg(body->DeathEffectSound)) {
    PlaySkillSound(body->DeathEffectSound);
  }
}

void SkillImpactCmptVisual::DisplayRecoverEffect() {
  GameActor* actor = OwnActor();
  EffectSys* effects = Effects();
  const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kHealEffectId);
  if (!row || !actor || !effects) return;
  // Replaces the heal effect still showing, so quick heals in a row don't pile up on the actor.
  if (m_RecoverEffectGoId != 0) effects->DestroyEffect(m_RecoverEffectGoId, false);
  BattleCore::SkillDummyParam breast;
  breast.m_pos = DummyPoint::DM_ACTOR_S_BREAST;
  EffectPos* pos = EffectUtil::NewActorEffectPos(actor, breast, false);
  m_RecoverEffectGoId = EffectUtil::KeepEffectPos(effects->CreateFollowingEffect(
      row->EffectPath, pos, actor->Forward(), row->Scale, row->DurTime, row->DelayDestroyTime, true,
      SkillEffectSortlayer::SORTLAYER_ACTOR_TOP, EffectNumLimitParam::GetNoNumLimitParam(), false));
}

void SkillImpactCmptVisual::OnBuffRimEffectChanged(const void* data) {
  // Drops a colour change still waiting for its frame, so of several changes within one frame the
  // last one wins.
  StopTask(m_rimEffectCort);
  const auto* rim = static_cast<const BuffVisualHighLightData*>(data);
  // Null data means no buff colour is left and resets the models to white. Channels go from 0-255
  // to 0-1, so 255, 51, 0 becomes 1, 0.2, 0. The colour is passed on by value because the task
  // runs a frame later, when the event's data may be gone.
  const engine::Color color = rim ? engine::Color(rim->m_color / 255.0f, 1.0f) : engine::Color(1, 1, 1, 1);
  m_rimEffectCort = StartOnActor("buffColor", BuffColor(this, color));
}

engine::Task SkillImpactCmptVisual::BuffColor(lumo::Ref<SkillImpactCmptVisual> self, engine::Color color) {
  co_await engine::NextFrame();
  GameActor* actor = self ? self->OwnActor() : nullptr;
  if (!actor) co_return;
  ForEachModel(*actor, [&](ActorModelInterface& model) { model.SetActorColor(color); });
}

void SkillImpactCmptVisual::OnEnterInvisible(bool) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity() || actor->BindEntity()->IsDied()) return;
  StopTask(m_fadeCort);
  m_fadeCort = StartOnActor("fade", Fade());
}

engine::Task SkillImpactCmptVisual::Fade() { co_await engine::NextFrame(); }

// Ends everything that could still call into this component. The hit timer matters most, since its
// callback is bound to this directly and has no Ref to test.
void SkillImpactCmptVisual::OnDestroy() {
  StopTask(m_flashCort);
  StopTask(m_fadeCort);
  StopTask(m_hitRecoveryCort);
  StopTask(m_rimEffectCort);
  GameTimerMgr::Instance().DestroyTimer(m_hitTimer);
  if (m_RecoverEffectGoId != 0) {
    if (EffectSys* effects = Effects()) effects->DestroyEffect(m_RecoverEffectGoId, false);
    // Clearing the id keeps a repeated call from destroying the effect twice.
    m_RecoverEffectGoId = 0;
  }
}

}  // namespace LumoGame
