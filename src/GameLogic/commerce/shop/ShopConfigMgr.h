#pragma once

// The shop's tables: the boxes by type and level, the shop pages' offers and tabs, the gold offers, and the
// exchange shops with the stepped prices of their refreshes. Each file is read on its first lookup.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/BuyBox.h"
#include "GameLogic/framework/tables/ExchangeShop.h"
#include "GameLogic/framework/tables/Shop.h"

namespace LumoGame {

class ShopConfigMgr : public Singleton<ShopConfigMgr> {
 public:
  ShopConfigMgr();

  // All rows of a box type in file order, or null.
  const std::vector<const ResDef::BuyBoxConfig*>* GetBuyBoxConfigList(uint8_t boxType);
  // The first row of the type whose level range holds lv (both bounds included), or null.
  const ResDef::BuyBoxConfig* GetBuyBoxConfigByLv(uint8_t boxType, int32_t lv);
  // For each box type, in the order the types first appear in the file, its row for lv; types without one are
  // left out.
  std::vector<const ResDef::BuyBoxConfig*> GetAllBoxConfigsByLv(int32_t lv);
  // The first row in file order with that box id, or null.
  const ResDef::BuyBoxConfig* GetBuyBoxConfig(int32_t boxId);
  // The gold-shop rows of the item type whose level range holds lv, in file order.
  std::vector<const ResDef::ShopGoldConfig*> GetShopConfigsByTypeAndLv(int32_t shopItemType, int32_t lv);
  const ResDef::ShopGoldConfig* GetShopGoldConfig(int32_t goldId) { return m_dicShopGoldCfg.Find(goldId); }
  // Every shop tab in file order.
  std::vector<const ResDef::ShopTypeConfig*> GetShopAllType();
  const ResDef::ShopTypeConfig* GetShopTypeConfig(int32_t shopType) { return m_dicShopTypeCfg.Find(shopType); }
  const ResDef::ExchangeShopConfig* GetExchangeShopConfig(uint8_t shopType) {
    return m_dicExchangeShopConfig.Find(shopType);
  }
  // The price of a shop's n-th refresh; past the configured steps, the last row of the file.
  const ResDef::ExchangeShopRefreshConfig* GetExchangeShopRefrshCfg(uint8_t shopType, uint32_t refreshNum);

 private:
  ResDictionaryList<uint8_t, ResDef::BuyBoxConfig> m_dicBuyBoxCfg;
  ResDictionary<uint32_t, ResDef::ShopConfig> m_dicShopCfg;
  ResDictionary<int32_t, ResDef::ShopTypeConfig> m_dicShopTypeCfg;
  ResDictionary<int32_t, ResDef::ShopGoldConfig> m_dicShopGoldCfg;
  ResDictionary<uint8_t, ResDef::ExchangeShopConfig> m_dicExchangeShopConfig;
  ResDictionary<uint64_t, ResDef::ExchangeShopRefreshConfig> m_dicExchangeShopRefreshCfg;
};

}  // namespace LumoGame
