#pragma once

// Buff functions: the behaviour a buff level adds beyond attributes and damage over time. Each reads its
// parameters once, when created; a stack change hands it the new row but no function reads it again.

#include <cstdint>
#include <memory>

#include "BattleCore/kernel/FTimerMgr.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/Buff.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class BufferItem;
struct DamageInfo;
struct SkillImpactData;
struct SkillImpactSource;

enum class BuffFuncType : int32_t {
  FuncNone = 0,
  FuncTargetHpBelowAddAtkPercent = 1,
  FuncHittdAddBuff = 2,
  FuncHpBelowTriggeAddBuff = 3,
  FuncDecMonsterBulletSpeed = 4,
  FuncKeepNoDeath = 5,
  FuncShieldDamage = 6,
  FuncMissAntiJury = 7,
  FuncTargetHpBelowAddCript = 8,
  FuncIdleAddBuf = 9,
  FuncMpRangeActiveBuff = 10,
  FuncAddBianShenNum = 11,
  BuffUseSkillAddMpFunc = 12,
  BuffFuncSkillAttrAdd = 13,
  BuffFuncSkillReplace = 14,
  BuffFuncSkillAdditional = 15,
  BuffFuncKillEnemyAddBuff = 16,
  FuncWindEffectBuff = 17,
};

class BuffBaseFunc : public lumo::Tracked {
 public:
  ~BuffBaseFunc() override = default;

  virtual BattleContext& Context() const;
  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void OnStackChanged() {}
  virtual void CalNewAddSkillAttr(uint32_t skillId, int32_t attrDataType, FP& value) {}
  virtual bool CheckSpeedChangeByScene(TSVector& dir, FP& speed) { return false; }

  void Create(BufferItem& item, ActorEntity& ownActor, const BuffFuncData& funcConfig);
  void Destroy() { OnDestroy(); }
  void UpdateAttrOnStackChanged(const BuffFuncData& funcConfig);

  BufferItem* m_buffItem = nullptr;
  BuffFuncData m_config{};
  ActorEntity* m_owner = nullptr;

 protected:
  uint32_t P(int i) const { return m_config.FuncParam[i]; }
  // A parameter given in ten-thousandths.
  FP Ratio(int i) const;
  // Adds a buff to the owner: no caster, not from a random skill, one more stack.
  void AddOwnerBuff(int32_t buffId) const;
};

// The functions of the skill and the actor kinds; none for other types.
std::unique_ptr<BuffBaseFunc> CreateSkillBuffFunc(BuffFuncType funcType);
std::unique_ptr<BuffBaseFunc> CreateActorBuffFunc(BuffFuncType funcType);

class BuffFuncFactory {
 public:
  // The function of a type, or none for a type without one.
  static std::unique_ptr<BuffBaseFunc> CreateFunc(int32_t funcType);
};

}  // namespace BattleCore
