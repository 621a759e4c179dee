/*
 * Declares a window that holds a column of text cells and the cell type itself, which lays itself
 * out again whenever its texts are set.
 */
#pragma once

// The boxes' drop rates, opened from the box group's tip button: two titled text blocks.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class ShopChanceUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ShopChanceUIItem";
  void SetVal(const std::string& title, const std::string& content);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textContent = nullptr;
};

class ShopChanceUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShopChanceUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::Node* m_rectItems = nullptr;
  // Template node for the cells, hidden in OnCreate before it is copied.
  engine::Node* m_itemChance = nullptr;
  // Brought to two entries in OnCreate, which then fills them by fixed index.
  std::vector<ShopChanceUIItem*> m_items;
};

}  // namespace LumoGame
