#pragma once

// The choose-your-pool lottery's link to the game server: the configuration, data and winners pushes, handed to
// TimeLuckDataMgr, and the choose, draw, claim and start requests. The choices, progress and the start flag
// change only with the server's next data push.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityTimeLuck.h"

namespace LumoGame {

class TimeLuckNetMgr : public DataCenterModule<TimeLuckNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void TimeLuckChooseAwardReq(const std::vector<net::CSTimeLuckActChooseGridDataList>& dataList);
  void TimeLuckActLotteryReq(uint32_t lotteryCnt);
  void TimeLuckActRecvAwardReq(uint32_t lotteryCnt);
  void TimeLuckActClickReq(uint8_t reserve);

 private:
  void NotifytTimeLuckActCfg(const net::CSNotifyTimeLuckActCfg& cfg);
  void NotifytTimeLuckActData(const net::CSNotifyTimeLuckActData& data);
  void NotifytTimeLuckActGlobalData(const net::CSNotifyGlobalTimeLuckActData& data);
  void TimeLuckActLotteryRes(uint32_t lotteryCnt, const net::CSTimeLuckActLotteryRes& res);
};

}  // namespace LumoGame
