#pragma once

// Where a spirit's attributes come from: its level, its stars and, for the fighting spirit, the formations, with
// their total and the spirit's power. It follows the spirit window's selection while open.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/ui/UIWindow.h"

namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class EquipDesItem;
class SpiritInfo;

class SpiritAttrDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "SpiritAttrDetailUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // A spirit that the spirit data does not hold leaves the window as it was.
  void RefreshCurSpiritInfo(uint32_t spiritId);
  void Init();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void ShowLvAttr();
  void ShowStepAttr();
  void ShowFormatAttr();
  void ShowAllAttr();
  // Shows one row per entry: a hidden row for an attribute that is not listed, else its name and value, and the
  // value joins the total.
  void ShowRows(std::vector<EquipDesItem*>& rows, engine::Node* grid, size_t count,
                const std::function<void(size_t, EquipDesItem&)>& show);

  SpiritInfo* m_spiritInfo = nullptr;
  ActorAttrImpactMgr m_allAttrMgr{"SpiritAttrDetailAllAttrMgr"};
  std::vector<EquipDesItem*> m_lvRows;
  std::vector<EquipDesItem*> m_stepRows;
  std::vector<EquipDesItem*> m_formatRows;
  std::vector<EquipDesItem*> m_allRows;

  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_gridAllAttr = nullptr;
  engine::Node* m_gridLvAttr = nullptr;
  engine::Node* m_gridStepAttr = nullptr;
  engine::Node* m_gridFormatAttr = nullptr;
  engine::Node* m_itemAttr = nullptr;
};

}  // namespace LumoGame
