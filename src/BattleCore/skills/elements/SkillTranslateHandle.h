#pragma once

// Moves the caster during a skill: a dash forward or backward step by step, or a jump along a parabola to the
// skill's destination or to a random spot nearby. Every started move raises the translate-finish follow-up once.

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class ActorMoveCmpt;

class SkillTranslateHandle : public SkillTemplateHandle<SkillElemTranslate> {
 public:
  explicit SkillTranslateHandle(std::shared_ptr<SkillElemTranslate> elemData);

  std::string CheckElementConfig(std::string& errorField) const override;
  void StopTranslate(bool fromStop = false);
  bool CheckPosCanWalk(const TSVector& pos) const;
  bool NeedCheckColliderWhenJump() const;
  void UpdateJumpTranslate();
  void UpdateForwardTranslate();
  void UpdateBackTranslate();

 protected:
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
  void OnStop() override { StopTranslate(true); }
  void OnDestroy() override;

 private:
  bool IsJump() const;
  void StartDash(FTimerAction update);
  // The jump's time span from the element's triggers; 0 when it cannot jump.
  FP JumpTime() const;
  bool PrepareJumpToPos(SkillPlayData& play, FP time);
  void PrepareSelfRandomJump(FP time);
  void StartJump(FP time);
  void UpdateDash(const TSVector& dir);
  void MoveToGround();

  ActorMoveCmpt* m_moveCmpt = nullptr;
  FTimerSlot m_transTimer;
  SkillMoveDestType m_destType;
  TSVector m_moveDir;
  FP m_moveSpeed;
  FP m_accelSpeed;
  bool m_colliderWithEnemy = false;
  bool m_colliderWallReflect = false;
  FP m_gravity;
  FP m_upInitSpeed;
  FP m_startTransTime;
  FP m_totalTime;
  TSVector m_targetPos;
  TSVector m_startPos;
  bool m_jumpNeedCheckCollider = false;
};

}  // namespace BattleCore
