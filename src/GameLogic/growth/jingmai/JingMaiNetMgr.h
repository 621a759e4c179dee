#pragma once

// The meridian pushes (meridians and score, meridian energy) and the two requests: practise the current meridian
// and buy a meridian's next extra level. A success shows the practice tip; the state comes by the pushes.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Meridian.h"

namespace LumoGame {

class JingMaiNetMgr : public DataCenterModule<JingMaiNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void SendJingMaiLvUpReq(uint32_t times);
  void SendJingMaiExtraLvUpReq(uint32_t id);

 private:
  void NotifyJingMaiData(const net::CSNotifyJingMaiData& push);
  void NotifyMaiLuoData(const net::CSNotifyMaiLuo& push);
  template <class Res>
  void OnDone(const Res&);
};

}  // namespace LumoGame
