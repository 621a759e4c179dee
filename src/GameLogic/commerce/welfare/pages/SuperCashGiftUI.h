#pragma once

// The value gift-bag page: one row per charge goods on offer, with its value, its price before and after, the
// purchases left of its lifetime limit and its rewards; sold-out bags last.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/ui/RowOrderShield.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class RewardItem;

class SuperCashGiftUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SuperCashGiftUIItem";
  void SetValue(const GiftBagData& bag);
  void OnClickGetBtn();
  bool IsCanBuy() const { return m_isCanBuy; }
  const std::optional<GiftBagData>& CurData() const { return m_curData; }

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<GiftBagData> m_curData;
  bool m_isCanBuy = false;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textZhekou = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::ui::Text* m_textBeforeCostValue = nullptr;
  std::vector<RewardItem*> m_rewardItems;
};

class SuperCashGiftUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "SuperCashGiftUI";
  void InitPanel();
  // Bags with none left last, then by SortVal.
  static void SortList(std::vector<GiftBagData>& list);
  // What is left of a bag's lifetime limit; none for a bag without one.
  static std::optional<int32_t> Remaining(const GiftBagData& bag);
  const std::vector<SuperCashGiftUIItem*>& Items() const { return m_giftUIItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<SuperCashGiftUIItem*> m_giftUIItem;
  RowOrderShield m_rowOrder;  // the goods as the rows show them
};

}  // namespace LumoGame
