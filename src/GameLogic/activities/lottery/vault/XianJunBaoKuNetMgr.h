#pragma once

// The vault's protocol: the configuration, role data and winner-ring pushes, the turn and the weekly box claim.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityXianJunVault.h"

namespace LumoGame {

class XianJunBaoKuNetMgr : public DataCenterModule<XianJunBaoKuNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // Disables the window's close button until the turn has been shown or refused.
  void ReqXianJunActTurn(uint32_t turnCount);
  void ReqGetXianJunActBoxAward(uint32_t NeedTurnCnt);

 private:
  void NotifyXianJunActCfg(const net::CSNotifyXianJunActCfg& cfg);
  void NotifyXianJunActData(const net::CSNotifyXianJunActData& data);
  void NotifyXianJunBaoKuRecord(const net::CSNotifyGlobalXianJunActData& data);
  void HandleXianJunActTurn(const net::CSXianJunActTurnRes& res);
};

}  // namespace LumoGame
