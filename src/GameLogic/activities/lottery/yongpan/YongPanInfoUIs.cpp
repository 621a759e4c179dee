/*
 * Fills two list windows from the prize configuration: one names ranked players with the prize
 * each won, the other has tabs for the rules text and the prize chances. Both lists are built by
 * cloning a hidden template row, and their rows share a base with name, value and a striped
 * background. The winners window requests its ranking when opened and fills the list when the
 * ranking event arrives, while the chance list is filled when its tab is selected.
 */
#include "GameLogic/activities/lottery/yongpan/YongPanInfoUIs.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- Rows ----

void YongPanPropertyRow::ScriptGenerator() {
  Bind(m_goBg, "m_goProperty/m_goBg");
  Bind(m_textName, "m_goProperty/m_textName");
  Bind(m_textValue, "m_goProperty/m_textValue");
}

void YongPanPropertyRow::SetRow(const std::string& name, const std::string& value, bool striped) {
  m_textName->SetText(name);
  m_textValue->SetText(value);
  // The background is switched in both directions, so a reused row doesn't keep the stripe of its
  // former position.
  m_goBg->SetActive(striped);
}

std::string YongPanPropertyRow::Name() const { return m_textName->GetText(); }
std::string YongPanPropertyRow::Value() const { return m_textValue->GetText(); }

// The ranking's first parameter is the prize's number; without one the prize text stays empty.
void YongPanHuoJiangItem::SetValue(const net::CSPlayerRankData& rankData, bool isSingle) {
  // The name and an empty prize are set first, so each early return below leaves a blank prize
  // instead of one from an earlier fill.
  SetRow(G::R(TextDefine::LabelId21180135, rankData.BaseData.RoleName), "", isSingle);
  if (rankData.SpecParam.empty()) return;
  // The prize number is looked up in the current configuration. When no prize has that number, the
  // row keeps just the name.
  const auto* list = YongPanDataMgr::Instance().GetRewardIDByOrderID(static_cast<uint32_t>(rankData.SpecParam[0]));
  if (list == nullptr || list->AwardItem.empty()) return;
  const auto& item = list->AwardItem.front();
  const BootyBaseShowData shown = BootyHelper::GetBaseShowData(item);
  if (shown.Icon.empty()) return;
  // Shows the prize's first item with its count, such as a name followed by *5, in the colour of
  // its quality.
  m_textValue->SetText(lumo::Format("{0} *{1}", shown.ItemName, item.AwardItemCnt));
  m_textValue->SetColor(UICommonCfg::GetQualityColor(shown.Quality, true));
}

void YongPanProbItem::ScriptGenerator() {
  // The base binds the background and the two texts that SetRow writes to, so it has to run as
  // well.
  YongPanPropertyRow::ScriptGenerator();
  engine::Node* line = nullptr;
  engine::ui::Text* gears = nullptr;
  Bind(line, "m_goLine");
  Bind(gears, "m_textGears");
  // This row's layout has a line and a further text that the list doesn't use, so both are bound
  // locally and switched off.
  line->SetActive(false);
  gears->GetNode().SetActive(false);
}

// ---- YongPanHuoJiangUI ----

void YongPanHuoJiangUI::ScriptGenerator() {
  Bind(m_tfContentChance, "m_scrollChance/Viewport/m_tfContentChance");
  Bind(m_itemRoot, "m_scrollChance/Viewport/m_tfContentChance/m_itemRoot");
  OnClick("ImageTitle/m_btnClose", &YongPanHuoJiangUI::Close);
}

void YongPanHuoJiangUI::BindMemberProperty() { m_itemRoot->SetActive(false); }

void YongPanHuoJiangUI::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &YongPanHuoJiangUI::RefreshCatchInfos);
}

// The list shows empty until the ranking arrives.
void YongPanHuoJiangUI::OnCreate() {
  // The configuration row supplies how many places to ask for; without it no request is sent and
  // the list stays empty.
  if (const auto* row = RankConfigMgr::Instance().GetRankCfgById(kRankType)) {
    PlayerRankNetMgr::Instance().PlayerRankReq(kRankType, row->MaxShow);
  }
  RefreshView({});
}

void YongPanHuoJiangUI::RefreshCatchInfos(net::CSRankIDCommonList type) {
  // The event is raised for any ranking, so changes to other types are ignored.
  if (static_cast<int32_t>(type) != kRankType) return;
  const auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(kRankType);
  // A missing list is treated as an empty one, which clears the rows.
  RefreshView(list ? *list : std::vector<net::CSPlayerRankData>{});
}

void YongPanHuoJiangUI::RefreshView(const std::vector<net::CSPlayerRankData>& list) {
  FillList(m_proList, list.size(), &m_tfContentChance->GetTransform(), m_itemRoot,
           [&](YongPanHuoJiangItem& row, size_t i) {
             // The template is inactive, so a row made from it is switched on explicitly.
             row.gameObject()->SetActive(true);
             // Every second row is striped: indices 1, 3, 5 and so on.
             row.SetValue(list[i], i % 2 == 1);
           });
}

// ---- YongPanRuleUI ----

void YongPanRuleUI::ScriptGenerator() {
  Bind(m_scrollChance, "m_scrollChance");
  Bind(m_tfContentChance, "m_scrollChance/Viewport/m_tfContentChance");
  Bind(m_itemRoot, "m_scrollChance/Viewport/m_tfContentChance/m_itemRoot");
  Bind(m_scrollInfroduce, "m_scrollInfroduce");
  Bind(m_textContentTip, "m_scrollInfroduce/Viewport/Content/m_textContentTip");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_itemTab, "m_tfTabNode/m_itemTab");
  OnClick("ImageTitle/m_btnClose", &YongPanRuleUI::Close);
}

void YongPanRuleUI::BindMemberProperty() {
  m_itemRoot->SetActive(false);
  m_itemTab->SetActive(false);
  // The order here is the order of the tabs on screen, and an entry's position ties it to the
  // widget with the same index.
  const std::pair<YongPanRuleUIType, TextDefine> tabs[] = {
      {YongPanRuleUIType::TypeIndroduce, TextDefine::ID_LABEL_FIREWORKS_INTRODUCE},
      {YongPanRuleUIType::TypeChance, TextDefine::ID_LABEL_FIREWORKS_CHANCE}};
  AdjustIconNum(m_tabItems, std::size(tabs), &m_tfTabNode->GetTransform(), m_itemTab);
  for (size_t i = 0; i < m_tabItems.size(); ++i) {
    WheelTabItem* tab = m_tabItems[i];
    const auto type = tabs[i].first;
    tab->gameObject()->SetActive(true);
    tab->UpdateTabName(G::R(tabs[i].second), false);
    // The type is captured by value because the handler runs long after this loop has ended.
    tab->BindClickEvent([this, type](SwitchTabItem&) { SwitchTo(type); });
    tab->CreateDefaultRedNote();
    // SwitchTo uses this map to mark the chosen tab and unmark the other.
    m_tabDic[static_cast<int32_t>(type)] = tab;
  }
}

void YongPanRuleUI::OnCreate() { SwitchTo(YongPanRuleUIType::TypeIndroduce); }

void YongPanRuleUI::SwitchTo(YongPanRuleUIType type) {
  // Exactly one of the two scroll areas matches the chosen type; the other is hidden in the same
  // call.
  m_scrollChance->SetActive(type == YongPanRuleUIType::TypeChance);
  m_scrollInfroduce->SetActive(type == YongPanRuleUIType::TypeIndroduce);
  for (auto& [key, tab] : m_tabDic) tab->SetState(key == static_cast<int32_t>(type));
  if (type == YongPanRuleUIType::TypeIndroduce) {
    m_textContentTip->SetText(G::R(TextDefine::ID_LABEL_YONGPAN_RULE_TEXT));
  } else if (type == YongPanRuleUIType::TypeChance) {
    // The rows are refilled each time the chance tab is chosen, so they follow a configuration
    // that arrived while the window was open.
    RefreshRows();
  }
}

// A prize whose first item has nothing to show keeps its row hidden.
void YongPanRuleUI::RefreshRows() {
  const auto& entries = YongPanDataMgr::Instance().YongPanCfg().CfgList;
  // Without a configuration the existing rows are left as they are.
  if (entries.empty()) return;
  FillList(
      m_proList, entries.size(), &m_tfContentChance->GetTransform(), m_itemRoot, [&](YongPanProbItem& row, size_t i) {
        const auto& items = entries[i].BootyAwardList.AwardItem;
        // An entry without items gets blank display data, so items[0] is not read from an empty
        // list.
        const BootyBaseShowData shown = items.empty() ? BootyBaseShowData{} : BootyHelper::GetBaseShowData(items[0]);
        const bool visible = !items.empty() && !shown.Icon.empty();
        row.gameObject()->SetActive(visible);
        if (visible) {
          // The text joins name and count, so a count of 5 ends in x5. The rate is displayed
          // exactly as the configuration gives it.
          row.SetRow(shown.ItemName + "x" + std::to_string(items[0].AwardItemCnt), entries[i].ShowRate, i % 2 == 1);
        }
      });
}

size_t YongPanRuleUI::ShownRows() const {
  size_t shown = 0;
  // Counts active rows, since m_proList also holds the hidden rows of prizes with nothing to show.
  for (const YongPanProbItem* row : m_proList) shown += row->gameObject()->ActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace LumoGame
