/*
 * Shows the lottery's rules and its odds in one window, as two scroll views of which a tab shows
 * one. ScriptGenerator creates the tabs and ties them to their types, and SwitchTo is the one path
 * for both the opening page and tab clicks, so views, tab states and content change together. The
 * odds are read from FireworksDataMgr whenever their tab is chosen.
 */
#include "GameLogic/activities/fireworks/FireworksChanceUI.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void FireworksChanceUI::ScriptGenerator() {
  Bind(m_scrollChance, "m_scrollChance");
  Bind(m_tfContentChance, "m_scrollChance/Viewport/m_tfContentChance");
  Bind(m_itemProperty, "m_scrollChance/Viewport/m_tfContentChance/m_itemProperty");
  Bind(m_scrollInfroduce, "m_scrollInfroduce");
  Bind(m_textContentTip, "m_scrollInfroduce/Viewport/Content/m_textContentTip");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_itemTab, "m_tfTabNode/m_itemTab");
  m_itemProperty->SetActive(false);
  m_itemTab->SetActive(false);
  OnClick("ImageTitle/m_btnClose", &FireworksChanceUI::Close);
  const std::pair<FireworksChanceUIType, TextDefine> tabs[] = {
      {FireworksChanceUIType::TypeIndroduce, TextDefine::ID_LABEL_FIREWORKS_INTRODUCE},
      {FireworksChanceUIType::TypeChance, TextDefine::ID_LABEL_TIME_LUCK_TXT8}};
  AdjustIconNum(m_tabItems, std::size(tabs), &m_tfTabNode->GetTransform(), m_itemTab);
  // The tab at index i takes its type and label from tabs[i], so the list must not be longer than
  // that array.
  for (size_t i = 0; i < m_tabItems.size(); ++i) {
    FireworksTabItem* tab = m_tabItems[i];
    const auto type = tabs[i].first;
    tab->UpdateTabName(G::R(tabs[i].second), false);
    // The type is captured by value because tabs is a local array, gone by the time of a click.
    tab->BindClickEvent([this, type](SwitchTabItem&) { SwitchTo(type); });
    m_tabDic[static_cast<int32_t>(type)] = tab;
  }
}

void FireworksChanceUI::OnCreate() { SwitchTo(FireworksChanceUIType::TypeIndroduce); }

// A type without a view, such as None, hides both views and leaves no tab selected.
void FireworksChanceUI::SwitchTo(FireworksChanceUIType type) {
  m_scrollChance->SetActive(type == FireworksChanceUIType::TypeChance);
  m_scrollInfroduce->SetActive(type == FireworksChanceUIType::TypeIndroduce);
  for (auto& [key, tab] : m_tabDic) tab->SetState(key == static_cast<int32_t>(type));
  if (type == FireworksChanceUIType::TypeIndroduce) {
    m_textContentTip->SetText(G::R(TextDefine::ID_LABEL_FIREWORKS_INTRODUCE_CONTENT));
  } else if (type == FireworksChanceUIType::TypeChance) {
    FillChances();
  }
}

// A cell whose reward has nothing to show keeps its line hidden.
void FireworksChanceUI::FillChances() {
  const auto* cfg = FireworksDataMgr::Instance().GetCsNotifyYanHuaActCfg();
  // Before the first configuration the list stays as it is.
  if (cfg == nullptr) return;
  const auto& cells = cfg->YanHuaActCellList;
  FillList(m_proList, cells.size(), &m_tfContentChance->GetTransform(), m_itemProperty,
           [&](EquipDesItem& line, size_t i) {
             const auto& awards = cells[i].BootyList.AwardItem;
             // Only the first reward of a cell is shown; the empty check must come first, since
             // front() needs an element.
             const BootyBaseShowData show =
                 awards.empty() ? BootyBaseShowData{} : BootyHelper::GetBaseShowData(awards.front());
             const bool shown = !awards.empty() && !show.Icon.empty();
             // Set in both directions, as a line used again may have been hidden by an earlier
             // fill.
             line.gameObject()->SetActive(shown);
             // A reward named Rocket with a count of 5 reads "Rocketx5", next to the cell's
             // ShowRate.
             if (shown) line.Init(show.ItemName + "x" + std::to_string(awards.front().AwardItemCnt), cells[i].ShowRate);
           });
}

// Counts the visible lines, which can be fewer than the cells because FillChances keeps a hidden
// line for a cell with nothing to show.
size_t FireworksChanceUI::ShownLines() const {
  size_t shown = 0;
  for (const EquipDesItem* line : m_proList) shown += line->gameObject()->ActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace LumoGame
