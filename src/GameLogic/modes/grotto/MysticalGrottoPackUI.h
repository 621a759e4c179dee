#pragma once

// The grotto bag: everything the opened booty cells have yielded so far, five to a row, in the bag's order. No
// screen of the grotto opens it; the role page's More list does.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class LoopListView;
class ScrollRect;
}  // namespace engine::ui

namespace LumoGame {

class BagEquipList;
class GoodsInfo;

class MysticalGrottoPackUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoPackUI";
  static constexpr int32_t kColumns = 5;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  static void Show();
  void OnClickBagItem(const std::shared_ptr<GoodsInfo>& goods, int32_t row);
  const std::vector<std::shared_ptr<GoodsInfo>>& Goods() const { return m_allGoodsInfos; }
  // Rows that a list of `goods` goods fills.
  static int32_t RowCount(size_t goods) { return static_cast<int32_t>((goods + kColumns - 1) / kColumns); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void BuildList();
  void LoadGoods();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);

  std::vector<std::shared_ptr<GoodsInfo>> m_allGoodsInfos;
  BagEquipList* m_loopListViewWidget = nullptr;
  GameTimerPtr m_frGameTimer;
  engine::ui::ScrollRect* m_scrollEquip = nullptr;
  engine::Node* m_itemGroup = nullptr;
};

}  // namespace LumoGame
