/*
 * Declares a bullet that owns both possible behaviours by value and uses one per life through
 * m_func, so a pooled object can change between them without a new allocation of either. Movement
 * is a member function pointer chosen while binding; the rotation, backtrack and scale fields are
 * its memory between ticks.
 */
#pragma once

// A damage area or a shield placed in the world: fixed, attached to an actor's attach point, or circling an actor
// at a fixed or breathing distance, optionally growing and shrinking.

#include <cstdint>
#include <memory>

#include "BattleCore/skills/bullet/Bullet.h"
#include "BattleCore/skills/bullet/ShootPointFunc.h"

namespace BattleCore {

class ShootPointBullet : public Bullet {
 public:
  static constexpr int32_t kTypeId = 7;
  using ShootPointMoveUpdate = bool (ShootPointBullet::*)(FP dt);

  std::string name() const override { return "ShootPointBullet"; }
  int32_t GetTypeId() const override { return kTypeId; }
  void SelfDestroy(std::unique_ptr<Bullet> self) override;
  bool Create(const CreateBulletBaseParam& baseParam, const CreateShootPointBulletParam& shootPointParam);
  bool Update(FP now, FP deltaTime) override;
  void OnDestroy() override;

  void SetDamageRatio(FP damageRatio, FP fiveDamageRatio);
  void SetCenter(const TSVector& center);
  void SetForward(const TSVector& forward);

  // Raised by each Create that passes its early checks, so two lives of the same pooled object
  // have different numbers.
  uint32_t m_sessSeq = 0;

  FP LastDis() const { return m_lastDis; }
  FP ScaleCurNum() const { return m_scaleCurNum; }
  FP LifeTime() const { return m_lifeTime; }
  // Compares addresses, so it is also false before Create and after OnDestroy.
  bool IsShield() const { return m_func == &m_shiledFunc; }
  const ShootPointShieldFunc& ShieldFunc() const { return m_shiledFunc; }
  const ShootPointDamageFunc& DamageFunc() const { return m_damageFunc; }
  // Valid only between a successful Create and OnDestroy, which releases the data.
  const SkillElemShootPoint& ElemData() const { return *m_elemData; }
  ActorEntity* BindActor() const { return m_bindActor.Get(); }

 private:
  void BindPosition(const TSVector& initPos, const TSVector& forward);
  void BindPosition(ActorEntity* target);
  void BindRotateEx(const SkillShootPointRotateParam& rotate);
  TSVector AttachPoint(ActorEntity& actor) const;
  bool UpdateWorldStatic(FP dt);
  bool UpdateFollowActor(FP dt);
  bool UpdateFollowRotateActor(FP dt);
  bool UpdateRotate(FP dt, FP distance);
  bool UpdateFollowRotateActorEx(FP dt);
  void UpdateBacktrackKeep();
  bool LegEnded() const;
  void SetScale(FP dt);
  void SetEffectScale();
  bool HasScaleAnimation() const;

  std::shared_ptr<const SkillElemShootPoint> m_elemData;
  lumo::Ref<ActorEntity> m_bindActor;
  // Null means that nothing moves or scales; a mover that returns false ends the bullet.
  ShootPointMoveUpdate m_updateMove = nullptr;
  FP m_rotateDegree;
  // False freezes the distance at m_lastDis, either for a pause or for good.
  bool m_needUpdateDis = false;
  FP m_curSpeed;
  FP m_lastDis;
  FP m_outDis;
  FP m_inDis;
  FP m_curAcceleration;
  bool m_isBacktrackLoop = false;
  // Zero lets a looping run go on without end.
  uint32_t m_backtrackCnt = 0;
  FP m_maxValKeepTime;
  FP m_minValKeepTime;
  // 1 while the distance grows, -1 while it shrinks.
  int32_t m_curSpeedDire = 1;
  uint32_t m_curBacktrackCnt = 0;
  bool m_needBacktrackKeep = false;
  FP m_lastBacktrackKeepTime;
  bool m_isMaxBacktrackCnt = false;
  // Set when the run starts at the larger distance, which swaps the meaning of the two directions
  // in LegEnded.
  bool m_isReverseBacktrack = false;
  FP m_scaleCurNum;
  FP m_scaleRunTime;
  // Null until a position is bound, so HasScaleAnimation checks it first.
  std::shared_ptr<const SkillShootPointScaleParam> m_curScaleParam;
  FP m_createTime;
  FP m_lifeTime;
  FP m_damageRatio = FP::One;
  FP m_fiveDamageRatio = FP::One;
  ShootPointShieldFunc m_shiledFunc;
  ShootPointDamageFunc m_damageFunc;
  // Points into this object at one of the two members above and owns nothing.
  IShootPointFunc* m_func = nullptr;
  bool m_curSkillNotEffectByAttr = false;
};

}  // namespace BattleCore
