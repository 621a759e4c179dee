#pragma once

// What a hit looks like on the actor that takes it: the hit spark, sound, flash, squash and recovery pulse, the
// death effect and sound, the heal effect, the vibration of the player's own character, and the logic events that
// every hit raises. The kernel decides each hit; this only shows it.

#include <cstdint>
#include <memory>

#include <optional>
#include "Engine/render/Color.h"
#include "Engine/scene/Transform.h"

#include "Engine/tasks/Task.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/core/GameTimer.h"

namespace ResDef {
struct ModelEffectConfig;
struct MonsterCfg;
struct ModelConfig;
}  // namespace ResDef
namespace BattleCore {
struct DamageInfo;
struct SkillImpactData;
struct SkillImpactSource;
}  // namespace BattleCore
namespace LumoGame {
class IHitScaleCurveData;
}

namespace LumoGame {

class BuffVisualHighLightData;

class SkillImpactCmptVisual : public ActorCmptOf<SkillImpactCmptVisual> {
 public:
  ~SkillImpactCmptVisual() override;

  void InitPlayer();
  void InitMonster(const ResDef::MonsterCfg& monsterCfg);

  // One hit the kernel has applied to the owner.
  void ProcessEntityImpact(uint32_t casterId, const BattleCore::DamageInfo& damage,
                           const BattleCore::SkillImpactData* impactData, const BattleCore::SkillImpactSource* source);

  // The weapon material the hit-sound table is asked with, 0 for no sound.
  static int32_t WeaponAudioMat(int32_t audioMatType, int32_t customAudioMatId);

  bool EnableRecovery() const { return m_enableRecovery; }
  uint64_t RecoverEffectId() const { return m_RecoverEffectGoId; }
  bool IsFlashing() const { return m_flashCort && m_flashCort->IsRunning(); }
  bool IsHitScaling() const { return m_hitTimer != nullptr; }
  float HitStartTime() const { return m_hitStartTime; }
  int32_t VibrateCount() const { return m_vibrateCount; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const ResDef::ModelConfig* BodyModel() const;
  void OnBindSkillImpactVisual(int32_t eventId);
  void OnKillMonsterVisual(int32_t eventId);
  void OnImpactAnimEnd();
  void OnEnterInvisible(bool flag);
  void OnBuffRimEffectChanged(const void* data);
  void InitHitScaleCurve(const ResDef::MonsterCfg& monsterCfg);
  void RecordBossHp(const BattleCore::DamageInfo& damage);

  void OnDamage(uint32_t casterId, const BattleCore::DamageInfo& damage);
  void ShowDamageNumber(uint32_t casterId, const BattleCore::DamageInfo& damage);
  void ProcessImpactEffect(const BattleCore::DamageInfo& damage, const BattleCore::SkillImpactData* impactData,
                           uint32_t casterId);
  void StartPlayImpactAudio(const BattleCore::SkillImpactData* impactData);
  void DisplayHitEffect(uint32_t casterId);
  void DisplayHitScale(const BattleCore::DamageInfo& damage);
  void OnHitTimer();
  void StopHitScale();
  void StartDisplayFlashEffect();
  void StartDeadFlashEffect() { StartDisplayFlashEffect(); }
  static engine::Task DisplayFlashEffect(lumo::Ref<SkillImpactCmptVisual> self);
  void BeginFlash();
  bool StepFlash();
  void StartHitRecovery();
  static engine::Task HitRecovery(lumo::Ref<SkillImpactCmptVisual> self);
  void SetImpactId(int32_t value);
  void StartDisplayDeadEffect(uint32_t casterId);
  void DisplayRecoverEffect();
  static engine::Task BuffColor(lumo::Ref<SkillImpactCmptVisual> self, engine::Color color);
  static engine::Task Fade();
  void StopTask(std::optional<GameCoroutine>& task);
  std::optional<GameCoroutine> StartOnActor(std::string name, engine::Task task);
  void Vibrate();

  bool m_enableRecovery = true;
  const ResDef::ModelEffectConfig* m_soulOutEffect = nullptr;
  int32_t m_targetAudioMatId = 0;
  std::optional<GameCoroutine> m_flashCort;
  std::optional<GameCoroutine> m_fadeCort;
  std::optional<GameCoroutine> m_hitRecoveryCort;
  std::optional<GameCoroutine> m_rimEffectCort;
  bool m_selfModelFlash = false;
  float FullFlashTime = 0.5f;
  float FlashTime = 0.2f;
  float FlashVal = 1;
  float CurFlashTime = 0;
  IHitScaleCurveData* m_hitCurve = nullptr;
  float m_hitScaleTime = 0;
  float m_hitStartTime = 0;
  float m_hitModelOriScale = 1;
  float m_hitInternalTime = 0.02f;
  engine::Vec3 m_wolrdDir{0};
  GameTimerPtr m_hitTimer;
  uint64_t m_RecoverEffectGoId = 0;
  int32_t m_vibrateCount = 0;
};

}  // namespace LumoGame
