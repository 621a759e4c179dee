/*
 * A request is packed from the arguments and sent together with one private method as the handler
 * of its reply, so a use or purchase runs from request to handler to UI event. The handlers keep
 * nothing themselves: a bought offer goes to ShopDataMgr, the rest to whoever listens to IShopUI
 * or ICommUI, and without a listener that step is skipped.
 */
#include "GameLogic/shop/ShopNetMsgMgr.h"

#include <algorithm>

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/events/IShopUI.h"
#include "GameLogic/shop/ShopDataMgr.h"

namespace LumoGame {

namespace {

constexpr size_t kMaxUseParams = 10;
constexpr int32_t kRewardAdType = 9;

}  // namespace

void ShopNetMsgMgr::ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, std::span<const int32_t> param) {
  net::CSItemUseReq req{.ItemGID = itemGid, .ItemNum = itemNum, .ItemID = itemId};
  // Values past the tenth are dropped: of twelve given, the first ten are sent.
  req.Param.assign(param.begin(), param.begin() + static_cast<std::ptrdiff_t>(std::min(param.size(), kMaxUseParams)));
  ItemUseReq(req);
}

void ShopNetMsgMgr::ItemUseReq(const net::CSItemUseReq& req) {
  Request<net::CSItemUseRes>(req, {this, &ShopNetMsgMgr::ItemUseRes});
}

void ShopNetMsgMgr::ItemUseRes(const net::CSItemUseRes& res) {
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->UseItemSuccessRes();
  if (auto* comm = GameEvent::Get<ICommUI>()) {
    comm->ShowGetRewardUI(res.BootyAwardList, false, false, static_cast<AdType>(kRewardAdType));
  }
}

void ShopNetMsgMgr::BuyItemReq(int32_t eventId, int32_t buyIndex) {
  Request<net::CSBossBuyItemRes>(net::CSBossBuyItemReq{.BossEventID = eventId, .BuyIdx = buyIndex},
                                 {this, &ShopNetMsgMgr::BossBuyItemRes});
}

void ShopNetMsgMgr::BossBuyItemRes(const net::CSBossBuyItemRes& res) {
  // Recorded before the event goes out, so a listener that calls CheckHasBuyByIndex while
  // redrawing already finds this offer bought.
  ShopDataMgr::Instance().AddHasBuyIndex(res.BuyIdx);
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->BuyItemSuccessRes();
}

void ShopNetMsgMgr::GetBootyCfgReq(uint32_t bootyId) {
  Request<net::CSGetBootyCfgRes>(net::CSGetBootyCfgReq{.BootyID = bootyId}, {this, &ShopNetMsgMgr::GetBootyCfgRes});
}

void ShopNetMsgMgr::GetBootyCfgRes(const net::CSGetBootyCfgRes& res) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->GetBootyCfgInfo(res);
}

}  // namespace LumoGame
