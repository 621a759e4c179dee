/*
 * Keeps the quick-buy items, their limits and the counts bought, as pushed by the server.
 * Configuration and bought counts arrive in separate pushes and meet in m_quickBuyItemDataDic,
 * keyed by item id, so either may come first. Logout empties everything, and pointers handed out
 * by the getters must not be kept beyond it.
 */
#include "GameLogic/shop/ShopDataMgr.h"

#include <algorithm>

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IShopLogicEvent.h"

namespace LumoGame {

// Leaves m_buyedCnt alone, so a new configuration doesn't lose the purchases already counted.
void QuickBuyItemData::UpdateItemData(const net::CSQuickBuyConfigEntry& entry) {
  m_itemID = entry.ItemID;
  m_limitCnt = entry.limitCnt;
  m_requiredLevel = entry.RequiredLevel;
  m_requiredChapter = entry.RequiredChapter;
  m_requiredDifficult = entry.RequiredDifficult;
  m_currencyNum = entry.CurrencyNum;
  m_currencyType = entry.CurrencyType;
}

uint32_t QuickBuyItemData::GetCanBuyCnt(uint32_t count) const {
  // A limit of 0 means unlimited. With a limit of 5 and 3 bought, asking for 4 gives 2; the
  // comparison below keeps the unsigned difference from wrapping once the limit is reached.
  if (m_limitCnt == 0) return count;
  return m_buyedCnt < m_limitCnt ? std::min(count, m_limitCnt - m_buyedCnt) : 0;
}

void ShopDataMgr::Init() {
  OnPush(&ShopDataMgr::HandleQuickBuyCfg);
  OnPush(&ShopDataMgr::HandleQuickBuyData);
}

void ShopDataMgr::OnRoleLogout() {
  m_quickBuyItemDataDic.clear();
  m_quickBuyCfg = {};
  m_hasBuyGoodIndexList.clear();
}

const QuickBuyItemData* ShopDataMgr::GetQuickBuyItemData(uint32_t itemId) const {
  auto found = m_quickBuyItemDataDic.find(itemId);
  return found == m_quickBuyItemDataDic.end() ? nullptr : &found->second;
}

const QuickBuyItemData* ShopDataMgr::GetQuickBuyItemDataByCfgId(int32_t position) const {
  // The position refers to the order of the latest configuration push, not to an item id.
  if (position < 0 || static_cast<size_t>(position) >= m_quickBuyCfg.ConfigList.size()) return nullptr;
  return GetQuickBuyItemData(m_quickBuyCfg.ConfigList[static_cast<size_t>(position)].ItemID);
}

// Entries of items no longer configured stay.
void ShopDataMgr::HandleQuickBuyCfg(const net::CSQuickBuyConfigNotify& notify) {
  for (const net::CSQuickBuyConfigEntry& entry : notify.ConfigList) {
    m_quickBuyItemDataDic[entry.ItemID].UpdateItemData(entry);
  }
  m_quickBuyCfg = notify;
}

// Each push is complete: items it leaves out have bought none.
void ShopDataMgr::HandleQuickBuyData(const net::CSQuickBuyData& data) {
  for (auto& [itemId, entry] : m_quickBuyItemDataDic) entry.UpdateBuyedCnt(0);
  for (const net::CSQuickBuyItemData& item : data.BuyedItemList) {
    QuickBuyItemData& entry = m_quickBuyItemDataDic[item.ItemID];
    // The entry may have just been created by the lookup, with no configuration yet, so its id is
    // set here.
    entry.m_itemID = item.ItemID;
    entry.UpdateBuyedCnt(item.BuyedCnt);
  }
  // Raised after all counts are written, so listeners never see the zeros of the reset.
  if (auto* shop = GameEvent::Get<IShopLogicEvent>()) shop->OnShopDirectedBuyItemChange();
}

void ShopDataMgr::AddHasBuyIndex(int32_t index) {
  // Keeps each index at most once in the list.
  if (!CheckHasBuyByIndex(index)) m_hasBuyGoodIndexList.push_back(index);
}

bool ShopDataMgr::CheckHasBuyByIndex(int32_t index) const {
  return std::ranges::find(m_hasBuyGoodIndexList, index) != m_hasBuyGoodIndexList.end();
}

}  // namespace LumoGame
