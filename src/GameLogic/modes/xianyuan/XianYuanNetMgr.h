#pragma once

// The ranked boss challenge's pushes and requests. A refused answer shows its text and changes nothing; the
// changes themselves come with the next pushes.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/XianYuan.h"

namespace LumoGame {

class XianYuanNetMgr : public DataCenterModule<XianYuanNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void GetXianYuanRecordReq();
  void NotifyGlobalXianYuanDataReq(uint32_t xianYuanID, uint32_t minXianYuanRank, uint32_t maxXianYuanRank);
  void XianYuanBuyGiftReq(uint32_t giftId);
  void BuyXianYuanBattleCountReq();
  void XianYuanBattleReq(uint32_t xianYuanID, uint32_t xianYuanRank);
  void RoleModelInfoReq(uint64_t roleID);
  void XianYuanClearRedNodeReq(net::XianYuanRedNodeType type);

 private:
  void NotifyXianYuanData(const net::CSNotifyXianYuanData& push);
  void NotifyXianYuanGiftCfg(const net::CSNotifyXianYuanGiftCfg& push);
  void NotifyXianYuanGiftData(const net::CSNotifyXianYuanGiftData& push);
};

}  // namespace LumoGame
