/*
 * Shows the multiples of each tier and their displayed rates, with one tab per tier and the tier's
 * index as its page type. Choosing a tab reaches both the page, which refills its lines, and the
 * window, which closes the list and changes the title. Window and page each keep their own current
 * index, and both start at 0. The tiers are read afresh from the data manager on each lookup.
 */
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiChanceUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Returns null without a tier list or for an index outside it; callers then leave what is on
// screen as it was. The pointer leads into the data manager's stored copy, so it is for immediate
// use and must not be kept across a push.
const net::CSZhaoCaiActDangWeiCfg* Tier(int32_t index) {
  const auto* cfg = ZhaoCaiActDataMgr::Instance().CurActCfg();
  if (cfg == nullptr || index < 0 || index >= static_cast<int32_t>(cfg->DangWeiCfgList.size())) return nullptr;
  return &cfg->DangWeiCfgList[static_cast<size_t>(index)];
}

std::string TierName(const net::CSZhaoCaiActDangWeiCfg& tier) {
  return TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_ZHAOCAI_BTN_COST, {tier.MoneyCnt});
}

}  // namespace

// ---- a line

void ZhaoCaiChanceUIPageItem::ScriptGenerator() {
  Bind(m_goBg, "m_goBg");
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
}

void ZhaoCaiChanceUIPageItem::SetValue(const std::string& name, const std::string& value, bool showBg) {
  m_textName->SetText(name);
  m_textValue->SetText(value);
  m_goBg->SetActive(showBg);
}

// ---- the page

void ZhaoCaiChanceUIPage::ScriptGenerator() {
  Bind(m_tfContentChance, "Viewport/m_tfContentChance");
  Bind(m_itemProperty, "Viewport/m_tfContentChance/m_itemProperty");
  // This node is the template the lines are made from, so it must not show as a line itself.
  m_itemProperty->SetActive(false);
}

void ZhaoCaiChanceUIPage::OnCreate() { Fill(); }

void ZhaoCaiChanceUIPage::OnPageShowed(int32_t, int32_t newShowType) {
  // OnCreate has already filled the page for index 0, so showing the first tab needs no second
  // fill.
  if (newShowType == m_curPageIdx) return;
  m_curPageIdx = newShowType;
  Fill();
}

// Every other line, from the second, has its background.
void ZhaoCaiChanceUIPage::Fill() {
  const net::CSZhaoCaiActDangWeiCfg* tier = Tier(m_curPageIdx);
  if (tier == nullptr) return;
  const auto& multiples = tier->RatioCfgList;
  FillList(m_pageItems, multiples.size(), &m_tfContentChance->GetTransform(), m_itemProperty,
           [&](ZhaoCaiChanceUIPageItem& line, size_t i) {
             const std::string multiple = lumo::FormatValue(multiples[i].ReturnMultiple, "0.0");
             line.SetValue(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_ZHAOCAI_FANLI, {multiple}),
                           multiples[i].ShowRate, i % 2 == 1);
           });
}

// ---- the window

void ZhaoCaiChanceUI::ScriptGenerator() {
  Bind(m_tfPage, "m_tfPage");
  Bind(m_goTabNode, "BtnNode/m_goTabNode");
  Bind(m_tfTabNode, "BtnNode/m_goTabNode/m_tfTabNode");
  Bind(m_imgCheckmark, "BtnNode/m_btnChangePage/m_btnXiala/m_imgCheckmark");
  Bind(m_textChangeName, "BtnNode/m_btnChangePage/m_textChangeName");
  OnClick("BtnNode/m_btnClose", &ZhaoCaiChanceUI::Close);
  OnClick("BtnNode/m_btnChangePage", &ZhaoCaiChanceUI::ToggleList);
  OnClick("BtnNode/m_btnChangePage/m_btnXiala", &ZhaoCaiChanceUI::ToggleList);
  OnClick("BtnNode/m_goTabNode/m_btnTabMask", &ZhaoCaiChanceUI::ToggleList);
  // The list starts closed. ToggleList reads its open state from this node, so there is no
  // separate flag to keep in step.
  m_goTabNode->SetActive(false);
}

void ZhaoCaiChanceUI::BindMemberProperty() {
  m_curPageIdx = 0;
  const auto* cfg = ZhaoCaiActDataMgr::Instance().CurActCfg();
  // Without tiers no manager is made, and PageMgr() then returns null.
  if (cfg != nullptr && !cfg->DangWeiCfgList.empty()) {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfPage->GetTransform(), this);
    for (size_t k = 0; k < cfg->DangWeiCfgList.size(); ++k) {
      m_switchPageMgr->BindChildPage<ZhaoCaiChanceUIPage>(static_cast<int32_t>(k), TierName(cfg->DangWeiCfgList[k]));
    }
    m_switchPageMgr->CreatTabByType<RankTabItem>(0, false);
    // Added after the tabs are created, so nothing that happens during their creation reaches
    // OnSwitch; the UpdateTitle call below sets the first title.
    m_switchPageMgr->AddSwitchAction([this](int32_t oldType, int32_t newType) { OnSwitch(oldType, newType); });
  }
  UpdateTitle();
}

void ZhaoCaiChanceUI::UpdateTitle() {
  if (const net::CSZhaoCaiActDangWeiCfg* tier = Tier(m_curPageIdx)) m_textChangeName->SetText(TierName(*tier));
}

// The change button, its arrow and the mask behind the list all lead here, so a click on any of
// them opens a closed list and closes an open one.
void ZhaoCaiChanceUI::ToggleList() {
  const bool open = !m_goTabNode->ActiveSelf();
  m_goTabNode->SetActive(open);
  UISpriteHelper::Instance().SetSprite(*m_imgCheckmark, open ? "ty_xiala_zhankai" : "ty_xiala_shouqi");
}

void ZhaoCaiChanceUI::OnSwitch(int32_t, int32_t newType) {
  // Choosing the tier already on show returns before the list is closed, so the list stays open.
  if (newType == m_curPageIdx) return;
  m_curPageIdx = newType;
  m_goTabNode->SetActive(false);
  UpdateTitle();
}

}  // namespace LumoGame
