/*
 * Supplies two things the timeline records rely on: tables that pair enumerators with their
 * spelling in authored data, and the Clone bodies that copy one record into another. A copying
 * Clone first passes its source through CloneSource to get the concrete type; element classes then
 * call CloneHeader for the part they have in common and copy their own members. Values are
 * assigned, most sub-records go through CloneInto, and a pointer that is assigned directly leaves
 * both records using one object. Members that a body does not list keep the destination's value,
 * so a new field there has to be added by hand.
 */
#include "BattleCore/skills/SkillElemData.h"

namespace BattleCore {

// Enumerator names as authored data spells them.
#define LUMO_NAME(E, value) \
  EnumName<E> { #value, E::value }
// Defines one EnumNames overload. The argument's type picks the table and its value is ignored.
// The array is static, so the returned span stays valid after the call, and it takes its length
// from the number of entries passed in.
#define LUMO_ENUM_NAMES(E, ...)                            \
  std::span<const EnumName<E>> EnumNames(E) {              \
    static constexpr EnumName<E> kNames[] = {__VA_ARGS__}; \
    return kNames;                                         \
  }

// The text of an entry comes from the enumerator itself through the # operator:
// LUMO_NAME(SkillImpactType, ADD_HP) becomes an EnumName holding "ADD_HP" and
// SkillImpactType::ADD_HP. Renaming an enumerator therefore changes its spelling in the table, and
// authored data has to follow. A new enumerator has no name until it is added here, because the
// compiler does not compare the table with the enum.
LUMO_ENUM_NAMES(SkillImpactType, LUMO_NAME(SkillImpactType, NORMAL_HIT), LUMO_NAME(SkillImpactType, HIT_RECOVERY),
                LUMO_NAME(SkillImpactType, HIT_BACKOFF), LUMO_NAME(SkillImpactType, IMPACT_NONE),
                LUMO_NAME(SkillImpactType, ADD_HP), LUMO_NAME(SkillImpactType, ADD_MP),
                LUMO_NAME(SkillImpactType, HIT_NO_IMPACT), LUMO_NAME(SkillImpactType, HIT_MOVE),
                LUMO_NAME(SkillImpactType, HIT_MOVE_NO_IMPACT))
LUMO_ENUM_NAMES(SkillHitDamageType, LUMO_NAME(SkillHitDamageType, Bullet), LUMO_NAME(SkillHitDamageType, BodyCollider),
                LUMO_NAME(SkillHitDamageType, Machine))
LUMO_ENUM_NAMES(HitType, LUMO_NAME(HitType, NOT_HIT_EFF), LUMO_NAME(HitType, HIT_NUM_KILL))
LUMO_ENUM_NAMES(HitBackDir, LUMO_NAME(HitBackDir, HIT_BACK_CASTER), LUMO_NAME(HitBackDir, HIT_BACK_IMPACT_POINT))
LUMO_ENUM_NAMES(SkillImpactMoveType, LUMO_NAME(SkillImpactMoveType, MOVE_TO_CENTER),
                LUMO_NAME(SkillImpactMoveType, MOVE_BACK_TO_CENTER))
LUMO_ENUM_NAMES(SkillImpactAudioMatType, LUMO_NAME(SkillImpactAudioMatType, AudioMatNone),
                LUMO_NAME(SkillImpactAudioMatType, AudioMatNormal), LUMO_NAME(SkillImpactAudioMatType, AudioMatJian),
                LUMO_NAME(SkillImpactAudioMatType, AudioMatNu), LUMO_NAME(SkillImpactAudioMatType, AudioMatShan),
                LUMO_NAME(SkillImpactAudioMatType, AudioMatFeiDao), LUMO_NAME(SkillImpactAudioMatType, AudioCustomId))
LUMO_ENUM_NAMES(SkillElemTriggerType, LUMO_NAME(SkillElemTriggerType, TriggerTypeRange),
                LUMO_NAME(SkillElemTriggerType, TriggerTypeRepeat),
                LUMO_NAME(SkillElemTriggerType, TriggerGlobalRepeat))
LUMO_ENUM_NAMES(SkillTriggleEvent, LUMO_NAME(SkillTriggleEvent, NoneEvent), LUMO_NAME(SkillTriggleEvent, TimeEvent),
                LUMO_NAME(SkillTriggleEvent, AnimStopEvent))
LUMO_ENUM_NAMES(SkillRepeatTriggleEvent, LUMO_NAME(SkillRepeatTriggleEvent, RepeatNoneEvent),
                LUMO_NAME(SkillRepeatTriggleEvent, ShootEvent),
                LUMO_NAME(SkillRepeatTriggleEvent, TranslateFinishEvent),
                LUMO_NAME(SkillRepeatTriggleEvent, HitSceneEvent), LUMO_NAME(SkillRepeatTriggleEvent, KillTarget),
                LUMO_NAME(SkillRepeatTriggleEvent, PlaySkill), LUMO_NAME(SkillRepeatTriggleEvent, KilledByOther),
                LUMO_NAME(SkillRepeatTriggleEvent, TriggerSelf), LUMO_NAME(SkillRepeatTriggleEvent, TriggerStartBattle),
                LUMO_NAME(SkillRepeatTriggleEvent, TriggerHitted),
                LUMO_NAME(SkillRepeatTriggleEvent, TranslateStartEvent))
LUMO_ENUM_NAMES(SkillDispType, LUMO_NAME(SkillDispType, SKILL_ACTIVE), LUMO_NAME(SkillDispType, SKILL_ATTACH),
                LUMO_NAME(SkillDispType, SKILL_SUB))
LUMO_ENUM_NAMES(SkillBufferObjetType, LUMO_NAME(SkillBufferObjetType, SKILL_BUFF_OBJECT_CASTER),
                LUMO_NAME(SkillBufferObjetType, SKILL_BUFF_OBJECT_TARGET),
                LUMO_NAME(SkillBufferObjetType, SKILL_BUFF_OBJECT_CASTER_OWNER),
                LUMO_NAME(SkillBufferObjetType, SKILL_BUFF_OBJECT_CASTER_AND_OWNER))
LUMO_ENUM_NAMES(SKillBuffIdSourceType, LUMO_NAME(SKillBuffIdSourceType, SpecBuffId),
                LUMO_NAME(SKillBuffIdSourceType, FromSkillConfig))
LUMO_ENUM_NAMES(SkillElemClearType, LUMO_NAME(SkillElemClearType, ClearBullet))
LUMO_ENUM_NAMES(ScaleType, LUMO_NAME(ScaleType, SCALE_WHOLE), LUMO_NAME(ScaleType, SCALE_SINGE))
LUMO_ENUM_NAMES(SkillEffectSortlayer, LUMO_NAME(SkillEffectSortlayer, SORTLAYER_ACTOR_TOP),
                LUMO_NAME(SkillEffectSortlayer, SORTLAYER_ACTOR_BACK), LUMO_NAME(SkillEffectSortlayer, SORTLAYER_ACTOR))
LUMO_ENUM_NAMES(SkillEffectPosMode, LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_CASTER_POS),
                LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_TARGET_POS),
                LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_FOLLOW_CASTER),
                LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_FOLLOW_TARGET),
                LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_HIT_POS),
                LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_CASTER_CENTER_POS),
                LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_MAP_CENTER_POS),
                LUMO_NAME(SkillEffectPosMode, SKILL_EFFECT_TRANSLATE_POS))
LUMO_ENUM_NAMES(SkillEffectDir, LUMO_NAME(SkillEffectDir, DIR_ORIGINAL), LUMO_NAME(SkillEffectDir, DIR_AS_TARGET),
                LUMO_NAME(SkillEffectDir, DIR_AS_CASTER), LUMO_NAME(SkillEffectDir, DIR_CASTER_TO_TARGET),
                LUMO_NAME(SkillEffectDir, DIR_HIT_NORMAL))
LUMO_ENUM_NAMES(HideObjType, LUMO_NAME(HideObjType, HIDE_OBJ_NONE), LUMO_NAME(HideObjType, HIDE_OBJ_FABAO))
LUMO_ENUM_NAMES(SkillElemRotateMode, LUMO_NAME(SkillElemRotateMode, ModeAimTarget),
                LUMO_NAME(SkillElemRotateMode, ModeCurve))
LUMO_ENUM_NAMES(SkillRuleEventType, LUMO_NAME(SkillRuleEventType, RuleEventNone),
                LUMO_NAME(SkillRuleEventType, RuleLockTargetHitEvent),
                LUMO_NAME(SkillRuleEventType, RuleHitGroundEvnet),
                LUMO_NAME(SkillRuleEventType, RuleHitRandomTriggerHit),
                LUMO_NAME(SkillRuleEventType, RuleSelectRandomEnemy), LUMO_NAME(SkillRuleEventType, RuleSelfTrigger),
                LUMO_NAME(SkillRuleEventType, RuleHitCasterRandomTriggerHit))
LUMO_ENUM_NAMES(SkillElemRulePositionType, LUMO_NAME(SkillElemRulePositionType, FromCaster),
                LUMO_NAME(SkillElemRulePositionType, FromTarget),
                LUMO_NAME(SkillElemRulePositionType, FromLockTargetPos),
                LUMO_NAME(SkillElemRulePositionType, FromHitPoint))
LUMO_ENUM_NAMES(SkillElemRuleLoopType, LUMO_NAME(SkillElemRuleLoopType, SingleLayer),
                LUMO_NAME(SkillElemRuleLoopType, DoubleLayer))
LUMO_ENUM_NAMES(SkillElemRuleSelectRangeType, LUMO_NAME(SkillElemRuleSelectRangeType, SrceenRange),
                LUMO_NAME(SkillElemRuleSelectRangeType, ActorRange))
LUMO_ENUM_NAMES(SkillSelfTriggerLoopType, LUMO_NAME(SkillSelfTriggerLoopType, Once),
                LUMO_NAME(SkillSelfTriggerLoopType, Loop))
LUMO_ENUM_NAMES(SkillCameraShakeType, LUMO_NAME(SkillCameraShakeType, YAXES_SMALL_LOOP),
                LUMO_NAME(SkillCameraShakeType, YAXES_BIG_LOOP), LUMO_NAME(SkillCameraShakeType, ZOOM_SMALL_LOOP),
                LUMO_NAME(SkillCameraShakeType, ZOOM_BIG_LOOP), LUMO_NAME(SkillCameraShakeType, ZOOM_ONCE),
                LUMO_NAME(SkillCameraShakeType, STEP_SHAKE), LUMO_NAME(SkillCameraShakeType, BORN_SHAKE),
                LUMO_NAME(SkillCameraShakeType, ROUND_SHAKE), LUMO_NAME(SkillCameraShakeType, LEFT_RIGHT_SLOW_SHAKE),
                LUMO_NAME(SkillCameraShakeType, LEFT_RIGHT_QUICK_SHAKE),
                LUMO_NAME(SkillCameraShakeType, TRANSLATE_CRASH_SHAKE))
LUMO_ENUM_NAMES(SkillCameraShakeActor, LUMO_NAME(SkillCameraShakeActor, SKILL_SHAKE_ACTOR_CASTER),
                LUMO_NAME(SkillCameraShakeActor, SKILL_SHAKE_ACTOR_ALL))
LUMO_ENUM_NAMES(SkillSoundPosType, LUMO_NAME(SkillSoundPosType, SoundCaster), LUMO_NAME(SkillSoundPosType, SoundTarget),
                LUMO_NAME(SkillSoundPosType, SoundHitPos))
LUMO_ENUM_NAMES(SkillMoveActorType, LUMO_NAME(SkillMoveActorType, SKILL_MOVE_CASTER),
                LUMO_NAME(SkillMoveActorType, SKILL_MOVE_TARGET))
LUMO_ENUM_NAMES(SkillMoveDestType, LUMO_NAME(SkillMoveDestType, SKILL_MOVE_DEST_FORWARD),
                LUMO_NAME(SkillMoveDestType, SKILL_JUMP_TO_POS), LUMO_NAME(SkillMoveDestType, SKILL_MOVE_AWAY),
                LUMO_NAME(SkillMoveDestType, SKILL_MOVE_SELF_RANDE), LUMO_NAME(SkillMoveDestType, SKILL_MOVE_TO_CASTER))
LUMO_ENUM_NAMES(DummyPoint, LUMO_NAME(DummyPoint, DM_NONE), LUMO_NAME(DummyPoint, DM_ACTOR_S_BREAST),
                LUMO_NAME(DummyPoint, DM_ACTOR_S_HEAD), LUMO_NAME(DummyPoint, DM_ACTOR_S_ROOT),
                LUMO_NAME(DummyPoint, DM_ACTOR_HEAD), LUMO_NAME(DummyPoint, DM_ACTOR_BREAST),
                LUMO_NAME(DummyPoint, DM_ACTOR_ROOT), LUMO_NAME(DummyPoint, DM_ACTOR_L_WEAPON),
                LUMO_NAME(DummyPoint, DM_ACTOR_R_WEAPON), LUMO_NAME(DummyPoint, DM_ACTOR_BIND),
                LUMO_NAME(DummyPoint, DM_HORSE_ACTOR), LUMO_NAME(DummyPoint, DM_ACTOR_WING),
                LUMO_NAME(DummyPoint, DM_ACTOR_CHIBANG), LUMO_NAME(DummyPoint, DM_ACTOR_L_FOOT),
                LUMO_NAME(DummyPoint, DM_ACTOR_R_FOOT), LUMO_NAME(DummyPoint, DM_ACTOR_L_HAND),
                LUMO_NAME(DummyPoint, DM_ACTOR_R_HAND), LUMO_NAME(DummyPoint, DM_HORSE_ROOT),
                LUMO_NAME(DummyPoint, DM_HORSE_HEAD), LUMO_NAME(DummyPoint, DM_HORSE_L_YANJING),
                LUMO_NAME(DummyPoint, DM_HORSE_R_YANJING), LUMO_NAME(DummyPoint, DM_HORSE_L_FOOT),
                LUMO_NAME(DummyPoint, DM_HORSE_R_FOOT), LUMO_NAME(DummyPoint, DM_HORSE_L_HAND),
                LUMO_NAME(DummyPoint, DM_HORSE_R_HAND), LUMO_NAME(DummyPoint, DM_HORSE_BOZI),
                LUMO_NAME(DummyPoint, DM_HORSE_WEIBA_A), LUMO_NAME(DummyPoint, DM_HORSE_WEIBA_B),
                LUMO_NAME(DummyPoint, DM_HORSE_WEIBA_C), LUMO_NAME(DummyPoint, DM_HORSE_WEIBA_D),
                LUMO_NAME(DummyPoint, DM_HORSE_BREAST), LUMO_NAME(DummyPoint, DM_ACTOR_WING_1),
                LUMO_NAME(DummyPoint, DM_ACTOR_WING_2), LUMO_NAME(DummyPoint, DM_ACTOR_WING_3),
                LUMO_NAME(DummyPoint, DM_ACTOR_WING_4), LUMO_NAME(DummyPoint, DM_ACTOR_WING_5),
                LUMO_NAME(DummyPoint, DM_ACTOR_WING_6), LUMO_NAME(DummyPoint, DM_ACTOR_FABAO_1),
                LUMO_NAME(DummyPoint, DM_ACTOR_FABAO_2), LUMO_NAME(DummyPoint, DM_ACTOR_FABAO_3),
                LUMO_NAME(DummyPoint, DM_ACTOR_FABAO_4), LUMO_NAME(DummyPoint, DM_ACTOR_FABAO_5),
                LUMO_NAME(DummyPoint, DM_ACTOR_FABAO_6), LUMO_NAME(DummyPoint, DM_ACTOR_WEIBA_1),
                LUMO_NAME(DummyPoint, DM_ACTOR_WEIBA_2), LUMO_NAME(DummyPoint, DM_ACTOR_L_WEIBA_1),
                LUMO_NAME(DummyPoint, DM_ACTOR_L_WEIBA_2), LUMO_NAME(DummyPoint, DM_ACTOR_L_WEIBA_3),
                LUMO_NAME(DummyPoint, DM_ACTOR_L_WEIBA_4), LUMO_NAME(DummyPoint, DM_HORSE_L_ARMROOT),
                LUMO_NAME(DummyPoint, DM_HORSE_R_ARMROOT), LUMO_NAME(DummyPoint, DM_HORSE_R_SHOULDER),
                LUMO_NAME(DummyPoint, DM_HORSE_L_SHOULDER), LUMO_NAME(DummyPoint, DM_ACTOR_S_ROOT_HORSE),
                LUMO_NAME(DummyPoint, DM_ACTOR_R_WEIBA_1), LUMO_NAME(DummyPoint, DM_ACTOR_R_WEIBA_2),
                LUMO_NAME(DummyPoint, DM_ACTOR_R_WEIBA_3), LUMO_NAME(DummyPoint, DM_ACTOR_R_WEIBA_4),
                LUMO_NAME(DummyPoint, DM_MAX))

#undef LUMO_ENUM_NAMES
#undef LUMO_NAME

void SkillImpactData::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillImpactData>(source);
  // These six members are set aside because the whole-record assignment below overwrites them.
  // This body takes every field by default and names the exceptions, the reverse of the element
  // classes further down, which list what they copy. A new field that must stay with the
  // destination has to be saved here and put back afterwards.
  FP minInterval = m_impcatMinInteravl, backOffInterval = m_backOffInterval, shareFire = m_shareFireInterval;
  int32_t damageIndex = m_damageIndex;
  auto moveData = m_moveData;
  auto audio = m_impactAudio;
  *this = from;
  // With a damage index of 2 here and 7 in the source, the assignment briefly makes it 7 and the
  // lines below bring back 2. The three intervals and the move data stay with the destination in
  // the same way.
  m_impcatMinInteravl = minInterval;
  m_backOffInterval = backOffInterval;
  m_shareFireInterval = shareFire;
  m_damageIndex = damageIndex;
  m_moveData = moveData;
  // The destination's own audio has to be back in place before CloneInto runs. Without this line
  // both arguments of that call would hold the source's value, left there by the assignment above.
  m_impactAudio = audio;
  CloneInto(m_impactAudio, from.m_impactAudio);
}

// Throws whatever the source is, so a change record that reaches a cloning path stops there
// instead of yielding a partly filled copy.
void ZSubDataPropertyBase::Clone(const ZDataPropertyBase&) {
  throw std::logic_error("Clone is not implemented for sub-skill change records");
}

// Sub-skill elements derive from SkillBaseElemData and not from SkillElemData, so they have no
// header or triggers that CloneHeader could copy.
void SkillSubElemData::Clone(const ZDataPropertyBase&) {
  throw std::logic_error("Clone is not implemented for sub-skill element records");
}

// The common first step of the element Clone methods. It takes the source as a SkillElemData, so
// each derived class can pass its own typed source directly, and it writes header members only.
// Call it once per Clone; what the derived class adds must be copied separately.
void SkillElemData::CloneHeader(const SkillElemData& source) {
  m_elemIndex = source.m_elemIndex;
  m_isMasterElement = source.m_isMasterElement;
  m_triggerType = source.m_triggerType;
  // The triggers sit behind shared pointers. Plain assignment would leave source and clone with
  // the same trigger objects, so each pair is handed to CloneInto instead.
  CloneInto(m_triggleStart, source.m_triggleStart);
  CloneInto(m_triggleStop, source.m_triggleStop);
  CloneInto(m_triggleRepeat, source.m_triggleRepeat);
}

// An element class that does not override Clone inherits this one, and would then take over the
// header while its own members keep the destination's values.
void SkillElemData::Clone(const ZDataPropertyBase& source) { CloneHeader(CloneSource<SkillElemData>(source)); }

void SkillElemAnimation::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemAnimation>(source);
  CloneHeader(from);
  // Two flags are not listed here and so are not touched. Cloning a source whose
  // m_needAimToTargetDir is false into a newly made element leaves it true, the default.
  m_dispType = from.m_dispType;
  m_isKeepLastAnimation = from.m_isKeepLastAnimation;
  m_animatorId = from.m_animatorId;
  // Assigns the pointer, so source and clone use one SkillAnimationTime and a change made through
  // either is seen by both. If the source has none, the clone ends with null too.
  m_animatorTime = from.m_animatorTime;
}

void SkillElemBuff::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemBuff>(source);
  CloneHeader(from);
  // The buff id and the buff index are both copied whichever source type is set, so a clone whose
  // m_buffIdSourceType is changed later still has the source's value for the other way.
  m_objectType = from.m_objectType;
  m_buffIdSourceType = from.m_buffIdSourceType;
  m_buffId = from.m_buffId;
  m_buffIndex = from.m_buffIndex;
  m_canRepeatAddStack = from.m_canRepeatAddStack;
}

void SkillElemClear::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemClear>(source);
  CloneHeader(from);
  // Copied even though the enum has a single value, so a second enumerator would carry over
  // without a change here.
  m_clearType = from.m_clearType;
}

void SkillElemEffect::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemEffect>(source);
  CloneHeader(from);
  // The position and the effect slots are separate sub-records, and each is passed on by itself.
  // The five slots are treated alike, used or not; a further slot would need a line here as well
  // as a member and an entry in Fields.
  CloneInto(m_position, from.m_position);
  CloneInto(m_effectInfo, from.m_effectInfo);
  CloneInto(m_effectInfo2, from.m_effectInfo2);
  CloneInto(m_effectInfo3, from.m_effectInfo3);
  CloneInto(m_effectInfo4, from.m_effectInfo4);
  CloneInto(m_effectInfo5, from.m_effectInfo5);
}

void SkillElemHideObj::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemHideObj>(source);
  CloneHeader(from);
  // What this class adds lives in m_hideInfo, so this one call after the header completes the
  // copy.
  CloneInto(m_hideInfo, from.m_hideInfo);
}

void SkillElemLineEffect::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemLineEffect>(source);
  CloneHeader(from);
  // m_effectInfo and m_rotateDegree are left out. A line cloned into a new element therefore has
  // the default effect record, whose path is empty, and a rotation of 0, unless they are set
  // separately.
  m_isFollowForward = from.m_isFollowForward;
  CloneInto(m_dummyParam, from.m_dummyParam);
  m_checkRaycast = from.m_checkRaycast;
  m_maxCheckReflectCount = from.m_maxCheckReflectCount;
  m_maxDistance = from.m_maxDistance;
  // Unlike m_dummyParam above, the mask is assigned as a pointer, so both elements use one object.
  // Editing the mask through the clone would change it for the source as well.
  m_raycastMask = from.m_raycastMask;
}

void SkillElemRotate::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemRotate>(source);
  CloneHeader(from);
  // The curve and the aim speed are copied without looking at the mode, so the clone can be
  // switched to the other mode and still hold the source's settings for it.
  m_mode = from.m_mode;
  CloneInto(m_curveData, from.m_curveData);
  m_rotateAimSpeed = from.m_rotateAimSpeed;
}

void SkillRuleEventSelfTrigger::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillRuleEventSelfTrigger>(source);
  // There is no header to copy, since this record is a part of a rule element and not an element
  // itself. Six of its nine members are listed. A source with an interval of 3 and a cooldown of
  // 5, cloned into a new record, gives an interval of 3 and a cooldown of 0.
  m_loopType = from.m_loopType;
  m_tickCount = from.m_tickCount;
  m_runWhenTrigger = from.m_runWhenTrigger;
  m_intervalTime = from.m_intervalTime;
  m_randomRate = from.m_randomRate;
  m_triggerSelfId = from.m_triggerSelfId;
}

void SkillElemRuleEvent::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemRuleEvent>(source);
  CloneHeader(from);
  // The five event records are handed on whatever the event type is, not just the one in use.
  // Picking one by type would leave the other records at the destination's values, and a later
  // change of type would then show settings that do not come from the source.
  m_eventType = from.m_eventType;
  CloneInto(m_triggerShootEvent, from.m_triggerShootEvent);
  CloneInto(m_triggerHitScene, from.m_triggerHitScene);
  CloneInto(m_hitRandomTriggerHit, from.m_hitRandomTriggerHit);
  CloneInto(m_selectRandomEnemy, from.m_selectRandomEnemy);
  CloneInto(m_selfTriggerEvent, from.m_selfTriggerEvent);
}

void SkillElemShakeCamera::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemShakeCamera>(source);
  CloneHeader(from);
  // These are plain values, so beyond the header's triggers there is no sub-record to think about
  // here.
  m_shakeType = from.m_shakeType;
  m_shakeActor = from.m_shakeActor;
  m_shakeDist = from.m_shakeDist;
}

void SkillElemSound::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemSound>(source);
  CloneHeader(from);
  // Assigning the pointer here would share the record and bring the source's position type along,
  // which the config's own Clone leaves behind.
  CloneInto(m_audioConfig, from.m_audioConfig);
  m_isStopWhenSkillEnd = from.m_isStopWhenSkillEnd;
}

void SkillElemSummonNpc::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemSummonNpc>(source);
  CloneHeader(from);
  // The four summon values are taken as they are, so a count or range of 0 in the source is
  // carried over and not replaced by a default.
  m_npcResID = from.m_npcResID;
  m_summonNpcCount = from.m_summonNpcCount;
  m_range = from.m_range;
  m_shootID = from.m_shootID;
}

void SkillTranslateParam::Clone(const ZDataPropertyBase& source) {
  // Must be read before the assignment, which overwrites every member including this one. With 8
  // here and 20 in the source, the record takes all its other values from the source and still
  // ends with 8.
  FP maxDis = m_maxDis;
  *this = CloneSource<SkillTranslateParam>(source);
  m_maxDis = maxDis;
}

void SkillElemTranslate::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemTranslate>(source);
  CloneHeader(from);
  // Assigning the pointer here would bypass SkillTranslateParam::Clone, so the source's maximum
  // distance would come along and both elements would use one parameter record.
  CloneInto(m_transParam, from.m_transParam);
}

}  // namespace BattleCore
