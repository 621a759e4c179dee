/*
 * Drives the frames of a relay battle from one shared RelayFrameDataSet. UpdateStep asks
 * CanRunNext about the frame after the current one: while the client is trace-ready the queue
 * alone decides, otherwise RelaySmoothTimeFrame also weighs time and backlog. BattleRelayInput
 * reads the head of the same queue in CollectInput and releases it in AfterRunCmd. BindSource has
 * to come before OnInit, which hands the bound queue on to the pacing.
 */
#include "BattleCore/kernel/relay/BattleRelayStep.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

float RealTime() {
  IBattleCoreDriver* driver = BattleContext::Driver();
  return driver ? driver->GetEngineRealTime() : 0.0f;
}

}  // namespace

// ---- pacing

void RelaySmoothTimeFrame::BindSource(int32_t fps, RelayFrameDataSet* queue) {
  m_source = queue;
  // Single precision on purpose: at 20 fps 0.3 / (1 / 20) is exactly 6 in floats, just below 6 in doubles.
  m_frameDeltaTime = 1.0f / static_cast<float>(fps);
  m_maxTimePreciseDelta = 3 * m_frameDeltaTime;
  m_windowReduceDurTime = 6 * m_frameDeltaTime;
  // The volatile store forces the quotient to be rounded to float before the cast; extra precision
  // kept in a register could truncate to 5 instead of 6.
  volatile float quotient = 0.3f / m_frameDeltaTime;
  m_maxWindowCount = static_cast<int32_t>(quotient);
  BLogger::Info("Smooth Fps:{0}, TimePrecise:{1}, ReduceDur:{2}, WindowCount:{3}", fps, m_maxTimePreciseDelta,
                m_windowReduceDurTime, m_maxWindowCount);
  ResetWindow();
}

void RelaySmoothTimeFrame::ResetWindow() {
  m_windowCount = 1;
  // Zero makes the next frame due at once and fails the scheduled > 1 test, so a new cadence
  // starts from the current time.
  m_nextRunFrameTime = 0;
  m_minFrameCountInQueue = 0;
  m_maxFrameCountInQueue = 0;
  m_seqDecFrameCount = 0;
}

// Not a pure query: the first call in an engine frame may resize the window and books the next run
// time when it returns true.
bool RelaySmoothTimeFrame::CanRunNextFrame(uint32_t frameId, int32_t engineFrameCount, bool& windowReduced) {
  windowReduced = false;
  if (!m_source) return false;
  int32_t queued = m_source->FrameCountInQueue();
  uint32_t received = m_source->RecvedRunFrameId();
  // A second frame in the same engine frame runs only past the window.
  if (engineFrameCount == m_engineFrameCount) return received >= frameId && queued >= m_windowCount;
  m_engineFrameCount = engineFrameCount;
  float now = RealTime();
  if (now < m_nextRunFrameTime) return false;
  bool expanded = false;
  // Runs before the arrival check so that an empty queue is sampled too; it pulls the minimum to
  // 0, which restarts the measurement at a later check.
  CheckRefreshWindowCount(now, queued, expanded, windowReduced);
  if (received < frameId) return false;
  float scheduled = m_nextRunFrameTime;
  // Adding to the schedule instead of to now keeps small delays from piling up. At 20 fps, a frame
  // due at 10.00 but run at 10.03 books 10.05; run at 10.20 it is more than 0.15 late, so the
  // cadence restarts and books 10.25.
  bool keepCadence = scheduled > 1 && !expanded && !(scheduled + m_maxTimePreciseDelta < now);
  m_nextRunFrameTime = (keepCadence ? scheduled : now) + m_frameDeltaTime;
  return true;
}

void RelaySmoothTimeFrame::CheckRefreshWindowCount(float now, int32_t queueLength, bool& expanded, bool& reduced) {
  // Growth is immediate, while shrinking below needs a measured period. With a maximum of 6, a
  // queue of 4 lifts a window of 1 to 4, and a queue of 9 lifts it to 6.
  if (queueLength > m_windowCount) {
    int32_t grown = std::min(m_maxWindowCount, queueLength);
    expanded = grown > m_windowCount;
    m_windowCount = grown;
    return;
  }
  m_maxFrameCountInQueue = std::max(m_maxFrameCountInQueue, queueLength);
  if (m_minFrameCountInQueue < 1) {
    m_startStatDeltaFrameTime = now;
    m_minFrameCountInQueue = queueLength;
  } else {
    m_minFrameCountInQueue = std::min(m_minFrameCountInQueue, queueLength);
  }
  if (!(now > m_startStatDeltaFrameTime + m_windowReduceDurTime)) return;
  // The target is the spread of the queue length seen in the period. Window 5, longest queue 4 and
  // shortest 2 give 4 - 2 + 1 = 3, so the window drops one step to 4.
  int32_t target = std::max(1, std::min(m_windowCount, m_maxFrameCountInQueue) - m_minFrameCountInQueue + 1);
  if (m_windowCount - WindowReduceStep >= target) {
    m_windowCount -= WindowReduceStep;
    reduced = true;
  }
  // The start time stays as it was, so the next check can shrink again. After two checks the
  // zeroed minimum makes the following one begin a new period.
  if (++m_seqDecFrameCount >= WindowReduceMaxSeq) {
    m_minFrameCountInQueue = 0;
    m_maxFrameCountInQueue = 0;
    m_seqDecFrameCount = 0;
  }
}

// ---- stepping

void BattleRelayStep::BindSource(BattleClient* client, RelayFrameDataSet* queue) {
  m_client = client;
  m_relaySource = queue;
}

void BattleRelayStep::OnInit() { m_smoothFrame.BindSource(Context().fps, m_relaySource); }

// While trace-ready, up to 50 frames run per update without pacing; otherwise two at most, the
// second only if the backlog fills the window.
bool BattleRelayStep::CanRunNext(int32_t pass, int32_t engineFrame) {
  uint32_t next = m_currFrame + 1;
  if (m_traceReady) return pass < MaxRunFrameOnTraceReady && m_relaySource->CanRunNextFrame(next);
  bool reduced = false;
  return m_smoothFrame.CanRunNextFrame(next, engineFrame, reduced) && pass <= 1;
}

void BattleRelayStep::UpdateStep() {
  if (!m_client || !m_relaySource || !m_client->IsConnected()) return;
  bool trace = m_client->IsTraceReady();
  if (trace != m_traceReady) {
    m_traceReady = trace;
    // Pacing was bypassed during the catch-up, so its old schedule and queue statistics no longer
    // apply.
    if (!trace) m_smoothFrame.ResetWindow();
  }
  IBattleCoreDriver* driver = BattleContext::Driver();
  int32_t engineFrame = trace || !driver ? 0 : driver->GetEngineFrameCount();
  bool ran = false;
  for (int32_t pass = 0; CanRunNext(pass, engineFrame) && !IsNeedWaitPrevFrameJob(); ++pass) {
    // A second frame in this engine frame first finishes the previous frame's job here.
    if (pass > 0) SchedureFrameJob(false);
    StepNext();
    ran = true;
    float now = RealTime();
    // A stamp near zero means no earlier frame was timed, so the first frame only sets the stamp.
    if (m_statPrevFrameTime > 0.001f) {
      ++m_statFrameCnt;
      m_statFpsDurTime += now - m_statPrevFrameTime;
    }
    m_statPrevFrameTime = now;
  }
  if (ran) SchedureFrameJob(true);
}

// Reading consumes the statistics: 5 intervals totalling 0.25 s give 20 and clear the sums, and
// the last result is returned until new frames are timed.
int32_t BattleRelayStep::RealFps() const {
  if (m_statFpsDurTime <= 0.001f) return m_lastStatFps;
  auto* self = const_cast<BattleRelayStep*>(this);
  self->m_lastStatFps = static_cast<int32_t>(static_cast<float>(m_statFrameCnt) / m_statFpsDurTime);
  if (m_statFpsDurTime > 0.2f) {
    self->m_statFrameCnt = 0;
    self->m_statFpsDurTime = 0;
  }
  return m_lastStatFps;
}

// ---- input

BattleRelayInput::BattleRelayInput()
    : m_moveCmd(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE)),
      m_stopMoveCmd(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_STOP_MOVE)) {}

void BattleRelayInput::BindSource(BattleClient* client, RelayFrameDataSet* queue) {
  m_client = client;
  m_source = queue;
}

ActorEntity* BattleRelayInput::FindPlayerEntity(uint8_t playerId) const {
  uint64_t roleId = m_source->GetRoleId(playerId);
  if (roleId == 0) BLogger::Warning("FindPlayerEntity GetRoleId failed, PlayerID: {0}", playerId);
  ActorEntityMgr* actors = Context().actorMgr;
  return actors ? actors->FindPlayerEntityByRoleId(roleId) : nullptr;
}

void BattleRelayInput::CollectInput(uint32_t frameId) {
  if (!m_source) return;
  // The frame stays owned by the queue and is valid only until AfterRunCmd ends it.
  const CSRelaySyncOneFrameData* frame = m_source->GetFrameData(frameId);
  if (!frame) return;
  for (const CSRelayOnePlayerFrameCmd& entry : frame->PlayerFrameData) {
    ActorEntity* actor = FindPlayerEntity(entry.PlayerID);
    if (!actor) {
      BLogger::EditorAssert(false);
      BLogger::Warning("FindPlayerEntity failed: {0}", entry.PlayerID);
      continue;
    }
    for (const BattleFrameCmd& cmd : entry.FrameCmd) AddCmdData(cmd, actor);
  }
}

// Has to follow each run frame, or the next CollectInput would read the same queue head again.
void BattleRelayInput::AfterRunCmd(uint32_t frameId) {
  if (m_source) m_source->EndFrame(frameId);
}

void BattleRelayInput::AddInputCmd(const BattleFrameCmd& command, ActorEntity* actor) {
  if (m_client) m_client->SendFrameCmdData(command);
}

void BattleRelayInput::LateUpdate() {
  if (!m_client) return;
  if (!IsTouching()) {
    m_client->SendFrameCmdData(m_stopMoveCmd);
    return;
  }
  m_moveCmd.Data.Move()->MoveDegree = CurrDirDegree100();
  m_client->SendFrameCmdData(m_moveCmd);
}

}  // namespace BattleCore
