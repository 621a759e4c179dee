#pragma once

// The stepper turns the host's per-frame calls into whole simulation frames. After each frame a job (the actors'
// path-move steps) is scheduled on the context's executor; the next frame waits until it has finished, so where the
// job runs never changes a result.

#include <cstdint>
#include <functional>
#include <mutex>

#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "GameProto/battle/FrameCmd.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore {

class Battle;
class BattleContext;
class InputCmdDataSet;

class BattleStep {
 public:
  virtual ~BattleStep() = default;

  virtual BattleContext& Context() const;
  virtual int32_t RealFps() const { return 0; }
  virtual void OnInit() {}
  // Called by the host once per host frame: runs at most one frame, paced by the host's clock.
  virtual void UpdateStep();

  void Init(Battle& battle);
  void StepNext();
  void Simulate(uint32_t frameId);
  void SchedureFrameJob(bool needJob);
  bool IsNeedWaitJobTask(int32_t frameId);
  bool IsNeedWaitPrevFrameJob() { return IsNeedWaitJobTask(static_cast<int32_t>(m_currFrame)); }
  // Waits for a pending job before the battle is destroyed: reports a job still running after a second, then
  // keeps waiting, because destroying the battle under it would corrupt memory.
  void SyncWaitForDestroy();
  void SetLateStepAction(std::function<void(uint32_t)> frame, std::function<void()> job);

  uint32_t CurrFrameId() const { return m_currFrame; }
  BattleJobStatus JobStatus();

 protected:
  void RunJobTask();

  Battle* m_ownBattle = nullptr;
  float m_lastFrameTime = 0;
  uint32_t m_currFrame = 0;
  std::function<void(uint32_t)> m_lateStep;
  std::function<void()> m_jobStepAction;
  float m_statFpsDurTime = 0;
  int32_t m_statFrameCnt = 0;
  int32_t m_lastStatFps = 0;
  float m_statPrevFrameTime = 0;
  bool m_haveLogJobError = false;
  int32_t m_currJobFrameId = -1;
  BattleJobStatus m_currJobStatus = BattleJobStatus::StatusInit;
  std::mutex m_lock;
};

// Replays a recorded battle, one frame per host call, as fast as the host calls it.
class BattleVisitStep : public BattleStep {
 public:
  void BindSource(InputCmdDataSet* cmdSet) { m_cmdSet = cmdSet; }
  void UpdateStep() override;

  InputCmdDataSet* m_cmdSet = nullptr;
};

// The step debugger's input: one frame's decoded commands at a time.
class BattleStepInput : public BattleInput {
 public:
  bool SetFrameInputData(PbReadBuf* reader);
  void CollectInput(uint32_t frameId) override;
  void OnEndFrame(uint32_t frameId) override { m_inputValid = false; }

  BattleStepFrameInputData m_inputData;
  bool m_inputValid = false;
};

}  // namespace BattleCore
