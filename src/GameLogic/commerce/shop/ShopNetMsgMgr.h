#pragma once

// The shop's requests to the game server, which every feature that sells something reuses:
//   BuyBoxReq           a box or draw of any BuyBoxType (the shop's boxes, pet catching, treasure hunts);
//   ChargeCheckReq      starts a real-money purchase of a goods id, which ChargeMgr then pays;
//   QuickBuyReq         buys a lacking item by its quick-buy entry;
//   BuyStmaReq, BuyGoldReq, COUPONBuyGoodsReq, the item pages and the exchange shops.
// Replies become stored data, events, a reward window or a tip; changes themselves arrive by push.

#include <cstdint>
#include <span>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Shop.h"

namespace LumoGame {

class ShopNetMsgMgr : public Singleton<ShopNetMsgMgr>, public NetMgrBase {
 public:
  // Subscribes the exchange shops' contents and the refresh prices; called once by the shop's data module.
  void Init();

  // `isUseDiamon` is not sent: bought with diamonds, the box window shows the next ladder step.
  void BuyBoxReq(int32_t boxId, uint8_t type, int32_t alreadyBuyNum, bool isUseDiamon);
  void BuyShopItemReq(int32_t shopId, uint32_t shopIndex);
  // Checks a goods id with the server before it is paid; a second check within 2 s is refused with a tip.
  void ChargeCheckReq(uint32_t goodId);
  void QueryGoodsInfoReq();
  // Buys with diamonds the gold a purchase lacks; `onSuccess` runs after the reply.
  void BuyGoldReq(int32_t needDiamond, lumo::Callback<void()> onSuccess);
  // Buys a row of the gold shop.
  void BuyGoldReq(int32_t goldId);
  void GetShopItemReq(uint8_t shopType);
  void ReflashShopItemReq(uint8_t shopType);
  void QuickBuyReq(uint32_t itemId, uint32_t itemNum);
  // Buys a charge goods with coupons; the tip names `price`.
  void COUPONBuyGoodsReq(uint32_t goodsID, int32_t price);
  void BuyStmaReq();
  // `param` gives the use's extra values (at most ten; the choice of a pick-one box).
  void ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, std::span<const int32_t> param = {});
  void ItemUseReq(const net::CSItemUseReq& req);
  // Buys the offer at `buyIndex` of the boss event's shop; the reply marks it bought.
  void BuyItemReq(int32_t eventId, int32_t buyIndex);
  // The rows of award-table id `bootyId`; the reply reaches ICommUI.GetBootyCfgInfo.
  void GetBootyCfgReq(uint32_t bootyId);
  // Exchange shops: the contents arrive by the 11501 push, without the wait window.
  void QueryExchangeShopReq(uint8_t type);
  void ExchangeShopBuyReq(uint32_t exchangeShopItemNO, uint8_t type, int32_t exchangeShopItemNum);
  void ExchangeShopRefreshReq(uint8_t type);

  // Hands a checked goods to the charge flow.
  static void RequestCharge(uint32_t goodID, bool isSwithCharge, const std::string& swithUrl);

 private:
  void BuyBoxRes(const net::CSBuyBoxRes& res, uint8_t type, int32_t alreadyBuyNum, bool isUseDiamon);
  void ChargeCheckRes(const net::CSChargeCheckRes& res);
  void ItemUseRes(const net::CSItemUseRes& res);
  void BossBuyItemRes(const net::CSBossBuyItemRes& res);
  void GetBootyCfgRes(const net::CSGetBootyCfgRes& res);
  void QueryExchangeShopRes(const net::CSQueryExchangeShopRes& res);
  void NotifyShopRefreshItemNum(const net::CSShopRefreshItemNumNotify& notify);
  void NotifyQuickBuyConfig(const net::CSQuickBuyConfigNotify& notify);
  void NotifyQuickBuyData(const net::CSQuickBuyData& data);

  bool m_initialised = false;
  // Real seconds since start of the last charge check sent; the first 2 s after start are refused too.
  double m_lastRequestTime = 0;
};

}  // namespace LumoGame
