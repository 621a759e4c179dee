#pragma once

// What one hit carries to its target: the damage record, the impact kind and its source. The skill code fills
// them; the actors' event bus hands them to the listeners of the hit.

#include <cstdint>
#include <memory>

#include "BattleCore/skills/SkillDataBase.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

enum class SkillImpactType : int32_t {
  NORMAL_HIT = 0,
  HIT_RECOVERY = 1,
  HIT_BACKOFF = 2,
  IMPACT_NONE = 3,
  ADD_HP = 4,
  ADD_MP = 5,
  HIT_NO_IMPACT = 6,
  HIT_MOVE = 7,
  HIT_MOVE_NO_IMPACT = 8,
};

enum class SkillHitDamageType : int32_t { Bullet = 0, BodyCollider = 1, Machine = 2 };
enum class HitType : int32_t { NOT_HIT_EFF = 0, HIT_NUM_KILL = 1 };
enum class HitBackDir : int32_t { HIT_BACK_CASTER = 0, HIT_BACK_IMPACT_POINT = 1 };
enum class SkillImpactMoveType : int32_t { MOVE_TO_CENTER = 0, MOVE_BACK_TO_CENTER = 1 };
enum class SkillImpactAudioMatType : int32_t {
  AudioMatNone = 0,
  AudioMatNormal = 1,
  AudioMatJian = 2,
  AudioMatNu = 3,
  AudioMatShan = 4,
  AudioMatFeiDao = 5,
  AudioCustomId = 6,
};

std::span<const EnumName<SkillImpactType>> EnumNames(SkillImpactType);
std::span<const EnumName<SkillHitDamageType>> EnumNames(SkillHitDamageType);
std::span<const EnumName<HitType>> EnumNames(HitType);
std::span<const EnumName<HitBackDir>> EnumNames(HitBackDir);
std::span<const EnumName<SkillImpactMoveType>> EnumNames(SkillImpactMoveType);
std::span<const EnumName<SkillImpactAudioMatType>> EnumNames(SkillImpactAudioMatType);

// The kind of element that dealt a hit.
enum class DamageSourceType : int32_t {
  SourceNone = 0,
  SourceBullet = 1,
  SourceLightChain = 2,
  SourceShootPoint = 3,
  SourceBuffer = 4,
};

// HP that the damage listeners took out of one hit while the target processed it, for the damage numbers.
struct DamageRuntimeOption {
  int32_t m_noDeathBlock = 0;  // withheld by a no-death buff
  int32_t m_hitShield = 0;     // absorbed by a shield
  void Reset() {
    m_noDeathBlock = 0;
    m_hitShield = 0;
  }
};

// One hit's result; a negative damage heals, a positive addMP makes it an MP gain. Hitting elements keep one and
// reuse it: Reset keeps the direction, the centre distance, the source kind and the damage ratio they set.
struct DamageInfo {
  int32_t damage = 0;
  FP addMP;
  bool isCrit = false;
  bool isMiss = false;
  bool isHeadShot = false;
  bool isBlockDamage = false;
  bool isDead = false;
  int32_t magicType = 0;
  TSVector impactDir;
  FP damageToCenterDist;
  int32_t sourceType = static_cast<int32_t>(DamageSourceType::SourceNone);
  DamageRuntimeOption m_runtimeOption;
  FP m_damageRatio = FP::One;
  FP m_casterAtk;

  void Reset() {
    damage = 0;
    addMP = FP::Zero;
    magicType = 0;
    isCrit = isMiss = isHeadShot = isBlockDamage = isDead = false;
    m_runtimeOption.Reset();
    m_casterAtk = FP::Zero;
  }
};

// How a hit moves its target toward or away from the hit's centre.
class SkillImpactMoveData : public ZDataPropertyBase {
 public:
  SkillImpactMoveType m_moveType = SkillImpactMoveType::MOVE_TO_CENTER;
  FP m_moveDist = 1;
  FP m_moveTime = FP::EN1 * 2;
  FP m_moveAccTime = 1;

  void Clone(const ZDataPropertyBase& source) override { *this = CloneSource<SkillImpactMoveData>(source); }
  template <class V>
  void Fields(V& v) {
    v("m_moveType", m_moveType), v("m_moveDist", m_moveDist), v("m_moveTime", m_moveTime);
    v("m_moveAccTime", m_moveAccTime);
  }
};

class SkillImpactAudioData : public ZDataPropertyBase {
 public:
  SkillImpactAudioMatType m_audioMatType = SkillImpactAudioMatType::AudioMatNone;
  int32_t m_customAudioMatId = 10;

  void Clone(const ZDataPropertyBase& source) override { *this = CloneSource<SkillImpactAudioData>(source); }
  template <class V>
  void Fields(V& v) {
    v("m_audioMatType", m_audioMatType), v("m_customAudioMatId", m_customAudioMatId);
  }
};

// What a hit does to its target.
struct SkillImpactData : public ZDataPropertyBase {
 public:
  SkillHitDamageType m_damageType = SkillHitDamageType::Bullet;
  SkillImpactType m_ImpactType = SkillImpactType::HIT_RECOVERY;
  HitType m_hitType = HitType::NOT_HIT_EFF;
  uint32_t m_HitNum = 0;
  FP m_impcatMinInteravl = FP::EN1;
  int32_t m_shootId = 0;  // follow-ups and rule events with this shoot id react to these shots
  HitBackDir m_backDir = HitBackDir::HIT_BACK_IMPACT_POINT;
  FP m_backOffDist = 0;
  FP m_backInternalTime = FP::EN1;
  FP m_backOffTime = FP::EN1 * 2;
  FP m_backAccTime = 0;
  FP m_backOffInterval = FP::EN1 * 2;
  std::shared_ptr<SkillImpactMoveData> m_moveData = std::make_shared<SkillImpactMoveData>();
  int32_t m_damageIndex = 0;
  FP m_damageRatio = 1;
  FP m_fiveEleDamageRatio = 1;
  std::shared_ptr<SkillImpactAudioData> m_impactAudio = std::make_shared<SkillImpactAudioData>();
  bool m_damageWhenCasterDeath = false;
  FP m_shareFireInterval = 0;

  // Keeps its own minimum interval, back-off interval, move data, damage index and shared fire interval.
  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_damageType", m_damageType), v("m_ImpactType", m_ImpactType), v("m_hitType", m_hitType);
    v("m_HitNum", m_HitNum), v("m_impcatMinInteravl", m_impcatMinInteravl), v("m_shootId", m_shootId);
    v("m_backDir", m_backDir), v("m_backOffDist", m_backOffDist), v("m_backInternalTime", m_backInternalTime);
    v("m_backOffTime", m_backOffTime), v("m_backAccTime", m_backAccTime);
    v("m_backOffInterval", m_backOffInterval), v("m_moveData", m_moveData), v("m_damageIndex", m_damageIndex);
    v("m_damageRatio", m_damageRatio), v("m_fiveEleDamageRatio", m_fiveEleDamageRatio);
    v("m_impactAudio", m_impactAudio), v("m_damageWhenCasterDeath", m_damageWhenCasterDeath);
    v("m_shareFireInterval", m_shareFireInterval);
  }
};

// The skill or buff that dealt a hit.
struct SkillImpactSource {
  uint32_t m_skillId = 0;
  int32_t m_buffId = 0;
  // A hit of what a sub-skill added to its main skill: the sub-skill, which the damage records credit; 0 otherwise.
  // Only the damage statistics read it.
  uint32_t m_subSkillId = 0;
  void Clear() {
    m_skillId = 0;
    m_buffId = 0;
    m_subSkillId = 0;
  }
};

}  // namespace BattleCore
