#pragma once

// The cells of the compound windows' material lists: a bag item with a selection mark, a lock mark for items that
// cannot join the current picks, and the count left after the picks. Each cell follows the picks through the
// equipment events, without the list being redrawn. Also the realm refining window's tab.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class RewardItemEquip;

class CompoundBagEquipItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "CompoundBagEquipItem";

  void Init(const GoodsInfoPtr& info, bool isSelected, bool isSameStone, bool canCombound, bool isEmpty,
            uint32_t showCnt);
  void RefreshCompoundSelect(int32_t selectIndex, uint32_t itemGID, uint32_t itemID);
  void RefreshQualitySelect(uint8_t quality, uint32_t itemGID, uint32_t itemID);
  uint32_t ShowCnt() const { return m_showCnt; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void Pick(uint32_t itemGID);
  void ShowCount();

  RewardItemEquip* m_equipItem = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goCanCombound = nullptr;
  engine::ui::Image* m_imgRedPoint = nullptr;
  GoodsInfoPtr m_info;
  uint32_t m_showCnt = 0;
};

// A row of compound cells, one per child of its "itemRoot" node.
class CompoundBagEquipItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "CompoundBagEquipItemGroup";

  int32_t Count() const { return static_cast<int32_t>(m_items.size()); }
  CompoundBagEquipItem* GetItem(int32_t index) const;
  void ShowItem(int32_t index);
  void HideItem(int32_t index);

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<CompoundBagEquipItem*> m_items;
};

class ComposeTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "ComposeTabItem";
};

}  // namespace LumoGame
