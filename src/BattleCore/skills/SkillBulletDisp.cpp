/*
 * Gives the bullet, shoot point and light chain settings of skills their enum name tables and
 * their deep copies. The tables are overloads of EnumNames, picked by enum type, that pair an
 * enumerator's spelling with its value. The Clone methods view the source as their own type, copy
 * plain values directly and pass nested parts to CloneInto, so copying works down from a skill
 * element to its parts. A few of them leave chosen members of the target as they were, so a Clone
 * is not the same as an assignment.
 */
#include "BattleCore/skills/SkillBulletDisp.h"

namespace BattleCore {

// Enumerator names as authored data spells them.
#define LUMO_NAME(E, value) \
  EnumName<E> { #value, E::value }
// Expands to one EnumNames overload per enum. The parameter has no name because its type alone
// selects the table. The table is static, so the returned span stays valid after the call; a local
// array would leave it dangling. The entries arrive as variadic arguments because the commas
// between them would otherwise split them into separate macro parameters.
#define LUMO_ENUM_NAMES(E, ...)                            \
  std::span<const EnumName<E>> EnumNames(E) {              \
    static constexpr EnumName<E> kNames[] = {__VA_ARGS__}; \
    return kNames;                                         \
  }

// The first entry expands to the text "FlyBullet" beside SkillBulletType::FlyBullet. As the text
// is made from the enumerator, renaming one also changes the name that data must use, and an
// enumerator left out of its list has no name here. Equal names in different enums, such as
// FollowActor or HitThrough, do not clash, since each enum has its own table.
LUMO_ENUM_NAMES(SkillBulletType, LUMO_NAME(SkillBulletType, FlyBullet), LUMO_NAME(SkillBulletType, RayBullet))
LUMO_ENUM_NAMES(RayBulletSourcePosMoveType, LUMO_NAME(RayBulletSourcePosMoveType, MoveTypeNone),
                LUMO_NAME(RayBulletSourcePosMoveType, MoveTypeFollowActor),
                LUMO_NAME(RayBulletSourcePosMoveType, MoveTypeFollowActorRotate))
LUMO_ENUM_NAMES(SkillBulletHitActorType, LUMO_NAME(SkillBulletHitActorType, HitNormal),
                LUMO_NAME(SkillBulletHitActorType, HitThrough), LUMO_NAME(SkillBulletHitActorType, HitReflect),
                LUMO_NAME(SkillBulletHitActorType, HitRebound))
LUMO_ENUM_NAMES(SkillBulletOutRangeAction, LUMO_NAME(SkillBulletOutRangeAction, ActionNone),
                LUMO_NAME(SkillBulletOutRangeAction, ActionHitScene))
LUMO_ENUM_NAMES(BulletScopeType, LUMO_NAME(BulletScopeType, TouchNone), LUMO_NAME(BulletScopeType, TouchDestroy),
                LUMO_NAME(BulletScopeType, TouchReflect))
LUMO_ENUM_NAMES(SkillElemPositionType, LUMO_NAME(SkillElemPositionType, FromCaster),
                LUMO_NAME(SkillElemPositionType, FromTarget), LUMO_NAME(SkillElemPositionType, FromHitPoint))
LUMO_ENUM_NAMES(SkillCoreDummyPoint, LUMO_NAME(SkillCoreDummyPoint, DM_ACTOR_S_ROOT))
LUMO_ENUM_NAMES(SkillBulletFireDir, LUMO_NAME(SkillBulletFireDir, FireAsCasterForward),
                LUMO_NAME(SkillBulletFireDir, FireAsNormal), LUMO_NAME(SkillBulletFireDir, FireAsReflect),
                LUMO_NAME(SkillBulletFireDir, FireAsInDir), LUMO_NAME(SkillBulletFireDir, FireFromCasterToPoint),
                LUMO_NAME(SkillBulletFireDir, FireAsNearEnemy), LUMO_NAME(SkillBulletFireDir, FireToTarget))
LUMO_ENUM_NAMES(SkillBulletFireGroupType, LUMO_NAME(SkillBulletFireGroupType, DirAuto),
                LUMO_NAME(SkillBulletFireGroupType, DirFixed), LUMO_NAME(SkillBulletFireGroupType, DirNone))
LUMO_ENUM_NAMES(SkillFixedBulletDir, LUMO_NAME(SkillFixedBulletDir, DirForward),
                LUMO_NAME(SkillFixedBulletDir, DirBackward), LUMO_NAME(SkillFixedBulletDir, DirLeftRight),
                LUMO_NAME(SkillFixedBulletDir, DirForwardLeftRight), LUMO_NAME(SkillFixedBulletDir, DirBackLeftRight),
                LUMO_NAME(SkillFixedBulletDir, DirForward5), LUMO_NAME(SkillFixedBulletDir, DirForward10),
                LUMO_NAME(SkillFixedBulletDir, DirForward15), LUMO_NAME(SkillFixedBulletDir, DirForward20),
                LUMO_NAME(SkillFixedBulletDir, DirForward25), LUMO_NAME(SkillFixedBulletDir, DirForward30),
                LUMO_NAME(SkillFixedBulletDir, DirForward35), LUMO_NAME(SkillFixedBulletDir, DirForward40),
                LUMO_NAME(SkillFixedBulletDir, DirForward45), LUMO_NAME(SkillFixedBulletDir, DirForwardMinus5),
                LUMO_NAME(SkillFixedBulletDir, DirForwardMinus10), LUMO_NAME(SkillFixedBulletDir, DirForwardMinus15),
                LUMO_NAME(SkillFixedBulletDir, DirForwardMinus20), LUMO_NAME(SkillFixedBulletDir, DirForwardMinus25),
                LUMO_NAME(SkillFixedBulletDir, DirForwardMinus30), LUMO_NAME(SkillFixedBulletDir, DirForwardMinus35),
                LUMO_NAME(SkillFixedBulletDir, DirForwardMinus40), LUMO_NAME(SkillFixedBulletDir, DirForwardMinus45),
                LUMO_NAME(SkillFixedBulletDir, DirMax))
LUMO_ENUM_NAMES(SkillBulletTestType, LUMO_NAME(SkillBulletTestType, None), LUMO_NAME(SkillBulletTestType, LineRay),
                LUMO_NAME(SkillBulletTestType, SphereRay))
LUMO_ENUM_NAMES(SkillShootTestType, LUMO_NAME(SkillShootTestType, SHOOTTEST_RADIUS),
                LUMO_NAME(SkillShootTestType, SHOOTTEST_RANGE), LUMO_NAME(SkillShootTestType, SHOOTTEST_RECT),
                LUMO_NAME(SkillShootTestType, SHOOTTEST_DYNAMIC_RAY))
LUMO_ENUM_NAMES(SkillDispTargetType, LUMO_NAME(SkillDispTargetType, SkillTargetEnemy),
                LUMO_NAME(SkillDispTargetType, SkillTargetMate), LUMO_NAME(SkillDispTargetType, SkillTargetPetOwner),
                LUMO_NAME(SkillDispTargetType, SkillTargetSelf), LUMO_NAME(SkillDispTargetType, SkillTargetMonsterMate))
LUMO_ENUM_NAMES(SkillShootPointPosMoveType, LUMO_NAME(SkillShootPointPosMoveType, WorldStatic),
                LUMO_NAME(SkillShootPointPosMoveType, FollowActor),
                LUMO_NAME(SkillShootPointPosMoveType, FollowActorRotate))
LUMO_ENUM_NAMES(SkillShootPointRotateType, LUMO_NAME(SkillShootPointRotateType, DontFollowCaster),
                LUMO_NAME(SkillShootPointRotateType, FollowCaster))
LUMO_ENUM_NAMES(SkillShootPointDistType, LUMO_NAME(SkillShootPointDistType, FixedDist),
                LUMO_NAME(SkillShootPointDistType, MoveOnce))
LUMO_ENUM_NAMES(SkillScaleType, LUMO_NAME(SkillScaleType, NO_SCALE), LUMO_NAME(SkillScaleType, SCALE_IN_WARD),
                LUMO_NAME(SkillScaleType, SCALE_OUT_WARD), LUMO_NAME(SkillScaleType, SCALE_OUT_INT_WARD))
LUMO_ENUM_NAMES(SkillShootPointLifeType, LUMO_NAME(SkillShootPointLifeType, LifeBindWithSkill),
                LUMO_NAME(SkillShootPointLifeType, LifeSepearte))
LUMO_ENUM_NAMES(SkillLightChainPosMoveType, LUMO_NAME(SkillLightChainPosMoveType, WorldStatic),
                LUMO_NAME(SkillLightChainPosMoveType, FollowActor))
LUMO_ENUM_NAMES(SkillLightChainFireTarget, LUMO_NAME(SkillLightChainFireTarget, SkillLockTarget),
                LUMO_NAME(SkillLightChainFireTarget, RandomTarget), LUMO_NAME(SkillLightChainFireTarget, TriggerTarget))
LUMO_ENUM_NAMES(SkillLightChainSelectTargetMode, LUMO_NAME(SkillLightChainSelectTargetMode, SelectOne),
                LUMO_NAME(SkillLightChainSelectTargetMode, Parallel))
LUMO_ENUM_NAMES(SkillBulletModifyType, LUMO_NAME(SkillBulletModifyType, AddBulletDir),
                LUMO_NAME(SkillBulletModifyType, AddBulletHitScene), LUMO_NAME(SkillBulletModifyType, HitThrough),
                LUMO_NAME(SkillBulletModifyType, AddReflectTargetCount),
                LUMO_NAME(SkillBulletModifyType, AddSeqBulletCount), LUMO_NAME(SkillBulletModifyType, AddBulletEffect))
LUMO_ENUM_NAMES(FlyBulletMoveType, LUMO_NAME(FlyBulletMoveType, MoveDirect),
                LUMO_NAME(FlyBulletMoveType, MoveRandomChangeDir), LUMO_NAME(FlyBulletMoveType, MoveBezier),
                LUMO_NAME(FlyBulletMoveType, MoveDiagonal))
LUMO_ENUM_NAMES(MoveBezierGetPosType, LUMO_NAME(MoveBezierGetPosType, FixedValue),
                LUMO_NAME(MoveBezierGetPosType, RangeOfRandom))
LUMO_ENUM_NAMES(InitPosType, LUMO_NAME(InitPosType, InitBottomLeft), LUMO_NAME(InitPosType, InitBottomMiddle),
                LUMO_NAME(InitPosType, InitBottomRight))
LUMO_ENUM_NAMES(FlyBulletAxisLockType, LUMO_NAME(FlyBulletAxisLockType, AxisLockDir),
                LUMO_NAME(FlyBulletAxisLockType, FollowPlayerMoveDir))

#undef LUMO_ENUM_NAMES
#undef LUMO_NAME

void SkillBulletGroup::Clone(const ZDataPropertyBase& source) {
  // The source must be a different object: the assign calls below overwrite the target's lists
  // before the loop reads the source's, so cloning onto itself would reset the ratios to 1.
  const auto& from = CloneSource<SkillBulletGroup>(source);
  m_groupType = from.m_groupType;
  if (!from.m_fixedDir.empty()) {
    // The direction list sets the length for the three lists that run parallel to it, so that one
    // index i is valid in all four.
    size_t count = from.m_fixedDir.size();
    m_fixedDir = from.m_fixedDir;
    // Defaults for directions the source gives no value for: a ratio of 1 leaves a damage figure
    // unchanged when multiplied, and the parallel bullet number starts at 0.
    m_fixDirDamageRatio.assign(count, FP(1));
    m_fixDirFiveEleDamageRatio.assign(count, FP(1));
    m_fixDirParallelBulletNum.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
      // The bounds checks accept source lists shorter than the directions: three directions with
      // the single ratio 0.5 end up as 0.5, 1, 1. Longer lists are cut, so two directions with
      // four ratios keep the first two.
      if (i < from.m_fixDirDamageRatio.size()) m_fixDirDamageRatio[i] = from.m_fixDirDamageRatio[i];
      if (i < from.m_fixDirFiveEleDamageRatio.size())
        m_fixDirFiveEleDamageRatio[i] = from.m_fixDirFiveEleDamageRatio[i];
      if (i < from.m_fixDirParallelBulletNum.size()) m_fixDirParallelBulletNum[i] = from.m_fixDirParallelBulletNum[i];
    }
  } else {
    // Without fixed directions the ratios have nothing to belong to. Clearing them drops what the
    // target held from an earlier clone.
    m_fixedDir.clear();
    m_fixDirDamageRatio.clear();
    m_fixDirFiveEleDamageRatio.clear();
  }
  // The automatic spread values are copied whichever branch ran, so a group with fixed directions
  // carries them too.
  m_autoDegreeCount = from.m_autoDegreeCount;
  m_autoDegreeDelta = from.m_autoDegreeDelta;
  m_autoParallelBulletCount = from.m_autoParallelBulletCount;
  m_fireOffset = from.m_fireOffset;
  m_degreeRandomDeltaMin = from.m_degreeRandomDeltaMin;
  m_degreeRandomDeltaMax = from.m_degreeRandomDeltaMax;
  m_needSeqFire = from.m_needSeqFire;
}

void SkillBulletData::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillBulletData>(source);
  // The assignment below replaces the members wholesale, nested parts included. Those parts are
  // set aside first so that the target gets its own back, and CloneInto then works on them rather
  // than on what the assignment put there. A plain field added to the class is covered by the
  // assignment; a new nested part has to be saved, restored and cloned as well.
  auto moveMode = m_flyBulletMoveMode;
  auto effect = m_bulletEffect;
  auto effect2 = m_bulletEffect2;
  auto effect3 = m_bulletEffect3;
  auto effect4 = m_bulletEffect4;
  auto position = m_position;
  auto fireGroup = m_fireGroup;
  int32_t randomRebound = m_randomReboundCount;
  *this = from;
  m_flyBulletMoveMode = moveMode;
  m_bulletEffect = effect;
  // Effects 2 to 4 are restored but not cloned afterwards, so the target keeps the ones it had,
  // unlike the first effect.
  m_bulletEffect2 = effect2;
  m_bulletEffect3 = effect3;
  m_bulletEffect4 = effect4;
  m_position = position;
  m_fireGroup = fireGroup;
  // The target's own count survives: with 2 here and 5 in the source, it is still 2 after the
  // clone.
  m_randomReboundCount = randomRebound;
  // These calls must follow the restore above; run earlier, their results would be overwritten by
  // the saved members.
  CloneInto(m_flyBulletMoveMode, from.m_flyBulletMoveMode);
  CloneInto(m_bulletEffect, from.m_bulletEffect);
  CloneInto(m_position, from.m_position);
  CloneInto(m_fireGroup, from.m_fireGroup);
}

void SkillShootTestParam::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillShootTestParam>(source);
  // The type is copied along with the parameters of every shape, not just those of the shape in
  // use, so the target can change its type later and still find the matching values.
  m_type = from.m_type;
  CloneInto(m_centerParam, from.m_centerParam);
  CloneInto(m_range, from.m_range);
  CloneInto(m_rect, from.m_rect);
  CloneInto(m_dynamicRay, from.m_dynamicRay);
}

void SkillBulletTestParam::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillBulletTestParam>(source);
  m_type = from.m_type;
  m_radius = from.m_radius;
  // The flag does not gate the calls below: the shoot test and the fire count are cloned even when
  // it is false.
  m_hasShootPoint = from.m_hasShootPoint;
  CloneInto(m_shootTestParam, from.m_shootTestParam);
  CloneInto(m_shootFireCount, from.m_shootFireCount);
}

void SkillElemBullet::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemBullet>(source);
  // Here and in the other two element types the header goes first through CloneHeader, and the
  // method then handles just the fields of its own kind.
  CloneHeader(from);
  CloneInto(m_layerMask, from.m_layerMask);
  CloneInto(m_bulletData, from.m_bulletData);
  CloneInto(m_impactData, from.m_impactData);
  CloneInto(m_bulletTestParam, from.m_bulletTestParam);
  // A plain id, so it is assigned directly, while the parts above go through CloneInto to keep
  // source and target apart.
  m_fromSubSkillId = from.m_fromSubSkillId;
}

void SkillShootPointRotateExParam::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillShootPointRotateExParam>(source);
  // Fields are copied one by one, so a field added to this type stays at the target's old value
  // until it is listed here.
  m_distType = from.m_distType;
  m_targetDis = from.m_targetDis;
  m_initSpeed = from.m_initSpeed;
  m_acceleration = from.m_acceleration;
  m_isBacktrackLoop = from.m_isBacktrackLoop;
  CloneInto(m_backtrackParam, from.m_backtrackParam);
}

void SkillShootPointRotateParam::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillShootPointRotateParam>(source);
  m_initRotate = from.m_initRotate;
  m_distance = from.m_distance;
  m_moveRotateSpeed = from.m_moveRotateSpeed;
  // The extra parameters are a nested part with a Clone of their own above, which in turn passes
  // on the backtrack settings.
  CloneInto(m_exParam, from.m_exParam);
}

void SkillShootPointScaleParam::Clone(const ZDataPropertyBase& source) {
  // The two values are saved because the assignment would replace them. The rest comes from the
  // source, but the target keeps its own re-entry delay and loop setting: a delay of 0.5 stays 0.5
  // even if the source says 2.
  FP reentry = m_reentryDelayTime;
  bool loop = m_LoopScale;
  *this = CloneSource<SkillShootPointScaleParam>(source);
  m_reentryDelayTime = reentry;
  m_LoopScale = loop;
}

void SkillShootPointPosition::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillShootPointPosition>(source);
  // The placement values are plain and independent of each other, so their order does not matter;
  // the rotation settings are the one nested part and are cloned last.
  m_type = from.m_type;
  m_shootPoint = from.m_shootPoint;
  m_posOffset = from.m_posOffset;
  m_moveType = from.m_moveType;
  m_trunDegree = from.m_trunDegree;
  m_rotateType = from.m_rotateType;
  m_isGlobalPos = from.m_isGlobalPos;
  CloneInto(m_rotateParma, from.m_rotateParma);
}

void SkillElemShootPoint::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemShootPoint>(source);
  CloneHeader(from);
  // The target type is a plain value, while position, life, test, fire count, effect and impact
  // are nested parts and are cloned one by one. A part missing from this list would keep the
  // target's old settings after the clone.
  m_targetType = from.m_targetType;
  CloneInto(m_position, from.m_position);
  CloneInto(m_shootPointLife, from.m_shootPointLife);
  CloneInto(m_shootTestParam, from.m_shootTestParam);
  CloneInto(m_shootFireCount, from.m_shootFireCount);
  CloneInto(m_effectInfo, from.m_effectInfo);
  CloneInto(m_impactData, from.m_impactData);
}

void SkillLightChainPosition::Clone(const ZDataPropertyBase& source) {
  // The move type belongs to the target: one set to FollowActor still follows its actor after
  // cloning a WorldStatic source, while the other fields take the source's values.
  SkillLightChainPosMoveType moveType = m_moveType;
  *this = CloneSource<SkillLightChainPosition>(source);
  m_moveType = moveType;
}

void SkillLightChainData::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillLightChainData>(source);
  // The two effects and the position are nested and cloned; the timing, count and damage values
  // below are assigned. As the position keeps its own move type when cloned, that setting does not
  // travel with the chain data.
  CloneInto(m_lightingEffect, from.m_lightingEffect);
  CloneInto(m_startEffect, from.m_startEffect);
  CloneInto(m_position, from.m_position);
  m_seqTimeBulletNum = from.m_seqTimeBulletNum;
  m_seqTimeBulletInterval = from.m_seqTimeBulletInterval;
  m_delayMove = from.m_delayMove;
  m_reflectCount = from.m_reflectCount;
  m_moveNodeTime = from.m_moveNodeTime;
  m_lifeTime = from.m_lifeTime;
  m_hitActorDamageRatio = from.m_hitActorDamageRatio;
}

void SkillElemLightChain::Clone(const ZDataPropertyBase& source) {
  const auto& from = CloneSource<SkillElemLightChain>(source);
  // The chain and its impact are separate parts, so the copy can be changed in either without
  // going through the source element.
  CloneHeader(from);
  CloneInto(m_chainData, from.m_chainData);
  CloneInto(m_impactData, from.m_impactData);
}

}  // namespace BattleCore
