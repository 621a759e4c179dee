#pragma once

// Snatch treasure's link to the game server: the configuration and cell pushes, handed to SnatchTreasureDataMgr,
// and the state, record, put and fetch requests. A put's result opens the result window; the new counts come by
// push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivitySnatchTreasure.h"

namespace LumoGame {

class SnatchTreasureNetMgr : public DataCenterModule<SnatchTreasureNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void DuoBaoActDataReq();
  void DuoBaoActPlayerRecordReq();
  void DuoBaoActRecordReq();
  void DuoBaoActInputReq(uint32_t cellId, uint32_t ticketNum);
  void DuoBaoActFetchTicketReq();

 private:
  void NotifyConsumeRankActCfg(const net::CSNotifyDuoBaoActCfg& msg);
  void NotifyDuoBaoActData(const net::CSNotifyDuoBaoActData& msg);
};

}  // namespace LumoGame
