#pragma once

// The bag of the role page: rows of cells in a recycling list. A cell shows one item and, for equipment, whether
// it fits an empty slot, is new, or beats the piece worn in its slot (that mark bobs).

#include <cstdint>
#include <vector>

#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"

namespace engine::ui {
class ScrollRect;
}

namespace LumoGame {

class RewardItemEquip;

class BagEquipItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "BagEquipItem";

  void Init(const std::shared_ptr<GoodsInfo>& info, engine::ui::ScrollRect* scrollView);
  void RefreshItem();
  void CancelTween();
  RewardItemEquip* EquipCell() const { return m_equipItem; }
  bool NewShown() const;
  bool CanEquipShown() const;
  bool ChangeShown() const;

 protected:
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void ShowMarks(const GoodsInfo& info);
  void ShowChangeMark(bool shown);

  RewardItemEquip* m_equipItem = nullptr;
  engine::Node* m_goNew = nullptr;
  engine::Node* m_goCanEquip = nullptr;
  engine::Node* m_goChange = nullptr;
  int32_t m_changeTweenID = -1;
  float m_animTime = 0.5f;
};

class BagEquipItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "BagEquipItemGroup";

  BagEquipItem* GetItem(int32_t index) const;
  void ShowItem(int32_t index);
  void HideItem(int32_t index);
  int32_t Count() const { return m_count; }
  void SetCount(int32_t count) { m_count = count; }

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<BagEquipItem*> m_bagItemList;
  int32_t m_count = 0;
};

class BagEquipList : public UILoopListViewWidget<BagEquipItemGroup> {};

}  // namespace LumoGame
