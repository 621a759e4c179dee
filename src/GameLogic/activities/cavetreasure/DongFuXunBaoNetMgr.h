#pragma once

// The cave treasure protocol: the configuration and data pushes, the gift-pack answer that comes as a push after
// payment, and the requests of the windows: open a cell, enter the next round, choose the final prize, finish a
// task and claim milestones.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventCaveTreasure.h"

namespace LumoGame {

class DongFuXunBaoNetMgr : public DataCenterModule<DongFuXunBaoNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;

  void DongFuXunBaoOpenPrizeReq(uint32_t cellID);
  void DongFuXunBaoEnterNextRountReq();
  void DongFuXunBaoSelectFinalReq(uint32_t poolID);
  void DongFuXunBaoTaskFinishReq(uint32_t id);
  void DongFuXunBaoOpenCountAwardReq(bool isAllAward, uint32_t openCnt);

  void NotifyDongFuXunBaoActCfg(const net::CSNotifyCaveTreasureCfg& cfg);
  void NotifyDongFuXunBaoActData(const net::CSNotifyCaveTreasureData& data);
  void DongFuXunBaoBuyGiftRes(const net::CSCaveTreasureBuyGiftRes& res);
};

}  // namespace LumoGame
