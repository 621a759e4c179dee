#pragma once

// A shadow copy follows a player and repeats, a fixed gap later, what the player did: the owner's relay component
// records poses, state changes and aimed skills into the shadow's control component, and the shadow's AI asks it
// each update to run the actions that are old enough.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

struct PlayerCreateParam;

class PlayerEntity;

enum class ShadowActionType : int32_t { Skill = 0, State = 1, Trans = 2 };

struct ShadowActionSkillParam {
  TSVector destPosition;
};

struct ShadowActionStateParam {
  int32_t newVal = 0;  // an ActorStateID
};

struct ShadowActionTransParam {
  TSVector pos;
  TSVector forward;
};

// One recorded action of the owner, with the parameter record of its type.
class ShadowActionData {
 public:
  ShadowActionData(ShadowActionType type, FP time);
  bool CheckValid() const;

  ShadowActionType actionType;
  FP Time;
  std::unique_ptr<ShadowActionSkillParam> SkillParam;
  std::unique_ptr<ShadowActionStateParam> StateParam;
  std::unique_ptr<ShadowActionTransParam> TransParam;
};

// The shadow's move component, with two writes of its own: the shadow is put where its owner was, without movement
// or collision.
class ShadowPlayerMoveCmpt : public ActorMoveCmpt {
 public:
  void SetPos(const TSVector& pos);
  void SetForward(const TSVector& forward);
};

class ShadowActionCtrlCmpt : public ActorEntityCmpt {
 public:
  void AddAction(std::unique_ptr<ShadowActionData> data) { m_actionDatas.push_back(std::move(data)); }
  // Runs, oldest first, every action recorded more than gapTime ago.
  void CheckAction(FP gapTime);
  bool RunAction(const ShadowActionData& data);
  void SendStateEvent(const ShadowActionData& data);
  ShadowPlayerMoveCmpt* GetMoveCmpt();
  size_t ActionCount() const { return m_actionDatas.size(); }

 private:
  std::vector<std::unique_ptr<ShadowActionData>> m_actionDatas;
  std::vector<ShadowActionData*> m_tempDeleteList;
  ShadowPlayerMoveCmpt* m_moveCmpt = nullptr;
};

class ShadowPlayerEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  ActorEntityType ActorType() const override { return ActorEntityType::eShadowPlayer; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityShadowPlayer); }
  uint32_t GetSkillByIdx(int32_t idx) const override { return m_attackID; }
  uint32_t GetAITaskID() const override;
  ActorEntity* GetOwnerEntity() override;
  bool OnCreate(ActorEntityCreateData& createData) override;
  bool OnInitActorAttr() override;
  bool OnEnterMap() override;
  void AfterCreated() override;

 private:
  void ApplySpirit(const PlayerCreateParam& param);
  void ApplySpiritEffect(int32_t effectId);

 public:
  void RecordOwnerAction(std::unique_ptr<ShadowActionData> data);
  void SetOwnerEntity(PlayerEntity* owner);

  uint32_t m_attackID = 0;
  uint32_t m_weaponSkillId = 0;
  std::string m_mainBulletPath;
  std::string m_mainHitPath;
  std::string m_weaponBulletPath;
  int32_t m_weaponType = 0;
  ShadowActionCtrlCmpt* ActionCtrlCmpt = nullptr;

 private:
  lumo::Ref<ActorEntity> m_ownerEntity;
};

}  // namespace BattleCore
