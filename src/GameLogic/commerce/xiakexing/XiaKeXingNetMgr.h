#pragma once

// The season pass's link to the game server: the data and level-list pushes, handed to XiaKeXingDataMgr, and the
// claim request, whose reply shows what was granted; the new claim state comes with the next data push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventRecall.h"

namespace LumoGame {

class XiaKeXingNetMgr : public DataCenterModule<XiaKeXingNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void XiaKeXingAwardReq(uint8_t getAllAward, uint32_t xiaKeLevel, net::XiaKeXingAwardType awardType);
  void ReqGetAward(uint32_t xiaKeLevel, net::XiaKeXingAwardType awardType) {
    XiaKeXingAwardReq(0, xiaKeLevel, awardType);
  }
  void ReqGetAllAward() { XiaKeXingAwardReq(1, 0, net::XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL); }

 private:
  void OnNotifyXiaKeXingData(const net::CSNotifyXiaKeXingData& push);
  void OnNotifyXiaKeXingCfg(const net::CSNotifyXiaKeXingCfg& push);
  void XiaKeXingAwardRes(const net::CSXiaKeXingAwardRes& res);
};

}  // namespace LumoGame
