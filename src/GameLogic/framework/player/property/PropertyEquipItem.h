#pragma once

// The item icon at the head of an item's tips, with its grade and the worn mark.

#include <memory>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace LumoGame {

class GoodsInfo;
class RewardItemEquip;

class PropertyEquipItem : public UIEventItem<PropertyEquipItem> {
 public:
  static constexpr const char* kName = "PropertyEquipItem";

  void Init(const std::shared_ptr<GoodsInfo>& goods);
  void SetTextNumState(bool show);
  RewardItemEquip* Icon() const { return m_equipItem; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* m_itemEquip = nullptr;
  RewardItemEquip* m_equipItem = nullptr;
  engine::Node* m_goHasEquip = nullptr;
};

}  // namespace LumoGame
