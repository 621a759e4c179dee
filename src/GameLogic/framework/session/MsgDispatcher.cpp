/*
 * Routes a received package first to the handlers registered for its command, then to the request
 * waiting under its echo number, or failing that to a given-up request that still accepts its
 * answer; a mini package reaches only the command handlers. Waiting requests live in parallel
 * arrays indexed by the echo modulo the slot count. Update gives up requests that waited too long.
 * A slot is emptied before its handler runs, because that handler may register a new request in
 * it.
 */
#include "GameLogic/framework/session/MsgDispatcher.h"

#include <algorithm>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

namespace {
constexpr int32_t kNoError = static_cast<int32_t>(CSMsgResult::NoError);
constexpr int32_t kTimeOut = static_cast<int32_t>(CSMsgResult::MsgTimeOut);

// Echoes 44 and 300 both land in slot 44, so a lookup must also compare the stored echo.
int SlotOf(uint32_t echo) { return static_cast<int>(echo % MsgDispatcher::kSlotCount); }
}  // namespace

float MsgDispatcher::NowTime() { return GameTime::unscaledTime; }

void MsgDispatcher::OnCallSeqHandle(uint32_t echo, int32_t /*resCmd*/) {
  if (echo == 0) {
    return;
  }
  if (auto* comm = GameEvent::Get<ICommUI>()) {
    comm->FinWaitUI(echo);
  }
}

CSMsgDelegate MsgDispatcher::TakeSlot(int index) {
  CSMsgDelegate handler = std::move(m_aMsgHandles[index]);
  // An explicit empty delegate marks the slot as free, whatever state the move leaves behind.
  m_aMsgHandles[index] = CSMsgDelegate();
  m_fMsgRegTime[index] = 0;
  m_adwMsgRegSeq[index] = 0;
  m_aiMsgRegResCmdID[index] = 0;
  m_hearsLateAnswer[index] = false;
  return handler;
}

void MsgDispatcher::GiveUp(int index) {
  // Read before TakeSlot, which resets these fields.
  const uint32_t echo = m_adwMsgRegSeq[index];
  const int32_t resCmd = m_aiMsgRegResCmdID[index];
  const bool hearsLate = m_hearsLateAnswer[index];
  CSMsgDelegate handler = TakeSlot(index);
  // Kept before the handler is told of the time-out, and copied because it is still called below.
  // It replaces any older request kept at this index.
  if (hearsLate) m_lateAnswers[index] = {echo, resCmd, handler};
  OnCallSeqHandle(echo, resCmd);
  handler(kTimeOut, nullptr);
}

void MsgDispatcher::DeliverLate(net::CSPkg& msg) {
  LateAnswer& late = m_lateAnswers[SlotOf(msg.Head.Echo)];
  if (!late.handler || late.echo != msg.Head.Echo || late.resCmd != msg.Head.Cmd) return;
  // Moved out and cleared before the call, so a duplicate answer finds nothing and the handler may
  // cause another request to be kept here.
  CSMsgDelegate handler = std::move(late.handler);
  late = {};
  ZLogger::Warning("an answer after its time-out is applied: cmd {0}, echo {1}", msg.Head.Cmd, msg.Head.Echo);
  ++m_lateAnswerDepth;
  try {
    handler(kNoError, &msg);
  } catch (...) {
    // Without this step on a throw, AppliesLateAnswer would stay true from then on.
    --m_lateAnswerDepth;
    throw;
  }
  --m_lateAnswerDepth;
}

bool MsgDispatcher::KeepsForLateAnswer(uint32_t echo) const {
  const LateAnswer& late = m_lateAnswers[SlotOf(echo)];
  return static_cast<bool>(late.handler) && late.echo == echo;
}

void MsgDispatcher::ForgetLateAnswers() { m_lateAnswers.fill({}); }

void MsgDispatcher::RegSeqHandle(uint32_t echo, int32_t resCmd, CSMsgDelegate handler, bool hearsLateAnswer) {
  int index = SlotOf(echo);
  // A slot still occupied is given up at once, however short its wait: registering echo 257 ends a
  // waiting echo 1 with MsgTimeOut.
  if (m_aMsgHandles[index]) GiveUp(index);
  // The older handler may itself have sent a request into this slot; the newer request wins it.
  if (m_aMsgHandles[index]) GiveUp(index);
  m_aMsgHandles[index] = std::move(handler);
  m_fMsgRegTime[index] = NowTime();
  m_adwMsgRegSeq[index] = echo;
  m_aiMsgRegResCmdID[index] = resCmd;
  m_hearsLateAnswer[index] = hearsLateAnswer;
}

bool MsgDispatcher::IsWaiting(uint32_t echo) const {
  int index = SlotOf(echo);
  return static_cast<bool>(m_aMsgHandles[index]) && m_adwMsgRegSeq[index] == echo;
}

void MsgDispatcher::NotifyMsg(net::CSPkg& msg) {
  int32_t cmd = msg.Head.Cmd;
  NotifyCmdHandle(cmd, kNoError, &msg);
  int index = SlotOf(msg.Head.Echo);
  // Checked after the command handlers, which may have changed the slot. An answer with the right
  // echo but another command leaves the request waiting.
  if (m_aMsgHandles[index] && m_adwMsgRegSeq[index] == msg.Head.Echo && m_aiMsgRegResCmdID[index] == cmd) {
    CSMsgDelegate handler = TakeSlot(index);
    OnCallSeqHandle(msg.Head.Echo, cmd);
    handler(kNoError, &msg);
    return;
  }
  DeliverLate(msg);
}

void MsgDispatcher::NotifyMiniMsg(net::CSMiniPkg& msg) {
  // Command handlers take a full package, so the mini one is wrapped in a local; the pointer they
  // get is valid only during the call.
  net::CSPkg pkg;
  pkg.Head.Magic = msg.Head.Magic;
  pkg.Head.Cmd = msg.Head.Cmd;
  pkg.Head.PkgLen = msg.Head.PkgLen;
  pkg.Body = std::move(msg.Body);
  NotifyCmdHandle(pkg.Head.Cmd, kNoError, &pkg);
  msg.Body = std::move(pkg.Body);  // the cached mini package keeps its record for the next one
}

void MsgDispatcher::NotifyCmdError(int32_t cmd, int32_t result) { NotifyCmdHandle(cmd, result, nullptr); }

// Returns true when at least one handler ran. Loops can nest, and m_handleLoopDepth tells the
// outermost one, which carries out the removals.
bool MsgDispatcher::NotifyCmdHandle(int32_t cmd, int32_t result, net::CSPkg* msg) {
  auto found = m_mapCmdHandle.find(cmd);
  if (found == m_mapCmdHandle.end()) {
    return false;
  }
  if (m_handleLoopDepth == 0) {
    m_rmvList.clear();
  }
  // A handler that throws still ends the loop: else no handler would ever be removed again.
  auto endLoop = [this] {
    if (--m_handleLoopDepth != 0) return;
    std::vector<MsgHandleDataToRmv> removals = std::move(m_rmvList);
    m_rmvList.clear();
    for (const MsgHandleDataToRmv& removal : removals) {
      RemoveNow(removal.m_msgCmd, removal.m_handle);
    }
  };
  ++m_handleLoopDepth;
  // Removals wait for the loop, so the list only grows meanwhile; handlers added now join from the next package.
  size_t count = found->second.size();
  bool called = false;
  try {
    for (size_t i = 0; i < count; ++i) {
      // Looked up again and copied on each turn: a handler that registers another may reallocate
      // the vector or rehash the map, which would invalidate a reference or `found`.
      CSMsgDelegate handler = m_mapCmdHandle[cmd][i];
      handler(result, msg);
      called = true;
    }
  } catch (...) {
    endLoop();
    throw;
  }
  endLoop();
  return called;
}

void MsgDispatcher::RegCmdHandle(int32_t cmd, CSMsgDelegate handler) {
  m_mapCmdHandle[cmd].push_back(std::move(handler));
}

void MsgDispatcher::RmvCmdHandle(int32_t cmd, const CSMsgDelegate& handler) {
  if (m_handleLoopDepth > 0) {
    // A handler removed during a loop therefore still runs in that loop if its turn has yet to
    // come.
    m_rmvList.push_back({cmd, handler});
    return;
  }
  RemoveNow(cmd, handler);
}

void MsgDispatcher::RemoveNow(int32_t cmd, const CSMsgDelegate& handler) {
  auto found = m_mapCmdHandle.find(cmd);
  if (found == m_mapCmdHandle.end()) {
    return;
  }
  auto& list = found->second;
  // Only the first equal entry goes, so a handler registered twice needs two removals.
  auto at = std::find(list.begin(), list.end(), handler);
  if (at != list.end()) {
    list.erase(at);
  }
}

void MsgDispatcher::Update() {
  float timeout = m_timeout;
  float now = NowTime();
  // Ten of 256 slots per call means a full sweep takes 26 calls, so a time-out may be noticed that
  // much later than m_timeout.
  for (int i = 0; i < kSlotsCheckedPerFrame; ++i) {
    m_dwLastCheckIndex = (m_dwLastCheckIndex + 1) % kSlotCount;
    int index = static_cast<int>(m_dwLastCheckIndex);
    if (m_aMsgHandles[index] && now > m_fMsgRegTime[index] + timeout) GiveUp(index);
  }
}

}  // namespace LumoGame
