#pragma once

// The fragment page, the third tab of the treasure window: every treasure of the table three to a row, first
// those ready to activate under their own title, then the rest, with chip progress, locks and red dots. A cell
// opens the develop window, whose arrows walk the same list.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameProto/net/Treasure.h"

namespace engine::ui {
class Dropdown;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FaBaoNewSuiPianPageUIItem : public FaBaoNewEntryCell {
 public:
  static constexpr const char* kName = "FaBaoNewSuiPianPageUIItem";
  void RefreshView() override;
};

class FaBaoNewSuiPianPageUIGroupItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "FaBaoNewSuiPianPageUIGroupItem";
  static constexpr int32_t kColumns = 3;

  FaBaoNewSuiPianPageUIItem* GetItem(int32_t index) const;
  void ShowOrHideItem(int32_t index, bool isShow);
  // The section title on the first row of a section; the row is shorter without it.
  void SetTitleState(bool isShow, bool waitActive);
  bool TitleShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  std::vector<FaBaoNewSuiPianPageUIItem*> m_suiPianList;
  engine::Node* m_goTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_item = nullptr;
  engine::Node* m_itemRoot = nullptr;
  float m_height = 0;
  float m_topNum = 0;
};

class FaBaoNewSuiPianPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "FaBaoNewSuiPianPageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override { Refresh(); }
  void Refresh();
  // Rows for a count of cells.
  static int32_t GetGroupCount(size_t itemCount) { return static_cast<int32_t>((itemCount + 2) / 3); }
  const std::vector<net::CSFaBaoNewEntry>& WaitActive() const { return m_waitActiveList; }
  const std::vector<net::CSFaBaoNewEntry>& Others() const { return m_allList; }
  std::vector<FaBaoNewSuiPianPageUIGroupItem*> Rows() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnDropDownChange(int value) { Refresh(); }
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);

  std::vector<net::CSFaBaoNewEntry> m_waitActiveList;
  std::vector<net::CSFaBaoNewEntry> m_allList;
  std::vector<net::CSFaBaoNewEntry> m_showList;
  UILoopListViewWidget<FaBaoNewSuiPianPageUIGroupItem>* m_loopListView = nullptr;
  engine::ui::Dropdown* m_dropDown = nullptr;
  engine::Node* m_itemSuiPianGroup = nullptr;
  engine::Node* m_goNoHaveText = nullptr;
};

}  // namespace LumoGame
