/*
 * Sends the shop's requests and turns the answers into stored data, events, reward windows or
 * tips. A request method fills a message and hands it to Request with a callback; what the answer
 * handler needs beyond the message travels in the lambda's capture. Init subscribes four pushes,
 * which reach ShopDataMgr, IShopLogicEvent or both, and it has to run before an exchange shop
 * query can show anything. The two requests that lead on to a payment or a further purchase go
 * through RequestBeforeSpend instead. The class adds just two fields of state: the subscription
 * flag and the time of the last charge check.
 */
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"

#include <algorithm>

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/shop/ChargeMgr.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// ItemUseReq cuts a longer parameter list to this length before sending.
constexpr size_t kMaxUseParams = 10;
constexpr double kChargeCheckGuard = 2.0;
constexpr int32_t kStaminaAward = 5;  // the booty item type of stamina

// Shared end of the box, item, quick-buy, stamina and exchange answers. When no ICommUI is
// registered the window is skipped, while the purchase itself has already been answered.
void ShowReward(const net::CSBootyAwardList& awards) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(awards, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace

// The quick-buy pushes fill the entries behind every quick-buy offer: without them an item tip's quick buy and a
// short material's offer open nothing.
void ShopNetMsgMgr::Init() {
  // The exchange returns the old flag and sets it in one step, so a second call leaves before it
  // can subscribe the same four handlers again.
  if (std::exchange(m_initialised, true)) return;
  OnPush(&ShopNetMsgMgr::QueryExchangeShopRes);
  OnPush(&ShopNetMsgMgr::NotifyShopRefreshItemNum);
  OnPush(&ShopNetMsgMgr::NotifyQuickBuyConfig);
  OnPush(&ShopNetMsgMgr::NotifyQuickBuyData);
}

void ShopNetMsgMgr::NotifyQuickBuyConfig(const net::CSQuickBuyConfigNotify& notify) {
  ShopDataMgr::Instance().HandleQuickBuyCfg(notify);
}

void ShopNetMsgMgr::NotifyQuickBuyData(const net::CSQuickBuyData& data) {
  ShopDataMgr::Instance().HandleQuickBuyData(data);
}

void ShopNetMsgMgr::BuyBoxReq(int32_t boxId, uint8_t type, int32_t alreadyBuyNum, bool isUseDiamon) {
  // Only the box id, the type and the count go to the server. The lambda keeps the type, the count
  // and the diamond flag for BuyBoxRes, which picks the presentation by them and not by the
  // answer.
  net::CSBuyBoxReq req{.BoxID = boxId, .Type = type, .AlreadyBuyNum = alreadyBuyNum};
  Request<net::CSBuyBoxRes>(req, {this, [this, type, alreadyBuyNum, isUseDiamon](const net::CSBuyBoxRes& res) {
                                    BuyBoxRes(res, type, alreadyBuyNum, isUseDiamon);
                                  }});
}

// Chooses how the won items are shown from the type that was requested. Treasure draws play their
// own animation, pet draws show the reward window, the catch result and then ask for the pet
// ranking, and the remaining types fall through to the box window below.
void ShopNetMsgMgr::BuyBoxRes(const net::CSBuyBoxRes& res, uint8_t type, int32_t alreadyBuyNum, bool isUseDiamon) {
  switch (static_cast<net::BuyBoxType>(type)) {
    case net::BuyBoxType::BOX_TYPE_FABAONEW:
    case net::BuyBoxType::BOX_TYPE_FABAONEW_TEN:
      if (auto* fabao = GameEvent::Get<IFaBaoNewUI>()) fabao->PlayXunBaoAnimation(res.BootyList);
      return;
    case net::BuyBoxType::BOX_TYPE_PET:
    case net::BuyBoxType::BOX_TYPE_PET_TEN:
      ShowReward(res.BootyList);
      ChongWuDataMgr::Instance().CheckShowCatchResultNum(res.BootyList);
      PlayerRankNetMgr::Instance().PlayerRankReq(
          static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_BUY_PET_DATA), 0);
      return;
    default:
      break;
  }
  // The box window needs the box's configuration row, so an answer for an id without one shows no
  // window.
  const ResDef::BuyBoxConfig* row = ShopConfigMgr::Instance().GetBuyBoxConfig(res.BoxID);
  if (row == nullptr) return;
  // The last argument is the next step of the price ladder: with 3 boxes already bought, a diamond
  // purchase passes 4. A purchase by other means passes 0.
  if (auto* shop = GameEvent::Get<IShopUI>())
    shop->ShowOpenBoxUI(res.BootyList, *row, isUseDiamon ? alreadyBuyNum + 1 : 0);
}

void ShopNetMsgMgr::BuyShopItemReq(int32_t shopId, uint32_t shopIndex) {
  Request<net::CSBuyShopItemRes>(net::CSBuyShopItemReq{.ShopID = shopId, .Idx = shopIndex},
                                 {this, [shopId](const net::CSBuyShopItemRes& res) {
                                    // The shop id is captured from the request. Listeners hear of
                                    // the purchase before the reward window opens.
                                    if (auto* shop = GameEvent::Get<IShopLogicEvent>()) shop->OnBuyShopItemSucc(shopId);
                                    ShowReward(res.BootyList);
                                  }});
}

// Limits how often a purchase can be started. A check sent at second 10.0 makes one at 11.5 end in
// the tip, as 1.5 is below 2.0; one at 12.0 goes through.
void ShopNetMsgMgr::ChargeCheckReq(uint32_t goodId) {
  const double now = GameTime::realtimeSinceStartup();
  if (now - m_lastRequestTime < kChargeCheckGuard) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_COMM_MULTI_CHARGE_CHECK_REQ);
    return;
  }
  // The time is stamped only for a check that is really sent. Stamping refused ones too would let
  // repeated taps push the wait further and further out.
  m_lastRequestTime = now;
  RequestBeforeSpend<net::CSChargeCheckRes>(net::CSChargeCheckReq{.GoodId = goodId},
                                            {this, &ShopNetMsgMgr::ChargeCheckRes});
}

// The payment starts from the goods id in the answer, not from the one requested. Any non-zero
// IsWebPay selects the web payment, for which the URL is passed along.
void ShopNetMsgMgr::ChargeCheckRes(const net::CSChargeCheckRes& res) {
  RequestCharge(res.GoodId, res.IsWebPay != 0, res.WebPayUrl);
}

void ShopNetMsgMgr::RequestCharge(uint32_t goodID, bool isSwithCharge, const std::string& swithUrl) {
  DataCenterSys::Instance().ChargeMgr().StartCharge(goodID, isSwithCharge, swithUrl);
}

void ShopNetMsgMgr::QueryGoodsInfoReq() {
  // The answer's content is not read here; its arrival alone is the signal for the super month
  // card.
  Request<net::CSQueryGoodsInfoRes>(net::CSQueryGoodsInfoReq{}, {this, [](const net::CSQueryGoodsInfoRes&) {
                                                                   auto& card = SuperMonthCardDataMgr::Instance();
                                                                   // The flag is set before GoodQueryFinish, so code
                                                                   // run by that call already finds the query marked as
                                                                   // finished.
                                                                   card.IsQueryGoodsFinish = true;
                                                                   card.GoodQueryFinish();
                                                                 }});
}

void ShopNetMsgMgr::BuyGoldReq(int32_t needDiamond, lumo::Callback<void()> onSuccess) {
  // The purchase that lacked the gold goes on from the answer, so an answer after the time-out is dropped; the
  // gold bought then still arrives by the wallet's push.
  RequestBeforeSpend<net::CSQuickBuyGoldRes>(net::CSQuickBuyGoldReq{.Diamond = needDiamond},
                                             {this, [onSuccess = std::move(onSuccess)](const net::CSQuickBuyGoldRes&) {
                                                // The shop window hears of the gold first, then the
                                                // waiting purchase goes on. The callback was moved
                                                // into the lambda, so it lives as long as the
                                                // pending request keeps that lambda.
                                                if (auto* shop = GameEvent::Get<IShopUI>()) shop->BuyGoldSuccessRes();
                                                onSuccess();
                                              }});
}

// Told apart from the overload above by its single argument, which is a row id here and not an
// amount of diamonds. No answer handler is given, so this class does nothing further on success.
void ShopNetMsgMgr::BuyGoldReq(int32_t goldId) { Request<net::CSBuyGoldRes>(net::CSBuyGoldReq{.GoldID = goldId}); }

void ShopNetMsgMgr::GetShopItemReq(uint8_t shopType) {
  // The command handler has stored the page already; storing it again raises the page event a second time.
  Request<net::CSGetShopItemRes>(
      net::CSGetShopItemReq{.ShopType = shopType},
      {this, [](const net::CSGetShopItemRes& res) { ShopDataMgr::Instance().UpdateShopItemData(res); }});
}

// Only asks for the refresh; no handler is attached, so the new page is not taken from this answer
// here.
void ShopNetMsgMgr::ReflashShopItemReq(uint8_t shopType) {
  Request<net::CSShopRefreshItemRes>(net::CSShopRefreshItemReq{.ShopType = shopType});
}

void ShopNetMsgMgr::QuickBuyReq(uint32_t itemId, uint32_t itemNum) {
  Request<net::CSQuickBuyRes>(net::CSQuickBuyReq{.ItemID = itemId, .Cnt = itemNum},
                              {this, [](const net::CSQuickBuyRes& res) { ShowReward(res.BootyList); }});
}

// The price is not sent. It is captured just to fill the tip, so a wrong value would show a wrong
// number without changing what is bought.
void ShopNetMsgMgr::COUPONBuyGoodsReq(uint32_t goodsID, int32_t price) {
  Request<net::CSUseCouponBuyGoodsRes>(
      net::CSUseCouponBuyGoodsReq{.GoodsID = goodsID},
      {this, [price](const net::CSUseCouponBuyGoodsRes&) {
         UIManager::ShowTipMsg(static_cast<int32_t>(ResDef::TextDefine::LabelId21180002), {std::to_string(price)});
       }});
}

void ShopNetMsgMgr::BuyStmaReq() {
  Request<net::CSBuyStmaRes>(net::CSBuyStmaReq{},
                             {this, [](const net::CSBuyStmaRes&) {
                                // The answer is not read for the amount. It comes from the same
                                // parameter that the purchase window displays, and a one-entry
                                // award list is built from it so that the usual reward window can
                                // show it.
                                const int32_t amount = ParamConfigMgr::Instance().GetIntParam(
                                    static_cast<int32_t>(ResDef::FuncIdDef::BuyStmaNum));
                                net::CSBootyAwardList awards;
                                awards.AwardItem.push_back({.AwardItemType = kStaminaAward, .AwardItemCnt = amount});
                                ShowReward(awards);
                              }});
}

void ShopNetMsgMgr::ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, std::span<const int32_t> param) {
  net::CSItemUseReq req{.ItemGID = itemGid, .ItemNum = itemNum, .ItemID = itemId};
  // Copies at most ten values: from 12 given, the first ten are sent, and from 3 all three. Taking
  // the smaller count also keeps the end iterator inside the span.
  req.Param.assign(param.begin(), param.begin() + static_cast<std::ptrdiff_t>(std::min(param.size(), kMaxUseParams)));
  ItemUseReq(req);
}

// Sends a request that the caller has filled itself, unchanged; the limit of ten values is applied
// in the overload above.
void ShopNetMsgMgr::ItemUseReq(const net::CSItemUseReq& req) {
  Request<net::CSItemUseRes>(req, {this, &ShopNetMsgMgr::ItemUseRes});
}

void ShopNetMsgMgr::ItemUseRes(const net::CSItemUseRes& res) {
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->UseItemSuccessRes();
  ShowReward(res.BootyAwardList);
}

void ShopNetMsgMgr::BuyItemReq(int32_t eventId, int32_t buyIndex) {
  Request<net::CSBossBuyItemRes>(net::CSBossBuyItemReq{.BossEventID = eventId, .BuyIdx = buyIndex},
                                 {this, &ShopNetMsgMgr::BossBuyItemRes});
}

void ShopNetMsgMgr::BossBuyItemRes(const net::CSBossBuyItemRes& res) {
  // The bought index is stored before the shop window is told, so that a redraw on that call can
  // already find the offer marked.
  ShopDataMgr::Instance().AddHasBuyIndex(res.BuyIdx);
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->BuyItemSuccessRes();
}

void ShopNetMsgMgr::GetBootyCfgReq(uint32_t bootyId) {
  Request<net::CSGetBootyCfgRes>(net::CSGetBootyCfgReq{.BootyID = bootyId}, {this, &ShopNetMsgMgr::GetBootyCfgRes});
}

void ShopNetMsgMgr::GetBootyCfgRes(const net::CSGetBootyCfgRes& res) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->GetBootyCfgInfo(res);
}

// Uses Send and not Request, because the contents come back through the push handler that Init
// subscribed.
void ShopNetMsgMgr::QueryExchangeShopReq(uint8_t type) { Send(net::CSQueryExchangeShopReq{.Type = type}); }

// Passes the contents straight to the listeners; nothing is stored here, so a listener that needs
// them later has to keep them.
void ShopNetMsgMgr::QueryExchangeShopRes(const net::CSQueryExchangeShopRes& res) {
  if (auto* shop = GameEvent::Get<IShopLogicEvent>()) shop->OnExchangeShopChange(res);
}

void ShopNetMsgMgr::ExchangeShopBuyReq(uint32_t exchangeShopItemNO, uint8_t type, int32_t exchangeShopItemNum) {
  Request<net::CSExchangeShopBuyRes>(
      net::CSExchangeShopBuyReq{
          .ExchangeShopItemNO = exchangeShopItemNO, .Type = type, .ExchangeShopItemNum = exchangeShopItemNum},
      {this, [](const net::CSExchangeShopBuyRes& res) {
         ShowReward(res.BootyAwardList);
         // The sect side is told after each successful exchange, whatever the shop type, since the
         // type is not looked at here.
         if (auto* menPai = GameEvent::Get<IMenPaiLogic>()) {
           menPai->OnMenPaiGongXianChange();
         }
       }});
}

void ShopNetMsgMgr::ExchangeShopRefreshReq(uint8_t type) {
  Request<net::CSExchangeShopRefreshRes>(net::CSExchangeShopRefreshReq{.Type = type});
}

void ShopNetMsgMgr::NotifyShopRefreshItemNum(const net::CSShopRefreshItemNumNotify& notify) {
  // The new data is stored first. Listeners of the event below that read ShopDataMgr would
  // otherwise still see the old values.
  ShopDataMgr::Instance().ShopRefreshItemNumNotify(notify);
  if (auto* shop = GameEvent::Get<IShopLogicEvent>()) shop->OnRefreshDataChange();
}

}  // namespace LumoGame
