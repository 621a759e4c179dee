#pragma once

// The shop's client state: the quick-buy entries (items that can be bought directly where they are lacking, with
// their purchase limits and bought counts), and the offers of a boss event's shop in battle bought so far, by
// their position in that shop.
// TODO(shop): the shop pages, boxes and charge data.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/model/DataCenterModule.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameProto/net/Shop.h"

namespace LumoGame {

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
};

class ShopDataMgr : public DataCenterModule<ShopDataMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;

  // The quick-buy entry of an item, or null.
  const QuickBuyItemData* GetQuickBuyItemData(uint32_t itemId) const;
  // The entry of the item at a position of the configuration list; null outside the list or without an entry.
  const QuickBuyItemData* GetQuickBuyItemDataByCfgId(int32_t position) const;
  const std::map<uint32_t, QuickBuyItemData>& QuickBuyItemDatas() const { return m_quickBuyItemDataDic; }
  void HandleQuickBuyCfg(const net::CSQuickBuyConfigNotify& notify);
  void HandleQuickBuyData(const net::CSQuickBuyData& data);

  void AddHasBuyIndex(int32_t index);
  bool CheckHasBuyByIndex(int32_t index) const;
  // True while `count` differs from the number of offers bought.
  bool CheckCanBuyByCount(size_t count) const { return count != m_hasBuyGoodIndexList.size(); }
  void ClearHasBuyGoodIndexList() { m_hasBuyGoodIndexList.clear(); }

 private:
  std::map<uint32_t, QuickBuyItemData> m_quickBuyItemDataDic;
  net::CSQuickBuyConfigNotify m_quickBuyCfg;
  std::vector<int32_t> m_hasBuyGoodIndexList;
};

}  // namespace LumoGame
