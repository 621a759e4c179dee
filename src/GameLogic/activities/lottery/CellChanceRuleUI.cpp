/*
 * Builds an introduction tab and a chance tab and shows the scroll view of the one selected.
 * Derived windows supply the introduction text and the cells; SwitchTab asks for them anew each
 * time, so the chance list follows the data of that moment. Chance rows are kept in m_proList and
 * reused from one fill to the next.
 */
#include "GameLogic/activities/lottery/CellChanceRuleUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fireworks/FireworksChanceUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"

namespace LumoGame {

using ResDef::TextDefine;

void CellChanceRuleUI::ScriptGenerator() {
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_scrollChance, "m_scrollChance");
  Bind(m_tfContentChance, "m_scrollChance/Viewport/m_tfContentChance");
  Bind(m_itemProperty, "m_scrollChance/Viewport/m_tfContentChance/m_itemProperty");
  Bind(m_scrollInfroduce, "m_scrollInfroduce");
  Bind(m_textContentTip, "m_scrollInfroduce/Viewport/Content/m_textContentTip");
  m_itemProperty->SetActive(false);
  OnClick("ImageTitle/m_btnClose", &CellChanceRuleUI::Close);
}

void CellChanceRuleUI::BindMemberProperty() {
  const std::pair<CellChanceRuleTab, TextDefine> tabs[] = {
      {CellChanceRuleTab::TypeIndroduce, TextDefine::ID_LABEL_FIREWORKS_INTRODUCE},
      {CellChanceRuleTab::TypeChance, TextDefine::ID_LABEL_FIREWORKS_CHANCE}};
  for (const auto& [type, name] : tabs) {
    auto* tab = CreateWidgetByType<FireworksTabItem>(&m_tfTabNode->GetTransform(), true);
    if (tab == nullptr) continue;
    tab->UpdateTabName(G::R(name), false);
    tab->CreateDefaultRedNote();
    // The tab type is copied into the handler, since the loop variable is gone by the time of a
    // click.
    tab->BindClickEvent([this, type = type](SwitchTabItem&) { SwitchTab(type); });
    m_tabDic[static_cast<int32_t>(type)] = tab;
  }
}

void CellChanceRuleUI::OnCreate() { SwitchTab(CellChanceRuleTab::TypeIndroduce); }

void CellChanceRuleUI::SwitchTab(CellChanceRuleTab type) {
  m_scrollChance->SetActive(type == CellChanceRuleTab::TypeChance);
  m_scrollInfroduce->SetActive(type == CellChanceRuleTab::TypeIndroduce);
  // Only tabs already in m_tabDic are marked, so BindMemberProperty has to run before the first
  // switch in OnCreate.
  for (auto& [key, tab] : m_tabDic) tab->SetState(key == static_cast<int32_t>(type));
  if (type == CellChanceRuleTab::TypeIndroduce) m_textContentTip->SetText(G::R(IntroText()));
  if (type == CellChanceRuleTab::TypeChance) FillChances();
}

// A cell whose first reward has nothing to show leaves no gap: the lines after it move up.
void CellChanceRuleUI::FillChances() {
  // Each cell only points at its rewards, so the data behind Cells() must stay in place until the
  // loop ends.
  const std::vector<CellChance> cells = Cells();
  AdjustIconNum(m_proList, cells.size(), &m_tfContentChance->GetTransform(), m_itemProperty);
  size_t line = 0;
  for (const CellChance& cell : cells) {
    if (cell.rewards == nullptr || cell.rewards->AwardItem.empty() || line >= m_proList.size()) continue;
    const auto& first = cell.rewards->AwardItem.front();
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(first);
    if (show.Icon.empty()) continue;
    // The line advances only for a cell that is shown. With 8 cells and no icon for the third,
    // cells 4 to 8 take rows 3 to 7 and row 8 is hidden below.
    EquipDesItem* row = m_proList[line++];
    // A shorter fill before this one may have hidden the row.
    row->gameObject()->SetActive(true);
    row->Init(show.ItemName + "x" + std::to_string(first.AwardItemCnt), cell.showRate);
  }
  for (; line < m_proList.size(); ++line) m_proList[line]->gameObject()->SetActive(false);
}

size_t CellChanceRuleUI::ShownLines() const {
  size_t shown = 0;
  for (const EquipDesItem* line : m_proList) shown += line->gameObject()->ActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace LumoGame
