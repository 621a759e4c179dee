#pragma once

// The two item pickers of the console: search the equipment or the goods rows by id prefix or name and grant one
// to the own role with a GM line. They differ only in their rows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class InputField;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItem;

// What a picker shows of one item row.
struct GMPickerRow {
  uint32_t id = 0;
  std::string name;
  std::string desc;
};

class GMPickerItem : public UILoopItemWidget {
 public:
  void Show(const GMPickerRow* row);
  // The line a grant sends, or none when no row is shown or the count is not a number.
  std::optional<std::string> GrantLine() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickGetBtn();

  const GMPickerRow* m_cfg = nullptr;
  RewardItem* m_reward = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_textId = nullptr;
  engine::ui::InputField* m_inputField = nullptr;
};

class GMEquipUIItem : public GMPickerItem {
 public:
  static constexpr const char* kName = "GMEquipUIItem";
};

class GMGoodsUIItem : public GMPickerItem {
 public:
  static constexpr const char* kName = "GMGoodsUIItem";
};

template <class Item>
class GMPickerList : public UILoopListViewWidget<Item> {};

class GMPickerUI : public UIWindow {
 public:
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Keeps the rows whose id starts with a numeric key, or whose name holds any other key; all for no key.
  static std::vector<const GMPickerRow*> Filter(const std::vector<GMPickerRow>& rows, const std::string& key);
  void Search(const std::string& key);
  const std::vector<const GMPickerRow*>& Shown() const { return m_dataCache; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  virtual std::vector<GMPickerRow> AllRows() const = 0;
  virtual GMPickerItem* NewItem() = 0;
  virtual void CreateList() = 0;
  engine::ui::LoopListView* m_loopListViewWidget = nullptr;
  engine::Node* m_itemGood = nullptr;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnClickSearch();

  std::vector<GMPickerRow> m_rows;
  std::vector<const GMPickerRow*> m_dataCache;
  engine::ui::InputField* m_inputField = nullptr;
};

template <class Item>
class GMPickerUITpl : public GMPickerUI {
 protected:
  void CreateList() override {
    m_list = CreateWidget<GMPickerList<Item>>("bkg/m_goScrollRect");
    m_loopListViewWidget = m_list->LoopRectView();
  }
  GMPickerItem* NewItem() override { return m_list->CreateItem(*m_itemGood); }
  GMPickerList<Item>* m_list = nullptr;
};

class GMEquipUI : public GMPickerUITpl<GMEquipUIItem> {
 public:
  static constexpr const char* kName = "GMEquipUI";

 protected:
  std::vector<GMPickerRow> AllRows() const override;
};

class GMGoodsUI : public GMPickerUITpl<GMGoodsUIItem> {
 public:
  static constexpr const char* kName = "GMGoodsUI";

 protected:
  std::vector<GMPickerRow> AllRows() const override;
};

}  // namespace LumoGame
