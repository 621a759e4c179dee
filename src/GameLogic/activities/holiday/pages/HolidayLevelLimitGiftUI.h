#pragma once

// The festival's level-limited gift page: a row per gift tier with its price (free, a currency or a charge), its
// discount, purchases left and rewards; tiers with purchases left first.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/holiday/pages/HolidayPageWidgets.h"
#include "GameLogic/framework/ui/RowOrderShield.h"
#include "GameProto/net/ActivityLevelGift.h"

namespace LumoGame {

enum class AdType : int32_t;

// A reward icon of a gift row; a tap shows the item's tip.
class HoildayActAwardItem : public LimitChargeAwardItem {
 public:
  static constexpr const char* kName = "HoildayActAwardItem";
};

class HolidayLevelLimitGiftUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "HolidayLevelLimitGiftUIItem";
  void SetValue(const net::CSFestLevelLimitGiftCfgEntry& entry);
  void OnClickGetBtn();
  void BuyGoods();
  void OnAdWatchNotify(AdType adType, int32_t param);
  bool IsCanBuy() const { return m_isCanBuy; }
  bool RedShown() const;
  bool FreeShown() const;
  bool PriceShown() const;
  std::string PriceText() const;
  std::string ProgressText() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void SetCost(const net::CSFestLevelLimitGiftCfgEntry& entry);
  void CheckRedPoint(const net::CSFestLevelLimitGiftCfgEntry& entry);
  void BuyWithCurrency();

  std::optional<net::CSFestLevelLimitGiftCfgEntry> m_curGiftData;
  bool m_isCanBuy = false;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::Node* m_goCostItem = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::Node* m_goFreeItem = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_imgZheKou = nullptr;
  engine::Node* m_goCurrencyZheKou = nullptr;
  engine::ui::Text* m_textCurrencyZheKou = nullptr;
  engine::Node* m_goChargeZheKou = nullptr;
  engine::ui::Text* m_textChargeZheKou = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<HoildayActAwardItem*> m_rewardItems;
};

class HolidayLevelLimitGiftUI : public HolidayPageBase {
 public:
  static constexpr const char* kName = "HolidayLevelLimitGiftUI";
  void InitPanel();
  static void SortList(std::vector<net::CSFestLevelLimitGiftCfgEntry>& list);
  const std::vector<HolidayLevelLimitGiftUIItem*>& Items() const { return m_superGiftUIItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnFirstVisible() override;

 private:
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
  std::vector<HolidayLevelLimitGiftUIItem*> m_superGiftUIItem;
  RowOrderShield m_rowOrder;  // the tiers as the rows show them, by DangWei
};

}  // namespace LumoGame
