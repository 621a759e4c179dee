/*
 * Draws the development window of one treasure, with a level page, a star page and a resonance
 * page that share the same header and bottom area. Init copies the owned entry or a placeholder
 * into m_info and SelectPage switches the containers; both end in RefreshView, which reads the
 * entry again and fills the parts the current page needs. The drawing methods take their state
 * from m_info and m_pageType, so both must be set before RefreshView runs. The level, star and
 * activate buttons only send requests; the window is redrawn when a data change event arrives. The
 * small row widgets at the top show one attribute or one text block and are reused between
 * refreshes.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewDevelopUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewNetMgr.h"

namespace LumoGame {

using Page = FaBaoNewDevelopUIPageType;
using ResDef::FaBaoNewFuncType;
using ResDef::TextDefine;

namespace {

FaBaoNewConfigMgr& Cfg() { return FaBaoNewConfigMgr::Instance(); }
FaBaoNewDataMgr& Data() { return FaBaoNewDataMgr::Instance(); }

// Without a current player the count is 0, so cost lines can still be drawn.
uint32_t HeldItems(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetItemNum(itemId);
}

// Replaces the value rather than multiplying it: the caller passes the finished product, and only
// the two type fields are taken over from attr.
ResDef::ResAttrImpactData Scaled(const ResDef::ResAttrImpactData& attr, float value) {
  return ResDef::ResAttrImpactData{.DataType = attr.DataType, .AddType = attr.AddType, .Value = value};
}

}  // namespace

// ---- FaBaoNewPropertyValueItem ----

void FaBaoNewPropertyValueItem::ScriptGenerator() {
  Bind(m_textCurValue, "m_textCurValue");
  Bind(m_textNextValue, "m_textNextValue");
}

void FaBaoNewPropertyValueItem::Init(const ResDef::ResAttrImpactData* cur, const ResDef::ResAttrImpactData* next,
                                     float addRate) {
  if (cur == nullptr) return;
  const ResDef::ResAttrImpactData now = Scaled(*cur, (addRate + 1) * cur->Value);
  if (auto info = AttrHelper::GetAttrDisplayInfo(&now)) {
    m_textCurValue->SetText(G::R(TextDefine::LabelId21180083, info->attrName, info->strVal));
  }
  // Cleared before the checks below, because rows are reused: with no next value, the step of an
  // earlier refresh would otherwise stay on screen.
  m_textNextValue->SetText({});
  if (next == nullptr) return;
  const ResDef::ResAttrImpactData step = Scaled(*next, (addRate + 1) * (next->Value - cur->Value));
  if (auto info = AttrHelper::GetAttrDisplayInfo(&step)) {
    m_textNextValue->SetText(G::R(TextDefine::LabelId21180084, info->strVal));
  }
}

// Bypasses the attribute formatting, for rows that hold a finished sentence; an empty nextStr
// blanks the right text.
void FaBaoNewPropertyValueItem::ShowString(const std::string& curStr, const std::string& nextStr) {
  m_textCurValue->SetText(curStr);
  m_textNextValue->SetText(nextStr);
}

std::string FaBaoNewPropertyValueItem::CurText() const { return m_textCurValue->GetText(); }
std::string FaBaoNewPropertyValueItem::NextText() const { return m_textNextValue->GetText(); }

// ---- FaBaoNewSpecialPropertyValueItem ----

void FaBaoNewSpecialPropertyValueItem::ScriptGenerator() {
  Bind(m_text, "m_text");
  // The same node is bound twice: as a node, so that the title line can be switched off, and as a
  // text, so that it can be written.
  Bind(m_textTitleNode, "m_textTitle");
  Bind(m_textTitle, "m_textTitle");
}

// Only a missing title hides the title line; an empty one keeps it.
void FaBaoNewSpecialPropertyValueItem::SetContent(const SpecialPropertyItemData& data) {
  m_text->SetText(data.Content);
  m_textTitleNode->SetActive(data.Title.has_value());
  if (data.Title) m_textTitle->SetText(*data.Title);
}

// Only the horizontal size changes; the height is read back and kept.
void FaBaoNewSpecialPropertyValueItem::SetTextWidth(float width) {
  auto& rect = engine::ui::RectTransform::Of(m_text->GetNode());
  rect.SetSizeDelta({width, rect.SizeDelta().y});
}

// Asks the node's flag and not the title text, because SetContent leaves the old title in the text
// when it hides the line.
std::string FaBaoNewSpecialPropertyValueItem::Shown() const {
  return m_textTitleNode->ActiveSelf() ? m_textTitle->GetText() + "\n" + m_text->GetText() : m_text->GetText();
}

// ---- FaBaoNewDevelopUI ----

void FaBaoNewDevelopUI::ScriptGenerator() {
  Bind(m_btnMenuGongMing, "m_btnMenuGongMing");
  Bind(m_goSelectLvUp, "m_goSelectLvUp");
  Bind(m_goSelectQualityUp, "m_goSelectQualityUp");
  Bind(m_goSelectGongMing, "m_goSelectGongMing");
  Bind(m_tfMenuLvUpRedNode, "m_tfMenuLvUpRedNode");
  Bind(m_tfMenuQualityUpRedNode, "m_tfMenuQualityUpRedNode");
  Bind(m_tfMenuGongMingRedNode, "m_tfMenuGongMingRedNode");
  Bind(m_imgFaBao, "m_imgFaBao");
  Bind(m_goEffect, "m_goEffect");
  Bind(m_goBattleTips, "m_goBattleTips");
  Bind(m_textTitleName, "m_textTitleName");
  Bind(m_textType, "m_textType");
  Bind(m_textPower, "m_textPower");
  Bind(m_goStars, "m_goStars");
  Bind(m_itemStar, "m_itemStar");
  Bind(m_btnSuit, "m_btnSuit");
  Bind(m_goPropertyContainer, "m_goPropertyContainer");
  Bind(m_tfBasePropertyRoot, "m_tfBasePropertyRoot");
  Bind(m_itemBaseProperty, "m_itemBaseProperty");
  Bind(m_tfSpecialPropertyRoot, "m_tfSpecialPropertyRoot");
  Bind(m_itemSpecialProperty, "m_itemSpecialProperty");
  Bind(m_goStarUpProperty, "m_goStarUpProperty");
  Bind(m_tfStarUpPropertyRoot, "m_tfStarUpPropertyRoot");
  Bind(m_itemStarUpProperty, "m_itemStarUpProperty");
  Bind(m_goGongMingContainer, "m_goGongMingContainer");
  Bind(m_textGongMingName, "m_textGongMingName");
  Bind(m_imgGongMingIcon, "m_imgGongMingIcon");
  Bind(m_textGongMingAddition, "m_textGongMingAddition");
  Bind(m_goGongMingNoHasTips, "m_goGongMingNoHasTips");
  Bind(m_goMaterialTitle, "m_goMaterialTitle");
  Bind(m_textMaterialTitle, "m_textMaterialTitle");
  Bind(m_tfMaterialNode, "m_tfMaterialNode");
  Bind(m_textMaterialCnt, "m_textMaterialCnt");
  Bind(m_goActive, "Bottom/m_goActive");
  Bind(m_tfActiveRedNode, "m_tfActiveRedNode");
  Bind(m_goLvUp, "m_goLvUp");
  Bind(m_tfLvUpRedNode, "m_tfLvUpRedNode");
  Bind(m_imgLvUpCurrencyIcon, "m_imgLvUpCurrencyIcon");
  Bind(m_textLvUpCurrencyNum, "m_textLvUpCurrencyNum");
  Bind(m_goQualityUp, "m_goQualityUp");
  Bind(m_tfLvQualityRedNode, "m_tfLvQualityRedNode");
  Bind(m_imgQualityCurrencyIcon, "m_imgQualityCurrencyIcon");
  Bind(m_textQualityCurrencyCnt, "m_textQualityCurrencyCnt");
  Bind(m_goGongMing, "m_goGongMing");
  Bind(m_tfGongMingRedNode, "m_tfGongMingRedNode");
  Bind(m_goLvMaxTips, "m_goLvMaxTips");
  Bind(m_goQualityMaxTips, "m_goQualityMaxTips");
  Bind(m_goNoHaveTips, "m_goNoHaveTips");
  Bind(m_btnLeftArrow, "m_btnLeftArrow");
  Bind(m_btnRightArrow, "m_btnRightArrow");
  // Clicks are wired by node name. Four of these buttons are also bound above, the resonance tab,
  // the suit button and the two arrows, because the window shows and hides them.
  OnClick("m_btnClose", &FaBaoNewDevelopUI::Close);
  OnClick("m_btnMenuLvUp", &FaBaoNewDevelopUI::OnClickMenuLvUpBtn);
  OnClick("m_btnMenuQualityUp", &FaBaoNewDevelopUI::OnClickMenuQualityUpBtn);
  OnClick("m_btnMenuGongMing", &FaBaoNewDevelopUI::OnClickMenuGongMingBtn);
  OnClick("m_btnActive", &FaBaoNewDevelopUI::OnClickActive);
  OnClick("m_btnLvUp", &FaBaoNewDevelopUI::OnClickLvUp);
  OnClick("m_btnQualityUp", &FaBaoNewDevelopUI::OnClickQualityUp);
  OnClick("m_btnGongMing", &FaBaoNewDevelopUI::OnClickGongMing);
  OnClick("m_btnSuit", &FaBaoNewDevelopUI::OnClickSuit);
  OnClick("m_btnLeftArrow", &FaBaoNewDevelopUI::OnClickLeft);
  OnClick("m_btnRightArrow", &FaBaoNewDevelopUI::OnClickRight);
}

void FaBaoNewDevelopUI::BindMemberProperty() {
  // These four nodes are the patterns AdjustIconNum builds the star and property rows from, so
  // they must not show up as rows themselves.
  for (engine::Node* node : {m_itemStar, m_itemBaseProperty, m_itemSpecialProperty, m_itemStarUpProperty}) {
    node->SetActive(false);
  }
  m_goSelectLvUp->SetActive(true);
  m_itemMaterial = CreateWidgetByType<RewardItemEx>(&Require("m_itemFaBaoInfo").GetTransform(), true);
  // The resonance marks are switched off once here; RefreshRedNoteData does not touch them, so
  // they stay off.
  m_tfGongMingRedNode->SetActive(false);
  m_tfMenuGongMingRedNode->SetActive(false);
}

// Both events run the whole RefreshView, so a change in the data or the equipment reaches the open
// window on whichever page it is.
void FaBaoNewDevelopUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewDevelopUI::RefreshView);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FaBaoNewDevelopUI::RefreshView);
}

// Also serves the arrows, so m_pageType carries over and the player stays on the same tab when
// moving to a neighbour. The exception is the resonance tab: if the new treasure has ResonanceID 0
// or no entry, its tab button is hidden and the page falls back to the level page. m_info has to
// be filled before SelectPage, which draws from it at once.
void FaBaoNewDevelopUI::Init(uint32_t faBaoId) {
  const net::CSFaBaoNewEntry* entry = Data().GetFaBaoNewData(faBaoId);
  m_hasInfo = entry != nullptr;
  m_info = entry != nullptr ? *entry : FaBaoNewDataMgr::Placeholder(faBaoId);
  const bool resonance = entry != nullptr && entry->ResonanceID != 0;
  m_btnMenuGongMing->SetActive(resonance);
  if (m_pageType == Page::GongMing && !resonance) m_pageType = Page::LvUp;
  SelectPage(m_pageType);
}

// The level and star pages share one property container; only the resonance page swaps it for its
// own. The page is stored first and the refresh comes last, because RefreshView chooses by
// m_pageType what to fill.
void FaBaoNewDevelopUI::SelectPage(Page page) {
  m_pageType = page;
  m_goSelectLvUp->SetActive(page == Page::LvUp);
  m_goSelectQualityUp->SetActive(page == Page::StarUp);
  m_goSelectGongMing->SetActive(page == Page::GongMing);
  m_goPropertyContainer->SetActive(page != Page::GongMing);
  m_goGongMingContainer->SetActive(page == Page::GongMing);
  RefreshView();
}

// The owned entry is read again, so the pushes since the last look show; a placeholder stays as it was.
void FaBaoNewDevelopUI::RefreshInfo() {
  if (!m_hasInfo) return;
  // A copy is kept instead of the pointer, so the window does not depend on how long the manager's
  // entry lives. If the lookup finds nothing, the last copy stays in use.
  if (const net::CSFaBaoNewEntry* entry = Data().GetFaBaoNewData(m_info.FaBaoID)) m_info = *entry;
}

// Redraws the whole window from m_info, which is why RefreshInfo has to come first. Without a base
// config row nothing after the reread is drawn.
void FaBaoNewDevelopUI::RefreshView() {
  RefreshInfo();
  const ResDef::FaBaoNewBaseConfig* row = Cfg().GetFaBaoBaseConfig(m_info.FaBaoID);
  if (row == nullptr) return;
  m_btnSuit->SetActive(Data().CheckHasSuit(m_info.FaBaoID));
  const std::string name = UICommonCfg::GetColorDesc(row->FaBaoName, static_cast<int32_t>(row->Quality));
  // Two different numbers are called Quality here: the one in the config row picks the colour of
  // the name, while the one in the entry is the level that UpdateBaseAttr looks up. It is appended
  // only when it is not 0.
  m_textTitleName->SetText(m_info.Quality == 0 ? name : G::R(TextDefine::LabelId21180235, name, m_info.Quality));
  m_textPower->SetText(std::to_string(m_info.FightVal));
  UICommonCfg::SetSprite(*m_imgFaBao, row->Icon);
  m_effect.Set(m_info.FaBaoID, *m_goEffect);
  // Builds icons for the highest star the treasure can reach and switches on the first m_info.Star
  // of them. With a maximum of 5 and 3 stars, icons 0 to 2 are on and 3 and 4 are off.
  AdjustIconNum(m_stars, Cfg().GetMaxStar(m_info.FaBaoID), &m_goStars->GetTransform(), m_itemStar);
  for (size_t i = 0; i < m_stars.size(); ++i) m_stars[i]->SetActive(i < m_info.Star);
  m_goBattleTips->SetActive(Data().IsBattle(m_info.FaBaoID));
  const std::string kind = FaBaoNewText::KindName(row->FaBaoType);
  if (!kind.empty()) m_textType->SetText(kind);
  m_btnLeftArrow->SetActive(PreviousId() != 0);
  m_btnRightArrow->SetActive(NextId() != 0);
  // SelectPage has hidden the property container on the resonance page, so its lists are filled
  // only on the other two.
  if (m_pageType != Page::GongMing) {
    UpdateBaseAttr();
    UpdateSpecialAttr();
    UpdateStarUpAttr();
  }
  RefreshGongMingPanel();
  RefreshBottomPart();
  RefreshRedNoteData();
}

// Position in the shared list that the arrows walk through. A treasure that is not in the list
// counts as position 0, so it has no previous neighbour and its next one is the second entry, if
// there is one.
int32_t FaBaoNewDevelopUI::CurrentIndex() const {
  const auto& list = Data().FaBaoNewDevelopUiList;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].FaBaoID == m_info.FaBaoID) return static_cast<int32_t>(i);
  }
  return 0;
}

uint32_t FaBaoNewDevelopUI::PreviousId() const {
  const auto& list = Data().FaBaoNewDevelopUiList;
  // Signed on purpose of the check below: for the first entry the result is -1, which would wrap
  // to a huge index if it were cast first. 0 is returned as the mark for no neighbour.
  const int32_t index = CurrentIndex() - 1;
  return list.empty() || index < 0 ? 0 : list[static_cast<size_t>(index)].FaBaoID;
}

uint32_t FaBaoNewDevelopUI::NextId() const {
  const auto& list = Data().FaBaoNewDevelopUiList;
  // CurrentIndex is never negative, so the sum is at least 1 and the cast cannot wrap; an empty
  // list fails the size check and gives 0.
  const auto index = static_cast<size_t>(CurrentIndex() + 1);
  return index < list.size() ? list[index].FaBaoID : 0;
}

// Fills the base attribute rows. An inactive treasure is shown at the configured default level and
// gets no step, since next stays null for it.
void FaBaoNewDevelopUI::UpdateBaseAttr() {
  const bool active = m_info.IsActive != 0;
  const uint32_t level = active ? m_info.Quality : Cfg().GetFaBaoFuncLevel(FaBaoNewFuncType::DefaultLv);
  const auto* cur = Cfg().GetFaBaoUpgradeConfig(m_info.FaBaoID, level);
  // At the top level no step is shown: the row after it is never reached.
  const bool raisable = active && !Data().IsLevelMax(m_info.FaBaoID);
  const auto* next = raisable ? Cfg().GetFaBaoUpgradeConfig(m_info.FaBaoID, m_info.Quality + 1) : nullptr;
  const auto* star = Cfg().GetFaBaoStarUpConfig(m_info.FaBaoID, m_info.Star);
  // Without a star row the attributes are shown without a bonus.
  const float addRate = star == nullptr ? 0.0f : star->UpStarBaseRatio;
  const auto* nextStar = Cfg().GetFaBaoStarUpConfig(m_info.FaBaoID, m_info.Star + 1);
  // Positions are collected rather than values, so that a row can fetch the attribute at the same
  // position from the next level. With DataType 3, 0, 5 the list becomes 0, 2: two rows, the
  // second reading position 2 in both levels. This relies on both config rows listing their
  // attributes in the same order and number.
  std::vector<size_t> shown;
  if (cur != nullptr) {
    for (size_t i = 0; i < cur->FaBaoAttr.size(); ++i) {
      if (cur->FaBaoAttr[i].DataType != 0) shown.push_back(i);
    }
  }
  // At least one row is kept even with nothing to show, because the text below needs
  // m_lvUpList[0].
  AdjustIconNum(m_lvUpList, std::max<size_t>(shown.size(), 1), &m_tfBasePropertyRoot->GetTransform(),
                m_itemBaseProperty);
  // This also covers a missing config row, since shown stays empty when cur is null; the loop
  // below may therefore use cur without a check.
  if (shown.empty()) {
    m_lvUpList[0]->ShowString(G::R(TextDefine::LabelId21180231), {});
    return;
  }
  for (size_t r = 0; r < shown.size(); ++r) {
    const ResDef::ResAttrImpactData& attr = cur->FaBaoAttr[shown[r]];
    // Lives in the loop body because Init receives a pointer to it; without a value Init gets null
    // and leaves the right text blank.
    std::optional<ResDef::ResAttrImpactData> step;
    if (m_pageType == Page::LvUp && next != nullptr) step = next->FaBaoAttr[shown[r]];
    if (m_pageType == Page::StarUp && active && nextStar != nullptr) {
      step = Scaled(attr, (1 + nextStar->UpStarBaseRatio) * attr.Value);
    }
    m_lvUpList[r]->Init(&attr, step ? &*step : nullptr, addRate);
  }
}

// Puts the star skill first and the resonance text second, with the title only on the first row
// that exists: with both present the second gets no title, with the resonance alone it takes the
// title itself. If neither exists, one titled row with a fallback text is added, so the result is
// never empty.
std::vector<SpecialPropertyItemData> FaBaoNewDevelopUI::PropertyList(uint32_t star,
                                                                     const std::optional<std::string>& gongMing,
                                                                     const std::string& title) const {
  std::vector<SpecialPropertyItemData> rows;
  if (auto skill = FaBaoNewDataMgr::StarSkillDescribe(m_info.FaBaoID, star)) {
    rows.push_back({G::R(G::R(TextDefine::LabelId21180232, *skill)), title});
  }
  if (gongMing) {
    rows.push_back({G::R(G::R(TextDefine::LabelId21180233, *gongMing)),
                    rows.empty() ? std::optional<std::string>(title) : std::nullopt});
  }
  if (rows.empty()) rows.push_back({G::R(TextDefine::LabelId21180231), title});
  return rows;
}

// On the star page the list holds two blocks, the current star and the next one, under separate
// titles; elsewhere it holds one block whose title is an empty string.
void FaBaoNewDevelopUI::UpdateSpecialAttr() {
  const bool starPage = m_pageType == Page::StarUp;
  if (auto* layout = m_tfSpecialPropertyRoot->GetComponent<engine::ui::VerticalLayoutGroup>()) {
    engine::ui::RectOffset padding = layout->Padding();
    // The left padding belongs together with the text width set below: 150 + 400 and 25 + 525 both
    // make 550, so the text ends at the same place on either page. A change to one number needs
    // the matching change to the other.
    padding.left = starPage ? 150 : 25;
    layout->SetPadding(padding);
  }
  // An inactive treasure has its skill described at the configured default star instead of its
  // own.
  const uint32_t star = m_info.IsActive != 0 ? m_info.Star : Cfg().GetFaBaoFuncLevel(FaBaoNewFuncType::DefaultStar);
  std::vector<SpecialPropertyItemData> rows;
  if (starPage) {
    // The resonance borrows the resonated treasure's skill at that treasure's own star, so raising this one leaves
    // it as it is: the next star promises the same.
    const std::optional<std::string> gongMing = Data().GetActiveGongMingDescribe(m_info.ResonanceID);
    rows = PropertyList(star, gongMing, G::R(TextDefine::LabelId21180244));
    auto next = PropertyList(star + 1, gongMing, G::R(TextDefine::LabelId21180245));
    rows.insert(rows.end(), next.begin(), next.end());
  } else {
    rows = PropertyList(star, Data().GetActiveGongMingDescribe(m_info.ResonanceID), std::string());
  }
  AdjustIconNum(m_specialList, rows.size(), &m_tfSpecialPropertyRoot->GetTransform(), m_itemSpecialProperty);
  for (size_t i = 0; i < rows.size(); ++i) {
    m_specialList[i]->SetContent(rows[i]);
    m_specialList[i]->SetTextWidth(starPage ? 400.0f : 525.0f);
  }
  // Texts, widths and padding have just changed, so the layout is rebuilt now instead of waiting
  // for a later pass with the old positions still showing.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_tfSpecialPropertyRoot));
}

// Shows the star bonus as one row. The level page hides the block, and RefreshView does not call
// this on the resonance page.
void FaBaoNewDevelopUI::UpdateStarUpAttr() {
  m_goStarUpProperty->SetActive(m_pageType != Page::LvUp);
  if (m_pageType == Page::LvUp) return;
  AdjustIconNum(m_starUpList, 1, &m_tfStarUpPropertyRoot->GetTransform(), m_itemStarUpProperty);
  const bool active = m_info.IsActive != 0;
  const auto* cur = Cfg().GetFaBaoStarUpConfig(
      m_info.FaBaoID, active ? m_info.Star : Cfg().GetFaBaoFuncLevel(FaBaoNewFuncType::DefaultStar));
  // Null for an inactive treasure, and also when the config has no row for the next star; in both
  // cases the right text stays empty.
  const auto* next = active ? Cfg().GetFaBaoStarUpConfig(m_info.FaBaoID, m_info.Star + 1) : nullptr;
  if (cur == nullptr) {
    m_starUpList[0]->ShowString(G::R(TextDefine::LabelId21180231), {});
    return;
  }
  // The ratios are fractions and are shown times 100, the step as a difference. With 0.10 now and
  // 0.15 next, the left text gets 10 and the right one 5.
  const std::string nextText =
      m_pageType == Page::StarUp && next != nullptr
          ? G::R(TextDefine::LabelId21180246, (next->UpStarBaseRatio - cur->UpStarBaseRatio) * 100)
          : std::string();
  m_starUpList[0]->ShowString(G::R(TextDefine::LabelId21180228, cur->UpStarBaseRatio * 100), nextText);
}

// Fills the panel for the treasure this one resonates with. It is called on all pages, so a
// ResonanceID of 0 is a normal case and simply ends it.
void FaBaoNewDevelopUI::RefreshGongMingPanel() {
  const ResDef::FaBaoNewBaseConfig* other =
      m_info.ResonanceID == 0 ? nullptr : Cfg().GetFaBaoBaseConfig(m_info.ResonanceID);
  if (other == nullptr) return;
  m_textGongMingName->SetText(other->FaBaoName);
  UICommonCfg::SetSprite(*m_imgGongMingIcon, other->Icon);
  const net::CSFaBaoNewEntry* owned = Data().GetFaBaoNewData(m_info.ResonanceID);
  // An entry alone is not enough, it must also be active. Further down, owned is read only when
  // this is true, which keeps a null entry from being used.
  const bool has = owned != nullptr && owned->IsActive != 0;
  UISpriteHelper::SetGray(*m_imgGongMingIcon, !has);
  m_goGongMingNoHasTips->SetActive(!has);
  // Describes the skill at the other treasure's own star when it is active, otherwise at the
  // default star, as a preview beside the grey icon.
  auto text = FaBaoNewDataMgr::StarSkillDescribe(
      m_info.ResonanceID, has ? owned->Star : Cfg().GetFaBaoFuncLevel(FaBaoNewFuncType::DefaultStar));
  m_textGongMingAddition->SetText(text ? *text : G::R(TextDefine::LabelId21180231));
}

void FaBaoNewDevelopUI::RefreshBottomPart() {
  // All of these go off first, and the page's method then turns on only what it needs. The early
  // returns in those methods depend on this: without it, parts of the previous page or state would
  // stay visible.
  for (engine::Node* node : {m_goMaterialTitle, m_tfMaterialNode, m_goLvUp, m_goQualityUp, m_goGongMing, m_goActive,
                             m_goLvMaxTips, m_goQualityMaxTips, m_goNoHaveTips}) {
    node->SetActive(false);
  }
  switch (m_pageType) {
    case Page::LvUp:
      RefreshLvUpBottom();
      break;
    case Page::StarUp:
      RefreshStarUpBottom();
      break;
    case Page::GongMing:
      RefreshGongMingBottom();
      break;
  }
}

// The caller passes the held amount because its source differs: item costs are counted through
// HeldItems, while star costs use the chip count stored in the entry.
void FaBaoNewDevelopUI::ShowCost(uint32_t itemId, uint32_t held, uint32_t needed) {
  m_tfMaterialNode->SetActive(true);
  if (m_itemMaterial != nullptr) {
    m_itemMaterial->InitItem(static_cast<int32_t>(itemId), static_cast<int32_t>(needed), 1);
    m_itemMaterial->SetDefalutCB(static_cast<int32_t>(itemId), 1);
  }
  m_textMaterialCnt->SetText(G::R(TextDefine::LabelId21180237, held, needed));
}

void FaBaoNewDevelopUI::ShowCurrency(engine::ui::Image& icon, engine::ui::Text& amount, uint32_t currencyType,
                                     uint32_t cnt) {
  // A cost of 0 hides the icon and the amount together. Both are set again on each call, so they
  // come back when a later cost is not 0.
  icon.GetNode().SetActive(cnt != 0);
  amount.GetNode().SetActive(cnt != 0);
  if (cnt == 0) return;
  UICommonCfg::SetSprite(icon, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(currencyType)));
  const PlayerData* player = CurPlayerData();
  // Exactly enough is not short: for a cost of 500, holding 500 takes the normal text and 499 the
  // other one. Without player data the amount counts as short.
  const bool short_ = player == nullptr || player->GetMoney(static_cast<ResDef::CurrencyType>(currencyType)) < cnt;
  amount.SetText(G::R(short_ ? TextDefine::LabelId21180239 : TextDefine::LabelId21180238, std::to_string(cnt)));
}

// Shows one of three states: not active, with either the activate button or the hint that it is
// not owned; at the top level, with only the hint for that; or raisable, with button and cost.
void FaBaoNewDevelopUI::RefreshLvUpBottom() {
  if (m_info.IsActive == 0) {
    const bool canActive = Data().CanActive(m_info.FaBaoID);
    m_goActive->SetActive(canActive);
    m_goNoHaveTips->SetActive(!canActive);
    return;
  }
  if (Data().IsLevelMax(m_info.FaBaoID)) {
    m_goLvMaxTips->SetActive(true);
    return;
  }
  m_goMaterialTitle->SetActive(true);
  m_textMaterialTitle->SetText(G::R(TextDefine::LabelId21180236));
  m_goLvUp->SetActive(true);
  // The cost stands in the row of the current level, not in that of the level being reached: going
  // from 4 to 5 reads row 4. UpdateBaseAttr takes the gain from row 5.
  const auto* row = Cfg().GetFaBaoUpgradeConfig(m_info.FaBaoID, m_info.Quality);
  if (row == nullptr) return;
  ShowCost(row->CostItemID, HeldItems(row->CostItemID), row->CostItemCnt);
  ShowCurrency(*m_imgLvUpCurrencyIcon, *m_textLvUpCurrencyNum, row->CostCurrencyType, row->CostCurrencyCnt);
}

// Unlike the level page, an inactive treasure gets only the hint here, even when it could be
// activated; the activate button belongs to the level page.
void FaBaoNewDevelopUI::RefreshStarUpBottom() {
  if (m_info.IsActive == 0) {
    m_goNoHaveTips->SetActive(true);
    return;
  }
  if (Data().IsStarMax(m_info.FaBaoID)) {
    m_goQualityMaxTips->SetActive(true);
    return;
  }
  m_goMaterialTitle->SetActive(true);
  m_textMaterialTitle->SetText(G::R(TextDefine::LabelId21180240));
  m_goQualityUp->SetActive(true);
  // As with levels, the price of the next star is read from the current star's row, while the chip
  // item comes from the base config.
  const auto* row = Cfg().GetFaBaoStarUpConfig(m_info.FaBaoID, m_info.Star);
  const auto* base = Cfg().GetFaBaoBaseConfig(m_info.FaBaoID);
  if (row == nullptr || base == nullptr) return;
  ShowCost(base->ChipID, m_info.ChipCnt, row->CostChipCnt);
  ShowCurrency(*m_imgQualityCurrencyIcon, *m_textQualityCurrencyCnt, row->CostCurrencyType, row->CostCurrencyCnt);
}

void FaBaoNewDevelopUI::RefreshGongMingBottom() {
  if (m_info.IsActive == 0) {
    m_goNoHaveTips->SetActive(true);
    return;
  }
  m_goMaterialTitle->SetActive(true);
  m_textMaterialTitle->SetText(G::R(TextDefine::LabelId21180241));
  m_goGongMing->SetActive(true);
  // The price depends on the entry's Bless value and not on level or star. If no row matches, the
  // button stays visible without a cost.
  if (const auto* row = Cfg().GetRebuildConfig(m_info.Bless)) {
    ShowCost(row->CostItemID, HeldItems(row->CostItemID), row->CostItemCnt);
  }
}

// Each result drives two marks, on the tab and on the button, so the pair cannot disagree. This
// runs on all pages, which lets a tab show its mark while another one is open.
void FaBaoNewDevelopUI::RefreshRedNoteData() {
  const bool lvUp = Data().CanLvUp(m_info.FaBaoID);
  const bool starUp = Data().CanStarUp(m_info.FaBaoID);
  m_tfMenuLvUpRedNode->SetActive(lvUp);
  m_tfLvUpRedNode->SetActive(lvUp);
  m_tfMenuQualityUpRedNode->SetActive(starUp);
  m_tfLvQualityRedNode->SetActive(starUp);
  // Set without a condition; whether activation is offered is decided by CanActive in
  // RefreshLvUpBottom.
  m_tfActiveRedNode->SetActive(true);
}

// The three requests carry only the treasure's id and change nothing in the window, so m_info
// keeps the old values until a data change event triggers the next refresh.
void FaBaoNewDevelopUI::OnClickActive() { FaBaoNewNetMgr::Instance().FaBaoNewActiveReq(m_info.FaBaoID); }
void FaBaoNewDevelopUI::OnClickLvUp() { FaBaoNewNetMgr::Instance().FaBaoNewLvUpReq(m_info.FaBaoID); }
void FaBaoNewDevelopUI::OnClickQualityUp() { FaBaoNewNetMgr::Instance().FaBaoNewStarUpReq(m_info.FaBaoID); }

void FaBaoNewDevelopUI::OnClickGongMing() {
  // Opened through the event interface, so this window does not need the other window's class;
  // with no interface registered the click does nothing.
  if (auto* ui = GameEvent::Get<IFaBaoNewUI>()) ui->ShowFaBaoNewGongMingSelectUI(m_info.FaBaoID);
}

void FaBaoNewDevelopUI::OnClickSuit() {
  // Checked again at the click, because the button's visibility only reflects the last refresh.
  if (!Data().CheckHasSuit(m_info.FaBaoID)) return;
  if (auto* ui = GameEvent::Get<IFaBaoNewUI>()) ui->ShowFaBaoNewSuitTipsUI(m_info.FaBaoID);
}

// The neighbour is worked out at the click and not remembered from drawing the arrows, so a list
// that has changed since then is respected; 0 leaves the window as it is.
void FaBaoNewDevelopUI::OnClickLeft() {
  if (const uint32_t id = PreviousId(); id != 0) Init(id);
}

void FaBaoNewDevelopUI::OnClickRight() {
  if (const uint32_t id = NextId(); id != 0) Init(id);
}

}  // namespace LumoGame
