#pragma once

// The follow-up move: pushes the actors a shot hit away from the caster (or pulls them toward it) over a fixed
// distance, frame by frame. It is the only follow-up with running state: its moving targets and their timer.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/SkillElemData.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorMoveCmpt;

class SkillRepeatTranslateHandle : public SkillTemplateRepeatHandle<SkillElemTranslate> {
 public:
  // One pushed actor; pooled by the battle.
  struct MoveData : FMemPoolObject {
    void InitFromPool() override { *this = MoveData{}; }
    void Destroy() override {
      Target.Reset();
      MoveCmpt = nullptr;
    }

    lumo::Ref<ActorEntity> Target;
    ActorMoveCmpt* MoveCmpt = nullptr;
    FP CurSpeed;
    TSVector Dir;
    FP SumDis;  // moved so far
  };

  explicit SkillRepeatTranslateHandle(std::shared_ptr<SkillElemTranslate> elemData);
  std::string HandleName() const override { return "SkillRepeatTranslateHandle"; }

  void OnDestroy() override { StopAll(); }
  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;

  void StopAll();
  void UpdateForwardTranslate();
  size_t MovingCount() const { return m_moveDatas.size(); }

 private:
  bool IsMoving(const ActorEntity& actor) const;
  void Free(size_t index);
  // One step of an entry; false when the entry ends.
  bool Step(MoveData& move, FP deltaTime);

  FTimerSlot m_transTimer;
  FP m_moveInitSpeed;
  FP m_accelSpeed;
  FP m_maxDis;
  bool m_colliderWithEnemy = false;
  SkillMoveActorType m_moveActorType = SkillMoveActorType::SKILL_MOVE_CASTER;
  bool m_isDirback = false;
  std::vector<std::unique_ptr<MoveData>> m_moveDatas;
};

}  // namespace BattleCore
