/*
 * Fills the attribute grids that the spirit's and the summon's windows share. A window passes each
 * source list to ShowPlainGroup, which shows the entries and adds them to m_allAttrMgr;
 * ShowAllAttr then draws that running total, so it has to come after the groups. RebuildLayout
 * comes last, once the rows are in place.
 */
#include "GameLogic/framework/player/property/AttrDetailUIBase.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/player/AttrListRules.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"

namespace LumoGame {

namespace {

constexpr int32_t kAbsolute = 1;

}  // namespace

void AttrDetailUIBase::ScriptGenerator() {
  OnClick("goBg/m_btnClose", &AttrDetailUIBase::Close);
  Bind(m_textPower, "goPower/imgPowerBg/m_textPower");
  Bind(m_rectContent, "m_rectContent");
  Bind(m_gridAllAttr, "m_gridAllAttr");
  Bind(m_gridLvAttr, "m_gridLvAttr");
  Bind(m_gridStepAttr, "m_gridStepAttr");
  Bind(m_gridFormatAttr, "m_gridFormatAttr");
  Bind(m_itemAttr, "m_itemAttr");
  // The bound row is only the template that ShowRows grows the grids from, so it must not show
  // itself.
  m_itemAttr->SetActive(false);
}

void AttrDetailUIBase::ShowPlainGroup(std::vector<EquipDesItem*>& rows, engine::Node* grid,
                                      std::span<const ResDef::ResAttrImpactData> list) {
  ShowRows(rows, grid, list.size(), [&](size_t i, EquipDesItem& row) {
    const ResDef::ResAttrImpactData& entry = list[i];
    const ResDef::AttrDataConfig* def = AttrListRules::Def(entry.DataType);
    const float value = AttrListRules::ShownValue(entry.Value, def, true);
    row.gameObject()->SetActive(AttrListRules::Listed(def, value));
    // This return also guards the lines below, which read def without a test: Listed has to answer
    // false for a null definition.
    if (!AttrListRules::Listed(def, value)) return;
    // Either condition makes a percent: an entry whose AddType is 2 shows as one even if its
    // definition has IsShowPercent 0.
    row.Init(def->AttrName, value, def->IsShowPercent == 1 || entry.AddType != kAbsolute, true);
    // Takes the shown value, not the raw entry.Value, so the total agrees with the rows above it.
    // A hidden entry never gets here.
    m_allAttrMgr.AddAttrImpact(entry.DataType, entry.AddType, value);
  });
}

void AttrDetailUIBase::ShowCollector(std::vector<EquipDesItem*>& rows, engine::Node* grid,
                                     const ActorAttrImpactMgr& mgr) {
  const auto& list = mgr.listEffect();
  ShowRows(rows, grid, list.size(), [&](size_t i, EquipDesItem& row) {
    const ResDef::AttrDataConfig* def = AttrListRules::Def(list[i]->m_dataType);
    row.gameObject()->SetActive(true);
    // A summed attribute without a definition still gets its row, with a blank name and a plain
    // number, where ShowPlainGroup would hide it.
    row.Init(def == nullptr ? std::string() : def->AttrName, list[i]->m_value,
             def != nullptr && def->IsShowPercent == 1, true);
  });
}

void AttrDetailUIBase::RebuildLayout() {
  // The content stands last because its size follows from the grids laid out before it.
  for (engine::Node* node : {m_gridLvAttr, m_gridStepAttr, m_gridFormatAttr, m_rectContent}) {
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*node));
  }
}

}  // namespace LumoGame
