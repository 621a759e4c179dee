#pragma once

// The shape both attribute-source windows share (the spirit's and the summon's): a power line, three grids of
// attribute sources and the grid of their total, all grown from one attribute row. The windows fill the grids.

#include <span>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class EquipDesItem;

class AttrDetailUIBase : public UIWindow {
 public:
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  explicit AttrDetailUIBase(std::string totalName) : m_allAttrMgr(std::move(totalName)) {}

  void ScriptGenerator() override;

  // Grows `rows` under `grid` to `count` and hands each to `show`.
  template <class Show>
  void ShowRows(std::vector<EquipDesItem*>& rows, engine::Node* grid, size_t count, Show show) {
    AdjustIconNum(rows, count, &grid->GetTransform(), m_itemAttr);
    for (size_t i = 0; i < rows.size(); ++i) show(i, *rows[i]);
  }
  // One row per entry of a table's attribute list: an attribute that is not listed hides its row, the others
  // show their name and value and join the total.
  void ShowPlainGroup(std::vector<EquipDesItem*>& rows, engine::Node* grid,
                      std::span<const ResDef::ResAttrImpactData> list);
  // One row per attribute that `mgr` has summed.
  void ShowCollector(std::vector<EquipDesItem*>& rows, engine::Node* grid, const ActorAttrImpactMgr& mgr);
  void ShowAllAttr() { ShowCollector(m_allRows, m_gridAllAttr, m_allAttrMgr); }
  // The grids change size with their rows: lays them and the scrolled content out again.
  void RebuildLayout();

  ActorAttrImpactMgr m_allAttrMgr;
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
