/*
 * Shows the season's rewards on three tabs and sends the claims for the first two. The window's
 * OnCreate binds a page class to each tab; the pages read their lists from PvpDataMgr and build
 * one row per entry. A row's press sends a request through PvpNetMsgMgr and changes nothing on
 * screen itself. The display follows from PvpAwardDataChange, on which the pages refill their rows
 * and the window updates its red marks and the quick-get button. Tab indexes double as
 * PvpAwardUIType values, so the two have to stay in step.
 */
#include "GameLogic/combat/pvpui/PvpAwardUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveAwardItem.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {
constexpr int32_t kShowTab = static_cast<int32_t>(PvpAwardUIType::eSaijiAward);
PvpDataMgr& Data() { return PvpDataMgr::Instance(); }
}  // namespace

// ---- a claimable row

void PvpAwardPageUIItem::SetHuoYue(const net::CSPvpAwardSeasonBattleCfgEntry& entry) {
  // Kind and parameter are kept because the entry itself isn't: OnGetClick needs them later to
  // name the reward. Here the parameter is the battle count the reward asks for, which is also the
  // bar's target.
  m_kind = PvpAwardUIType::eHuoYueAward;
  m_param = entry.SeasonBattleNum;
  Fill({.title = TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_PVP_TITLE_HUOYUE_ITEM, {entry.SeasonBattleNum}),
        .isGet = Data().HuoYueAwardIsGet(entry),
        .canGet = Data().HuoYueAwardIsCanGet(entry),
        .showBar = true,
        .count = Data().GetCurSeasonBattleNum(),
        .target = entry.SeasonBattleNum},
       entry.BootyAwardList, true);
}

// The parameter is the division id. A division without a config row still gets its reward row,
// with an empty title. showBar keeps its default of false, so the row has no progress bar and
// count and target stay unused.
void PvpAwardPageUIItem::SetDuanWei(const net::CSPvpAwardDivisionCfgEntry& entry) {
  m_kind = PvpAwardUIType::eDuwanWeiAward;
  m_param = entry.DivisionID;
  const auto* division = PvpConfigMgr::Instance().GetPvpDivisionCfgById(static_cast<int32_t>(entry.DivisionID));
  Fill({.title = division
                     ? TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_PVP_TITLE_DUANWEI_ITEM, {division->Name})
                     : std::string(),
        .isGet = Data().DuanWeiAwardIsGet(entry),
        .canGet = Data().DuanWeiAwardIsCanGet(entry)},
       entry.BootyAwardList, true);
}

// m_param means a battle count or a division id, so the type sent with it has to match the setter
// that filled the row. The last argument is 0 here; the daily rows use it for their goal value.
void PvpAwardPageUIItem::OnGetClick() {
  const PvpAwardType type =
      m_kind == PvpAwardUIType::eHuoYueAward ? PvpAwardType::SeasonBattle : PvpAwardType::Division;
  PvpNetMsgMgr::Instance().SendPvpGetAwardReq(type, m_param, 0);
}

// ---- the two claimable pages

void PvpAwardPageUI::ScriptGenerator() {
  Bind(m_tfContent, "Viewport/m_tfContent");
  Bind(m_goItem, "Viewport/m_tfContent/m_goItem");
}

void PvpAwardPageUI::RegisterEvent() { AddUIEvent(IPvpUI_Event::PvpAwardDataChange, &PvpAwardPageUI::Fill); }

// The same class serves tabs 0 and 1, and the tab index tells it which list to show. m_kind has to
// be set before Fill, which picks the list by it.
void PvpAwardPageUI::OnPageShowed(int32_t, int32_t newShowType) {
  m_kind = static_cast<PvpAwardUIType>(newShowType);
  Fill();
}

// Runs when the page is shown and again on every PvpAwardDataChange, so it relies on the stored
// m_kind rather than an argument. Both kinds fill the same m_items, and the row's setter
// overwrites the kind, parameter and State of a row used before.
void PvpAwardPageUI::Fill() {
  // The template sits inside the content node, so it is hidden to keep it from showing as a row of
  // its own.
  m_goItem->SetActive(false);
  auto* parent = &m_tfContent->GetTransform();
  if (m_kind == PvpAwardUIType::eHuoYueAward) {
    const auto list = Data().GetPvpHuoYueAwardcfg();
    FillList(m_items, list.size(), parent, m_goItem,
             [&](PvpAwardPageUIItem& row, size_t i) { row.SetHuoYue(list[i]); });
    return;
  }
  const auto list = Data().GetPvpDuanWeiAwardcfg();
  FillList(m_items, list.size(), parent, m_goItem, [&](PvpAwardPageUIItem& row, size_t i) { row.SetDuanWei(list[i]); });
}

// ---- the season-end page

void PvpAwardShowPageUIItem::ScriptGenerator() {
  Bind(m_imgDuanwei, "m_imgDuanwei");
  Bind(m_textDuanwei, "m_textDuanwei");
  Bind(m_goCurDuanwei, "m_goCurDuanwei");
  Bind(m_tfAwardNode, "ScrollView/Viewport/m_tfAwardNode");
  Bind(m_goRewardItem, "ScrollView/Viewport/m_tfAwardNode/m_goRewardItem");
}

// The badge alone does not tell one division from the next, so its name stands under it (empty without a row).
void PvpAwardShowPageUIItem::SetData(const net::CSPvpAwardDivisionCfgEntry& entry) {
  const auto id = static_cast<int32_t>(entry.DivisionID);
  const auto* division = PvpConfigMgr::Instance().GetPvpDivisionCfgById(id);
  // Without a config row the badge keeps the sprite it has.
  if (division != nullptr) UISpriteHelper::Instance().SetSprite(*m_imgDuanwei, division->Icon);
  m_textDuanwei->SetText(division != nullptr ? division->Name : std::string());
  // Marks the row of the player's current division; the mark is switched both ways so that a
  // refill after a division change moves it.
  m_goCurDuanwei->SetActive(id == Data().GetCurDivisionID());
  FillAwardIcons(*this, m_rewards, *m_tfAwardNode, *m_goRewardItem, entry.BootyAwardList, true);
}

void PvpAwardShowPageUI::ScriptGenerator() {
  Bind(m_tfContent, "Viewport/m_tfContent");
  Bind(m_goItem, "Viewport/m_tfContent/m_goItem");
}

void PvpAwardShowPageUI::RegisterEvent() { AddUIEvent(IPvpUI_Event::PvpAwardDataChange, &PvpAwardShowPageUI::Fill); }

void PvpAwardShowPageUI::OnCreate() { Fill(); }

// Only places the page. Its rows come from OnCreate and the data event, so showing the tab again
// doesn't rebuild them.
void PvpAwardShowPageUI::OnPageShowed(int32_t, int32_t) { transform()->SetLocalPosition({0, -40, 0}); }

void PvpAwardShowPageUI::Fill() {
  m_goItem->SetActive(false);
  const auto list = Data().GetSaijiAwardcfg();
  FillList(m_items, list.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](PvpAwardShowPageUIItem& row, size_t i) { row.SetData(list[i]); });
}

// ---- window

void PvpAwardUI::ScriptGenerator() {
  Bind(m_tfScrollViewRoot, "InfoPanel/m_tfScrollViewRoot");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_goBtnNode, "m_goBtnNode");
  Bind(m_btnQuickGet, "m_goBtnNode/m_btnQuickGet");
  OnClick("ImageTitle/m_btnClose", &PvpAwardUI::Close);
  OnClick("m_goBtnNode/m_btnQuickGet", &PvpAwardUI::OnQuickGetClick);
}

void PvpAwardUI::RegisterEvent() { AddUIEvent(IPvpUI_Event::PvpAwardDataChange, &PvpAwardUI::RefreshRedNote); }

// The pages are bound first, then the switch action, then the tabs are created, so a switch made
// during creation already finds both. RefreshRedNote comes last because it marks tabs that have to
// exist.
void PvpAwardUI::OnCreate() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfScrollViewRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<PvpAwardPageUI>(0, TextDefine::ID_LABEL_PVP_TAB_HUOYUE);
  m_switchPageMgr->BindChildPage<PvpAwardPageUI>(1, TextDefine::ID_LABEL_PVP_TAB_DUANWEI);
  m_switchPageMgr->BindChildPage<PvpAwardShowPageUI>(kShowTab, TextDefine::ID_LABEL_PVP_TAB_SAIJI);
  // The quick-get button is hidden on the season-end tab, which has nothing to claim. The lambda
  // captures a reference to the node, not the window, and tests it before use.
  m_switchPageMgr->AddSwitchAction([btnNode = lumo::Ref(m_goBtnNode)](int32_t, int32_t newTab) {
    if (btnNode) btnNode->SetActive(newTab != kShowTab);
  });
  m_switchPageMgr->CreatTabByType<AchieveTabItem>(0, true);
  RefreshRedNote();
}

// The button is grey only when neither claimable tab has anything to collect: one ready division
// reward is enough to light it, even while the battle tab is showing.
void PvpAwardUI::RefreshRedNote() {
  const bool huoYue = Data().HuoYueAwardIsNeedRed();
  const bool duanWei = Data().DuanweiAwardIsNeedRed();
  UISpriteHelper::SetGray(*m_btnQuickGet, !(huoYue || duanWei));
  // The page manager is created in OnCreate; a refresh before that updates the button alone.
  if (!m_switchPageMgr) return;
  m_switchPageMgr->SetTabRedNode(0, huoYue);
  m_switchPageMgr->SetTabRedNode(1, duanWei);
  m_switchPageMgr->SetTabRedNode(kShowTab, false);
}

// Sent whether or not anything is claimable; the server answers what it gives.
void PvpAwardUI::OnQuickGetClick() {
  PvpNetMsgMgr::Instance().PvpAllAwardReq({PvpAwardType::Division, PvpAwardType::SeasonBattle});
}

}  // namespace LumoGame
