/*
 * Declares the widgets of the battle slot page and the window that picks a treasure for one slot.
 * The page keeps two lists, slot items and attribute panels, and slot numbers are what links the
 * parts: a slot item holds its own number and a callback that takes one, the page's OnCellClick
 * takes one, and the selection window's Init takes the slot being filled. The selection window
 * holds its own list of entries and shows it through a loop list whose rows are groups of cells.
 */
#pragma once

// The battle slots: the fifth tab of the treasure window shows each slot locked, empty with an add mark, or
// holding a treasure with the effects it brings into battle; an open slot opens the selection window, which
// lists the active initiative treasures four to a row and puts the picked one into the slot or takes it out.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameProto/net/Treasure.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FaBaoNewBattlePageUISlotItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewBattlePageUISlotItem";
  void Refresh(uint32_t slot);
  // Draws the stored slot again; until Refresh(slot) has stored another number, that is slot 0.
  void Refresh() { Refresh(m_slot); }
  // Holds a single callback: a second call replaces the first one instead of adding to it.
  void AddCallback(std::function<void(uint32_t)> callback) { m_callback = std::move(callback); }
  bool IsLocked() const;
  bool HasRedPoint() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnDestroy() override { m_effect.Clear(); }

 private:
  void OnClickBtn();
  // Does the same as Refresh() under a name with one signature, so its address can be taken for a
  // handler without choosing between the overloads.
  void RefreshStored() { Refresh(m_slot); }

  uint32_t m_slot = 0;
  std::function<void(uint32_t)> m_callback;
  FaBaoEffectSlot m_effect;
  engine::Node* m_goEffect = nullptr;
  engine::Node* m_goAdd = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_tfRedNode = nullptr;
};

class FaBaoNewBattlePageUIAttrItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewBattlePageUIAttrItem";
  void Refresh(int32_t slot);
  // Returns a copy, so the caller's lines do not follow later changes to the panel.
  std::vector<std::string> Lines() const;

 protected:
  void ScriptGenerator() override;

 private:
  void ShowLines(const std::vector<std::string>& lines);

  std::vector<FaBaoNewBattleAttrTextContent*> m_contentList;
  std::vector<std::string> m_lines;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemContent = nullptr;
};

class FaBaoNewBattlePageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "FaBaoNewBattlePageUI";
  void Refresh();
  void OnCellClick(uint32_t slot);
  // Hands out the page's own list by reference, so it follows the page's changes and must not be
  // used after the page is gone.
  const std::vector<FaBaoNewBattlePageUISlotItem*>& Slots() const { return m_faBaoList; }
  const std::vector<FaBaoNewBattlePageUIAttrItem*>& Panels() const { return m_attrList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  // The first drawing needs no outside call, so whatever Refresh reads must be ready before
  // creation ends.
  void OnCreate() override { Refresh(); }

 private:
  void OnClickRuleBtn();

  std::vector<FaBaoNewBattlePageUISlotItem*> m_faBaoList;
  std::vector<FaBaoNewBattlePageUIAttrItem*> m_attrList;
  engine::Node* m_itemFaBaoListRoot = nullptr;
  engine::Node* m_itemAttrListRoot = nullptr;
};

class FaBaoNewBattleItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "FaBaoNewBattleItem";
  void Init(const net::CSFaBaoNewEntry& entry);
  void SetInfo();
  void SetState();
  void IsOnSelect(uint32_t faBaoId);
  // Gives 0 while no entry is set, so a caller can tell an unused cell without a separate query.
  uint32_t FaBaoId() const { return m_hasInfo ? m_info.FaBaoID : 0; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickBtn();

  bool m_hasInfo = false;
  // Held by value: a later change to the source entry does not reach the cell until it is set
  // again. FaBaoId reads it only when m_hasInfo is true.
  net::CSFaBaoNewEntry m_info;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goFight = nullptr;
};

class FaBaoNewBattleItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "FaBaoNewBattleItemGroup";
  int32_t Count() const { return static_cast<int32_t>(m_faBaoItemList.size()); }
  FaBaoNewBattleItem* GetItem(int32_t index) const;
  void ShowItem(int32_t index);
  void HideItem(int32_t index);

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<FaBaoNewBattleItem*> m_faBaoItemList;
};

class FaBaoNewBattleSelectUI : public UIWindowTpl<FaBaoNewBattleSelectUI> {
 public:
  static constexpr const char* kName = "FaBaoNewBattleSelectUI";
  // Cells in one row: nine listed treasures take three rows, and the last row fills one cell and
  // leaves three unused.
  static constexpr int32_t kColumns = 4;

  void Init(uint32_t slot);
  void Refresh();
  const std::vector<net::CSFaBaoNewEntry>& Listed() const { return m_faBaoDataList; }
  std::vector<FaBaoNewBattleItem*> Cells() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ShowAllFaBaoInfos();
  void RefreshAttr();
  void RefreshAllItem();
  void RefreshBtnName();
  void OnClickMakeSureBtn();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);

  // One byte wide while Init takes 32 bits, so only slot numbers from 0 to 255 can be represented
  // here.
  uint8_t m_slot = 0;
  std::vector<net::CSFaBaoNewEntry> m_faBaoDataList;
  UILoopListViewWidget<FaBaoNewBattleItemGroup>* m_loopListViewWidget = nullptr;
  engine::ui::Text* m_textBtnName = nullptr;
  engine::ui::Text* m_textAttr = nullptr;
  engine::Node* m_itemGroup = nullptr;
};

}  // namespace LumoGame
