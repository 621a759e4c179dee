/*
 * Defines the data side of a skill's timeline: enums stored as int32_t, small parameter records,
 * and the element classes built from them. Classes derived from SkillElemData inherit a header
 * with an index and the start, stop and repeat triggers, and add their own settings. Two
 * mechanisms run through the concrete records: Clone fills a record from another of the same type,
 * and Fields hands members and their names to a visitor, so one list can serve different kinds of
 * code that walk a record. EnumNames gives the spellings of enum values. A member's initializer
 * holds until something sets it.
 */
#pragma once

// The element records of a skill's authored timeline, their defaults and their Clone rules. The shared copy of a
// display is read-only in battle; changed copies are made only through Clone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/DummyPoint.h"
#include "BattleCore/skills/SkillDataBase.h"
#include "BattleCore/skills/SkillImpact.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

// Stored per element in m_triggerType. The header carries start, stop and repeat triggers
// whichever value is set. Because the numbers in these enums are written out, inserting an
// enumerator does not renumber the ones after it.
enum class SkillElemTriggerType : int32_t { TriggerTypeRange = 0, TriggerTypeRepeat = 1, TriggerGlobalRepeat = 2 };
enum class SkillTriggleEvent : int32_t { NoneEvent = 0, TimeEvent = 1, AnimStopEvent = 2 };
// Names what a repeat trigger waits for. RepeatNoneEvent is the default, so a new element has a
// repeat trigger record that names no event.
enum class SkillRepeatTriggleEvent : int32_t {
  RepeatNoneEvent = 0,
  ShootEvent = 1,
  TranslateFinishEvent = 2,
  HitSceneEvent = 3,
  KillTarget = 4,
  PlaySkill = 5,
  KilledByOther = 6,
  TriggerSelf = 7,
  TriggerStartBattle = 8,
  TriggerHitted = 9,
  TranslateStartEvent = 10,
};
enum class SkillDispType : int32_t { SKILL_ACTIVE = 0, SKILL_ATTACH = 1, SKILL_SUB = 2 };
enum class SkillBufferObjetType : int32_t {
  SKILL_BUFF_OBJECT_CASTER = 0,
  SKILL_BUFF_OBJECT_TARGET = 1,
  SKILL_BUFF_OBJECT_CASTER_OWNER = 2,
  SKILL_BUFF_OBJECT_CASTER_AND_OWNER = 3,
};
enum class SKillBuffIdSourceType : int32_t { SpecBuffId = 0, FromSkillConfig = 1 };
enum class SkillElemClearType : int32_t { ClearBullet = 0 };
enum class ScaleType : int32_t { SCALE_WHOLE = 0, SCALE_SINGE = 1 };
enum class SkillEffectSortlayer : int32_t { SORTLAYER_ACTOR_TOP = 0, SORTLAYER_ACTOR_BACK = 1, SORTLAYER_ACTOR = 2 };
// Counts from 1, so a zero-initialized value matches no enumerator and has no entry in the name
// table. SkillEffectPosition therefore needs the explicit starting value it gives its mode.
enum class SkillEffectPosMode : int32_t {
  SKILL_EFFECT_CASTER_POS = 1,
  SKILL_EFFECT_TARGET_POS = 2,
  SKILL_EFFECT_FOLLOW_CASTER = 3,
  SKILL_EFFECT_FOLLOW_TARGET = 4,
  SKILL_EFFECT_HIT_POS = 5,
  SKILL_EFFECT_CASTER_CENTER_POS = 6,
  SKILL_EFFECT_MAP_CENTER_POS = 7,
  SKILL_EFFECT_TRANSLATE_POS = 8,
};
enum class SkillEffectDir : int32_t {
  DIR_ORIGINAL = 0,
  DIR_AS_TARGET = 1,
  DIR_AS_CASTER = 2,
  DIR_CASTER_TO_TARGET = 3,
  DIR_HIT_NORMAL = 4,
};
enum class HideObjType : int32_t { HIDE_OBJ_NONE = 0, HIDE_OBJ_FABAO = 1 };
enum class SkillElemRotateMode : int32_t { ModeAimTarget = 0, ModeCurve = 1 };
enum class SkillRuleEventType : int32_t {
  RuleEventNone = 0,
  RuleLockTargetHitEvent = 1,
  RuleHitGroundEvnet = 2,
  RuleHitRandomTriggerHit = 3,
  RuleSelectRandomEnemy = 4,
  RuleSelfTrigger = 5,
  RuleHitCasterRandomTriggerHit = 6,
};
enum class SkillElemRulePositionType : int32_t {
  FromCaster = 0,
  FromTarget = 1,
  FromLockTargetPos = 2,
  FromHitPoint = 3
};
// Used by the random-enemy rule, which stores settings for an outer and an inner layer whichever
// value is chosen.
enum class SkillElemRuleLoopType : int32_t { SingleLayer = 0, DoubleLayer = 1 };
enum class SkillElemRuleSelectRangeType : int32_t { SrceenRange = 0, ActorRange = 1 };
enum class SkillSelfTriggerLoopType : int32_t { Once = 0, Loop = 1 };
enum class SkillCameraShakeType : int32_t {
  YAXES_SMALL_LOOP = 0,
  YAXES_BIG_LOOP = 1,
  ZOOM_SMALL_LOOP = 2,
  ZOOM_BIG_LOOP = 3,
  ZOOM_ONCE = 4,
  STEP_SHAKE = 5,
  BORN_SHAKE = 6,
  ROUND_SHAKE = 7,
  LEFT_RIGHT_SLOW_SHAKE = 8,
  LEFT_RIGHT_QUICK_SHAKE = 9,
  TRANSLATE_CRASH_SHAKE = 10,
};
enum class SkillCameraShakeActor : int32_t { SKILL_SHAKE_ACTOR_CASTER = 0, SKILL_SHAKE_ACTOR_ALL = 1 };
enum class SkillSoundPosType : int32_t { SoundCaster = 0, SoundTarget = 1, SoundHitPos = 2 };
// Also counts from 1: a raw 0 is neither the caster nor the target, so a variable of this type
// should be given a value when it is declared.
enum class SkillMoveActorType : int32_t { SKILL_MOVE_CASTER = 1, SKILL_MOVE_TARGET = 2 };
enum class SkillMoveDestType : int32_t {
  SKILL_MOVE_DEST_FORWARD = 0,
  SKILL_JUMP_TO_POS = 1,
  SKILL_MOVE_AWAY = 2,
  SKILL_MOVE_SELF_RANDE = 3,
  SKILL_MOVE_TO_CASTER = 4,
};

// One overload per enum, chosen by the argument's type; the value is not read, so
// EnumNames(ScaleType{}) is enough to get a table. The overloads stand in the namespace of the
// enums, so argument-dependent lookup finds them from templates in other namespaces. A new enum
// needs both a declaration here and a table in the source file: without the first a call does not
// compile, without the second it does not link.
std::span<const EnumName<SkillElemTriggerType>> EnumNames(SkillElemTriggerType);
std::span<const EnumName<SkillTriggleEvent>> EnumNames(SkillTriggleEvent);
std::span<const EnumName<SkillRepeatTriggleEvent>> EnumNames(SkillRepeatTriggleEvent);
std::span<const EnumName<SkillDispType>> EnumNames(SkillDispType);
std::span<const EnumName<SkillBufferObjetType>> EnumNames(SkillBufferObjetType);
std::span<const EnumName<SKillBuffIdSourceType>> EnumNames(SKillBuffIdSourceType);
std::span<const EnumName<SkillElemClearType>> EnumNames(SkillElemClearType);
std::span<const EnumName<ScaleType>> EnumNames(ScaleType);
std::span<const EnumName<SkillEffectSortlayer>> EnumNames(SkillEffectSortlayer);
std::span<const EnumName<SkillEffectPosMode>> EnumNames(SkillEffectPosMode);
std::span<const EnumName<SkillEffectDir>> EnumNames(SkillEffectDir);
std::span<const EnumName<HideObjType>> EnumNames(HideObjType);
std::span<const EnumName<SkillElemRotateMode>> EnumNames(SkillElemRotateMode);
std::span<const EnumName<SkillRuleEventType>> EnumNames(SkillRuleEventType);
std::span<const EnumName<SkillElemRulePositionType>> EnumNames(SkillElemRulePositionType);
std::span<const EnumName<SkillElemRuleLoopType>> EnumNames(SkillElemRuleLoopType);
std::span<const EnumName<SkillElemRuleSelectRangeType>> EnumNames(SkillElemRuleSelectRangeType);
std::span<const EnumName<SkillSelfTriggerLoopType>> EnumNames(SkillSelfTriggerLoopType);
std::span<const EnumName<SkillCameraShakeType>> EnumNames(SkillCameraShakeType);
std::span<const EnumName<SkillCameraShakeActor>> EnumNames(SkillCameraShakeActor);
std::span<const EnumName<SkillSoundPosType>> EnumNames(SkillSoundPosType);
std::span<const EnumName<SkillMoveActorType>> EnumNames(SkillMoveActorType);
std::span<const EnumName<SkillMoveDestType>> EnumNames(SkillMoveDestType);
// The enum itself comes from its own header; only the access to its name table is declared here.
std::span<const EnumName<DummyPoint>> EnumNames(DummyPoint);

// A record whose Clone copies every field and has no sub-records.
template <class Self>
class FlatSkillRecord : public ZDataPropertyBase {
 public:
  // The cast reaches the derived class through the template parameter, so the assignment of Self
  // runs and a newly added member is copied without a change here. Self must be the class that
  // derives from this base. A shared_ptr member would be copied as a pointer and end up shared by
  // source and clone, which is why a class with sub-records that must stay separate needs its own
  // Clone.
  void Clone(const ZDataPropertyBase& source) override { static_cast<Self&>(*this) = CloneSource<Self>(source); }
};

// Base of all element records.
class SkillBaseElemData : public ZDataPropertyBase {};

// Base of sub-skill change records: these are never cloned.
class ZSubDataPropertyBase : public ZDataPropertyBase {
 public:
  // Throws std::logic_error, which marks the call itself as the mistake, not the data in the
  // record.
  void Clone(const ZDataPropertyBase& source) override;
};

// Used twice in each element, for start and for stop. The two members are independent: m_eventTime
// keeps its value when the event type is not TimeEvent.
class SkillTriggleParam : public FlatSkillRecord<SkillTriggleParam> {
 public:
  SkillTriggleEvent m_eventType = SkillTriggleEvent::NoneEvent;
  FP m_eventTime = 0;  // skill-time seconds for a time event

  // Calls the visitor once per member with a name and a reference, in the order written, so a
  // visitor can read or fill the member in place. V is taken by non-const reference and may keep
  // state between calls. Name and member are paired by hand: a member left out of the list is
  // unseen by every visitor, even though Clone may still copy it.
  template <class V>
  void Fields(V& v) {
    v("m_eventType", m_eventType), v("m_eventTime", m_eventTime);
  }
};

// Which follow-up event fires a repeat element.
class SkillRepeatTriggleParam : public FlatSkillRecord<SkillRepeatTriggleParam> {
 public:
  SkillRepeatTriggleEvent m_eventType = SkillRepeatTriggleEvent::RepeatNoneEvent;
  int32_t m_shootId = 0;
  int32_t m_triggerSelfId = 0;
  int32_t m_translateId = 0;
  // This flag and the next start true, while the add-hp, hitted-miss and use-skill flags below
  // start false. A default record is therefore not all off, and code that builds one by hand has
  // to clear these two if they are not wanted.
  bool m_isMissTriggle = true;
  bool m_isDeadTriggle = true;
  int32_t m_buffStateIdTrigger = 0;
  // Wall, ground and item flags as in SkillBulletHitLayerMask, but held directly in this record
  // and without an actor flag.
  bool m_maskWall = true;
  bool m_maskGround = true;
  bool m_maskItem = true;
  FP m_startBattleDelayTime = 0;
  FP m_startBattleDurTime = 1;
  bool m_addHpTriggle = false;
  bool m_hittedMissTriggle = false;
  bool m_useSkillTrigger = false;

  template <class V>
  void Fields(V& v) {
    v("m_eventType", m_eventType), v("m_shootId", m_shootId), v("m_triggerSelfId", m_triggerSelfId);
    v("m_translateId", m_translateId), v("m_isMissTriggle", m_isMissTriggle);
    v("m_isDeadTriggle", m_isDeadTriggle), v("m_buffStateIdTrigger", m_buffStateIdTrigger);
    v("m_maskWall", m_maskWall), v("m_maskGround", m_maskGround), v("m_maskItem", m_maskItem);
    v("m_startBattleDelayTime", m_startBattleDelayTime), v("m_startBattleDurTime", m_startBattleDurTime);
    v("m_addHpTriggle", m_addHpTriggle), v("m_hittedMissTriggle", m_hittedMissTriggle);
    v("m_useSkillTrigger", m_useSkillTrigger);
  }
};

// The header of every timeline element.
class SkillElemData : public SkillBaseElemData {
 public:
  // The default of -1 falls on the negative side of that rule; an index of 0 or more does not.
  int32_t m_elemIndex = -1;  // only negative indices are taken over when a sub-skill's display is merged
  bool m_isMasterElement = false;
  SkillElemTriggerType m_triggerType = SkillElemTriggerType::TriggerTypeRange;
  // These initializers run for each new element, so each one gets three trigger objects of its own
  // and none is null at the start. Copying an element with plain assignment would lose that
  // separation, because it copies the pointers.
  std::shared_ptr<SkillTriggleParam> m_triggleStart = std::make_shared<SkillTriggleParam>();
  std::shared_ptr<SkillTriggleParam> m_triggleStop = std::make_shared<SkillTriggleParam>();
  std::shared_ptr<SkillRepeatTriggleParam> m_triggleRepeat = std::make_shared<SkillRepeatTriggleParam>();

  // Copies the header and the three triggers.
  void Clone(const ZDataPropertyBase& source) override;
  // A member template cannot be virtual, so the call is bound to the static type: visiting through
  // a SkillElemData reference reaches the header only. To visit a whole element, the caller needs
  // its concrete class.
  template <class V>
  void Fields(V& v) {
    v("m_elemIndex", m_elemIndex), v("m_isMasterElement", m_isMasterElement), v("m_triggerType", m_triggerType);
    v("m_triggleStart", m_triggleStart), v("m_triggleStop", m_triggleStop), v("m_triggleRepeat", m_triggleRepeat);
  }

 protected:
  // Protected because it copies only part of an element. Called on its own from outside, it would
  // leave the derived members unmatched with the new header.
  void CloneHeader(const SkillElemData& source);
};

// Base of sub-skill element records: never cloned.
class SkillSubElemData : public SkillBaseElemData {
 public:
  void Clone(const ZDataPropertyBase& source) override;
};

// Cloning this record by itself gives a separate copy, but SkillElemAnimation hands on the
// pointer, so animation elements cloned from one source use the same instance.
class SkillAnimationTime : public FlatSkillRecord<SkillAnimationTime> {
 public:
  FP m_durTime = 0;  // the animation's length in seconds
  std::string m_animationClipPath;

  template <class V>
  void Fields(V& v) {
    v("m_durTime", m_durTime), v("m_animationClipPath", m_animationClipPath);
  }
};

class SkillElemAnimation : public SkillElemData {
 public:
  SkillDispType m_dispType = SkillDispType::SKILL_ACTIVE;
  bool m_needAimToTargetDir = true;
  bool m_prepareAnim = false;
  bool m_isKeepLastAnimation = false;
  int32_t m_animatorId = 0;
  // Starts null, unlike the sub-records that are created together with their element. An element
  // built in code must be given one before its length is read through this pointer.
  std::shared_ptr<SkillAnimationTime> m_animatorTime;  // authored data holds one

  // Keeps its own aim flag and prepare flag; shares the animation time.
  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    // The header goes first. This Fields hides the inherited one, so without the call the index,
    // the trigger type and the triggers would never reach the visitor. The other classes derived
    // from SkillElemData follow the same pattern.
    SkillElemData::Fields(v);
    v("m_dispType", m_dispType), v("m_needAimToTargetDir", m_needAimToTargetDir);
    v("m_prepareAnim", m_prepareAnim), v("m_isKeepLastAnimation", m_isKeepLastAnimation);
    v("m_animatorId", m_animatorId), v("m_animatorTime", m_animatorTime);
  }
};

class SkillElemBuff : public SkillElemData {
 public:
  SkillBufferObjetType m_objectType = SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER;
  // Two ways of naming a buff are stored side by side, a direct id and an index into the skill
  // row, and this member tells which one is meant. Changing it does not alter either of the other
  // two values.
  SKillBuffIdSourceType m_buffIdSourceType = SKillBuffIdSourceType::SpecBuffId;
  int32_t m_buffId = 0;
  int32_t m_buffIndex = 0;  // into the skill row's buff ids
  bool m_canRepeatAddStack = false;

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_objectType", m_objectType), v("m_buffIdSourceType", m_buffIdSourceType), v("m_buffId", m_buffId);
    v("m_buffIndex", m_buffIndex), v("m_canRepeatAddStack", m_canRepeatAddStack);
  }
};

class SkillElemClear : public SkillElemData {
 public:
  SkillElemClearType m_clearType = SkillElemClearType::ClearBullet;

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_clearType", m_clearType);
  }
};

class SkillEffectInfo : public FlatSkillRecord<SkillEffectInfo> {
 public:
  std::string m_templatePath;  // empty: no effect
  // The scale type, the whole factor and the three axis factors are kept together. The factors
  // start at 1, the value that leaves a size unchanged when multiplied in, and setting one does
  // not adjust the others.
  ScaleType m_scaleType = ScaleType::SCALE_WHOLE;
  FP m_scale = 1;
  FP m_scaleX = 1;
  FP m_scaleY = 1;
  FP m_scaleZ = 1;
  // The four times are separate values that start at 0; changing the life time, for example, does
  // not move the delays.
  FP m_lifeTime = 0;
  FP m_delayShowTime = 0;
  FP m_delayDestroyTime = 0;
  FP m_showDestroyAnimTime = 0;
  bool m_isLocalTrailEffect = false;
  SkillEffectSortlayer m_sortlayer = SkillEffectSortlayer::SORTLAYER_ACTOR_TOP;

  template <class V>
  void Fields(V& v) {
    v("m_templatePath", m_templatePath), v("m_scaleType", m_scaleType), v("m_scale", m_scale);
    v("m_scaleX", m_scaleX), v("m_scaleY", m_scaleY), v("m_scaleZ", m_scaleZ), v("m_lifeTime", m_lifeTime);
    v("m_delayShowTime", m_delayShowTime), v("m_delayDestroyTime", m_delayDestroyTime);
    v("m_showDestroyAnimTime", m_showDestroyAnimTime), v("m_isLocalTrailEffect", m_isLocalTrailEffect);
    v("m_sortlayer", m_sortlayer);
  }
};

// An attach point on an actor and an offset from it.
class SkillDummyParam : public FlatSkillRecord<SkillDummyParam> {
 public:
  // Starts at a real attach point and not at DM_NONE, so a default parameter already refers to a
  // place on the actor.
  DummyPoint m_pos = DummyPoint::DM_ACTOR_S_ROOT;
  TSVector m_posOffset;

  template <class V>
  void Fields(V& v) {
    v("m_pos", m_pos), v("m_posOffset", m_posOffset);
  }
};

// Holds a sub-record, so it does not use FlatSkillRecord, although its Clone is a whole assignment
// as well. After that, source and copy use one SkillDummyParam: changing the offset through the
// copy changes it for the source too. To give the copy another attach point, replace its pointer
// and leave the common object alone.
class SkillEffectPosition : public ZDataPropertyBase {
 public:
  SkillEffectPosMode m_posMode = SkillEffectPosMode::SKILL_EFFECT_CASTER_POS;
  // Creating an effect element creates its position record, but this pointer stays null until it
  // is set, so the default position has a mode and no attach point.
  std::shared_ptr<SkillDummyParam> m_dummyParam;  // authored data holds one
  SkillEffectDir m_dirType = SkillEffectDir::DIR_ORIGINAL;
  bool m_isSelfAxis = false;
  bool m_syncRotateWithDummy = false;

  // Shares the dummy parameter.
  void Clone(const ZDataPropertyBase& source) override { *this = CloneSource<SkillEffectPosition>(source); }
  template <class V>
  void Fields(V& v) {
    v("m_posMode", m_posMode), v("m_dummyParam", m_dummyParam), v("m_dirType", m_dirType);
    v("m_isSelfAxis", m_isSelfAxis), v("m_syncRotateWithDummy", m_syncRotateWithDummy);
  }
};

class SkillElemEffect : public SkillElemData {
 public:
  std::shared_ptr<SkillEffectPosition> m_position = std::make_shared<SkillEffectPosition>();
  // The five slots are created with the element, so an unused slot is a record with an empty path
  // and not a null pointer. Test m_templatePath to find out whether a slot is in use.
  std::shared_ptr<SkillEffectInfo> m_effectInfo = std::make_shared<SkillEffectInfo>();
  std::shared_ptr<SkillEffectInfo> m_effectInfo2 = std::make_shared<SkillEffectInfo>();
  std::shared_ptr<SkillEffectInfo> m_effectInfo3 = std::make_shared<SkillEffectInfo>();
  std::shared_ptr<SkillEffectInfo> m_effectInfo4 = std::make_shared<SkillEffectInfo>();
  std::shared_ptr<SkillEffectInfo> m_effectInfo5 = std::make_shared<SkillEffectInfo>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_position", m_position), v("m_effectInfo", m_effectInfo), v("m_effectInfo2", m_effectInfo2);
    v("m_effectInfo3", m_effectInfo3), v("m_effectInfo4", m_effectInfo4), v("m_effectInfo5", m_effectInfo5);
  }
};

class SkillHideInfo : public FlatSkillRecord<SkillHideInfo> {
 public:
  // Starts at HIDE_OBJ_FABAO although HIDE_OBJ_NONE is the zero value, so an untouched record does
  // name something to hide, with a duration of 0.
  HideObjType m_hideType = HideObjType::HIDE_OBJ_FABAO;
  FP m_durationTime = 0;

  template <class V>
  void Fields(V& v) {
    v("m_hideType", m_hideType), v("m_durationTime", m_durationTime);
  }
};

class SkillElemHideObj : public SkillElemData {
 public:
  // Created here, so the hide settings can be filled in directly on a new element.
  std::shared_ptr<SkillHideInfo> m_hideInfo = std::make_shared<SkillHideInfo>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_hideInfo", m_hideInfo);
  }
};

// What a bullet's hit test or a line effect's ray collides with.
class SkillBulletHitLayerMask : public FlatSkillRecord<SkillBulletHitLayerMask> {
 public:
  // The four flags start true and are independent, so a ray that should ignore actors needs
  // m_maskActor cleared and nothing else changed.
  bool m_maskWall = true;
  bool m_maskGround = true;
  bool m_maskItem = true;
  bool m_maskActor = true;

  template <class V>
  void Fields(V& v) {
    v("m_maskWall", m_maskWall), v("m_maskGround", m_maskGround), v("m_maskItem", m_maskItem);
    v("m_maskActor", m_maskActor);
  }
};

class SkillElemLineEffect : public SkillElemData {
 public:
  std::shared_ptr<SkillEffectInfo> m_effectInfo = std::make_shared<SkillEffectInfo>();
  bool m_isFollowForward = false;
  FP m_rotateDegree = 0;
  std::shared_ptr<SkillDummyParam> m_dummyParam = std::make_shared<SkillDummyParam>();
  // The ray settings from here down to the mask are stored, visited and cloned even while this
  // flag is false, so turning it on brings the existing count, distance and mask into play.
  bool m_checkRaycast = false;
  int32_t m_maxCheckReflectCount = 1;
  FP m_maxDistance = 0;
  // A new element owns a mask of its own, but Clone replaces this pointer with the source's. To
  // change the mask on a clone alone, give it a new SkillBulletHitLayerMask first.
  std::shared_ptr<SkillBulletHitLayerMask> m_raycastMask = std::make_shared<SkillBulletHitLayerMask>();

  // Keeps its own effect and rotation; shares the ray-cast mask.
  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_effectInfo", m_effectInfo), v("m_isFollowForward", m_isFollowForward);
    v("m_rotateDegree", m_rotateDegree), v("m_dummyParam", m_dummyParam), v("m_checkRaycast", m_checkRaycast);
    v("m_maxCheckReflectCount", m_maxCheckReflectCount), v("m_maxDistance", m_maxDistance);
    v("m_raycastMask", m_raycastMask);
  }
};

class SkillRotateCurveData : public FlatSkillRecord<SkillRotateCurveData> {
 public:
  int32_t m_cycleCount = 0;
  std::string m_curve;  // the name of a rotation curve resource
  FP m_curveDurTime = 1;

  template <class V>
  void Fields(V& v) {
    v("m_cycleCount", m_cycleCount), v("m_curve", m_curve), v("m_curveDurTime", m_curveDurTime);
  }
};

class SkillElemRotate : public SkillElemData {
 public:
  // The curve record and the aim speed are both present in either mode, so switching the mode
  // needs no allocation and loses no settings.
  SkillElemRotateMode m_mode = SkillElemRotateMode::ModeAimTarget;
  std::shared_ptr<SkillRotateCurveData> m_curveData = std::make_shared<SkillRotateCurveData>();
  // Starts at -1, which no forward speed can equal, so an unset speed can be told apart from a
  // speed of 0.
  FP m_rotateAimSpeed = -1;

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_mode", m_mode), v("m_curveData", m_curveData), v("m_rotateAimSpeed", m_rotateAimSpeed);
  }
};

class SkillRuleEventTriggerShoot : public FlatSkillRecord<SkillRuleEventTriggerShoot> {
 public:
  // One byte wide, so it holds ids from 0 to 255. The m_shootId of the repeat trigger is an
  // int32_t: an id of 300 fits there but not here.
  uint8_t m_shootId = 0;

  template <class V>
  void Fields(V& v) {
    v("m_shootId", m_shootId);
  }
};

class SkillRuleEventTriggerHitScene : public FlatSkillRecord<SkillRuleEventTriggerHitScene> {
 public:
  uint8_t m_shootId = 0;
  SkillElemRulePositionType m_type = SkillElemRulePositionType::FromCaster;
  TSVector m_posOffset;
  // The range and the count below are both fixed-point values that start at 1. The count can
  // therefore hold a fraction, which code that loops over it has to take into account.
  FP m_range = 1;
  FP m_triggerCount = 1;

  template <class V>
  void Fields(V& v) {
    v("m_shootId", m_shootId), v("m_type", m_type), v("m_posOffset", m_posOffset), v("m_range", m_range);
    v("m_triggerCount", m_triggerCount);
  }
};

class SkillRuleEventHitRandomTriggerHit : public FlatSkillRecord<SkillRuleEventHitRandomTriggerHit> {
 public:
  // Set from a named FP constant, so the default does not pass through a floating-point literal.
  FP m_random = FP::EN1;
  uint8_t m_shootId = 0;

  template <class V>
  void Fields(V& v) {
    v("m_random", m_random), v("m_shootId", m_shootId);
  }
};

class SkillRuleEventSelectRandomEnemy : public FlatSkillRecord<SkillRuleEventSelectRandomEnemy> {
 public:
  // Starts as SingleLayer, yet the counts and durations of both layers are stored, visited and
  // cloned for either value. The outer layer also has a minimum duration, which the inner one
  // lacks.
  SkillElemRuleLoopType m_loopType = SkillElemRuleLoopType::SingleLayer;
  int32_t m_outerLayerCallCnt = 1;
  FP m_outerLayerDurTime = 1;
  FP m_outerLayerMinDurTime = 0;
  int32_t m_innerLayerCallCnt = 1;
  FP m_innerLayerDurTime = 1;
  uint8_t m_shootId = 0;
  int32_t m_shootCnt = 1;
  FP m_randomRate = 1;
  SkillElemRuleSelectRangeType m_selectRangeType = SkillElemRuleSelectRangeType::ActorRange;
  // The default of -1 lies outside the range of real distances and so differs from an authored 0.
  FP m_distance = -1;

  template <class V>
  void Fields(V& v) {
    v("m_loopType", m_loopType), v("m_outerLayerCallCnt", m_outerLayerCallCnt);
    v("m_outerLayerDurTime", m_outerLayerDurTime), v("m_outerLayerMinDurTime", m_outerLayerMinDurTime);
    v("m_innerLayerCallCnt", m_innerLayerCallCnt), v("m_innerLayerDurTime", m_innerLayerDurTime);
    v("m_shootId", m_shootId), v("m_shootCnt", m_shootCnt), v("m_randomRate", m_randomRate);
    v("m_selectRangeType", m_selectRangeType), v("m_distance", m_distance);
  }
};

// Not a FlatSkillRecord, because that Clone would overwrite the three members that have to stay
// with the destination. A new member is likewise left alone by Clone until it is added to the list
// in the source file.
class SkillRuleEventSelfTrigger : public ZDataPropertyBase {
 public:
  SkillSelfTriggerLoopType m_loopType = SkillSelfTriggerLoopType::Once;
  // Starts at -1, so a record whose count was never set differs from one that asks for 0 ticks.
  int32_t m_tickCount = -1;
  bool m_runWhenTrigger = false;
  FP m_delayStartTime = 0;
  // Negative at the start, unlike the interval below, which starts at 1; an unset minimum is thus
  // distinct from a minimum of 0.
  FP m_miniIntervalTime = -1;
  FP m_intervalTime = 1;
  FP m_coolTime = 0;
  FP m_randomRate = 1;
  int32_t m_triggerSelfId = 0;

  // Keeps its own start delay, minimum interval and cooldown.
  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_loopType", m_loopType), v("m_tickCount", m_tickCount), v("m_runWhenTrigger", m_runWhenTrigger);
    v("m_delayStartTime", m_delayStartTime), v("m_miniIntervalTime", m_miniIntervalTime);
    v("m_intervalTime", m_intervalTime), v("m_coolTime", m_coolTime), v("m_randomRate", m_randomRate);
    v("m_triggerSelfId", m_triggerSelfId);
  }
};

class SkillElemRuleEvent : public SkillElemData {
 public:
  // Starts as RuleEventNone with all five event records already created. Choosing an event means
  // setting this value and filling in the matching record; the others stay in place with their
  // defaults.
  SkillRuleEventType m_eventType = SkillRuleEventType::RuleEventNone;
  std::shared_ptr<SkillRuleEventTriggerShoot> m_triggerShootEvent = std::make_shared<SkillRuleEventTriggerShoot>();
  std::shared_ptr<SkillRuleEventTriggerHitScene> m_triggerHitScene = std::make_shared<SkillRuleEventTriggerHitScene>();
  std::shared_ptr<SkillRuleEventHitRandomTriggerHit> m_hitRandomTriggerHit =
      std::make_shared<SkillRuleEventHitRandomTriggerHit>();
  std::shared_ptr<SkillRuleEventSelectRandomEnemy> m_selectRandomEnemy =
      std::make_shared<SkillRuleEventSelectRandomEnemy>();
  std::shared_ptr<SkillRuleEventSelfTrigger> m_selfTriggerEvent = std::make_shared<SkillRuleEventSelfTrigger>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_eventType", m_eventType), v("m_triggerShootEvent", m_triggerShootEvent);
    v("m_triggerHitScene", m_triggerHitScene), v("m_hitRandomTriggerHit", m_hitRandomTriggerHit);
    v("m_selectRandomEnemy", m_selectRandomEnemy), v("m_selfTriggerEvent", m_selfTriggerEvent);
  }
};

class SkillElemShakeCamera : public SkillElemData {
 public:
  SkillCameraShakeType m_shakeType = SkillCameraShakeType::YAXES_SMALL_LOOP;
  SkillCameraShakeActor m_shakeActor = SkillCameraShakeActor::SKILL_SHAKE_ACTOR_CASTER;
  // Visited and cloned for each shake type, so the distance survives a change of m_shakeType.
  FP m_shakeDist = 0;

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_shakeType", m_shakeType), v("m_shakeActor", m_shakeActor), v("m_shakeDist", m_shakeDist);
  }
};

class SkillElemSoundConfig : public ZDataPropertyBase {
 public:
  int32_t m_soundResId = 0;
  SkillSoundPosType m_posType = SkillSoundPosType::SoundCaster;

  // Keeps its own position type.
  void Clone(const ZDataPropertyBase& source) override {
    // Only the id is assigned. A source with id 42 and SoundHitPos, cloned into a new config,
    // gives id 42 with SoundCaster; cloned into a config already set to SoundTarget, it gives id
    // 42 with SoundTarget.
    m_soundResId = CloneSource<SkillElemSoundConfig>(source).m_soundResId;
  }
  template <class V>
  void Fields(V& v) {
    v("m_soundResId", m_soundResId), v("m_posType", m_posType);
  }
};

class SkillElemSound : public SkillElemData {
 public:
  // Holds both the sound and where it plays, so replacing this pointer changes the two together,
  // while cloning the config changes the sound alone.
  std::shared_ptr<SkillElemSoundConfig> m_audioConfig = std::make_shared<SkillElemSoundConfig>();
  bool m_isStopWhenSkillEnd = false;

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_audioConfig", m_audioConfig), v("m_isStopWhenSkillEnd", m_isStopWhenSkillEnd);
  }
};

class SkillElemSummonNpc : public SkillElemData {
 public:
  // Unsigned, unlike the int32_t ids for buffs and sounds. In a direct comparison with an int32_t
  // the signed side is converted, so -1 would become 4294967295.
  uint32_t m_npcResID = 0;
  // Starts at 0, so a new element asks for no npcs until the count is set, whatever the resource
  // id is.
  int32_t m_summonNpcCount = 0;
  FP m_range = 0;
  FP m_shootID = 0;  // compared with shoot ids by the follow-up summon

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_npcResID", m_npcResID), v("m_summonNpcCount", m_summonNpcCount), v("m_range", m_range);
    v("m_shootID", m_shootID);
  }
};

// Moves the caster or the target.
class SkillTranslateParam : public ZDataPropertyBase {
 public:
  SkillMoveActorType m_actorType = SkillMoveActorType::SKILL_MOVE_CASTER;
  SkillMoveDestType m_destType = SkillMoveDestType::SKILL_MOVE_DEST_FORWARD;
  FP m_gravity = 100;
  FP m_range = 0;
  // The lower and upper limits are separate members that both start at 0, so the default span is
  // empty. Setting a lower limit does not raise the upper one; set them as a pair.
  FP m_selfMinrRange = 0;
  FP m_selfMaxrRange = 0;
  FP m_initSpeed = 0;
  FP m_accelSpeed = 0;
  // Clone puts the destination's value back here after taking everything else, so this distance
  // has to be set on the clone itself if it should match the source.
  FP m_maxDis = 0;
  // This flag and the next start true, while m_colliderWallReflect starts false. The three are
  // independent: turning on wall reflection does not clear the flag for stopping at actors.
  bool m_triggerSkillFinish = true;
  bool m_colliderStopWithActor = true;
  int32_t m_translateId = 0;
  bool m_colliderWallReflect = false;

  // Keeps its own maximum distance.
  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_actorType", m_actorType), v("m_destType", m_destType), v("m_gravity", m_gravity), v("m_range", m_range);
    v("m_selfMinrRange", m_selfMinrRange), v("m_selfMaxrRange", m_selfMaxrRange);
    v("m_initSpeed", m_initSpeed), v("m_accelSpeed", m_accelSpeed), v("m_maxDis", m_maxDis);
    v("m_triggerSkillFinish", m_triggerSkillFinish), v("m_colliderStopWithActor", m_colliderStopWithActor);
    v("m_translateId", m_translateId), v("m_colliderWallReflect", m_colliderWallReflect);
  }
};

class SkillElemTranslate : public SkillElemData {
 public:
  // Each new element creates its own parameter record, so a clone can be given another maximum
  // distance without changing the source's.
  std::shared_ptr<SkillTranslateParam> m_transParam = std::make_shared<SkillTranslateParam>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_transParam", m_transParam);
  }
};

}  // namespace BattleCore
