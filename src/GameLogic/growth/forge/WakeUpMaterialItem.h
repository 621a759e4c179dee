#pragma once

// A material cell of the forge's star-up page: the item, a selection mark, and the held and needed counts. A long
// press opens the item's tips and does not also choose the material.

#include <cstdint>
#include <functional>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Text;
}
namespace ResDef {
struct EquipUpStarCostItemCfg;
}

namespace LumoGame {

class EquipItem;
class ZavButton;

class WakeUpMaterialItem : public UIEventItem<WakeUpMaterialItem> {
 public:
  static constexpr const char* kName = "WakeUpMaterialItem";

  void Init(const ResDef::EquipUpStarCostItemCfg* cfg, bool select);
  void Init(uint32_t itemId, bool isSelect, uint32_t needNum);
  void BindLongPress(float seconds, std::function<void()> action);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  EquipItem* m_equipItem = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  ZavButton* m_button = nullptr;
  std::function<void()> m_longPress;
};

}  // namespace LumoGame
