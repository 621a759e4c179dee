#pragma once

// The totem challenge's link to the game server: the configuration and state pushes, handed to
// PengPengTuTengDataMgr, and the score-award claims and challenge purchases. A reply shows its rewards or the
// server's refusal; the new counts come with the next state push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Totem.h"

namespace LumoGame {

class PengPengTuTengNetMgr : public DataCenterModule<PengPengTuTengNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  // An id of 0 with isAll claims every award reached.
  void PPTTScoreAwardReq(uint32_t id, bool isAll);
  void BuyPPTTBattleCountReq(uint8_t reserve);

 private:
  void NotifyPPTuTengCfg(const net::CSNotifyPPTTCfg& res);
  void NotifyPPTuTengData(const net::CSNotifyPPTTData& res);
};

}  // namespace LumoGame
