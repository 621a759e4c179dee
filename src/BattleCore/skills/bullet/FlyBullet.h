/*
 * Holds the settings and running state of one flying bullet that is created, updated each frame
 * and then handed back to a pool. Create has to succeed before Update or Data() is used, since
 * both read the shared records it stores. The private Update steps report by return code whether
 * the flight goes on, and they pass position, direction and velocity along so that a later step
 * builds on an earlier one. Because objects are reused, state left by the previous flight must be
 * set again in Create or cleared in OnDestroy.
 */
#pragma once

// The projectile of the skill timelines: flies straight, turning at random, along a Bezier path or diagonally
// across the view; may home on a target, fall under gravity, fly back to its caster, bounce off the view's edge
// and carry a damage area; ends by lifetime, range, arrival or a hit.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/skills/bullet/Bullet.h"
#include "BattleCore/skills/bullet/ShootPointFunc.h"
#include "FixedMath/TSQuaternion.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class FlyBullet : public Bullet {
 public:
  static constexpr int32_t kTypeId = 4;

  std::string name() const override { return "FlyBullet"; }
  int32_t GetTypeId() const override { return kTypeId; }
  void SelfDestroy(std::unique_ptr<Bullet> self) override;
  // Returns false if the bullet could not be set up; the object must then not be updated.
  bool Create(const CreateBulletBaseParam& baseParam, CreatFlyBulletParam flyParam);
  bool Update(FP now, FP deltaTime) override;
  void OnDestroy() override;

  // Stops the bullet where it is; it ends at its next update after now.
  void MarkWaitDestroy();
  // Moves the damage area along with the transform, so position changes should go through here.
  void SetPosition(const TSVector& pos);
  void SetForward(const TSVector& forward);

  // Hit test of the segment travelled; false ends the bullet.
  virtual bool CheckBulletHit(FP now, const TSVector& prevPos, bool& hasReflect, TSVector& currPos,
                              TSVector& currFlyDir, bool isFlyBacking);
  virtual void OnHitTarget(const TSVector& flyDir, ActorEntity& actor);

  // Valid only between a successful Create and OnDestroy; it dereferences the record without a
  // test.
  const SkillBulletData& Data() const { return *m_bulletData; }
  bool IsFlying() const { return m_isFlying; }
  bool IsFlyBacking() const { return m_isFlyBacking; }
  bool ReachDest() const { return m_reachDest; }
  bool HasGravity() const { return m_hasGravity; }
  FP Gravity() const { return m_graivty; }
  const TSVector& CurrFlyVel() const { return m_currFlyVel; }
  int32_t HitActorCount() const { return m_hitActorCount; }
  int32_t HitSceneCount() const { return m_hitSceneCount; }
  FP DamageRatio() const { return m_damageRatio; }
  FP BezierTime() const { return m_bezierTime; }
  const TSVector& BezierFirstPoint() const { return m_firstPoint; }
  const TSVector& BezierSecondPoint() const { return m_secondPoint; }
  FP FlyDistance() const { return m_flyDistance; }
  FP ShootRange() const { return m_shootRange; }

 private:
  void InitState(const CreatFlyBulletParam& flyParam, FP now);
  void InitGravity(const CreatFlyBulletParam& flyParam, const TSVector& p, const TSVector& f);
  void InitShootPointFunc(const CreatFlyBulletParam& flyParam, FP now);
  void InitSpeedBonus();
  // Gives 0 for skills that attribute bonuses must not affect, which turns factors such as 1 +
  // bonus into 1.
  FP GetAttrUpdateVal(FP v) const { return m_curSkillNotEffectByAttr ? FP::Zero : v; }
  void ChangeFlyForward(const TSVector& dir);
  bool ReturnOnReached();
  void OnStartFly();
  void StartRandomChangeDir();
  void ChangeRandomDir();
  TSVector RotateToRandomDir(const TSVector& dir, FP dt);
  void StopRandomChangeDir();
  void GetBezierPosByType(const TSQuaternion& rotation);
  TSVector CalcBezierPos(FP t) const;
  void CalcBezierForward(FP t);
  void SetInitPosAndDir(InitPosType type, TSVector& initPos, TSVector& dir);

  // The frame's steps; each returns whether the bullet stays, or nothing to go on.
  bool UpdateBezier(FP now, TSVector pos, TSVector dir);
  bool UpdateFlyBack(FP now, FP dt, TSVector pos, TSVector dir);
  // 0 goes on to the damage area and the view test, 1 ends, 2 keeps without further steps, 3 arrival.
  int32_t UpdateNormalFlight(FP now, FP dt, TSVector& pos, TSVector& dir, TSVector& vel);
  bool UpdateDamageArea(FP now);
  // 0 goes on, 1 ends, 2 keeps.
  int32_t UpdateViewScope(FP dt, TSVector& pos, TSVector& dir, const TSVector& vel);
  // Starts the way back if the data asks for it, otherwise rests or ends; true keeps the bullet.
  bool Arrival();

  bool ProcessHitActor(FP now, TSVector& flyDir, ActorEntity& actor, TSVector& currPos, bool& currPosChanged,
                       bool isFlyBacking, bool testDead);
  bool ProcessHitThrough();
  bool ProcessHitReflect(ActorEntity& actor, TSVector& flyDir, TSVector& currPos, bool& currPosChanged);
  bool ProcessHitRebound(ActorEntity& actor, int32_t n, TSVector& flyDir, bool& currPosChanged);
  bool ProcessHitScene(const TSVector& startPos, const TSVector& checkDir, const PhyHitInfo& hit, TSVector& currFlyDir,
                       TSVector& currPos);
  bool CheckActorHit(FP now, const TSVector& prevPos, TSVector& checkDir, FP& dist, bool& hasReflect, TSVector& currPos,
                     TSVector& currFlyDir, bool isFlyBacking);
  ActorEntity* FindNextNearEnemyActor(ActorEntity& centerActor, FP maxDist) const;
  void ProcessFlyOutRange(const TSVector& currFlyDir);
  bool InReflectedList(const ActorEntity* actor) const;

  std::shared_ptr<const SkillElemBullet> m_elemData;
  std::shared_ptr<const SkillBulletData> m_bulletData;
  int32_t m_hitSceneCount = 0;
  int32_t m_hitActorCount = 0;
  // Configured range times the caller's ratio: 10 with a ratio of 1.5 gives 15.
  FP m_shootRange;
  // In seconds from m_startFlyTime; zero means no limit of its own.
  FP m_shootFlyTime;
  lumo::Ref<ActorEntity> m_firstIgnorActor;
  bool m_maskActor = false;
  lumo::Ref<ActorEntity> m_lastHitActor;
  FP m_lastHitActorTime;
  FP m_impcatMinInteravl;
  // Supplied by the creator and not owned; OnDestroy only forgets it.
  SkillShootPointNumLimit* m_shareLimit = nullptr;
  bool m_reachDest = false;
  // The battle time after which a resting bullet ends, meaningful only while m_reachDest is set.
  FP m_waitFreeTime;
  TSVector m_lastCheckPos;
  // Units per second, with all speed bonuses included; gravity and acceleration change it in
  // normal flight.
  TSVector m_currFlyVel;
  bool m_isRotateToRandomTarget = false;
  // A unit direction, not a velocity; the speed is multiplied in afterwards.
  TSVector m_randomTargetFlyVel;
  FP m_randomRotateSpeed;
  bool m_hasGravity = false;
  FP m_graivty;
  // Path length covered in normal flight, compared with m_shootRange.
  FP m_flyDistance;
  // The element's own ratio times the caller's: 0.5 and 1.2 give 0.6.
  FP m_damageRatio;
  FP m_fiveEleDamageRatio;
  int32_t m_reflectActorCount = 0;
  bool m_needFlyBack = false;
  bool m_isFlyBacking = false;
  // Set by whatever bends the path and cleared by ChangeFlyForward once the model has turned.
  bool m_isFlyDirChanged = false;
  bool m_isFlying = false;
  // Lies in the future while a launch delay runs; lifetimes count from here, not from creation.
  FP m_startFlyTime;
  lumo::Ref<ActorEntity> m_nextReflectHitActor;
  bool m_needCheckSceneBeforeActor = false;
  std::shared_ptr<const SkillFlyBulletMoveMode> m_flyMoveParam;
  // The direction random turns are measured from; a reflection in normal flight replaces it.
  TSVector m_randBaseVelDir;
  FTimerSlot m_randomChangeDirTimer;
  bool m_hasShootPointFunc = false;
  ShootPointDamageFunc m_shootPointFunc;
  SkillShootPointNumLimit* m_shootPointLimit = nullptr;
  TSVector2 m_currPos2D;
  TSVector2 m_castPos2D;
  BulletScopeType m_scopeType = BulletScopeType::TouchNone;
  int32_t m_viewReboundCount = 0;
  // Frames in which a reflecting bullet was found outside the view, checked against
  // m_viewReboundCount.
  int32_t m_viewCount = 0;
  TSVector2 m_viewLastPos2D;
  // World positions once GetBezierPosByType is done; the curve ends at the second and is only
  // drawn towards the first.
  TSVector m_firstPoint;
  TSVector m_secondPoint;
  TSVector m_bezierPos;
  FP m_bezierTime;
  // The battle time at which the curve began, not a duration; m_bezierTime holds the length.
  FP m_bezierRunTime;
  FP m_Angle;
  std::vector<lumo::Ref<ActorEntity>> m_reflectedList;
  HitInfo m_hitInfo;
  DamageInfo m_damageInfo;
  TSVector m_bezierDir;
  bool m_curSkillNotEffectByAttr = false;
};

}  // namespace BattleCore
