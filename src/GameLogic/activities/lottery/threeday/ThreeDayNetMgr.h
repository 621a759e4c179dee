#pragma once

// The three-day event's link to the game server: the configuration and state pushes, handed to ThreeDayDataMgr,
// and the seven requests of its pages. A reply shows its rewards or the server's text; the event's state changes
// only with the next state push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventThreeDay.h"

namespace LumoGame {

class ThreeDayNetMgr : public DataCenterModule<ThreeDayNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ThreeDayActLightGridReq(int32_t gridId);
  void ThreeDayActConnectAwardReq(int32_t displayId);
  void ThreeDayActTaskAwardReq(int32_t taskId);
  void ThreeDayActQuickCompleteReq(int32_t taskId);
  void ThreeDayActChargeAwardReq(int32_t dangWei);
  void ThreeDayActChangeBootyReq(int32_t dangWei, int32_t itemBoxId, int32_t bootyId);
  void ThreeDayActExchangeReq(int32_t dangWei, int32_t count);

 private:
  void NotifyThreeDayCfg(const net::CSNotifyThreeDayActConfig& cfg);
  void NotifyThreeDayData(const net::CSNotifyThreeDayActData& data);
};

}  // namespace LumoGame
