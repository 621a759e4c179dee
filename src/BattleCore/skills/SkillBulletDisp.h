/*
 * Declares the data records that describe what a skill fires, with no game logic in them: where a
 * shot starts, how it is aimed and moved, how it tests for hits and how a sub-skill alters it.
 * SkillElemBullet, SkillElemShootPoint and SkillElemLightChain are the roots, and each holds its
 * nested parameter records through shared pointers that start out non-null. A record exposes its
 * data through a Fields template that hands a visitor each name together with the member itself,
 * while Clone fills an existing record from a source. SkillSubElemBullet stands apart: it holds a
 * kind of change and the parameters for it.
 */
#pragma once

// The display records of what a skill shoots: bullets, shoot points, light chains and the bullet changes a
// sub-skill makes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/skills/SkillElemData.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

// The enums here write their numbers out, except SkillFixedBulletDir, so reordering the names of
// this one changes no value. Inserting a name is harmless too, as long as it takes a number not
// yet in use.
enum class SkillBulletType : int32_t { FlyBullet = 0, RayBullet = 1 };
enum class RayBulletSourcePosMoveType : int32_t {
  MoveTypeNone = 0,
  MoveTypeFollowActor = 1,
  MoveTypeFollowActorRotate = 2
};
enum class SkillBulletHitActorType : int32_t { HitNormal = 0, HitThrough = 1, HitReflect = 2, HitRebound = 3 };
enum class SkillBulletOutRangeAction : int32_t { ActionNone = 0, ActionHitScene = 1 };
enum class BulletScopeType : int32_t { TouchNone = 0, TouchDestroy = 1, TouchReflect = 2 };
enum class SkillElemPositionType : int32_t { FromCaster = 0, FromTarget = 1, FromHitPoint = 2 };
// The only named value is 3, so a zero-initialised variable of this type matches no enumerator.
// The m_shootPoint fields below name their default explicitly for that reason to hold: without it
// they would need a value from elsewhere.
enum class SkillCoreDummyPoint : int32_t { DM_ACTOR_S_ROOT = 3 };
enum class SkillBulletFireDir : int32_t {
  FireAsCasterForward = 0,
  FireAsNormal = 1,
  FireAsReflect = 2,
  FireAsInDir = 3,
  FireFromCasterToPoint = 4,
  FireAsNearEnemy = 5,
  FireToTarget = 6,
};
enum class SkillBulletFireGroupType : int32_t { DirAuto = 0, DirFixed = 1, DirNone = 2 };
// Numbered by position, from DirForward at 0. DirForward5 is therefore 5, DirForward45 is 13,
// DirForwardMinus5 is 14 and DirForwardMinus45 is 22. The number is not the angle, and a name
// inserted in the middle shifts the value of those after it.
enum class SkillFixedBulletDir : int32_t {
  DirForward,
  DirBackward,
  DirLeftRight,
  DirForwardLeftRight,
  DirBackLeftRight,
  DirForward5,
  DirForward10,
  DirForward15,
  DirForward20,
  DirForward25,
  DirForward30,
  DirForward35,
  DirForward40,
  DirForward45,
  DirForwardMinus5,
  DirForwardMinus10,
  DirForwardMinus15,
  DirForwardMinus20,
  DirForwardMinus25,
  DirForwardMinus30,
  DirForwardMinus35,
  DirForwardMinus40,
  DirForwardMinus45,
  // Comes out as 23, the number of directions above it, and is not a direction itself. It gives
  // that count only while it stays last, so a new direction goes before it.
  DirMax,
};
enum class SkillBulletTestType : int32_t { None = 0, LineRay = 1, SphereRay = 2 };
enum class SkillShootTestType : int32_t {
  SHOOTTEST_RADIUS = 0,
  SHOOTTEST_RANGE = 1,
  SHOOTTEST_RECT = 2,
  SHOOTTEST_DYNAMIC_RAY = 3,
};
enum class SkillDispTargetType : int32_t {
  SkillTargetEnemy = 0,
  SkillTargetMate = 1,
  SkillTargetPetOwner = 2,
  SkillTargetSelf = 3,
  SkillTargetMonsterMate = 4,
};
enum class SkillShootPointPosMoveType : int32_t { WorldStatic = 0, FollowActor = 1, FollowActorRotate = 2 };
enum class SkillShootPointRotateType : int32_t { DontFollowCaster = 0, FollowCaster = 1 };
enum class SkillShootPointDistType : int32_t { FixedDist = 0, MoveOnce = 1 };
enum class SkillScaleType : int32_t { NO_SCALE = 0, SCALE_IN_WARD = 1, SCALE_OUT_WARD = 2, SCALE_OUT_INT_WARD = 3 };
enum class SkillShootPointLifeType : int32_t { LifeBindWithSkill = 0, LifeSepearte = 1 };
enum class SkillLightChainPosMoveType : int32_t { WorldStatic = 0, FollowActor = 1 };
enum class SkillLightChainFireTarget : int32_t { SkillLockTarget = 0, RandomTarget = 1, TriggerTarget = 2 };
enum class SkillLightChainSelectTargetMode : int32_t { SelectOne = 0, Parallel = 1 };
enum class SkillBulletModifyType : int32_t {
  AddBulletDir = 0,
  AddBulletHitScene = 1,
  HitThrough = 2,
  AddReflectTargetCount = 3,
  AddSeqBulletCount = 4,
  AddBulletEffect = 5,
};
enum class FlyBulletMoveType : int32_t { MoveDirect = 0, MoveRandomChangeDir = 1, MoveBezier = 2, MoveDiagonal = 3 };
enum class MoveBezierGetPosType : int32_t { FixedValue = 0, RangeOfRandom = 1 };
enum class InitPosType : int32_t { InitBottomLeft = 0, InitBottomMiddle = 1, InitBottomRight = 2 };
enum class FlyBulletAxisLockType : int32_t { AxisLockDir = 0, FollowPlayerMoveDir = 1 };

// The enum argument serves to pick the overload by type, so generic code can ask for the name
// table of whatever enum a field has. A new enum used in a Fields method needs its own overload if
// the visitor looks names up this way.
std::span<const EnumName<SkillBulletType>> EnumNames(SkillBulletType);
std::span<const EnumName<RayBulletSourcePosMoveType>> EnumNames(RayBulletSourcePosMoveType);
std::span<const EnumName<SkillBulletHitActorType>> EnumNames(SkillBulletHitActorType);
std::span<const EnumName<SkillBulletOutRangeAction>> EnumNames(SkillBulletOutRangeAction);
std::span<const EnumName<BulletScopeType>> EnumNames(BulletScopeType);
std::span<const EnumName<SkillElemPositionType>> EnumNames(SkillElemPositionType);
std::span<const EnumName<SkillCoreDummyPoint>> EnumNames(SkillCoreDummyPoint);
std::span<const EnumName<SkillBulletFireDir>> EnumNames(SkillBulletFireDir);
std::span<const EnumName<SkillBulletFireGroupType>> EnumNames(SkillBulletFireGroupType);
std::span<const EnumName<SkillFixedBulletDir>> EnumNames(SkillFixedBulletDir);
std::span<const EnumName<SkillBulletTestType>> EnumNames(SkillBulletTestType);
std::span<const EnumName<SkillShootTestType>> EnumNames(SkillShootTestType);
std::span<const EnumName<SkillDispTargetType>> EnumNames(SkillDispTargetType);
std::span<const EnumName<SkillShootPointPosMoveType>> EnumNames(SkillShootPointPosMoveType);
std::span<const EnumName<SkillShootPointRotateType>> EnumNames(SkillShootPointRotateType);
std::span<const EnumName<SkillShootPointDistType>> EnumNames(SkillShootPointDistType);
std::span<const EnumName<SkillScaleType>> EnumNames(SkillScaleType);
std::span<const EnumName<SkillShootPointLifeType>> EnumNames(SkillShootPointLifeType);
std::span<const EnumName<SkillLightChainPosMoveType>> EnumNames(SkillLightChainPosMoveType);
std::span<const EnumName<SkillLightChainFireTarget>> EnumNames(SkillLightChainFireTarget);
std::span<const EnumName<SkillLightChainSelectTargetMode>> EnumNames(SkillLightChainSelectTargetMode);
std::span<const EnumName<SkillBulletModifyType>> EnumNames(SkillBulletModifyType);
std::span<const EnumName<FlyBulletMoveType>> EnumNames(FlyBulletMoveType);
std::span<const EnumName<MoveBezierGetPosType>> EnumNames(MoveBezierGetPosType);
std::span<const EnumName<InitPosType>> EnumNames(InitPosType);
std::span<const EnumName<FlyBulletAxisLockType>> EnumNames(FlyBulletAxisLockType);

// An effect asset on a bullet; an empty path leaves the slot free.
class SkillBulletEffect : public FlatSkillRecord<SkillBulletEffect> {
 public:
  std::string m_templatePath;
  FP m_scale = 1;

  // The visitor receives the key and the member as an lvalue, so the same listing can serve to
  // read a record or to fill it. A member left out of the list is invisible to visitors, and a
  // changed key no longer matches data stored under the old one.
  template <class V>
  void Fields(V& v) {
    v("m_templatePath", m_templatePath), v("m_scale", m_scale);
  }
};

// Holds plain values and no nested records, which is what lets it use FlatSkillRecord and declare
// no Clone of its own. The same goes for the other records here with that base; giving one a
// shared pointer member would raise the question of who owns the pointee.
class SkillBulletPosition : public FlatSkillRecord<SkillBulletPosition> {
 public:
  SkillElemPositionType m_type = SkillElemPositionType::FromCaster;
  SkillCoreDummyPoint m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_S_ROOT;
  TSVector m_posOffset;
  // One length, separate from the three-part offset in m_posOffset; at 0 it adds nothing.
  FP m_posOffsetNormal = 0;
  SkillBulletFireDir m_fireDir = SkillBulletFireDir::FireAsCasterForward;
  bool m_isGlobalPos = false;
  // Starts at -1, which cannot be a real distance, so an unset field can be told from an authored
  // 0.
  FP m_distanceEnemy = -1;

  // The calls are joined by commas, which evaluate left to right, so the members are visited in
  // the order written, across the statements as well.
  template <class V>
  void Fields(V& v) {
    v("m_type", m_type), v("m_shootPoint", m_shootPoint), v("m_posOffset", m_posOffset);
    v("m_posOffsetNormal", m_posOffsetNormal), v("m_fireDir", m_fireDir), v("m_isGlobalPos", m_isGlobalPos);
    v("m_distanceEnemy", m_distanceEnemy);
  }
};

// A bullet's directions; the four direction arrays are parallel.
class SkillBulletGroup : public ZDataPropertyBase {
 public:
  // With the defaults the group describes a single shot: DirAuto, one direction, a step of 0
  // degrees and one parallel bullet.
  SkillBulletFireGroupType m_groupType = SkillBulletFireGroupType::DirAuto;
  // An entry here belongs with the entries at the same index in the three arrays below. With
  // DirForward and DirForward15 in this array, index 1 of the other three describes DirForward15,
  // so each needs two entries. Adding or removing a direction means changing all four at the same
  // index. All four start empty.
  std::vector<SkillFixedBulletDir> m_fixedDir;
  std::vector<FP> m_fixDirDamageRatio;
  std::vector<FP> m_fixDirFiveEleDamageRatio;
  std::vector<int32_t> m_fixDirParallelBulletNum;
  int32_t m_autoDegreeCount = 1;
  FP m_autoDegreeDelta = 0;
  int32_t m_autoParallelBulletCount = 1;
  // The two ends of a range. Both start at 0, which leaves a range of one value and so no random
  // spread until at least one of them is set.
  FP m_degreeRandomDeltaMin = 0;
  FP m_degreeRandomDeltaMax = 0;
  bool m_needSeqFire = false;
  // This count and m_internalDis are visited by Fields but not taken over by Clone. Loading a
  // record and cloning it thus cover different members: a fresh group cloned from one whose
  // m_internalDis is 2 still has 0, and a caller that needs the 2 has to set it.
  int32_t m_NoneNum = 0;
  FP m_internalDis = 0;
  FP m_fireOffset = 0;

  // Rebuilds the direction arrays from the source's directions; keeps its own none count and internal distance.
  void Clone(const ZDataPropertyBase& source) override;
  // Lists the arrays one by one with nothing to tie their lengths together, so a visitor that
  // fills the record can leave them unequal. Check the sizes before indexing one array by the
  // position in another.
  template <class V>
  void Fields(V& v) {
    v("m_groupType", m_groupType), v("m_fixedDir", m_fixedDir), v("m_fixDirDamageRatio", m_fixDirDamageRatio);
    v("m_fixDirFiveEleDamageRatio", m_fixDirFiveEleDamageRatio);
    v("m_fixDirParallelBulletNum", m_fixDirParallelBulletNum), v("m_autoDegreeCount", m_autoDegreeCount);
    v("m_autoDegreeDelta", m_autoDegreeDelta), v("m_autoParallelBulletCount", m_autoParallelBulletCount);
    v("m_degreeRandomDeltaMin", m_degreeRandomDeltaMin), v("m_degreeRandomDeltaMax", m_degreeRandomDeltaMax);
    v("m_needSeqFire", m_needSeqFire), v("m_NoneNum", m_NoneNum), v("m_internalDis", m_internalDis);
    v("m_fireOffset", m_fireOffset);
  }
};

// A fly bullet's path shape.
class SkillFlyBulletMoveMode : public FlatSkillRecord<SkillFlyBulletMoveMode> {
 public:
  // The record keeps the parameters of every path shape side by side, whichever shape is chosen
  // here. Switching the type therefore discards nothing, but values set for another shape stay in
  // the record.
  FlyBulletMoveType m_flyBulletMoveType = FlyBulletMoveType::MoveDirect;
  MoveBezierGetPosType m_bezierGetPosType = MoveBezierGetPosType::FixedValue;
  // The fixed form of two points, one number to a coordinate. m_bezierGetPosType tells this form
  // from the random one.
  FP m_firstX = 0;
  FP m_firstY = 0;
  FP m_secondX = 0;
  FP m_secondY = 0;
  // The range form of the same two points, in which each coordinate has a pair of numbers in place
  // of one. The fixed values above stay stored next to it, so editing one form does not update the
  // other.
  TSVector2 m_firstXRange;
  TSVector2 m_firstYRange;
  TSVector2 m_secondXRange;
  TSVector2 m_secondYRange;
  InitPosType m_initPosType = InitPosType::InitBottomLeft;
  FP m_Angle = 0;
  FP m_runTime = 0;
  FlyBulletAxisLockType m_axisLockType = FlyBulletAxisLockType::AxisLockDir;
  // Both bounds start at 0, so a random change of direction has no angle to choose from until they
  // are set.
  FP m_minDegree = 0;
  FP m_maxDegree = 0;
  // Both bounds start at 1, not 0, so the default range yields exactly 1 and a reader that uses it
  // as a waiting time does not get a zero wait.
  FP m_selectMinTime = 1;
  FP m_selectMaxTime = 1;
  // Given in degrees, like the two bounds above. At 180, a half turn takes one unit of time.
  FP m_degreeChangeSpeed = 180;

  template <class V>
  void Fields(V& v) {
    v("m_flyBulletMoveType", m_flyBulletMoveType), v("m_bezierGetPosType", m_bezierGetPosType);
    v("m_firstX", m_firstX), v("m_firstY", m_firstY), v("m_secondX", m_secondX), v("m_secondY", m_secondY);
    v("m_firstXRange", m_firstXRange), v("m_firstYRange", m_firstYRange), v("m_secondXRange", m_secondXRange);
    v("m_secondYRange", m_secondYRange), v("m_initPosType", m_initPosType), v("m_Angle", m_Angle);
    v("m_runTime", m_runTime), v("m_axisLockType", m_axisLockType), v("m_minDegree", m_minDegree);
    v("m_maxDegree", m_maxDegree), v("m_selectMinTime", m_selectMinTime), v("m_selectMaxTime", m_selectMaxTime);
    v("m_degreeChangeSpeed", m_degreeChangeSpeed);
  }
};

// Gathers the flight settings for both bullet types in one record: the ray and fly settings are
// present together and m_bulletType says which kind the bullet is. The path shape, effects, start
// position and fire group are nested records; the rest are plain values.
class SkillBulletData : public ZDataPropertyBase {
 public:
  SkillBulletType m_bulletType = SkillBulletType::FlyBullet;
  RayBulletSourcePosMoveType m_rayBulletSourcePosMoveType = RayBulletSourcePosMoveType::MoveTypeNone;
  // Created with the record, so a new SkillBulletData can be read without a null check here. That
  // holds until something assigns the pointer. Assigning it from another record shares one object
  // between both, and an edit through either then shows in the other.
  std::shared_ptr<SkillFlyBulletMoveMode> m_flyBulletMoveMode = std::make_shared<SkillFlyBulletMoveMode>();
  bool m_keepSelfRot = false;
  bool m_isSameCasterForward = false;
  std::shared_ptr<SkillBulletEffect> m_bulletEffect = std::make_shared<SkillBulletEffect>();
  // Slots 2 to 4 are visited under their own keys like the first, but a clone does not receive
  // them. A fresh record cloned from one with four effects has just the first, and the other three
  // keep their empty default paths.
  std::shared_ptr<SkillBulletEffect> m_bulletEffect2 = std::make_shared<SkillBulletEffect>();
  std::shared_ptr<SkillBulletEffect> m_bulletEffect3 = std::make_shared<SkillBulletEffect>();
  std::shared_ptr<SkillBulletEffect> m_bulletEffect4 = std::make_shared<SkillBulletEffect>();
  std::shared_ptr<SkillBulletPosition> m_position = std::make_shared<SkillBulletPosition>();
  bool m_flyBack = false;
  // FP::EN1 is a tenth, so the default is 0.2. Building it from the constant keeps the value in
  // fixed point from the start.
  FP m_parallelBulletDist = FP::EN1 * 2;
  // Zero by default, so the interval of 0.1 below has no extra bullets to space out until a count
  // is given.
  int32_t m_seqTimeBulletNum = 0;
  FP m_seqTimeBulletInterval = FP::EN1;
  // A ratio, so its neutral value is 1 and not 0; the two damage ratios further down start at 1
  // for the same reason. Setting one to 0 would cancel whatever it multiplies.
  FP m_seqDistanceRatio = 1;
  std::shared_ptr<SkillBulletGroup> m_fireGroup = std::make_shared<SkillBulletGroup>();
  bool m_syncRotForward = false;
  FP m_shootRange = 0;
  FP m_shootFlyTime = 0;
  FP m_delayMove = 0;
  FP m_delayShowBullet = 0;
  FP m_stopDurTime = 0;
  // The default pair of speed 10 and acceleration 0 gives constant speed. Over half a unit of time
  // such a bullet covers 5 units of distance.
  FP m_initMoveSpeed = 10;
  FP m_acceSpeed = 0;
  // The switch is kept apart from the amount, so a record can hold a gravity value that is turned
  // off. Test this flag rather than comparing m_gravity with 0.
  bool m_hasGravity = false;
  FP m_gravity = 0;
  FP m_gravityHitFriction = 0;
  FP m_gravityHitDistance = 0;
  // Also a switch apart from its settings: the turning speed and duration below can be filled in
  // while this is false.
  bool m_lockTarget = false;
  FP m_lockTargetDegreeSpeed = 0;
  FP m_lockTargetDuringTime = 0;
  int32_t m_sceneReflectCount = 0;
  SkillBulletHitActorType m_hitActorType = SkillBulletHitActorType::HitNormal;
  SkillBulletOutRangeAction m_outRangeAction = SkillBulletOutRangeAction::ActionNone;
  // Visited by Fields but left as it is by Clone, so a fresh clone has 0 here whatever the source
  // holds. m_reboundCount is a separate member and is not on that list.
  int32_t m_randomReboundCount = 0;
  // Paired with m_reflectEnemyDistance: the count starts at 0, which allows no reflection, and the
  // distance at -1, which marks it as not set.
  int32_t m_reflectEnemyCount = 0;
  int32_t m_hitThroughCount = 0;
  FP m_reflectEnemyDistance = -1;
  FP m_hitScenedelayDestroy = 0;
  FP m_hitSceneDamageRatio = 1;
  FP m_hitActorDamageRatio = 1;
  BulletScopeType m_bulletScopeType = BulletScopeType::TouchNone;
  int32_t m_reboundCount = 0;

  // Keeps its own effect slots 2 to 4 and random rebound count.
  void Clone(const ZDataPropertyBase& source) override;
  // Covers every member, including those Clone leaves alone. A new member has to be added here and
  // considered in Clone separately, since neither one follows from the other.
  template <class V>
  void Fields(V& v) {
    v("m_bulletType", m_bulletType), v("m_rayBulletSourcePosMoveType", m_rayBulletSourcePosMoveType);
    v("m_flyBulletMoveMode", m_flyBulletMoveMode), v("m_keepSelfRot", m_keepSelfRot);
    v("m_isSameCasterForward", m_isSameCasterForward), v("m_bulletEffect", m_bulletEffect);
    v("m_bulletEffect2", m_bulletEffect2), v("m_bulletEffect3", m_bulletEffect3);
    v("m_bulletEffect4", m_bulletEffect4), v("m_position", m_position), v("m_flyBack", m_flyBack);
    v("m_parallelBulletDist", m_parallelBulletDist), v("m_seqTimeBulletNum", m_seqTimeBulletNum);
    v("m_seqTimeBulletInterval", m_seqTimeBulletInterval), v("m_seqDistanceRatio", m_seqDistanceRatio);
    v("m_fireGroup", m_fireGroup), v("m_syncRotForward", m_syncRotForward), v("m_shootRange", m_shootRange);
    v("m_shootFlyTime", m_shootFlyTime), v("m_delayMove", m_delayMove), v("m_delayShowBullet", m_delayShowBullet);
    v("m_stopDurTime", m_stopDurTime), v("m_initMoveSpeed", m_initMoveSpeed), v("m_acceSpeed", m_acceSpeed);
    v("m_hasGravity", m_hasGravity), v("m_gravity", m_gravity), v("m_gravityHitFriction", m_gravityHitFriction);
    v("m_gravityHitDistance", m_gravityHitDistance), v("m_lockTarget", m_lockTarget);
    v("m_lockTargetDegreeSpeed", m_lockTargetDegreeSpeed), v("m_lockTargetDuringTime", m_lockTargetDuringTime);
    v("m_sceneReflectCount", m_sceneReflectCount), v("m_hitActorType", m_hitActorType);
    v("m_outRangeAction", m_outRangeAction), v("m_randomReboundCount", m_randomReboundCount);
    v("m_reflectEnemyCount", m_reflectEnemyCount), v("m_hitThroughCount", m_hitThroughCount);
    v("m_reflectEnemyDistance", m_reflectEnemyDistance), v("m_hitScenedelayDestroy", m_hitScenedelayDestroy);
    v("m_hitSceneDamageRatio", m_hitSceneDamageRatio), v("m_hitActorDamageRatio", m_hitActorDamageRatio);
    v("m_bulletScopeType", m_bulletScopeType), v("m_reboundCount", m_reboundCount);
  }
};

class SkillShootCenterParam : public FlatSkillRecord<SkillShootCenterParam> {
 public:
  // At 0 the centre of the tested area is not shifted.
  FP m_distance = 0;

  template <class V>
  void Fields(V& v) {
    v("m_distance", m_distance);
  }
};

class SkillAttackRange : public FlatSkillRecord<SkillAttackRange> {
 public:
  // Radius 3 and angle 120 make a fresh record a usable area instead of an empty one. The
  // rectangle and ray records below start with non-zero sizes too.
  FP m_radiusOut = 3;
  FP m_angle = 120;

  template <class V>
  void Fields(V& v) {
    v("m_radiusOut", m_radiusOut), v("m_angle", m_angle);
  }
};

class SkillAttackRect : public FlatSkillRecord<SkillAttackRect> {
 public:
  FP m_length = 2;
  FP m_width = 2;

  template <class V>
  void Fields(V& v) {
    v("m_length", m_length), v("m_width", m_width);
  }
};

class SkillAttackDynamicRay : public FlatSkillRecord<SkillAttackDynamicRay> {
 public:
  // Has a width but no length, unlike SkillAttackRect, so the length of the ray has to come from
  // elsewhere.
  FP m_width = 1;

  template <class V>
  void Fields(V& v) {
    v("m_width", m_width);
  }
};

// An area test.
class SkillShootTestParam : public ZDataPropertyBase {
 public:
  // Says which shape applies. The shape records below exist and are visited whatever the type is,
  // so changing the type keeps the sizes of the others, and a size found in the record does not
  // prove that its shape is in use.
  SkillShootTestType m_type = SkillShootTestType::SHOOTTEST_RADIUS;
  std::shared_ptr<SkillShootCenterParam> m_centerParam = std::make_shared<SkillShootCenterParam>();
  std::shared_ptr<SkillAttackRange> m_range = std::make_shared<SkillAttackRange>();
  std::shared_ptr<SkillAttackRect> m_rect = std::make_shared<SkillAttackRect>();
  std::shared_ptr<SkillAttackDynamicRay> m_dynamicRay = std::make_shared<SkillAttackDynamicRay>();

  // The nested records matter here: if a copy merely took over the four pointers, widening the
  // range of one test would widen it in the source as well.
  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_type", m_type), v("m_centerParam", m_centerParam), v("m_range", m_range), v("m_rect", m_rect);
    v("m_dynamicRay", m_dynamicRay);
  }
};

// Used by both SkillBulletTestParam and SkillElemShootPoint, so a changed default here reaches
// bullets and shoot points alike.
class SkillShootPointFireCount : public FlatSkillRecord<SkillShootPointFireCount> {
 public:
  // One shot by default, which makes the interval of 0 below irrelevant, since there is no second
  // shot to wait for. Raising the count without setting the interval leaves no time between shots.
  int32_t m_fireCount = 1;
  FP m_delayStart = 0;
  FP m_fireInterval = 0;
  // Five tenths, so 0.5 by default.
  FP m_minTargetImpactDurTime = FP::EN1 * 5;

  template <class V>
  void Fields(V& v) {
    v("m_fireCount", m_fireCount), v("m_delayStart", m_delayStart), v("m_fireInterval", m_fireInterval);
    v("m_minTargetImpactDurTime", m_minTargetImpactDurTime);
  }
};

// How a bullet tests for hits.
class SkillBulletTestParam : public ZDataPropertyBase {
 public:
  // The default is LineRay, value 1, and not the zero value None, so a record left untouched still
  // asks for a hit test.
  SkillBulletTestType m_type = SkillBulletTestType::LineRay;
  FP m_radius = FP::EN1;
  // False by default, although the area test and fire count below are created anyway. Those
  // pointers being non-null says nothing about whether the bullet has a shoot point; this flag
  // does.
  bool m_hasShootPoint = false;
  std::shared_ptr<SkillShootTestParam> m_shootTestParam = std::make_shared<SkillShootTestParam>();
  std::shared_ptr<SkillShootPointFireCount> m_shootFireCount = std::make_shared<SkillShootPointFireCount>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_type", m_type), v("m_radius", m_radius), v("m_hasShootPoint", m_hasShootPoint);
    v("m_shootTestParam", m_shootTestParam), v("m_shootFireCount", m_shootFireCount);
  }
};

// Ties together the four parts of a bullet: which layers it can hit, how it flies, what a hit does
// and how hits are tested. Each part is a record of its own, so it can be passed to code that
// needs just that part.
class SkillElemBullet : public SkillElemData {
 public:
  std::shared_ptr<SkillBulletHitLayerMask> m_layerMask = std::make_shared<SkillBulletHitLayerMask>();
  std::shared_ptr<SkillBulletData> m_bulletData = std::make_shared<SkillBulletData>();
  std::shared_ptr<SkillImpactData> m_impactData = std::make_shared<SkillImpactData>();
  std::shared_ptr<SkillBulletTestParam> m_bulletTestParam = std::make_shared<SkillBulletTestParam>();
  // Set on the bullets a sub-skill merges into its main skill's timeline: the sub-skill they came from. Not
  // authored: a timeline file never has it.
  uint32_t m_fromSubSkillId = 0;

  void Clone(const ZDataPropertyBase& source) override;
  // Calls the base version first, because this template hides SkillElemData::Fields and, as a
  // template, cannot be virtual. Without the call the common element data would not be visited.
  // m_fromSubSkillId is absent from the list, so a visitor neither reads nor fills it, and it
  // keeps its 0 when a bullet is loaded.
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_layerMask", m_layerMask), v("m_bulletData", m_bulletData), v("m_impactData", m_impactData);
    v("m_bulletTestParam", m_bulletTestParam);
  }
};

class SkillShootPointBacktrackParam : public FlatSkillRecord<SkillShootPointBacktrackParam> {
 public:
  // Unsigned, so it cannot hold -1 as a mark for no limit, and counting down past 0 wraps to a
  // huge number.
  uint32_t m_backtrackCnt = 0;
  bool m_isFirstScaleNoKeep = false;
  FP m_maxValKeepTime = 0;
  FP m_minValKeepTime = 0;

  template <class V>
  void Fields(V& v) {
    v("m_backtrackCnt", m_backtrackCnt), v("m_isFirstScaleNoKeep", m_isFirstScaleNoKeep);
    v("m_maxValKeepTime", m_maxValKeepTime), v("m_minValKeepTime", m_minValKeepTime);
  }
};

// The third level of a chain of nested records: SkillShootPointPosition holds a
// SkillShootPointRotateParam, that holds this record, and this one holds the backtrack settings.
// Cloning at the top has to reach all the way down for the copy to be independent.
class SkillShootPointRotateExParam : public ZDataPropertyBase {
 public:
  SkillShootPointDistType m_distType = SkillShootPointDistType::FixedDist;
  FP m_targetDis = 0;
  FP m_initSpeed = 0;
  FP m_acceleration = 0;
  // A separate flag from m_backtrackCnt in the nested record, so looping and a count can both be
  // set at once; neither rules out the other in the data.
  bool m_isBacktrackLoop = false;
  std::shared_ptr<SkillShootPointBacktrackParam> m_backtrackParam = std::make_shared<SkillShootPointBacktrackParam>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_distType", m_distType), v("m_targetDis", m_targetDis), v("m_initSpeed", m_initSpeed);
    v("m_acceleration", m_acceleration), v("m_isBacktrackLoop", m_isBacktrackLoop);
    v("m_backtrackParam", m_backtrackParam);
  }
};

class SkillShootPointRotateParam : public ZDataPropertyBase {
 public:
  FP m_initRotate = 0;
  FP m_distance = 1;
  // In degrees for each unit of time: 180 brings the point round a full circle in 2. With the
  // default distance of 1, the point sits off the centre rather than on it.
  FP m_moveRotateSpeed = 180;
  std::shared_ptr<SkillShootPointRotateExParam> m_exParam = std::make_shared<SkillShootPointRotateExParam>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_initRotate", m_initRotate), v("m_distance", m_distance), v("m_moveRotateSpeed", m_moveRotateSpeed);
    v("m_exParam", m_exParam);
  }
};

class SkillShootPointScaleParam : public ZDataPropertyBase {
 public:
  // NO_SCALE by default, and the amount, speed and times below start at 0 to match.
  SkillScaleType m_ScaleRotateType = SkillScaleType::NO_SCALE;
  FP m_reentryDelayTime = 0;
  FP m_scaleDs = 0;
  FP m_movescaleSpeed = 0;
  FP m_delayTimeScale = 0;
  FP m_durationTimeScale = 0;
  bool m_LoopScale = false;
  bool m_effectfollowScale = false;

  // Keeps its own re-entry delay and loop flag.
  void Clone(const ZDataPropertyBase& source) override;
  // Visits the re-entry delay and the loop flag too, so both can be loaded from data. A clone into
  // a fresh record gets the rest but leaves these at 0 and false.
  template <class V>
  void Fields(V& v) {
    v("m_ScaleRotateType", m_ScaleRotateType), v("m_reentryDelayTime", m_reentryDelayTime);
    v("m_scaleDs", m_scaleDs), v("m_movescaleSpeed", m_movescaleSpeed), v("m_delayTimeScale", m_delayTimeScale);
    v("m_durationTimeScale", m_durationTimeScale), v("m_LoopScale", m_LoopScale);
    v("m_effectfollowScale", m_effectfollowScale);
  }
};

// Describes where a shoot point starts and how it moves afterwards. Following an actor
// (m_moveType) and turning with the caster (m_rotateType) are separate choices, so any combination
// can be stored.
class SkillShootPointPosition : public ZDataPropertyBase {
 public:
  SkillElemPositionType m_type = SkillElemPositionType::FromCaster;
  SkillCoreDummyPoint m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_S_ROOT;
  TSVector m_posOffset;
  SkillShootPointPosMoveType m_moveType = SkillShootPointPosMoveType::WorldStatic;
  FP m_trunDegree = 0;
  SkillShootPointRotateType m_rotateType = SkillShootPointRotateType::DontFollowCaster;
  bool m_isGlobalPos = false;
  // Non-null even when the point never rotates, so the pointer is no sign of movement; m_moveType
  // and m_rotateType are the fields to look at.
  std::shared_ptr<SkillShootPointRotateParam> m_rotateParma = std::make_shared<SkillShootPointRotateParam>();
  // Not taken over by Clone. A fresh position cloned from one that scales stays at NO_SCALE until
  // its scale settings are filled in separately.
  std::shared_ptr<SkillShootPointScaleParam> m_ScaleParam = std::make_shared<SkillShootPointScaleParam>();

  // Keeps its own scale parameters.
  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_type", m_type), v("m_shootPoint", m_shootPoint), v("m_posOffset", m_posOffset), v("m_moveType", m_moveType);
    v("m_trunDegree", m_trunDegree), v("m_rotateType", m_rotateType), v("m_isGlobalPos", m_isGlobalPos);
    v("m_rotateParma", m_rotateParma), v("m_ScaleParam", m_ScaleParam);
  }
};

class SkillShootPointLife : public FlatSkillRecord<SkillShootPointLife> {
 public:
  // Bound to the skill by default, with m_lifeTime at 0. Choosing the separate life type without
  // also setting the time leaves a lifetime of 0.
  SkillShootPointLifeType m_lifeType = SkillShootPointLifeType::LifeBindWithSkill;
  FP m_lifeTime = 0;

  template <class V>
  void Fields(V& v) {
    v("m_lifeType", m_lifeType), v("m_lifeTime", m_lifeTime);
  }
};

// A point that fires or damages over time.
class SkillElemShootPoint : public SkillElemData {
 public:
  SkillDispTargetType m_targetType = SkillDispTargetType::SkillTargetEnemy;
  std::shared_ptr<SkillShootPointPosition> m_position = std::make_shared<SkillShootPointPosition>();
  std::shared_ptr<SkillShootPointLife> m_shootPointLife = std::make_shared<SkillShootPointLife>();
  // The same record types that SkillBulletTestParam nests, for both the area test and the fire
  // count, so code that evaluates them can serve a bullet and a shoot point.
  std::shared_ptr<SkillShootTestParam> m_shootTestParam = std::make_shared<SkillShootTestParam>();
  std::shared_ptr<SkillShootPointFireCount> m_shootFireCount = std::make_shared<SkillShootPointFireCount>();
  FP m_shareFireInterval = 0;
  std::shared_ptr<SkillEffectInfo> m_effectInfo = std::make_shared<SkillEffectInfo>();
  // Phrased as a negative, so the default false leaves the impact on. As Clone does not copy it, a
  // fresh clone of a point with its impact disabled has the impact enabled again.
  bool m_disableImpact = false;
  std::shared_ptr<SkillImpactData> m_impactData = std::make_shared<SkillImpactData>();

  // Keeps its own shared fire interval and impact switch.
  void Clone(const ZDataPropertyBase& source) override;
  // Base members come first, as in SkillElemBullet. The shared interval and the impact switch are
  // visited here even though Clone passes them over.
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_targetType", m_targetType), v("m_position", m_position), v("m_shootPointLife", m_shootPointLife);
    v("m_shootTestParam", m_shootTestParam), v("m_shootFireCount", m_shootFireCount);
    v("m_shareFireInterval", m_shareFireInterval), v("m_effectInfo", m_effectInfo);
    v("m_disableImpact", m_disableImpact), v("m_impactData", m_impactData);
  }
};

class SkillLightChainPosition : public ZDataPropertyBase {
 public:
  SkillElemPositionType m_type = SkillElemPositionType::FromCaster;
  SkillLightChainPosMoveType m_moveType = SkillLightChainPosMoveType::WorldStatic;
  SkillCoreDummyPoint m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_S_ROOT;
  TSVector m_posOffset;
  bool m_isWorldAxis = false;
  SkillLightChainFireTarget m_targetType = SkillLightChainFireTarget::SkillLockTarget;
  SkillLightChainSelectTargetMode m_selectTargetMode = SkillLightChainSelectTargetMode::SelectOne;
  // This limit and the two distances below start at -1, which is no valid count or length. Compare
  // with that mark before using them in arithmetic, or a distance check against -1 would reject
  // every target.
  int32_t m_maxSelectTargetCount = -1;
  FP m_chainFirstSelectDist = -1;
  FP m_chainReflectDistance = -1;

  // Keeps its own move type.
  void Clone(const ZDataPropertyBase& source) override;
  // Includes m_moveType, which Clone does not copy: a fresh clone of a chain that follows its
  // actor is back at WorldStatic.
  template <class V>
  void Fields(V& v) {
    v("m_type", m_type), v("m_moveType", m_moveType), v("m_shootPoint", m_shootPoint), v("m_posOffset", m_posOffset);
    v("m_isWorldAxis", m_isWorldAxis), v("m_targetType", m_targetType), v("m_selectTargetMode", m_selectTargetMode);
    v("m_maxSelectTargetCount", m_maxSelectTargetCount), v("m_chainFirstSelectDist", m_chainFirstSelectDist);
    v("m_chainReflectDistance", m_chainReflectDistance);
  }
};

class SkillLightChainData : public ZDataPropertyBase {
 public:
  // Both effects reuse the bullet effect record, so an empty path means no effect here as well.
  std::shared_ptr<SkillBulletEffect> m_lightingEffect = std::make_shared<SkillBulletEffect>();
  std::shared_ptr<SkillBulletEffect> m_startEffect = std::make_shared<SkillBulletEffect>();
  std::shared_ptr<SkillLightChainPosition> m_position = std::make_shared<SkillLightChainPosition>();
  int32_t m_seqTimeBulletNum = 0;
  FP m_seqTimeBulletInterval = FP::EN1;
  FP m_delayMove = 0;
  // Kept as FP although it is a count, unlike the int32_t counts in SkillBulletData, so code that
  // loops over it has to convert or compare in fixed point.
  FP m_reflectCount = 1;
  // Comes to 0.2. With the default lifetime of 1 below, five such steps fit into the life of a
  // chain.
  FP m_moveNodeTime = FP::EN1 * 2;
  FP m_lifeTime = 1;
  FP m_hitActorDamageRatio = 1;

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    v("m_lightingEffect", m_lightingEffect), v("m_startEffect", m_startEffect), v("m_position", m_position);
    v("m_seqTimeBulletNum", m_seqTimeBulletNum), v("m_seqTimeBulletInterval", m_seqTimeBulletInterval);
    v("m_delayMove", m_delayMove), v("m_reflectCount", m_reflectCount), v("m_moveNodeTime", m_moveNodeTime);
    v("m_lifeTime", m_lifeTime), v("m_hitActorDamageRatio", m_hitActorDamageRatio);
  }
};

// Has no layer mask or hit test record, unlike SkillElemBullet; its targets are described by the
// selection settings inside m_chainData.
class SkillElemLightChain : public SkillElemData {
 public:
  std::shared_ptr<SkillLightChainData> m_chainData = std::make_shared<SkillLightChainData>();
  std::shared_ptr<SkillImpactData> m_impactData = std::make_shared<SkillImpactData>();

  void Clone(const ZDataPropertyBase& source) override;
  template <class V>
  void Fields(V& v) {
    SkillElemData::Fields(v);
    v("m_chainData", m_chainData), v("m_impactData", m_impactData);
  }
};

// The sub-skill change records: never cloned.
class SkillModifyAddBulletDir : public ZSubDataPropertyBase {
 public:
  // A single direction, not a list, so adding two directions takes two changes.
  SkillFixedBulletDir m_bulletDir = SkillFixedBulletDir::DirForward;

  template <class V>
  void Fields(V& v) {
    v("m_bulletDir", m_bulletDir);
  }
};

// Has the same two fields and defaults as SkillBulletEffect but a different base, so it cannot be
// put into a bullet's effect slot directly. The path and scale have to be carried over one by one.
class SkillModifyAddBulletEffect : public ZSubDataPropertyBase {
 public:
  std::string m_templatePath;
  FP m_scale = 1;

  template <class V>
  void Fields(V& v) {
    v("m_templatePath", m_templatePath), v("m_scale", m_scale);
  }
};

class SkillModifyAddBulletReflectTarget : public ZSubDataPropertyBase {
 public:
  // The same -1 default as m_reflectEnemyDistance in SkillBulletData, so an unset distance looks
  // alike in both.
  FP m_reflectDistance = -1;

  template <class V>
  void Fields(V& v) {
    v("m_reflectDistance", m_reflectDistance);
  }
};

// A change a sub-skill applies to its main skill's master bullets.
class SkillSubElemBullet : public SkillSubElemData {
 public:
  // Decides which of the records below matters. AddBulletDir, AddBulletEffect and
  // AddReflectTargetCount have a matching record; AddBulletHitScene, HitThrough and
  // AddSeqBulletCount have none in this class. All three records exist whatever the type, so read
  // the type first: an untouched m_addBulletDir still says DirForward.
  SkillBulletModifyType m_changeType = SkillBulletModifyType::AddBulletDir;
  std::shared_ptr<SkillModifyAddBulletDir> m_addBulletDir = std::make_shared<SkillModifyAddBulletDir>();
  std::shared_ptr<SkillModifyAddBulletEffect> m_addBulletEffect = std::make_shared<SkillModifyAddBulletEffect>();
  std::shared_ptr<SkillModifyAddBulletReflectTarget> m_addBulletReflectTarget =
      std::make_shared<SkillModifyAddBulletReflectTarget>();

  template <class V>
  void Fields(V& v) {
    v("m_changeType", m_changeType), v("m_addBulletDir", m_addBulletDir), v("m_addBulletEffect", m_addBulletEffect);
    v("m_addBulletReflectTarget", m_addBulletReflectTarget);
  }
};

}  // namespace BattleCore
