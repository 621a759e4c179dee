/*
 * Gives the tables their keys at construction, then answers lookups either by key or by scanning
 * the rows in file order. The scans call Data() first and drop its result, because a file is read
 * only on its first lookup and RawList() is wanted filled. The pointers answered lead to the
 * tables' own rows, so callers borrow them and never free them.
 */
#include "GameLogic/commerce/shop/ShopConfigMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

ShopConfigMgr::ShopConfigMgr() {
  m_dicBuyBoxCfg.Init([](const ResDef::BuyBoxConfig& row) { return row.BoxType; });
  m_dicShopCfg.Init([](const ResDef::ShopConfig& row) { return static_cast<uint32_t>(row.ShopID); });
  m_dicShopTypeCfg.Init([](const ResDef::ShopTypeConfig& row) { return row.ShopType; });
  m_dicShopGoldCfg.Init([](const ResDef::ShopGoldConfig& row) { return row.GoldID; });
  m_dicExchangeShopConfig.Init(
      [](const ResDef::ExchangeShopConfig& row) { return static_cast<uint8_t>(row.ShopType); });
  // Shop type and refresh number share one key, so the same step of two shops stays two rows.
  m_dicExchangeShopRefreshCfg.Init([](const ResDef::ExchangeShopRefreshConfig& row) {
    return ResBinUtil::Make64Key(static_cast<uint32_t>(row.ShopType), row.RefreshNum);
  });
}

const std::vector<const ResDef::BuyBoxConfig*>* ShopConfigMgr::GetBuyBoxConfigList(uint8_t boxType) {
  return m_dicBuyBoxCfg.Find(boxType);
}

const ResDef::BuyBoxConfig* ShopConfigMgr::GetBuyBoxConfigByLv(uint8_t boxType, int32_t lv) {
  const auto* rows = GetBuyBoxConfigList(boxType);
  if (rows == nullptr) return nullptr;
  for (const ResDef::BuyBoxConfig* row : *rows) {
    // Where ranges touch, file order decides: level 10 with rows 1-10 and 10-20 gets the first.
    if (row->levelMin <= lv && lv <= row->levelMax) return row;
  }
  return nullptr;
}

std::vector<const ResDef::BuyBoxConfig*> ShopConfigMgr::GetAllBoxConfigsByLv(int32_t lv) {
  // A vector searched linearly keeps the order of first appearance, which sorting the types would
  // lose.
  std::vector<uint8_t> types;
  m_dicBuyBoxCfg.Data();
  for (const ResDef::BuyBoxConfig& row : m_dicBuyBoxCfg.RawList()) {
    if (std::ranges::find(types, row.BoxType) == types.end()) types.push_back(row.BoxType);
  }
  std::vector<const ResDef::BuyBoxConfig*> rows;
  for (uint8_t type : types) {
    if (const ResDef::BuyBoxConfig* row = GetBuyBoxConfigByLv(type, lv)) rows.push_back(row);
  }
  return rows;
}

const ResDef::BuyBoxConfig* ShopConfigMgr::GetBuyBoxConfig(int32_t boxId) {
  m_dicBuyBoxCfg.Data();
  for (const ResDef::BuyBoxConfig& row : m_dicBuyBoxCfg.RawList()) {
    if (row.BoxID == boxId) return &row;
  }
  return nullptr;
}

std::vector<const ResDef::ShopGoldConfig*> ShopConfigMgr::GetShopConfigsByTypeAndLv(int32_t shopItemType, int32_t lv) {
  std::vector<const ResDef::ShopGoldConfig*> rows;
  m_dicShopGoldCfg.Data();
  for (const ResDef::ShopGoldConfig& row : m_dicShopGoldCfg.RawList()) {
    // Unlike the box lookup, overlapping ranges all count here, so one level can get several rows.
    if (static_cast<int32_t>(row.ShopItemType) == shopItemType && row.levelMin <= lv && lv <= row.levelMax) {
      rows.push_back(&row);
    }
  }
  return rows;
}

std::vector<const ResDef::ShopTypeConfig*> ShopConfigMgr::GetShopAllType() {
  std::vector<const ResDef::ShopTypeConfig*> rows;
  m_dicShopTypeCfg.Data();
  for (const ResDef::ShopTypeConfig& row : m_dicShopTypeCfg.RawList()) rows.push_back(&row);
  return rows;
}

const ResDef::ExchangeShopRefreshConfig* ShopConfigMgr::GetExchangeShopRefrshCfg(uint8_t shopType,
                                                                                 uint32_t refreshNum) {
  // An exact step wins; a miss of either part of the key falls through to the last row.
  if (const auto* row = m_dicExchangeShopRefreshCfg.Find(ResBinUtil::Make64Key(shopType, refreshNum))) return row;
  std::span<const ResDef::ExchangeShopRefreshConfig> rows = m_dicExchangeShopRefreshCfg.RawList();
  // Without this test the index below would be taken from a size of 0.
  if (rows.empty()) return nullptr;
  // With unique keys the key count is the row count: the last row of the file, whatever its shop type.
  return &rows[m_dicExchangeShopRefreshCfg.Data().Size() - 1];
}

}  // namespace LumoGame
