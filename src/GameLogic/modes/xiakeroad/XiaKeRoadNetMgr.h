#pragma once

// The hero road's link to the game server: the two pushes, handed to XiaKeRoadDataMgr, and the switch, whose new
// state comes with the next push 7401.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/HeroRoad.h"

namespace LumoGame {

class XiaKeRoadNetMgr : public DataCenterModule<XiaKeRoadNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // A refusal shows its text and sets the window's toggle back to the stored state.
  void SetXiaKeRoadStateReq(bool isXieKe);

 private:
  void OnNotifyXiaYiRoadData(const net::CSNotifyXiaKeRoadData& push);
  void OnNotifyXiaYiRoadConfig(const net::CSNotifyXiaKeRoadValueConfig& push);
  void OnSetXiaKeStateRes(const net::CSSetXiaKeStateRes&) {}
};

}  // namespace LumoGame
