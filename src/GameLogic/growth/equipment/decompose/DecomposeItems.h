/*
 * Declares the widgets that the decomposition screens fill: a currency line with icon and count, a
 * bag cell, and a row widget that groups cells for the loop list. The list works in whole rows, so
 * its owner turns a row index and a cell position into an entry index. It then sets the cell's
 * parent row, contents and press callbacks, and starts the icon flight where wanted.
 */
#pragma once

// The decomposition rows: a returned-currency line, and the bag cells five to a row with their selection mark
// and the icon effect that flies to the furnace.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;
class UIEffectGo;
class ZavButton;

class EquipDecomposeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EquipDecomposeItem";

  void Init(const std::string& icon, int32_t num);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

class DecomposeBagEquipItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "DecomposeBagEquipItem";

  void Init(const GoodsInfoPtr& info, bool isSelected);
  // Takes the row's index in the loop list, while BindPress takes the entry's index. With five
  // cells to a row, entry 12 sits in row 2.
  void UpdateParentItem(int32_t index) { m_parentIndex = index; }
  int32_t ParentIndex() const { return m_parentIndex; }
  void ShowIconEffect(const engine::Vec3& target);
  // The click and the long press, each with the entry's index in the window's list.
  void BindPress(int32_t index, float pressTime, lumo::Callback<void(int32_t)> click,
                 lumo::Callback<void(int32_t)> longPress);
  bool IsSelected() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void DropIconEffect();
  void OnClick();
  void OnLongPress();

  RewardItemEquip* m_item = nullptr;
  ZavButton* m_button = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_tfEffectIcon = nullptr;
  UIEffectGo* m_iconEffect = nullptr;
  GameTimerPtr m_timer;
  int m_tweenId = -1;
  int32_t m_parentIndex = 0;
  int32_t m_index = -1;
  lumo::Callback<void(int32_t)> m_click;
  lumo::Callback<void(int32_t)> m_longPress;
  static constexpr float m_internalTime = 0.25f;
  static constexpr float m_flyTime = 0.5f;
};

class DecomposeBagEquipItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "DecomposeBagEquipItemGroup";

  DecomposeBagEquipItem* GetItem(int32_t index) const;
  void ShowItem(int32_t index);
  // Used for the tail of a short last row: with 12 entries, row 2 shows cells 0 and 1 and hides 2
  // to 4.
  void HideItem(int32_t index);
  int32_t Count() const { return static_cast<int32_t>(m_items.size()); }

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<DecomposeBagEquipItem*> m_items;
};

// Its items are rows, so the item count given to the list is the number of rows, not of pieces.
class DecomposeBagEquipList : public UILoopListViewWidget<DecomposeBagEquipItemGroup> {};

}  // namespace LumoGame
