/*
 * Draws the star window of one refit and keeps it current. Init is the single entry: it reads the
 * refit's entry and config, rebuilds the list of star rows from the current star upwards, and then
 * draws the model, list, attributes, materials and button from that state. Data, equipment and
 * gold events come back to Init through RefreshUI with the stored refit id. The front of
 * m_starInfoList serves as the current star throughout, so the list must be built before the
 * drawing methods run.
 */
#include "GameLogic/martial/shenji/ShenJiUpStarUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiNetMgr.h"
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kWindowStarScale = 0.8f;
constexpr float kWindowStarSpacing = -5;
constexpr float kListStarScale = 0.5f;
constexpr float kListStarSpacing = -20;
// Both slots index CostItemID and CostItemCnt in the star row as well as m_materialCells, so the
// three must keep the same order.
constexpr size_t kSpecialSlot = 0;
constexpr size_t kNormalSlot = 1;

// Yields an empty text for an unknown skill, which InitItem then shows as an empty line.
std::string SkillDescOf(uint32_t skillId) {
  const auto* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  return skill == nullptr ? std::string() : skill->SkillDesc;
}

}  // namespace

// ---- ShenJiStarUIItem ----

void ShenJiStarUIItem::ScriptGenerator() {
  Bind(m_textTips, "bkg/m_textTips");
  Bind(m_textInfo, "bkg/m_textInfo");
  m_star = CreateWidgetByType<FashionStarNode>(&Require("bkg/m_textTips/m_tfStarNode").GetTransform(), true);
  if (m_star != nullptr) m_star->SetScale(kListStarScale);
}

void ShenJiStarUIItem::InitItem(const ResDef::ShenJiRefitUpStarConfig* cfg, uint32_t refitStarNow) {
  if (cfg == nullptr) return;
  // Decides both the caption and the text colour of the row: the current star gets one pair, the
  // stars above it the other.
  m_isNow = cfg->RefitStar == refitStarNow;
  m_textTips->SetText(G::R(m_isNow ? TextDefine::LabelId21180334 : TextDefine::LabelId21180335));
  if (m_star != nullptr) {
    const auto stars = static_cast<int32_t>(cfg->RefitStar);
    // Passing the same number twice draws the row with its own star count, not the refit's current
    // one.
    UICommonCfg::SetFashionStar(stars, stars, *m_star, kListStarSpacing);
  }
  const std::string desc = SkillDescOf(cfg->SkillID);
  const char* look = m_isNow ? "<color=#644E3D>{0}</color>" : "<color=#868574>{0}</color>";
  // An empty description skips the colour pattern, so the text is truly empty rather than a pair
  // of tags around nothing.
  m_textInfo->SetText(desc.empty() ? std::string() : G::R(look, desc));
}

// ---- ShenJiUpStarUI ----

void ShenJiUpStarUI::ScriptGenerator() {
  Bind(m_tfItem, "imgBg/starNode/Image/m_tfItem");
  Bind(m_imgIcon, "imgBg/starNode/Image/m_tfItem/m_imgIcon");
  Bind(m_textName, "imgBg/starNode/TitleBg/m_textName");
  Bind(m_itemEffectInfo, "m_itemEffectInfo");
  Bind(m_vlayPro, "imgBg/m_goPro/m_vlayPro");
  Bind(m_itemPro, "m_goTemplates/m_itemPro");
  Bind(m_textSpecMaterialName, "m_textSpecMaterialName");
  Bind(m_textSpecMaterialNum, "m_textSpecMaterialNum");
  Bind(m_textNormalMaterialName, "m_textNormalMaterialName");
  Bind(m_textNormalMaterialNum, "m_textNormalMaterialNum");
  Bind(m_imgUpStar, "imgBg/btnNode/m_btnUpStar");
  Bind(m_textStar, "imgBg/btnNode/m_btnUpStar/m_textStar");
  Bind(m_textMaxStar, "imgBg/btnNode/m_btnUpStar/m_textMaxStar");
  OnClick("imgBg/topNode/m_btnClose", &ShenJiUpStarUI::Close);
  OnClick("imgBg/btnNode/m_btnUpStar", &ShenJiUpStarUI::OnClickUpStarBtn);
}

// Creates the child widgets. It uses nodes bound in ScriptGenerator, such as m_tfItem and
// m_itemEffectInfo, so that must have run before.
void ShenJiUpStarUI::BindMemberProperty() {
  m_mainActorModel.Create(*this, *m_tfItem);
  m_starList = CreateWidget<UILoopListViewWidget<ShenJiStarUIItem>>("imgBg/starNode/m_goScrollRect");
  // The list starts with 0 rows because no refit is known yet; Init sets the real count later.
  if (m_starList != nullptr && m_starList->LoopRectView() != nullptr)
    m_starList->LoopRectView()->InitListView(0, {this, &ShenJiUpStarUI::OnGetItemByIndex});
  m_itemEffectInfo->SetActive(false);
  m_starNode = CreateWidgetByType<FashionStarNode>(&Require("imgBg/starNode/Image/m_tfStarNode").GetTransform(), true);
  if (m_starNode != nullptr) m_starNode->SetScale(kWindowStarScale);
  // Filled in slot order, special first, and before the two item widgets below, which are created
  // on these cells.
  m_materialCells = {&Require("m_tfSpecItem"), &Require("m_tfNormalItem")};
  m_goMaterial = &Require("imgBg/m_goMaterial");
  m_specItem = CreateWidgetByType<RewardItemEquip>(&m_materialCells[kSpecialSlot]->GetTransform(), true);
  m_normalItem = CreateWidgetByType<RewardItemEquip>(&m_materialCells[kNormalSlot]->GetTransform(), true);
  m_upStarRed = ShenJiRedPoint(*this, Require("imgBg/btnNode/m_btnUpStar/m_tfUpStarRed"));
}

void ShenJiUpStarUI::OnCreate() {
  SetText("imgBg/m_goPro/imgTitle/m_textProTitle", G::R(TextDefine::LabelId21180330));
  SetText("imgBg/m_goMaterial/titleBkg/m_textMaterialTitle", G::R(TextDefine::LabelId21180331));
  SetText("imgBg/btnNode/m_btnUpStar/m_textStar", G::R(TextDefine::LabelId21180332));
  SetText("imgBg/btnNode/m_btnUpStar/m_textMaxStar", G::R(TextDefine::LabelId21180333));
  // This node is the pattern for the attribute rows made in ShowAttrInfo, so it isn't shown
  // itself.
  m_itemPro->SetActive(false);
}

// Equipment and gold changes refresh the window along with ShenJi data, since the material counts
// and the button state may depend on what the player holds.
void ShenJiUpStarUI::RegisterEvent() {
  AddUIEvent(IShenJiUI_Event::UpdateShenJiData, &ShenJiUpStarUI::RefreshUI);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ShenJiUpStarUI::RefreshUI);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &ShenJiUpStarUI::OnGoldChange);
}

void ShenJiUpStarUI::RefreshUI() {
  // The id is 0 until an Init has been accepted, so events that arrive earlier do nothing.
  if (m_refitID != 0) Init(m_refitID);
}

void ShenJiUpStarUI::OnGoldChange(uint32_t, uint32_t) { RefreshUI(); }

// A refit that is not activated leaves the window as it was.
void ShenJiUpStarUI::Init(uint32_t refitId) {
  const net::CsShenJiRefitEntry* entry = ShenJiDataMgr::Instance().GetRefitEntry(refitId);
  // Checked before any member is touched; a rejected id keeps the previous refit, its star list
  // and what is drawn.
  if (refitId == 0 || entry == nullptr || entry->StarLevel == 0) return;
  // Both are rebuilt below. Without the reset a refresh would append the rows a second time and
  // could keep the maximum of another refit.
  m_refitStarMax = 0;
  m_starInfoList.clear();
  m_refitID = refitId;
  m_refitStar = entry->StarLevel;
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  if (const ResDef::ShenJiRefitConfig* row = cfg.GetRefitCfg(refitId)) {
    m_textName->SetText(row->RefitName);
    ShowModel(row->ModelID, row->RefitIcon);
    if (m_starNode != nullptr) {
      const auto stars = static_cast<int32_t>(m_refitStar);
      UICommonCfg::SetFashionStar(stars, stars, *m_starNode, kWindowStarSpacing);
    }
  }
  if (const auto* stars = cfg.GetShenJiUpLvConfigs(refitId)) {
    for (const ResDef::ShenJiRefitUpStarConfig* star : *stars) {
      // With stars 1 to 5 and a current star of 3, the list gets 3, 4 and 5 and the maximum
      // becomes 5. The config's order is kept, so reading the front as the current star and the
      // second as the next relies on ascending rows.
      if (star->RefitStar >= m_refitStar) m_starInfoList.push_back(star);
      m_refitStarMax = std::max(m_refitStarMax, star->RefitStar);
    }
  }
  if (m_starList != nullptr && m_starList->LoopRectView() != nullptr) {
    // Rows already on screen are refreshed after the count is set, because their star or highlight
    // may have changed even when the count has not.
    m_starList->LoopRectView()->SetListItemCount(static_cast<int>(m_starInfoList.size()), true);
    m_starList->LoopRectView()->RefreshAllShownItem();
  }
  // These three read the star list, m_refitStar and m_refitStarMax, so they come after all of them
  // are set.
  ShowAttrInfo();
  ShowMaterialInfo();
  ShowBtnInfo();
}

void ShenJiUpStarUI::ShowModel(uint32_t modelId, const std::string& icon) {
  // The flat icon stands in for a refit without a model. Show is called in both cases, so the
  // model view also learns of an id of 0.
  m_imgIcon->GetNode().SetActive(modelId == 0);
  if (modelId == 0) UICommonCfg::SetSprite(*m_imgIcon, icon);
  m_mainActorModel.Show(modelId);
}

// The first star row is the current star's, the second the next's; at the top star both values are the same.
void ShenJiUpStarUI::ShowAttrInfo() {
  if (m_starInfoList.empty()) return;
  const auto& attrs = m_starInfoList.front()->RefitAttr;
  // With a single row left there is no next star, so the row is compared with itself.
  const auto* next = m_starInfoList.size() > 1 ? m_starInfoList[1] : m_starInfoList.front();
  // Brings the number of row widgets in line with the attribute slots; the loop below relies on
  // this, as it indexes attrs by widget position.
  AdjustIconNum(m_attrItems, attrs.size(), &m_vlayPro->GetTransform(), m_itemPro);
  for (size_t i = 0; i < m_attrItems.size(); ++i) {
    const ResDef::ResAttrImpactData& attr = attrs[i];
    // An unused slot hides its widget but keeps its place, so slot i still lines up with slot i of
    // the next star's row.
    m_attrItems[i]->Show(attr.DataType != 0);
    if (attr.DataType == 0) continue;
    const ResDef::AttrDataConfig* def =
        AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(attr.DataType));
    EquipProTipItemParam param;
    param.m_proName = def == nullptr ? std::string() : def->AttrName + UITextFormatHelper::kLabelColon;
    // A percentage is shown if the attribute's config asks for it or the add type is anything but
    // 1. Add type 1 without the config flag gives a plain number, while add type 2 gives a
    // percentage.
    param.m_isPercent = (def != nullptr && def->IsShowPercent == 1) || attr.AddType != 1;
    param.m_val = attr.Value;
    param.m_change = true;
    param.m_isShowChangeVal = true;
    // This is the next star's full value, not the difference: going from 100 to 150 passes 100 as
    // m_val and 150 here.
    param.m_changeVal = next->RefitAttr[i].Value;
    param.m_isChangeNextValue = true;
    param.m_isShowAdd = false;
    m_attrItems[i]->Init(param);
  }
}

// The top star costs nothing more: its row names no material, so neither cell nor the panel shows.
void ShenJiUpStarUI::ShowMaterialInfo() {
  if (m_starInfoList.empty()) return;
  // The front row, that of the current star, carries the price of the step to the next one.
  const ResDef::ShenJiRefitUpStarConfig& row = *m_starInfoList.front();
  // The panel shows as soon as one slot names an item; ShowMaterial then shows or hides each cell
  // by itself.
  m_goMaterial->SetActive(row.CostItemID[kSpecialSlot] != 0 || row.CostItemID[kNormalSlot] != 0);
  ShowMaterial(kSpecialSlot, m_specItem, *m_textSpecMaterialName, *m_textSpecMaterialNum);
  ShowMaterial(kNormalSlot, m_normalItem, *m_textNormalMaterialName, *m_textNormalMaterialNum);
}

void ShenJiUpStarUI::ShowMaterial(size_t slot, RewardItemEquip* icon, engine::ui::Text& name, engine::ui::Text& num) {
  const ResDef::ShenJiRefitUpStarConfig& row = *m_starInfoList.front();
  const uint32_t item = row.CostItemID[slot];
  m_materialCells[slot]->SetActive(item != 0);
  // An unused slot stops here, after its cell is hidden, so its name, count and icon keep their
  // former contents.
  if (item == 0) return;
  const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(item));
  name.SetText(goods == nullptr ? std::string() : goods->Name);
  num.SetText(ShenJiHeldText(item, row.CostItemCnt[slot]));
  if (icon == nullptr) return;
  icon->RefreshDataByItemId(static_cast<int32_t>(item), 0);
  // The icon's own number is turned off, since the held and needed amounts are written to num.
  icon->SetTextNumState(false);
  icon->SetDefalutCB(static_cast<int32_t>(item));
}

void ShenJiUpStarUI::ShowBtnInfo() {
  // One check drives both the grey look and the red point. OnClickUpStarBtn doesn't consult it, so
  // a click on a grey button that gets through still sends the request.
  const bool can = ShenJiDataMgr::Instance().CheckCurRefitCanStarUp(m_refitID);
  UISpriteHelper::SetGray(*m_imgUpStar, !can);
  ShowShenJiRedPoint(m_upStarRed, can);
  // Exactly one of the two captions is active: at star 3 of 5 it is m_textStar, at 5 of 5
  // m_textMaxStar.
  m_textStar->SetActive(m_refitStarMax != m_refitStar);
  m_textMaxStar->SetActive(m_refitStarMax == m_refitStar);
}

// Supplies the list view with the row for an index. An index outside m_starInfoList gives null, as
// does a row that could not be created.
engine::Node* ShenJiUpStarUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (m_starList == nullptr || index < 0 || static_cast<size_t>(index) >= m_starInfoList.size()) return nullptr;
  ShenJiStarUIItem* row = m_starList->CreateItem(*m_itemEffectInfo);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->InitItem(m_starInfoList[static_cast<size_t>(index)], m_refitStar);
  // The row's pattern node was hidden in BindMemberProperty, so the row is switched on explicitly.
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

// No test here: the server decides.
void ShenJiUpStarUI::OnClickUpStarBtn() { ShenJiNetMgr::Instance().ShenJiRefitUpStarReq(m_refitID); }

}  // namespace LumoGame
