#pragma once

// The fireworks lottery's link to the game server: the configuration, totals, stage claims and task progress
// pushed to FireworksDataMgr, and the requests of the lottery's windows. A refused request shows the server's text
// and nothing else.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityFireworks.h"

namespace LumoGame {

class FireworksNetMgr : public DataCenterModule<FireworksNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void QueryYanHuaActSvrItemCntReq();
  void YanHuaActStageAwardReq(uint32_t stage);
  void YanHuaActChouJiangReq(uint32_t count);
  void YanHuaActBuyItemReq(uint32_t buyCnt);
  // total: every task that has reached its target (getType 0); otherwise the one task getType.
  void YanHuaActGetItemReq(bool total, uint32_t getType);

 private:
  void HandleFireworksActCfg(const net::CSNotifyYanHuaActCfg& cfg);
  void QueryYanHuaActSvrItemCntRes(const net::CSQueryYanHuaActSvrItemCntRes& res);
  void NotifyPlayerGetYanHuaItemCnt(const net::CSNotifyPlayerGetYanHuaItemCnt& push);
  void NotifyPlayerStageBootyRecord(const net::CSNotifyPlayerStageBootyRecord& push);
  void NotifyGetYanHuaItemCondition(const net::CSNotifyGetYanHuaItemCondition& push);
};

}  // namespace LumoGame
