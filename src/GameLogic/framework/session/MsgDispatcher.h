#pragma once

// Delivers every package the session receives: to the one handler waiting under the request's echo number (a
// response slot with a time-out), and to every handler registered for the package's command.
//
// A request given up (by its time-out, or by a newer request that took its slot) may still have been done by the
// server: a handler registered to hear a late answer is kept after its MsgTimeOut, and the answer that comes for
// it later is given to it as a NoError answer, so that the client shows what the server kept. What that handler
// starts on the way is asked of `AppliesLateAnswer`: a late answer reports, it does not spend again.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "GameProto/CSPkg.h"
#include "Support/Callback.h"

namespace LumoGame {

// The outcome first (a CSMsgResult value), then the package, which is null for every outcome but NoError.
using CSMsgDelegate = lumo::Callback<void(int32_t result, net::CSPkg* msg)>;

struct MsgHandleDataToRmv {
  int32_t m_msgCmd = 0;
  CSMsgDelegate m_handle;
};

class MsgDispatcher {
 public:
  static constexpr int kSlotCount = 256;
  static constexpr int kSlotsCheckedPerFrame = 10;

  void RegSeqHandle(uint32_t echo, int32_t resCmd, CSMsgDelegate handler, bool hearsLateAnswer = false);
  void NotifyMsg(net::CSPkg& msg);
  void NotifyMiniMsg(net::CSMiniPkg& msg);
  void NotifyCmdError(int32_t cmd, int32_t result);
  bool NotifyCmdHandle(int32_t cmd, int32_t result, net::CSPkg* msg);
  void RegCmdHandle(int32_t cmd, CSMsgDelegate handler);
  void RmvCmdHandle(int32_t cmd, const CSMsgDelegate& handler);
  void Update();
  void SetTimeout(float seconds) { m_timeout = seconds; }
  float Timeout() const { return m_timeout; }

  // True while the slot of the echo number waits for that request.
  bool IsWaiting(uint32_t echo) const;
  // True while a request given up is kept for its late answer.
  bool KeepsForLateAnswer(uint32_t echo) const;
  // Drops the requests kept for late answers: their connection or their role is gone.
  void ForgetLateAnswers();
  // True while the handler of a late answer runs: the player was told that request failed, so nothing that
  // spends or charges may start from it.
  bool AppliesLateAnswer() const { return m_lateAnswerDepth > 0; }

 private:
  static void OnCallSeqHandle(uint32_t echo, int32_t resCmd);
  static float NowTime();
  // A request given up: kept for a late answer when it hears one, and told MsgTimeOut.
  struct LateAnswer {
    uint32_t echo = 0;
    int32_t resCmd = 0;
    CSMsgDelegate handler;
  };

  // Takes the slot's handler out and frees the slot, so that a request the handler makes may take it again.
  CSMsgDelegate TakeSlot(int index);
  void GiveUp(int index);
  // Gives a package to the request given up that it answers, if any.
  void DeliverLate(net::CSPkg& msg);
  void RemoveNow(int32_t cmd, const CSMsgDelegate& handler);

  std::array<CSMsgDelegate, kSlotCount> m_aMsgHandles{};
  std::array<float, kSlotCount> m_fMsgRegTime{};
  std::array<uint32_t, kSlotCount> m_adwMsgRegSeq{};
  std::array<int32_t, kSlotCount> m_aiMsgRegResCmdID{};
  std::array<bool, kSlotCount> m_hearsLateAnswer{};
  // By slot, as the waiting requests: a request 256 or more later that is given up too takes the place.
  std::array<LateAnswer, kSlotCount> m_lateAnswers{};
  uint32_t m_dwLastCheckIndex = 0;
  std::unordered_map<int32_t, std::vector<CSMsgDelegate>> m_mapCmdHandle;
  std::vector<MsgHandleDataToRmv> m_rmvList;
  // How many handler loops are running: a handler's failed send runs a loop inside a loop, and the removals
  // asked for in either wait until the outermost one ends.
  int m_handleLoopDepth = 0;
  // How many late answers' handlers are running, one inside another when a late answer's handler receives.
  int m_lateAnswerDepth = 0;
  float m_timeout = 5;
};

}  // namespace LumoGame
