#pragma once

// Command runners: each queued frame command becomes a pooled runner that holds its own copy of the command and
// knows what it does to the battle. Each player actor has one queue; the move runs first, then the others in
// arrival order, and at the end of the frame every runner returns to its pool.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/FMemPool.h"
#include "GameProto/battle/FrameCmd.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;

class BattleCmdRun : public FMemPoolObject {
 public:
  void InitFromPool() override { OnInit(); }
  void Destroy() override { OnDestroy(); }
  BattleContext& Context() const { return *m_context; }
  virtual uint8_t CmdType() const = 0;
  // Deep-copies the runner's command into target (how the recorded input takes its copy).
  virtual void PackData(BattleFrameCmd& target) const = 0;
  // Returns the runner to the pool of its class.
  virtual void SelfDestroy(std::unique_ptr<BattleCmdRun> self) = 0;
  virtual void OnRun(ActorEntity* actor) {}
  virtual void OnClear() {}
  virtual void OnInit() {}
  virtual void OnDestroy() {}
  virtual bool Merge(const BattleCmdRun& other) { return false; }
  // Copies the incoming command's payload into the runner's own command.
  virtual void SetData(const BattleFrameCmd& cmd) = 0;

  void Run(ActorEntity* actor) { OnRun(actor); }
  void Clear() { OnClear(); }

  BattleContext* m_context = nullptr;
};

// The base of every runner: its own command, made once and reused from pool to pool.
template <class Runner, FrameCmdType kType>
class BattleCmdRunTemplate : public BattleCmdRun {
 public:
  BattleCmdRunTemplate() { Init(); }

  uint8_t CmdType() const override { return m_cmdData.Type; }
  void PackData(BattleFrameCmd& target) const override { target = m_cmdData; }
  void SelfDestroy(std::unique_ptr<BattleCmdRun> self) override;
  void SetData(const BattleFrameCmd& cmd) override {
    m_cmdData.Data = cmd.Data;
    if (m_cmdData.Data.Member.index() != static_cast<size_t>(kType) + 1) Init();
  }
  const BattleFrameCmd& CmdData() const { return m_cmdData; }

 protected:
  void Init() {
    m_cmdData.Type = static_cast<uint8_t>(kType);
    m_cmdData.create();
  }
  auto& Data() { return std::get<static_cast<size_t>(kType) + 1>(m_cmdData.Data.Member); }
  const auto& Data() const { return std::get<static_cast<size_t>(kType) + 1>(m_cmdData.Data.Member); }

  BattleFrameCmd m_cmdData;
};

class BattleCmdMoveRun : public BattleCmdRunTemplate<BattleCmdMoveRun, FrameCmdType::FRAME_CMD_MOVE> {
 public:
  void OnRun(ActorEntity* actor) override;
  void OnClear() override;
  ActorEntity* m_actor = nullptr;
};

class BattleCmdGmRun : public BattleCmdRunTemplate<BattleCmdGmRun, FrameCmdType::FRAME_CMD_GM> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdReliveRun : public BattleCmdRunTemplate<BattleCmdReliveRun, FrameCmdType::FRAME_CMD_RELIVE> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdSkillRun : public BattleCmdRunTemplate<BattleCmdSkillRun, FrameCmdType::FRAME_CMD_SKILL> {
 public:
  void OnRun(ActorEntity* actor) override;
  void OnClear() override { m_actor = nullptr; }
  ActorEntity* m_actor = nullptr;
};

class BattleCmdSetWorldBossHP
    : public BattleCmdRunTemplate<BattleCmdSetWorldBossHP, FrameCmdType::FRAME_CMD_SET_WORLDBOSS_HP> {
 public:
  void OnRun(ActorEntity* actor) override;
  // The first reading of a frame wins; later ones of the same actor and frame are dropped.
  bool Merge(const BattleCmdRun& other) override { return dynamic_cast<const BattleCmdSetWorldBossHP*>(&other); }
};

class BattleCmdSelectRandomSkill
    : public BattleCmdRunTemplate<BattleCmdSelectRandomSkill, FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdBianShen : public BattleCmdRunTemplate<BattleCmdBianShen, FrameCmdType::FRAME_CMD_BIANSHEN_START> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdYuanShenSkillRun
    : public BattleCmdRunTemplate<BattleCmdYuanShenSkillRun, FrameCmdType::FRAME_CMD_YUANSHEN_SKILL> {};

class BattleCmdSummonPetRun : public BattleCmdRunTemplate<BattleCmdSummonPetRun, FrameCmdType::FRAME_CMD_SUMMON_PET> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdSelectBoxSkill
    : public BattleCmdRunTemplate<BattleCmdSelectBoxSkill, FrameCmdType::FRAME_CMD_SELECT_BOX_SKILL> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdReSelectRandomSkill
    : public BattleCmdRunTemplate<BattleCmdReSelectRandomSkill, FrameCmdType::FRAME_CMD_RESELECT_RANDOM_SKILL> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdReSetWaveStartPlay
    : public BattleCmdRunTemplate<BattleCmdReSetWaveStartPlay, FrameCmdType::FRAME_CMD_RESET_WAVE_START_PLAY> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdTeammateFinLevel
    : public BattleCmdRunTemplate<BattleCmdTeammateFinLevel, FrameCmdType::FRAME_CMD_TEAMMATE_FIN_LEVEL> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdReRandomSkill
    : public BattleCmdRunTemplate<BattleCmdReRandomSkill, FrameCmdType::FRAME_CMD_RERANDOM_SKILL> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdActorOperateOrder
    : public BattleCmdRunTemplate<BattleCmdActorOperateOrder, FrameCmdType::FRAME_CMD_ACTOR_OPERATE_ORDER> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdLearnStartSkill
    : public BattleCmdRunTemplate<BattleCmdLearnStartSkill, FrameCmdType::FRAME_CMD_LEARN_START_SKILL> {
 public:
  void OnRun(ActorEntity* actor) override;
};

class BattleCmdRunFactory {
 public:
  // A runner for the command from its class's pool; none for STOP_MOVE and types above 16.
  static std::unique_ptr<BattleCmdRun> CreateRunData(BattleContext& context, const BattleFrameCmd& command);
};

// One player actor's queue of this frame's commands.
class BattleCmdMgr {
 public:
  BattleCmdMgr(uint32_t actorId, BattleContext& context) : m_context(context), m_actorId(actorId) {}
  ~BattleCmdMgr();
  BattleCmdMgr(const BattleCmdMgr&) = delete;
  BattleCmdMgr& operator=(const BattleCmdMgr&) = delete;

  void AddCmdData(const BattleFrameCmd& command);
  void AddToCmdQueue(std::unique_ptr<BattleCmdRun> runner);
  void RunFrameCmd();
  void EndFrame();

  uint32_t ActorId() const { return m_actorId; }
  const std::vector<std::unique_ptr<BattleCmdRun>>& Cmds() const { return m_listCmd; }
  const BattleCmdRun* MoveCmd() const { return m_moveCmd.get(); }

 private:
  BattleContext& m_context;
  uint32_t m_actorId = 0;
  std::vector<std::unique_ptr<BattleCmdRun>> m_listCmd;
  std::unique_ptr<BattleCmdRun> m_moveCmd;
};

class BattleGmMgr;

// What a GM handler may act on while it runs.
class BattleGmHandle {
 public:
  void Init(BattleGmMgr& manager) {}
  ActorEntity* CurrActor() const { return m_currActor; }
  void CurrActor(ActorEntity* actor) { m_currActor = actor; }

  ActorEntity* m_currActor = nullptr;
  BattleGmMgr* m_gmMgr = nullptr;
};

using HandleGM = std::function<void(const std::vector<std::string>& params)>;

// Parses GM text commands that arrive as frame commands.
class BattleGmMgr : public BattleSystem {
 public:
  bool OnInit() override;
  void HandleClientGM(const std::string& text, ActorEntity* actor);

  std::unordered_map<std::string, HandleGM> m_dictCmd;
  std::vector<std::string> m_commendList;
  std::unique_ptr<BattleGmHandle> m_cmdHandle;
};

}  // namespace BattleCore

#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

template <class Runner, FrameCmdType kType>
void BattleCmdRunTemplate<Runner, kType>::SelfDestroy(std::unique_ptr<BattleCmdRun> self) {
  std::unique_ptr<Runner> typed(static_cast<Runner*>(self.release()));
  BattleContext& context = typed->Context();
  context.Pools().Pool<Runner>().Free(std::move(typed));
}

}  // namespace BattleCore
