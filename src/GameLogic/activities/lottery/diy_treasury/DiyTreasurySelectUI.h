#pragma once

// The choose-your-pool selection window: a tab per award type, the current type's grids as slots, and the
// candidates of that type's pool. A pick fills the current grid and moves on to the next grid of the type;
// closing the window, by either button, sends every choice.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivityTimeLuck.h"

namespace LumoGame {

class RewardItemNew;
class SwitchTabItem;

// One grid's slot: the chosen item or the empty mark, and the current-grid mark.
class DiyTreasurySelectItem : public UIEventItem<DiyTreasurySelectItem> {
 public:
  static constexpr const char* kName = "DiyTreasurySelectItem";
  void RefreshSelectItemUI(uint32_t gridId, uint32_t poolId);
  void SetSelectState(uint32_t curGridId);
  uint32_t GridID() const { return m_gridID; }
  bool HasItem() const { return m_hasItem; }
  bool IsCurrent() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickShow();

  uint32_t m_gridID = 0;
  uint32_t m_curAwardType = 0;
  bool m_hasItem = false;
  net::CSBootyAwardItem m_item;
  RewardItemNew* m_reward = nullptr;
  engine::Node* m_imgAdd = nullptr;
  engine::Node* m_tfItem = nullptr;
  engine::Node* m_imgSelect = nullptr;
};

// One candidate of the pool, marked when some grid has chosen it.
class DiyTreasuryCanSelectItem : public UIEventItem<DiyTreasuryCanSelectItem> {
 public:
  static constexpr const char* kName = "DiyTreasuryCanSelectItem";
  void RefreshSelectItemUI(const net::CSTimeLuckActBootyAwardEntry& entry);
  const net::CSTimeLuckActBootyAwardEntry& CfgEntry() const { return m_entry; }
  bool IsSelected() const { return isSelected; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickShow();

  net::CSTimeLuckActBootyAwardEntry m_entry;
  bool isSelected = false;
  RewardItemNew* m_reward = nullptr;
  engine::Node* m_tfItem = nullptr;
  engine::Node* m_imgSelect = nullptr;
};

class DiyTreasurySelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "DiyTreasurySelectUI";

  uint32_t CurGridId() const { return m_curGridId; }
  uint32_t CurAwardType() const { return m_curAwardType; }
  const std::vector<SwitchTabItem*>& Tabs() const { return m_tabItems; }
  const std::vector<DiyTreasurySelectItem*>& Slots() const { return m_selectItems; }
  const std::vector<DiyTreasuryCanSelectItem*>& Candidates() const { return m_canSelectItems; }
  bool SureShown() const;
  void Pick(const net::CSTimeLuckActBootyAwardEntry& entry);
  void SelectGrid(uint32_t gridId);
  void OnClickTab(uint32_t awardType);
  void OnClickNext();
  void SendAndClose();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void RefreshByGrid();
  void RefreshSelectAwardUI();
  void RefreshCanSelectAwardUI();

  std::vector<SwitchTabItem*> m_tabItems;
  std::vector<DiyTreasurySelectItem*> m_selectItems;
  std::vector<DiyTreasuryCanSelectItem*> m_canSelectItems;
  uint32_t m_curGridId = 1;
  uint32_t m_curAwardType = 1;
  engine::Node* m_tfTitleRoot = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_tfSelectRoot = nullptr;
  engine::Node* m_itemSelect = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemCanSelect = nullptr;
  engine::Node* m_btnSure = nullptr;
};

}  // namespace LumoGame
