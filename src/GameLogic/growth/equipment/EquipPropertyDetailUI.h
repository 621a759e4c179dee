#pragma once

// The total attributes of the player (or of the wings, the mount or the talents), one name and value line each,
// under the matching fight value.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/SharedSub.h"
#include "Support/OrderedMap.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class EquipDesItem;

// What the detail window lists.
enum class EquipPropertyDetailUIType : int32_t { player = 0, wing = 1, tianfu = 2, horse = 3 };

class EquipPropertyDetailUI : public UIWindowTpl<EquipPropertyDetailUI> {
 public:
  static constexpr const char* kName = "EquipPropertyDetailUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void ShowProperty();
  void ShowWingProperty();
  void ShowTianFuProperty();
  void ShowHorseProperty();
  const std::vector<EquipDesItem*>& Rows() const { return m_proList; }

 protected:
  void ScriptGenerator() override;

 private:
  // The mount's or wing's fight value and summed attributes.
  void ShowGrowthRows(int32_t fightVal, const lumo::OrderedMap<int16_t, ResDef::ResAttrImpactData>& attrs);

  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemProperty = nullptr;
  std::vector<EquipDesItem*> m_proList;
};

}  // namespace LumoGame
