#pragma once

// Input sources: each collects a frame's commands into one queue per player actor. Local battles take the
// player's stick and buttons, replays the recorded commands, the step debugger one frame's decoded commands.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleCmd.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/FrameCmd.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class InputCmdDataSet;

class BattleInput {
 public:
  virtual ~BattleInput() = default;

  virtual BattleContext& Context() const { return *m_context; }
  virtual void OnInit() {}
  virtual void CollectInput(uint32_t frameId) = 0;
  virtual void AfterRunCmd(uint32_t frameId) {}
  virtual void OnEndFrame(uint32_t frameId) {}

  void Init(BattleContext& context);
  void CreatePlayerCmdMgr(uint32_t actorId);
  BattleCmdMgr* FindCmdMgr(uint32_t actorId) const;
  // A command given while a frame runs (by a handler of the frame's own events) is held for the next frame: this
  // frame's commands have run, and it would be recorded here and never run, while a replay of the record runs it.
  void AddCmdData(const BattleFrameCmd& command, ActorEntity* actor);
  void RunCmd(uint32_t frameId);
  void EndFrame(uint32_t frameId);
  // Records this frame's commands of every queue: the other commands first, then the move.
  void CollectFrameInputSet(InputCmdDataSet& set, uint32_t frameId);

 protected:
  std::vector<std::unique_ptr<BattleCmdMgr>> m_listCmdMgr;
  BattleContext* m_context = nullptr;

 private:
  struct HeldCmd {
    uint32_t actorId = 0;
    BattleFrameCmd command;
  };
  bool m_frameRunning = false;
  std::vector<HeldCmd> m_heldForNextFrame;
};

// Local battles: the held stick adds a move every frame; buttons queue their commands at once.
class BattleRuntimeInput : public BattleInput {
 public:
  BattleRuntimeInput();

  void CollectInput(uint32_t frameId) override;
  virtual void AddInputCmd(const BattleFrameCmd& command, ActorEntity* actor) { AddCmdData(command, actor); }
  virtual void LateUpdate() {}

  void SetInputMoveCmd(ActorEntity* actor, bool touch, uint16_t degree100);
  void SendGmCmd(const std::string& text, ActorEntity* actor);
  void SendReliveCmd(ActorEntity* actor, uint32_t reliveType);
  void SendSkillCmd(ActorEntity* actor, uint32_t skillId);
  void SendBianShenCmd(ActorEntity* actor, uint32_t bianShenType);
  void SendUpdateBossHPCmd(uint32_t bossId, int32_t hp, int32_t hpCount);
  void SendSelectRandomSkillCmd(ActorEntity* actor, uint32_t eventGid, int32_t skillId);
  void SendSelectBoxSkillCmd(ActorEntity* actor, uint32_t boxGid, int32_t learnCount);
  void ReSelectRandomSkillCmd(ActorEntity* actor, int32_t rollCnt);
  void ReSetWaveStartPlayCmd(ActorEntity* actor, uint32_t resetWave);
  void TeammateFinLevelCmd(ActorEntity* actor, uint64_t roleId);
  void SendReRandomSkill(ActorEntity* actor, uint32_t eventGid);
  void SendActorOperateOrderCmd(ActorEntity* actor, uint32_t id, uint32_t operateType, FP param1, FP param2, FP param3);
  void SendLearnStartSkillCmd(ActorEntity* actor, const std::vector<uint32_t>& skills);

  bool IsTouching() const { return m_currTouch; }
  uint16_t CurrDirDegree100() const { return m_currDirDegree100; }

 private:
  template <class Fill>
  void Send(ActorEntity* actor, FrameCmdType type, Fill fill);

  BattleFrameCmd m_moveCmd;
  BattleFrameCmd m_gmCmd;
  lumo::Ref<ActorEntity> m_moveActor;
  bool m_currTouch = false;
  uint16_t m_currDirDegree100 = 0;
};

// Replays: the recorded commands of each frame.
class BattleSimulateInput : public BattleInput {
 public:
  void BindRelayData(InputCmdDataSet* input) { m_input = input; }
  void CollectInput(uint32_t frameId) override;

  InputCmdDataSet* m_input = nullptr;
};

}  // namespace BattleCore
