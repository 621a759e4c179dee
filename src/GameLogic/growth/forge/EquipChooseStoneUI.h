#pragma once

// The gem chooser of an empty hole: one row per gem the player holds of the hole's type, each with an inlay button.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class EquipStoneItem;

class EquipChooseStoneUI : public UIWindowTpl<EquipChooseStoneUI> {
 public:
  static constexpr const char* kName = "EquipChooseStoneUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t stoneType, uint32_t holeId, uint32_t itemGid);
  size_t ShownCount() const { return m_stoneList.size(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void OnEquipChange() { Init(m_stoneType, m_holeId, m_itemGid); }

  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemStone = nullptr;
  std::vector<EquipStoneItem*> m_stoneList;
  int32_t m_stoneType = 0;
  uint32_t m_holeId = 0;
  uint32_t m_itemGid = 0;
};

}  // namespace LumoGame
