#pragma once

// The line-up editor: a tab per unit type, a grid of that type's units, and a row of the working copy of the
// defence slots. Tapping an open slot waits for a unit of its type; the saved line-up changes only through the
// change dialog. Also the change dialog and the slot-unlock dialog.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct WuGuanUnitConfig;
}  // namespace ResDef

namespace LumoGame {

class UIEffectGo;
class WuGuanSlotData;
class WuGuanUnitData;

class WuGuanBattleUnitUIUnitItem : public UIEventItem<WuGuanBattleUnitUIUnitItem> {
 public:
  void RefreshUI(const ResDef::WuGuanUnitConfig* cfg);
  void RefreshUI() { RefreshUI(Cfg); }
  void OnClickInfoBtn();

  const ResDef::WuGuanUnitConfig* Cfg = nullptr;
  int32_t m_unitId = 0;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goInBattle = nullptr;
  engine::Node* m_tfRedPoint = nullptr;
};

// A grid row of four units, on the editor's recycling list.
class WuGuanBattleUnitUIUnitGroupItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "WuGuanBattleUnitUIUnitGroupItem";
  static constexpr size_t kUnitsPerRow = 4;
  WuGuanBattleUnitUIUnitItem* GetItem(size_t index) const;
  void ShowOrHideItem(size_t index, bool isShow);

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<WuGuanBattleUnitUIUnitItem*> m_unitItems;
};

class WuGuanBattleUnitUISlotItem : public UIEventItem<WuGuanBattleUnitUISlotItem> {
 public:
  void RefreshSlot(const WuGuanSlotData& slotData);
  void SetUnitTypeInfo();
  void RefreshUI();
  void RefreshUnitInfo(int32_t unitId);
  void SetSelectState(bool isSelect);
  bool IsUnLock() const { return m_isUnLock; }
  int32_t SlotUnitType() const { return m_curSlotUnitType; }

  int32_t CurSlotId = 0;

 protected:
  void ScriptGenerator() override;

 private:
  bool m_isUnLock = false;
  int32_t m_unitId = 0;
  int32_t m_curSlotUnitType = 0;
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Text* m_textType = nullptr;
  engine::Node* m_goAdd = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goUnit = nullptr;
  engine::ui::Image* m_imgUnit = nullptr;
};

class WuGuanBattleUnitUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanBattleUnitUI";

  void CreateTab();
  void RefreshUI();
  void OnClickTab(SwitchTabItem* item);
  void OnClickTabBySlotType(int32_t unitType);
  void RefreshAndSortUnitData(int32_t unitType);
  void RefreshUnitSlotInfo();
  void SelectBattleUnitItem(WuGuanBattleUnitUIUnitItem& item);
  void SelectUnitSlotItem(WuGuanBattleUnitUISlotItem* item);
  void AddUnitToBattleEvent();
  void HandleSelectSlotEvent(int32_t slotId);
  void HandleSlotUnLockEvent(int32_t slotId);
  void SelectUnitGoToBattle();
  void SetTipsState(bool isShow);
  void UpdateTabRedPoint();
  void RefreshUIBySvr();
  void RefreshUIByQuickBattle();
  void QuitSelectUnit();
  void CloseToEvent();
  void OnClickCloseBtn();
  void OnClickGoBattleBtn();
  void OnClickChangeUnitBtn();

  int32_t CurUnitType() const { return m_curUnitType; }
  bool IsSelectUnitState() const { return m_isSelectUnitState; }
  bool HaveChange() const { return m_haveChangeUnitEvent; }
  const std::vector<WuGuanBattleUnitUISlotItem*>& SlotItems() const { return m_unitSlotList; }
  // The grid rows made so far; the recycling list reuses them as the grid scrolls.
  std::vector<WuGuanBattleUnitUIUnitGroupItem*> Rows() const;
  const std::vector<SwitchTabItem*>& Tabs() const { return m_tabs; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void BindMemberProperty() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& listView, int index);
  void ClearSelection();

  std::vector<SwitchTabItem*> m_tabs;
  SwitchTabItem* m_curTab = nullptr;
  int32_t m_curUnitType = 0;
  std::vector<WuGuanUnitData*> m_unitDataList;
  UILoopListViewWidget<WuGuanBattleUnitUIUnitGroupItem>* m_loopListView = nullptr;
  std::vector<WuGuanBattleUnitUISlotItem*> m_unitSlotList;
  const ResDef::WuGuanUnitConfig* m_curSelectUnitCfg = nullptr;
  WuGuanBattleUnitUISlotItem* m_curSelectUnitSlotItem = nullptr;
  bool m_isSelectUnitState = false;
  bool m_haveChangeUnitEvent = false;

  engine::Node* m_tfTabRoot = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_itemRow = nullptr;
  engine::Node* m_tfSlotRoot = nullptr;
  engine::Node* m_itemSlot = nullptr;
  engine::Node* m_textTips = nullptr;
  engine::Node* m_btnGoBattle = nullptr;
  engine::Node* m_btnChange = nullptr;
};

// Saves the working copy as the hall's line-up; a limited number of times a day.
class WuGuanUnitChangeUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanUnitChangeUI";

  void SetCallBack(lumo::Callback<void()> action) { m_action = std::move(action); }
  void CloseUI();
  void OnClickUseBtn();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  lumo::Callback<void()> m_action;
  engine::ui::Text* m_textLine1 = nullptr;
  engine::ui::Text* m_textLine2 = nullptr;
  engine::ui::Text* m_textLine3 = nullptr;
};

// Unlocks a locked defence slot: free once its condition is met, else at the price shown.
class WuGuanBuySlotUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanBuySlotUI";

  void RefreshUI(int32_t slotId);
  void OnClickUseBtn();

 protected:
  void ScriptGenerator() override;

 private:
  int32_t m_slotId = 0;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

}  // namespace LumoGame
