#pragma once

// The shop's client state for the logged-in role: the goods sold for money (diamond packs, gift bags, super-value
// and target gifts) with their purchase records, the boxes' free openings, the item pages of the shop tabs with
// their refresh prices, the quick-buy entries (items that can be bought directly where they are lacking, with
// their limits and bought counts), and the offers of a boss event's shop in battle bought so far. Every record is
// a copy of what the server sent; everything a role owns is dropped at logout.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Shop.h"

namespace ResDef {
struct BuyBoxConfig;
}  // namespace ResDef

namespace LumoGame {

class FuncOpenTypeList;

// One quick-buy entry.
struct QuickBuyItemData {
  uint32_t m_itemID = 0;
  uint32_t m_limitCnt = 0;  // 0: no limit
  int32_t m_requiredLevel = 0;
  int32_t m_requiredDifficult = 0;
  int32_t m_requiredChapter = 0;
  int32_t m_currencyType = 0;
  int32_t m_currencyNum = 0;
  uint32_t m_buyedCnt = 0;  // bought so far in the server's counting period

  void UpdateItemData(const net::CSQuickBuyConfigEntry& entry);
  void UpdateBuyedCnt(uint32_t n) { m_buyedCnt = n; }
  // How many of `count` may still be bought under the limit.
  uint32_t GetCanBuyCnt(uint32_t count) const;
  // What is left under the limit, never below 0; meaningless while there is no limit.
  uint32_t LeftCnt() const { return m_buyedCnt < m_limitCnt ? m_limitCnt - m_buyedCnt : 0; }
  bool IsSoldOut() const { return m_limitCnt != 0 && m_buyedCnt >= m_limitCnt; }
};

class ShopDataMgr : public DataCenterModule<ShopDataMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;
  // After each role login: the shop tabs' pages and the goods list.
  void OnLoginData();

  // ---- goods sold for money ----
  void OnQueryGoodsInfoRes(const net::CSQueryGoodsInfoRes& res);
  // Asks for the goods list again; the paid pages call it when they open.
  void UpdateDataFromSrv();
  const net::CSGoodsInfoEntry* GetGoodInfo(uint32_t goodsId) const;
  // A money price as the shops' money text; goods that the shop lists read the platform's price of the
  // player's area instead, as in the shop.
  std::string MoneyTextOf(uint32_t goodsId, int32_t price) const;
  // The hero token: the first goods of type 3, or null.
  const net::CSGoodsInfoEntry* GetXiaKeLingGoodsInfo() const;
  const net::CSQueryGoodsInfoRes& GoodsInfo() const { return m_svrGoodsInfo; }
  // The gift bags on offer now: within their limits and unlocked chapter, by sort value.
  std::vector<GiftBagData> GetCurGiftBagDatas() const;
  std::vector<DiamondGoodsData> GetCurDiamondGoodsDatas() const;
  // The pack to mark as recommended: the dearest never bought, else the dearest; the later on equal prices; -1
  // for none.
  int32_t GetRecommendIndex(const std::vector<DiamondGoodsData>& list) const;
  const GiftBagData* GetChaoZhiGiftBagDatas(uint32_t goodsId) const;
  const GiftBagData* GetTargetGiftBagDatas(uint32_t goodsId) const;

  // ---- charge records ----
  void UpdateChargeData(const net::CSChargeDataRes& data);
  const net::CSChargeDataEntry* GetChargeDataEntry(int32_t goodId) const;
  bool IsFirstBuy(int32_t goodId) const;
  // A limit of 0 means none.
  bool IsDailyLimit(int32_t goodId, int32_t limit) const;
  bool IsHisLimit(int32_t goodId, int32_t limit) const;
  // The purchases left of a lifetime limit, never below 0; none for a limit of 0, which sells without end.
  std::optional<int32_t> HisLimitLeft(int32_t goodId, int32_t limit) const;
  // Guards the charge buttons: true, and the time kept, once the parameter's interval has passed since the last
  // accepted click; otherwise a tip.
  bool CheckCanClick();

  // ---- boxes ----
  void UpdateBuyBoxData(const net::CSBuyBoxData& data);
  const net::CSBuyBoxEntry* GetBoxSrvData(uint8_t boxType) const;
  bool IsBoxFree(uint8_t boxType) const;
  bool HaveBoxKey(int32_t boxId) const;
  int32_t GetBoxId(uint8_t boxType) const;
  // The box row of that type for the player's level, or null.
  const ResDef::BuyBoxConfig* GetBuyBoxConfig(uint8_t boxType) const;
  bool IsBoxSystemOpen() const;
  bool CheckBoxRedPoint(uint8_t boxType) const;
  bool CheckShopPageRedPoint() const;
  // Skip the opening animation of box type 1, 2 and 3; kept for the process.
  bool YiJiBaoXiangSkipAnim = false;
  bool ErJiBaoXiangSkipAnim = false;
  bool HuaSuanBaoXiangSkipAnim = false;
  bool& SkipAnim(uint8_t boxType);

  // ---- item pages ----
  // Asks for the page of every open shop tab.
  void GetShopItemReq();
  void UpdateShopItemData(const net::CSGetShopItemRes& res);
  const net::CSGetShopItemRes* GetShopItemDataByShoptype(uint8_t shopType) const;
  const net::CSOneShopItemData* GetShopItemDataByItemId(uint32_t itemId) const;
  bool ShopItemSoldOut(uint32_t itemId) const;
  bool CheckMysticalFreeItemRedPoint() const;
  void ShopRefreshItemNumNotify(const net::CSShopRefreshItemNumNotify& notify);
  const net::CSShopRefreshItemNumNotify* GetRefreshItemNum(uint8_t shopType) const;

  // ---- quick buy ----
  // The quick-buy entry of an item, or null.
  const QuickBuyItemData* GetQuickBuyItemData(uint32_t itemId) const;
  // The entry of the item at a position of the configuration list; null outside the list or without an entry.
  const QuickBuyItemData* GetQuickBuyItemDataByCfgId(int32_t position) const;
  const std::map<uint32_t, QuickBuyItemData>& QuickBuyItemDatas() const { return m_quickBuyItemDataDic; }
  void HandleQuickBuyCfg(const net::CSQuickBuyConfigNotify& notify);
  void HandleQuickBuyData(const net::CSQuickBuyData& data);

  // ---- the boss event's shop in battle ----
  void AddHasBuyIndex(int32_t index);
  bool CheckHasBuyByIndex(int32_t index) const;
  // True while `count` differs from the number of offers bought.
  bool CheckCanBuyByCount(size_t count) const { return count != m_hasBuyGoodIndexList.size(); }
  void ClearHasBuyGoodIndexList() { m_hasBuyGoodIndexList.clear(); }

  // The product-id text sent once per process with the first goods list; exposed for tests.
  static std::string PreloadProductText(const net::CSQueryGoodsInfoRes& goods, int packageId);

 private:
  void OnFuncOpenDataChange(const FuncOpenTypeList& changeList);
  void OnMainPlayerLevelChange();
  void PreloadProducts();

  net::CSQueryGoodsInfoRes m_svrGoodsInfo;
  net::CSBuyBoxData m_srvBuyBoxData;
  net::CSChargeDataRes m_srvChargeData;
  std::vector<net::CSGetShopItemRes> m_srvShopItemDatas;
  std::vector<GiftBagData> m_listGiftBagDatas;
  std::vector<DiamondGoodsData> m_listDiamondGoodsDatas;
  std::map<uint32_t, GiftBagData> m_listChaoZhiGoodsDatas;
  std::map<uint32_t, GiftBagData> m_listTargetGiftGoodsDatas;
  std::map<uint8_t, net::CSShopRefreshItemNumNotify> m_refreshNumDataDic;
  std::map<uint32_t, QuickBuyItemData> m_quickBuyItemDataDic;
  net::CSQuickBuyConfigNotify m_quickBuyCfg;
  int32_t m_lastClickTime = 0;
  bool m_isPreLoadProduct = false;  // kept for the process
  std::vector<int32_t> m_hasBuyGoodIndexList;
};

}  // namespace LumoGame
