#pragma once

// The shop page's cells, each showing one entry it is handed and buying it when tapped: a diamond pack (the
// charge flow, or coupons when the player holds enough), a gold row (diamonds) or the gold advertisement, a box
// with its free, key and currency buttons and its countdown, and a goods cell of the quick-buy market or the
// mystical tab, which opens the count window.

#include <cstdint>
#include <optional>
#include <string>

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui
namespace ResDef {
struct BuyBoxConfig;
struct ShopGoldConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemNew;

// The row decoration behind three cells.
class ShopBarItem : public UIEventItem<ShopBarItem> {
 public:
  static constexpr const char* kName = "ShopBarItem";
};

// The pack cell shared by diamonds and gold: amount, icon, name, price, the first-purchase and tips badges.
template <class T>
class ShopGroupCommonUIItem : public UIEventItem<T> {
 public:
  // An empty text hides the tips badge.
  void SetTipsText(const std::string& text);
  // No value hides the first-purchase badge.
  void SetFirstExtra(std::optional<int32_t> value, int32_t currencyType, const std::string& desc);

 protected:
  void ScriptGenerator() override;

  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_imgFirstTime = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Image* m_imgFirstType = nullptr;
  engine::ui::Text* m_textFirstVal = nullptr;
  engine::Node* m_goCostTypeParent = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textPrice = nullptr;
  engine::Node* m_imgTips = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  // The picture's place beside the badge, as the template gives it.
  std::optional<float> m_iconBesideBadge;
};

class ShopDiamondUIItem : public ShopGroupCommonUIItem<ShopDiamondUIItem> {
 public:
  static constexpr const char* kName = "ShopDiamondUIItem";
  void UpdateUI(const DiamondGoodsData& data);
  void Refresh();
  void OnClick();
  const std::optional<DiamondGoodsData>& Data() const { return m_dataCache; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  std::optional<DiamondGoodsData> m_dataCache;
};

class ShopGoldUIItem : public ShopGroupCommonUIItem<ShopGoldUIItem> {
 public:
  static constexpr const char* kName = "ShopGoldUIItem";
  // With `isAd` the cell is the gold advertisement and `cfg` is not read.
  void UpdateUI(const ResDef::ShopGoldConfig* cfg, bool isAd);
  void OnClick();

 protected:
  void ScriptGenerator() override;

 private:
  const ResDef::ShopGoldConfig* m_cfgCache = nullptr;
  bool m_isAD = false;
};

class ShopBoxUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ShopBoxUIItem";
  void UpdateUI(const ResDef::BuyBoxConfig& cfg);
  void UpdateTimer();
  void RefreshBtn();
  void RefreshRedPoint();
  void UpdateSkipShow();
  void OnClickBuyBtn();
  const ResDef::BuyBoxConfig* Config() const { return m_cfgCache; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnToggleSkipAnimChange(bool isOn);
  void OnAdWatchNotify(AdType adType, int32_t param);
  void OnSrvDataChange();

  const ResDef::BuyBoxConfig* m_cfgCache = nullptr;
  engine::Node* m_goEffect = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_btnItemBuy = nullptr;
  engine::ui::Image* m_imgItemIcon = nullptr;
  engine::ui::Text* m_textItemCost = nullptr;
  engine::Node* m_btnFreeBuy = nullptr;
  engine::Node* m_btnAdFreeBuy = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  engine::Node* m_goFreeTime = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Toggle* m_toggleSkipAnim = nullptr;
};

// A goods cell of the market (quick-buy entries) or of the mystical tab (server goods).
class ShopUIItem : public UIEventItem<ShopUIItem> {
 public:
  static constexpr const char* kName = "ShopUIItem";
  void UpdateUI(const net::CSOneShopItemData& entry, uint32_t shopIndex);
  void UpdateQuickUI(const QuickBuyItemData& entry, int32_t index);
  void OnClickItem();
  void UpdateLastTime();

 protected:
  void ScriptGenerator() override;

 private:
  void ShowCost(int32_t currencyType, int32_t amount);
  void ShowName(uint32_t itemId);

  int32_t m_itemType = 0;  // 2 a shop goods entry, 1 a quick-buy entry
  net::CSOneShopItemData m_cacheData;
  QuickBuyItemData m_quickData;
  uint32_t m_shopIndex = 0;
  int32_t m_freshTime = 0;
  GameTimerPtr m_timerTick;
  RewardItemNew* m_itemReward = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textCanBuy = nullptr;
  engine::Node* m_goDiscount = nullptr;
  engine::ui::Text* m_textDiscount = nullptr;
  engine::Node* m_goSoldout = nullptr;
  engine::Node* m_goZhenXi = nullptr;
  engine::Node* m_goBuyTime = nullptr;
  engine::ui::Text* m_textLastTime = nullptr;
};

// What a shop goods entry costs: tenths off with a discount, rounded down in integers.
int32_t ShopItemPrice(const net::CSOneShopItemData& entry);
// Pays a goods id with coupons when the player holds its price of them, else starts the charge flow.
void BuyChargeGoods(uint32_t goodsId, int32_t price);
// A time left as days, hours and minutes above a minute, and as whole seconds at a minute or less.
std::string ShopTimeLeft(uint32_t seconds);

}  // namespace LumoGame
