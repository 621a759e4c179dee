/*
 * Passes the pass's server messages on and keeps no state of its own. Init ties each push type to
 * its handler, so it has to run before a push can arrive, and both handlers forward the message
 * unchanged to the data manager.
 */
#include "GameLogic/commerce/xiakexing/XiaKeXingNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

void XiaKeXingNetMgr::Init() {
  OnPush<net::CSNotifyXiaKeXingData>(&XiaKeXingNetMgr::OnNotifyXiaKeXingData);
  OnPush<net::CSNotifyXiaKeXingCfg>(&XiaKeXingNetMgr::OnNotifyXiaKeXingCfg);
}

void XiaKeXingNetMgr::OnNotifyXiaKeXingData(const net::CSNotifyXiaKeXingData& push) {
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(push);
}

void XiaKeXingNetMgr::OnNotifyXiaKeXingCfg(const net::CSNotifyXiaKeXingCfg& push) {
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingCfg(push);
}

// With getAllAward at 0, level and type pick the one award; ReqGetAllAward sends 1 with level 0
// and the normal type. The reply handler travels with the request.
void XiaKeXingNetMgr::XiaKeXingAwardReq(uint8_t getAllAward, uint32_t xiaKeLevel, net::XiaKeXingAwardType awardType) {
  Request<net::CSXiaKeXingAwardRes>(
      net::CSXiaKeXingAwardReq{
          .GetAllAward = getAllAward, .XiaKeLevel = xiaKeLevel, .AwardType = static_cast<uint8_t>(awardType)},
      {this, &XiaKeXingNetMgr::XiaKeXingAwardRes});
}

void XiaKeXingNetMgr::XiaKeXingAwardRes(const net::CSXiaKeXingAwardRes& res) {
  // Get can yield null, and then the popup is skipped; nothing else depends on this reply here.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(res.BootyList, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace LumoGame
