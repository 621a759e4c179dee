#pragma once

// The sect requests (4801 to 4837; the dual-cultivation and companion-removal commands are never sent). A reply
// shows its outcome (a tip, a sound or the reward window) and raises the event that closes or refreshes a window;
// the state itself comes with the sect pushes.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Sect.h"
#include "Support/Callback.h"

namespace LumoGame {

class MenPaiNetMsgMgr : public Singleton<MenPaiNetMsgMgr>, public NetMgrBase {
 public:
  void JoinMenPaiReq(uint32_t menPaiId);
  void LeaveMenPaiReq();
  void MenPaiDonateReq(uint32_t donateType);
  void MenPaiUpOfficeReq(uint32_t desOfficeLv);
  void MenPaiGetOfficeAwardReq();
  void MenPaiStartXiuLianReq(uint32_t xiuLianType);
  void MenPaiFinishXiuLianReq();
  // Asks first when the task's office is below the player's, offering the task of the player's own office.
  void MenPaiStartTaskReq(uint32_t taskId);
  // Without `cb` a successful collect starts the same task again.
  void MenPaiFinishTaskReq(uint32_t taskId, lumo::Callback<void()> cb = {});
  void MenPaiSendNpcGiftReq(uint32_t itemId, uint32_t menPaiNpcId, uint32_t sendGiftCnt);
  void MenPaiNpcTalkReq(uint32_t menPaiNpcId);
  void MenPaiNpcQingAnReq(uint32_t menPaiNpcId);
  void XiaLvMakeReq(uint32_t menPaiNpcId);
  void RequestEncouterAward(uint32_t id, uint32_t optionId);
  void XiaLvAcquaintanceReq(uint32_t menPaiNpcId);
  void MenPaiNpcGetHaoGanDuRewardReq(uint32_t menPaiNpcId, uint32_t haoGanDuLevel);

  uint32_t LastTaskID() const { return m_lastTaskID; }

 private:
  void SendStartTask(uint32_t taskId);
  // Sends and hands the reply to `handler` whether it succeeded or was refused; a failed one only shows its tip.
  template <class Res, class Req>
  void RequestAlways(Req request, lumo::Callback<void(const Res&, bool)> handler);

  uint32_t m_lastTaskID = 0;
};

}  // namespace LumoGame
