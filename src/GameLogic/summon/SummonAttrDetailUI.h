/*
 * Declares a window that keeps one summon's id and pointer, three attribute collectors it owns,
 * and a grid with a matching row list for each group of attributes.
 */
#pragma once

// Where a summon's attributes come from: its level, its awakenings and the furnace, with their total and the
// summon's power.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "GameLogic/ui/UIWindow.h"

namespace engine::ui {
class Text;
}
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class ActorAttrImpactMgr;
class EquipDesItem;
class SummonInfo;

class SummonAttrDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "SummonAttrDetailUI";

  // Both are defined in the source because the unique_ptr members point to ActorAttrImpactMgr,
  // which is only forward-declared here; destroying them needs the complete type.
  SummonAttrDetailUI();
  ~SummonAttrDetailUI() override;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void RefreshCurSummonInfo(uint32_t summonId);
  void Init();

 protected:
  void ScriptGenerator() override;

 private:
  void ShowLvAttr();
  void addAwakeUpInheritAttr();
  void AddAwakeUpSummonAttr();
  void ShowAwakeUpInheritAttr();
  void ShowAwakeUpSummonAttr();
  void ShowStovetAttr();
  void ShowAllAttr();
  // The span only views the caller's records, so they must stay alive for the call. The row list
  // comes by reference, which lets one routine serve several groups and change each group's own
  // list.
  void ShowPlainGroup(std::vector<EquipDesItem*>& rows, engine::Node* grid,
                      std::span<const ResDef::ResAttrImpactData> list);
  void ShowCollector(std::vector<EquipDesItem*>& rows, engine::Node* grid, const ActorAttrImpactMgr& mgr);
  void ShowPower();

  uint32_t m_summonId = 0;
  // A plain pointer, unlike the three collectors below, so destroying the window's members does
  // not free the summon.
  SummonInfo* m_summonInfo = nullptr;
  std::unique_ptr<ActorAttrImpactMgr> m_allAttrMgr;
  std::unique_ptr<ActorAttrImpactMgr> m_awakeSummonAttrMgr;
  std::unique_ptr<ActorAttrImpactMgr> m_awakeInheritAttrMgr;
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
