#pragma once

// The actor component that plays skills: it decides whether a requested skill may start (mana, cooldown, buffs,
// actor state, the skill in front), picks its target, builds the play and its element handles from the skill's
// display data, steps the playing skills each fixed step and frees them when they end. It also keeps the per-skill
// cooldowns, the one queued active skill, the actor's main skill and the sub-skill manager.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/SubSkillMgr.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "BattleCore/skills/caster/SkillPlayData.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorMoveCmpt;
class BuffManger;
class SkillBuffFuncMgr;
class SkillRepeatMgr;
struct SkillRepeatVisualInterface;
struct DamageInfo;
struct SkillImpactData;
struct SkillImpactSource;
enum class ActorStateID : int32_t;

// The one queued active skill; skill id 0 means nothing is queued.
struct SkillPlayCmdData {
  void Clear() {
    m_skillId = 0;
    m_target = nullptr;
    m_isZhaoshi = false;
  }

  uint32_t m_skillId = 0;
  lumo::Ref<ActorEntity> m_target;
  bool m_isZhaoshi = false;
};

// The payload of the actor's use-active-skill event; one instance is reused, listeners copy what they need.
struct UseActiveSkillEventParam {
  bool isZhaoShi = false;  // the skill came from a player's press
  bool haveDest = false;
  TSVector destPos;
};

// The payload of ACTOR_SKILL_CREATE_REPEAT_MGR: where the presentation hooks onto the actor's follow-ups.
class EntityVisualSkillRepeatMgrParam : public VisualParamObject {
 public:
  SkillRepeatVisualInterface* visualInter = nullptr;
};

// The pending command of the skill preview.
struct CommandSkill {
  uint32_t m_uiCmdSkillId = 0;
  FP m_fTriggerTime;
  FP m_fLastNavTime;
  lumo::Ref<ActorEntity> m_SkillTarget;
  FP m_fCloseDistance;
};

class SkillCaster : public ActorEntityCmpt {
 public:
  SkillCaster();
  ~SkillCaster() override;

  // ActorEntityCmpt
  void Awake() override;
  void FixedUpdate(FP deltaTime) override;
  void OnDestroy() override;
  void OnVisualReady() override;

  // Starts the skill when the rules allow; a refusal is silent or a log line.
  void PlaySkill(uint32_t skillId, bool forceCaster, bool checkCd, bool isZhaoShi);
  // Plays an active skill toward a point, without mana or cooldown.
  void PlaySkillToDestPosition(uint32_t skillId, const TSVector& dest);
  // An active skill is in front and another is queued.
  bool IsBusySkill() const;
  void StopSkill();
  void CancelSkill() { StopSkill(); }
  void StopAttachSkill(uint32_t skillId);
  bool CheckAttachSkillExist(uint32_t skillId) const;

  bool IsSkillInCD(uint32_t skillId) const;
  // The cooldown's full length, not what remains.
  FP GetSkillCD(uint32_t skillId) const;
  FP GetSkillCDPercent(uint32_t skillId) const;

  uint32_t CurrSkillId() const;
  const SkillBaseConfg* CurrSkillConfig() const;
  SkillPlayData* CurrPlayData() const { return m_currPlayData; }
  uint32_t MainSkillId() const { return m_mainSkillId; }
  // Records the main skill and its base duration.
  void MainSkillId(uint32_t skillId);
  FP MainSkillBaseDurTime() const { return m_mainSkillBaseDurTime; }

  void CreateSubSkillMgr();
  SubSkillMgr* GetSubSkillMgr() const { return m_subSkillMgr.get(); }
  void ReloadSkillDisp(uint32_t skillId);
  // The sub-skill manager's merged main display for that id, else the shared display cache.
  std::shared_ptr<SkillDispData> GetSkillDispData(int32_t skillDispId) const;

  SkillRepeatMgr* RepeatTriggerMgr() const { return m_repeatSkillMgr; }
  SkillBuffFuncMgr* GetSkillBuffFuncMgr() const { return m_skillBuffFuncMgr.get(); }
  const std::vector<std::unique_ptr<SkillPlayData>>& RunPlays() const { return m_listRunPlay; }
  const std::map<uint32_t, SkillCDInfo>& SkillCDMap() const { return m_skillCDMap; }

  void FinishCurrSkill();
  // One timeline pass of the play with the event.
  void TriggleEvent(SkillPlayData& play, SkillTriggleEvent eventType) { DoTriggleEvent(play, eventType); }
  // Elements of the timeline get handles; follow-up elements belong to the follow-up manager.
  static bool CheckElementCondition(const SkillElemData& elem);
  // Whether the trigger fires for the event at the run time.
  static bool CheckTriggleEvent(const SkillPlayData& play, const SkillTriggleParam* trigger,
                                SkillTriggleEvent eventType, FP runTime);

 private:
  void OnActorStateChange(ActorStateID oldState, ActorStateID newState);
  void OnSkillImpact(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData, SkillImpactSource* source);

  void PlayAttachSkill(uint32_t skillId, const SkillBaseConfg& config);
  void PlayActiveSkill(uint32_t skillId, const SkillBaseConfg& config, bool forceCaster, bool isZhaoShi);
  void CostMpAndAddCD(const SkillBaseConfg& config);
  const SkillCDInfo* FindCD(uint32_t skillId) const;
  FP RemainCD(const SkillCDInfo& info) const;
  std::unique_ptr<SkillPlayData> AllocPlayData(uint32_t skillId, const SkillBaseConfg& config, SkillType skillType);
  void FreePlayData(std::unique_ptr<SkillPlayData> play);
  void DoPlaySkill(std::unique_ptr<SkillPlayData> play, const SkillBaseConfg& config, bool isZhaoShi);
  void StartActivePlay(SkillPlayData& play, bool isZhaoShi);
  void HandelSkillAdditionalEvent(const SkillBaseConfg& config);
  ActorEntity* SelectTarget(const SkillBaseConfg& config);
  void CollectEnemies();
  ActorEntity* SelectNearestTarget();
  ActorEntity* SelectLeastHpTarget();
  ActorEntity* SelectRandomTarget();

  void BuildSkillElemHandle(SkillPlayData& play, SkillDamageAttrs damageAttr);
  void CreateSkillElemHandle(SkillPlayData& play);
  template <class T>
  void CreateHandles(SkillPlayData& play, const SkillElemList<T>& elems);
  void StartAllAttachSkillElemHandle(SkillPlayData& play);
  void DoTriggleEvent(SkillPlayData& play, SkillTriggleEvent eventType);
  int32_t WalkHandles(SkillPlayData& play, SkillTriggleEvent eventType, FP runTime);

  void CheckRunningSkill();
  void CheckWaitRunSkill();
  void UpdateAimRotate(SkillPlayData& play);
  void EndAim(SkillPlayData& play);
  void SetCurrPlayData(SkillPlayData* play);
  void ForceStopSkill(SkillPlayData& play);
  void StopAllSkill();

  BuffManger* m_buffMgr = nullptr;
  ActorMoveCmpt* m_moveCmpt = nullptr;
  std::vector<std::unique_ptr<SkillPlayData>> m_listRunPlay;  // in the order they were started
  SkillPlayData* m_currPlayData = nullptr;                    // the active play in its aim or front phase
  SkillPlayCmdData m_waitNextSkillPlayData;
  SkillRepeatMgr* m_repeatSkillMgr = nullptr;  // owned by the battle; outlives the actor while its bullets fly
  uint32_t m_mainSkillId = 0;
  FP m_mainSkillBaseDurTime;
  std::unique_ptr<SubSkillMgr> m_subSkillMgr;
  std::map<uint32_t, SkillCDInfo> m_skillCDMap;
  UseActiveSkillEventParam m_tempUseSkillEventParam;
  std::unique_ptr<SkillBuffFuncMgr> m_skillBuffFuncMgr;
  FMultiList<ActorEntity*> m_listResult;
};

}  // namespace BattleCore
