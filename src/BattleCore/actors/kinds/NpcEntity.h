#pragma once

// Non-player characters that fight on a side: in this battle the ShenJi machines a player builds, which attack on
// the player's side for a limited time. Built from a pooled parameter; no table row of its own.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "Support/Ref.h"

namespace BattleCore {

class AICmpt;

struct NpcCreateParam : public FMemPoolObject {
  void InitFromPool() override;
  void Destroy() override;
  // Creates the list on first use; an id already present is not added again.
  void AddSkillId(uint32_t skillId);

  uint32_t ID = 0;
  uint32_t AITaskID = 0;
  uint32_t ModelID = 0;
  std::unique_ptr<std::vector<uint32_t>> SkillList;
  ActorAttrData BaseAttrData;
  bool HaveLifeCycle = false;
  FP LifeCycleTime;
  const ShenJiEntry* m_shenJiParam = nullptr;
};

class NpcEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityNpc); }
  ActorEntityType ActorType() const override { return static_cast<ActorEntityType>(m_actorType); }
  uint32_t GetSkillByIdx(int32_t idx) const override;
  uint32_t GetAITaskID() const override { return m_aiTaskId; }
  void AfterCreated() override {}
  bool OnCreate(ActorEntityCreateData& createData) override;
  bool OnEnterMap() override;
  bool OnInitActorAttr() override;
  void OnDestroy() override;
  ActorEntity* GetOwnerEntity() override { return m_ownActor.Get(); }

  bool HaveSkill() const { return !SkillList.empty(); }
  void SetOwnerEntity(ActorEntity* playerEntity) { m_ownActor = playerEntity; }
  void KillMe();
  void DestroySelfByTimerEnd();
  void ClearTimer();
  void RemoveColliderInfo();
  void SetSkillInfo() {}
  void HandelLeaveBattle() {}
  FP LifeTime() const { return m_lifeTime; }

  uint32_t ID = 0;
  uint32_t ModelID = 0;
  std::vector<uint32_t> SkillList;
  FP EnterBattleTime;
  AICmpt* AICmptRef = nullptr;

 private:
  void AddShenJiMove();
  uint32_t m_aiTaskId = 0;
  int32_t m_actorType = static_cast<int32_t>(ActorEntityType::eNpc);
  lumo::Ref<ActorEntity> m_ownActor;
  bool m_haveLifeCycle = false;
  FP m_lifeTime;
  FTimerSlot m_lifeTimer;
};

}  // namespace BattleCore
