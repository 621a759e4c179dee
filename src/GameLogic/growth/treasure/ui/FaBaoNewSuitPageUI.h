/*
 * Declares the shared suit block with its bonus lines, and the two windows that host it.
 * FaBaoNewSuitItem owns the cells, the lines and the click handling; the page wraps it in a
 * loop-list row, while the tips window holds one directly. The hosts keep suit ids and pass them
 * down on each refresh, so the block looks up current data instead of being handed it.
 */
#pragma once

// The suits: the suit page (the fourth tab) lists every suit that is not hidden with its treasures and its three
// star bonuses, those reached lit, under the suits' fight value; the suit tips show the same block for the suit
// of one treasure.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Treasure.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FaBaoNewItem;

class FaBaoNewSuitAttr : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewSuitAttr";
  // Merely stores the flag; the colour changes at the next SetActiveShow.
  void SetTipsUiTag(bool isTipsUi) { m_isTipsUi = isTipsUi; }
  void SetText(const std::string& str);
  void SetActiveShow(bool isActive);
  void SetSelfShow(bool isActive);
  bool IsLit() const;

 protected:
  void ScriptGenerator() override;

 private:
  bool m_isTipsUi = false;
  engine::ui::Text* m_textContent = nullptr;
  engine::Node* m_goActive = nullptr;
};

// One suit drawn as treasure cells plus bonus lines. It can be refreshed repeatedly with different
// suits, since the widgets are created once and then refilled.
class FaBaoNewSuitItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewSuitItem";
  void RefreshView(uint32_t suitId, bool isTipsUi, bool isOpenClick);
  // The line text of a bonus index.
  static ResDef::TextDefine GetAttrName(int32_t index);
  // Whether a suit at `star` has reached the bonus at `attrIndex`.
  static bool IsReachStar(int32_t star, int32_t attrIndex) { return attrIndex <= 2 && star > attrIndex; }
  void RefreshRedDot() {}
  const std::vector<FaBaoNewItem*>& Cells() const { return m_itemList; }
  const std::vector<FaBaoNewSuitAttr*>& Lines() const { return m_attrList; }

 protected:
  void BindMemberProperty() override;

 private:
  void RefreshFaBaoNewItem(FaBaoNewItem& item, int32_t index, bool isOpenClick, bool isTipsUi);
  void RefreshAttr(FaBaoNewSuitAttr& item, int32_t index, bool isTipsUi);
  void OnCellClick(uint32_t faBaoId);

  std::vector<FaBaoNewItem*> m_itemList;
  std::vector<FaBaoNewSuitAttr*> m_attrList;
  uint32_t m_suitId = 0;
  // One flag for the whole block, tested when a cell is clicked. It is false until a refresh
  // allows clicks.
  bool m_isOpenClick = false;
  // The suit's entries as of the last accepted click, held by value.
  std::vector<net::CSFaBaoNewEntry> m_suitFaBaoList;
};

class FaBaoNewSuitPageUIGroupItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "FaBaoNewSuitPageUIGroupItem";
  void Refresh(uint32_t suitId);
  void RefreshRedDot() {}
  FaBaoNewSuitItem* SuitItem() const { return m_suitItem; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  FaBaoNewSuitItem* m_suitItem = nullptr;
};

class FaBaoNewSuitPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "FaBaoNewSuitPageUI";

  // Both show types are ignored: whichever page was open before, the content is rebuilt.
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override { Refresh(); }
  void Refresh();
  void RefreshRedDot() {}
  const std::vector<uint32_t>& SuitIds() const { return m_suitIdList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  // Refresh writes to bound text nodes, so binding must be done by the time this runs.
  void OnCreate() override { Refresh(); }

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);

  // Position i here is row i of the loop list; Refresh is where the ids are replaced.
  std::vector<uint32_t> m_suitIdList;
  UILoopListViewWidget<FaBaoNewSuitPageUIGroupItem>* m_loopListView = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_itemSuit = nullptr;
};

class FaBaoNewSuitTipsUI : public UIWindowTpl<FaBaoNewSuitTipsUI> {
 public:
  static constexpr const char* kName = "FaBaoNewSuitTipsUI";
  void Init(uint32_t faBaoId);
  void RefreshView();
  FaBaoNewSuitItem* SuitItem() const { return m_suitItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  // Stays 0 until Init finds the treasure's row; RefreshView reads it on every data change.
  uint32_t m_suitId = 0;
  FaBaoNewSuitItem* m_suitItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
};

}  // namespace LumoGame
