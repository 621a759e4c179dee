/*
 * Carries the mode's traffic with the server. Pushes and rank lists go into XianYuanDataMgr, which
 * raises the UI events itself. Records and role models are not stored: their answers go directly
 * to the UI as event arguments. Requests without a handler leave their effect to later pushes.
 */
#include "GameLogic/modes/xianyuan/XianYuanNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IXianYuanMainUI.h"
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"

namespace LumoGame {

namespace {

// Fetched anew for each use and possibly null, so the answer handlers test it before calling.
IXianYuanMainUI* Ui() { return GameEvent::Get<IXianYuanMainUI>(); }

}  // namespace

void XianYuanNetMgr::Init() {
  // The message type is deduced from the handler's parameter, so changing that parameter changes
  // which push is listened to.
  OnPush(&XianYuanNetMgr::NotifyXianYuanData);
  OnPush(&XianYuanNetMgr::NotifyXianYuanGiftCfg);
  OnPush(&XianYuanNetMgr::NotifyXianYuanGiftData);
}

void XianYuanNetMgr::NotifyXianYuanData(const net::CSNotifyXianYuanData& push) {
  XianYuanDataMgr::Instance().UpdateXianYuanData(push);
}

void XianYuanNetMgr::NotifyXianYuanGiftCfg(const net::CSNotifyXianYuanGiftCfg& push) {
  XianYuanDataMgr::Instance().UpdateXianYuanGiftCfg(push);
}

void XianYuanNetMgr::NotifyXianYuanGiftData(const net::CSNotifyXianYuanGiftData& push) {
  XianYuanDataMgr::Instance().UpdateXianYuanGiftData(push);
}

void XianYuanNetMgr::GetXianYuanRecordReq() {
  // The event is the only way the records reach a window; one that is not listening when the
  // answer comes has to ask again.
  Request<net::CSGetXianYuanRecordRes>(net::CSGetXianYuanRecordReq{},
                                       {this, [](const net::CSGetXianYuanRecordRes& res) {
                                          if (auto* ui = Ui()) ui->UpdateXianYuanRecord(res);
                                        }});
}

void XianYuanNetMgr::NotifyGlobalXianYuanDataReq(uint32_t xianYuanID, uint32_t minXianYuanRank,
                                                 uint32_t maxXianYuanRank) {
  // The answer has the name of a push but is handled as this request's answer, which is why Init
  // does not register it. Each answer replaces the stored list: asking for ranks 1 to 3 and then 4
  // to 10 does not gather 1 to 10.
  Request<net::CSNotifyGlobalXianYuanData>(
      net::CSNotifyGlobalXianYuanDataReq{
          .XianYuanID = xianYuanID, .MinXianYuanRank = minXianYuanRank, .MaxXianYuanRank = maxXianYuanRank},
      {this,
       [](const net::CSNotifyGlobalXianYuanData& res) { XianYuanDataMgr::Instance().UpdateGlobalXianYuanData(res); }});
}

void XianYuanNetMgr::XianYuanBuyGiftReq(uint32_t giftId) {
  // The answer only shows the awards. The gift's button turns grey later, when
  // NotifyXianYuanGiftData brings the new list of bought gifts.
  Request<net::CSXianYuanBuyGiftRes>(net::CSXianYuanBuyGiftReq{.GiftID = giftId},
                                     {this, [](const net::CSXianYuanBuyGiftRes& res) {
                                        if (auto* comm = GameEvent::Get<ICommUI>())
                                          comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
                                      }});
}

void XianYuanNetMgr::BuyXianYuanBattleCountReq() {
  // No handler is passed, so nothing in this class runs on the answer.
  Request<net::CSBuyXianYuanBattleCountRes>(net::CSBuyXianYuanBattleCountReq{});
}

// The battle itself begins with the level start push that follows a successful answer.
void XianYuanNetMgr::XianYuanBattleReq(uint32_t xianYuanID, uint32_t xianYuanRank) {
  Request<net::CSXianYuanBattleRes>(net::CSXianYuanBattleReq{.XianYuanID = xianYuanID, .XianYuanRank = xianYuanRank});
}

void XianYuanNetMgr::RoleModelInfoReq(uint64_t roleID) {
  // The model is handed on and not cached, so each call asks the server again.
  Request<net::CSRoleModelInfoRes>(net::CSRoleModelInfoReq{.RoleID = roleID},
                                   {this, [](const net::CSRoleModelInfoRes& res) {
                                      if (auto* ui = Ui()) ui->UpdatXianYuanRoleModel(res);
                                    }});
}

void XianYuanNetMgr::XianYuanClearRedNodeReq(net::XianYuanRedNodeType type) {
  // Sent one way, with no answer type. The enum is narrowed to the message's one-byte field, so
  // its values have to stay below 256.
  Send(net::CSXianYuanClearRedNodeReq{.RedNodeType = static_cast<uint8_t>(type)});
}

}  // namespace LumoGame
