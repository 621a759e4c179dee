/*
 * Advances the battle frame by frame and keeps simulation and frame job in lockstep. UpdateStep
 * decides whether a frame is due, StepNext simulates it, and SchedureFrameJob then starts the job
 * for that same frame, inline or through the executor. The job's status goes from waiting to
 * running to finished under m_lock, which the stepping thread polls before it goes on. A replay
 * swaps the clock for a recorded frame count, and the step debugger supplies its own commands.
 */
#include "BattleCore/kernel/BattleStep.h"

#include <chrono>
#include <thread>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleJobExecutor.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

void ReportFatal(const std::string& message) {
  if (IBattleCoreDriver* driver = BattleContext::Driver()) driver->OnFatalError(message);
}

}  // namespace

BattleContext& BattleStep::Context() const { return m_ownBattle->Context(); }

void BattleStep::Init(Battle& battle) {
  m_ownBattle = &battle;
  m_currJobFrameId = -1;
  m_currJobStatus = BattleJobStatus::StatusInit;
  OnInit();
}

void BattleStep::UpdateStep() {
  if (!m_ownBattle->IsStartBattle()) return;
  IBattleCoreDriver* driver = BattleContext::Driver();
  const float t = driver ? driver->GetEngineTime() : 0.0f;
  const float dt = Context().deltaTime.AsFloat();
  // The first frame and steps of 0.01 or less are not paced: each call runs a frame, with its job
  // inline, so there is nothing to wait for.
  if (dt <= 0.01f || m_currFrame == 0) {
    StepNext();
    SchedureFrameJob(false);
    m_lastFrameTime = t;
    m_statPrevFrameTime = t;
    return;
  }
  const float due = m_lastFrameTime + dt;
  if (t < due || IsNeedWaitJobTask(static_cast<int32_t>(m_currFrame))) return;
  StepNext();
  // Keeps the cadence after a small delay and drops the backlog after a large one. With dt 0.05
  // and a last time of 10.00, due is 10.05: at t 10.06 the last time becomes 10.05, at t 10.20 it
  // becomes 10.20, since 10.15 is already past.
  m_lastFrameTime = due + 2 * dt < t ? t : due;
  SchedureFrameJob(true);
}

void BattleStep::StepNext() {
  // The current frame's job must have been scheduled before the next frame starts. With frame 5
  // current and job 4 the latest, no frame runs and the error is reported once. Before the first
  // job the id is -1 and the check passes.
  if (m_currJobFrameId >= 1 && static_cast<uint32_t>(m_currJobFrameId) != m_currFrame) {
    if (m_haveLogJobError) return;
    m_haveLogJobError = true;
    std::string text =
        lumo::Format("invalid job frameId: {0}, Current frameId :{1}, JobStatus: {2}, BattleFin:{3}", m_currJobFrameId,
                     m_currFrame, static_cast<int32_t>(m_currJobStatus), Context().IsBattleFinish);
    ReportFatal(text);
    BLogger::Fatal("{0}", text);
    return;
  }
  ++m_currFrame;
  Context().IsJobStatus = false;
  Simulate(m_currFrame);
}

void BattleStep::Simulate(uint32_t frameId) {
  BattleContext& context = Context();
  // Multiplied from the frame number rather than summed, so a frame's time does not depend on the
  // frames before it.
  context.time = context.deltaTime * FP(static_cast<int64_t>(frameId));
  context.input->CollectInput(frameId);
  context.input->RunCmd(frameId);
  m_ownBattle->FixedUpdate(frameId);
  context.input->EndFrame(frameId);
  if (m_lateStep) m_lateStep(frameId);
}

void BattleStep::SchedureFrameJob(bool needJob) {
  bool runInline = false;
  {
    std::lock_guard lock(m_lock);
    if (m_currFrame == 0) return;
    if (m_currJobStatus != BattleJobStatus::StatusInit && m_currJobStatus != BattleJobStatus::StatusFin) return;
    // Job ids rise by exactly one, so a second call for the same frame does nothing.
    if (m_currJobFrameId >= 0 && static_cast<uint32_t>(m_currJobFrameId) + 1 != m_currFrame) return;
    m_currJobFrameId = static_cast<int32_t>(m_currFrame);
    // A finished battle's job counts as done without running, so the id still keeps up with the
    // frame and nobody waits for it.
    if (Context().IsBattleFinish) {
      m_currJobStatus = BattleJobStatus::StatusFin;
      return;
    }
    m_currJobStatus = BattleJobStatus::StatusWaitRun;
    if (needJob && Context().IsSupportJob) {
      Context().IsJobStatus = true;
    } else {
      runInline = true;
    }
  }
  // Started after the lock is released: RunJobTask takes m_lock itself, and an inline executor
  // would deadlock on it.
  if (runInline) {
    RunJobTask();
  } else {
    Context().JobExecutor().Post([this] { RunJobTask(); });
  }
}

void BattleStep::RunJobTask() {
  int32_t frameId = 0;
  {
    std::lock_guard lock(m_lock);
    if (m_currJobStatus != BattleJobStatus::StatusWaitRun) {
      BLogger::Warning("invalid job status: {0}", static_cast<int32_t>(m_currJobStatus));
      return;
    }
    m_currJobStatus = BattleJobStatus::StatusRunning;
    frameId = m_currJobFrameId;
  }
  // Runs without m_lock, so the stepping thread can poll the status meanwhile.
  if (!Context().IsBattleFinish) m_ownBattle->JobUpdate(static_cast<uint32_t>(frameId));
  if (m_jobStepAction) m_jobStepAction();
  std::lock_guard lock(m_lock);
  // Set only after the job and its action have both returned, because the next frame may start as
  // soon as this is visible.
  m_currJobStatus = BattleJobStatus::StatusFin;
  Context().IsJobStatus = false;
}

bool BattleStep::IsNeedWaitJobTask(int32_t frameId) {
  std::lock_guard lock(m_lock);
  return frameId != 0 && m_currJobFrameId >= 0 && m_currJobFrameId == frameId &&
         (m_currJobStatus == BattleJobStatus::StatusWaitRun || m_currJobStatus == BattleJobStatus::StatusRunning);
}

BattleJobStatus BattleStep::JobStatus() {
  std::lock_guard lock(m_lock);
  return m_currJobStatus;
}

void BattleStep::SyncWaitForDestroy() {
  using namespace std::chrono;
  const auto start = steady_clock::now();
  bool reported = false;
  while (IsNeedWaitJobTask(m_currJobFrameId)) {
    if (!reported && steady_clock::now() - start > seconds(1)) {
      reported = true;
      const std::string text = "Destory Battle failed, SyncWaitForDestroy timeout";
      ReportFatal(text);
      // Logged, not raised: the battle may not be destroyed while its job still runs.
      BLogger::EditorFatal("{0}", text);
    }
    std::this_thread::sleep_for(milliseconds(1));
  }
}

// The frame action runs on the stepping thread, the job action on whichever thread runs the frame
// job.
void BattleStep::SetLateStepAction(std::function<void(uint32_t)> frame, std::function<void()> job) {
  m_lateStep = std::move(frame);
  m_jobStepAction = std::move(job);
}

// ---- replay

void BattleVisitStep::UpdateStep() {
  // With 300 recorded frames, the last one run is frame 300; later calls do nothing.
  if (!m_cmdSet || m_currFrame >= m_cmdSet->TotalRunFrameCount()) return;
  if (IsNeedWaitJobTask(static_cast<int32_t>(m_currFrame))) return;
  StepNext();
  SchedureFrameJob(true);
}

// ---- step debugger

bool BattleStepInput::SetFrameInputData(PbReadBuf* reader) {
  // Cleared first, so a failed decode leaves no commands to collect. A null reader is a success
  // with no input.
  m_inputValid = false;
  if (!reader) return true;
  if (m_inputData.unpack(*reader) != 0 || reader->ranShort()) return false;
  m_inputValid = true;
  return true;
}

void BattleStepInput::CollectInput(uint32_t frameId) {
  if (!m_inputValid || !Context().actorMgr) return;
  for (const auto& player : m_inputData.PlayerData) {
    ActorEntity* actor = Context().actorMgr->GetActorById(player.ActorID);
    // Commands for an actor that is not found are skipped; the other players' still run.
    if (!actor) continue;
    for (const auto& cmd : player.CmdData) AddCmdData(cmd, actor);
  }
}

}  // namespace BattleCore
