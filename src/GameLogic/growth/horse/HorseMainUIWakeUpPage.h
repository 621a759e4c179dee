#pragma once

// The mount window's awakening page: the awakening level and its soul limit, its attributes against the next
// level's, the chart of awakening nodes and the cost of the next awakening. `GrowthAwakeBlock` is the part the
// wing's awakening page shares.

#include <array>
#include <vector>

#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipProTipItem;
class MatchNodeItem;

class GrowthAwakeBlock {
 public:
  // The cost of leaving the shown awakening level.
  struct Cost {
    uint32_t itemId = 0;
    uint32_t itemCnt = 0;
    uint32_t moneyType = 0;
    uint32_t moneyCnt = 0;
  };

  void Bind(UIWindowBase& owner);
  // Name, soul limit, attribute rows and, below the top, the cost.
  void Show(const std::string& name, uint32_t limit, const std::array<ResDef::ResAttrImpactData, 4>& current,
            const std::array<ResDef::ResAttrImpactData, 4>* next, const Cost& cost);
  // An awakening row of the mount's or the wing's table against the next one (null at the top).
  template <class AwakeRow>
  void ShowRow(const AwakeRow& current, const AwakeRow* next) {
    Show(current.AwakeLevelName, current.AwakeUseLimitNum, current.AttrList,
         next == nullptr ? nullptr : &next->AttrList, CostOf(current));
  }
  // Before the awakening of this row: the top, the money and the item, each refusing with its tip. The row's level
  // need is the caller's, whose tip differs between the mount and the wing.
  template <class AwakeRow>
  bool CanAwaken(const AwakeRow* current) const {
    if (current == nullptr) return CanPay(nullptr);
    const Cost cost = CostOf(*current);
    return CanPay(&cost);
  }
  template <class Row, class Refresh>
  void ShowChart(const std::vector<const Row*>* page, Refresh refresh) {
    if (page == nullptr) return;
    m_owner->AdjustIconNum(m_itemList, page->size(), &m_tfNodeRoot->GetTransform(), m_itemNode);
    for (size_t i = 0; i < m_itemList.size(); ++i) {
      refresh(*m_itemList[i], (*page)[i], i + 1 < page->size() ? (*page)[i + 1] : nullptr);
    }
  }
  void ShowRed(bool show);
  void ShowItemTips() const;

 private:
  template <class AwakeRow>
  static Cost CostOf(const AwakeRow& row) {
    return {row.CostItemID, row.CostItemCnt, row.CostMoneyType, row.CostMoneyCnt};
  }
  bool CanPay(const Cost* cost) const;

  UIWindowBase* m_owner = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::ui::Text* m_textLimit = nullptr;
  engine::Node* m_tfNodeRoot = nullptr;
  engine::Node* m_itemNode = nullptr;
  engine::Node* m_hlayAttr = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_goCostNode = nullptr;
  engine::ui::Image* m_imgPropIcon = nullptr;
  engine::ui::Text* m_textProp = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Text* m_textCurrency = nullptr;
  engine::Node* m_tfWakeUpRed = nullptr;
  std::vector<EquipProTipItem*> m_attrItemList;
  std::vector<MatchNodeItem*> m_itemList;
  bool m_itemEnough = false;
  bool m_isMaxLv = false;
  uint32_t nowItemID = 0;
};

class HorseMainUIWakeUpPage : public HorseMainUIPageBase {
 public:
  void RefreshWhenDirty() override;
  void RefreshRed();
  int32_t GetFuncOpenType() override { return 230; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnCurrencyChange(ResDef::CurrencyType type, uint32_t oldValue, uint32_t newValue);
  void OnClickWakeUpBtn();
  void OnClickPropIconBtn() { m_block.ShowItemTips(); }

  GrowthAwakeBlock m_block;
};

}  // namespace LumoGame
