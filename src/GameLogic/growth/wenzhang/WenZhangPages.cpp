/*
 * Fills the awakening page, the resonance page and the talent activation window from
 * WenZhangDataMgr and the config tables. The awakening page takes its seal from the shared page
 * parameter and gives each talent a chart item; a tap raises an event with the talent, seal and
 * awakening level, from which the activation window finds its config row. The buttons send
 * requests through WenZhangNetMgr and change no seal data themselves, so the screens follow when
 * they are refreshed again. ScriptGenerator has to run before a refresh, because the refreshes use
 * the bound nodes directly.
 */
#include "GameLogic/growth/wenzhang/WenZhangPages.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IWenZhangUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/wenzhang/WenZhangConfigMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangNetMgr.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Compared with SealAwakeConfig::TalentType: this value selects the special activation check, the
// next one hides the talent's place on the chart.
constexpr uint32_t kPageSpecialTalent = 2;
constexpr uint32_t kPageNoTalent = 3;
constexpr const char* kReachedColour = "02802F";
constexpr const char* kPageShortColour = "<color=#cb3646>{0}</color>/{1}";

WenZhangDataMgr& PageData() { return WenZhangDataMgr::Instance(); }

// The talent type decides which of the two data manager checks applies. The chart item and the
// activation window both take their red point from here, so the two agree for the same row.
bool CanActivate(const ResDef::SealAwakeConfig& row, int32_t sealId) {
  const auto id = static_cast<int32_t>(row.TalentID);
  return row.TalentType == kPageSpecialTalent ? PageData().CheckSpecialTalentCanActive(sealId, id)
                                              : PageData().CheckTalentCanActive(sealId, id);
}

// A percentage with two decimals and the sign right after the number.
std::string Percent(float value) {
  // Where the formatted text has a space before the sign, erasing that one character turns "12.50
  // %" into "12.50%". Text without the space passes through unchanged.
  std::string text = lumo::Format("{0:P}", value);
  if (const size_t at = text.find(" %"); at != std::string::npos) text.erase(at, 1);
  return text;
}

}  // namespace

// ---- WenZhangJXItem ----

void WenZhangJXItem::ScriptGenerator() {
  Bind(m_goLayout, "m_goLayout");
  Bind(m_imgIcon, "m_goLayout/m_imgIcon");
  Bind(m_goRedPoint, "m_goRedPoint");
}

void WenZhangJXItem::BindMemberProperty() {
  // The handler reads the item's fields at the moment of the tap, so binding once is enough: after
  // RefreshUI has given a reused item another talent, the next tap carries the new ids.
  BindClickEvent([](WenZhangJXItem& item) {
    if (auto* ui = GameEvent::Get<IWenZhangUI>()) {
      ui->ShowWenZhangSkillActiveUI(item.m_curTalentId, item.m_curTWId, item.m_curAwakeLevel);
    }
  });
}

void WenZhangJXItem::RefreshUI(const ResDef::SealAwakeConfig& row, int32_t sealId, int32_t awakeLevel) {
  m_goRedPoint->SetActive(CanActivate(row, sealId));
  UICommonCfg::SetSprite(*m_imgIcon, row.SkillIcon);
  m_curTalentId = static_cast<int32_t>(row.TalentID);
  m_curTWId = sealId;
  m_curAwakeLevel = awakeLevel;
  // Reads m_curTalentId, so it has to stay below the assignment; placed earlier it would grey the
  // item by the talent it showed before.
  UISpriteHelper::SetGray(*m_goLayout, !PageData().CheckTalentIsActive(sealId, m_curTalentId));
  // The pair (0, 0) stands for "no position given" and leaves the item where it is. One zero alone
  // is a real coordinate: (0, 120) still moves it.
  if (row.TalentCoordinate.X != 0 || row.TalentCoordinate.Y != 0) {
    engine::ui::RectTransform::Of(*gameObject()).SetAnchoredPosition({row.TalentCoordinate.X, row.TalentCoordinate.Y});
  }
}

// ---- WenZhangJXTalentAttrItem ----

void WenZhangJXTalentAttrItem::ScriptGenerator() { Bind(m_textAttr, "m_textAttr"); }

void WenZhangJXTalentAttrItem::Refresh(const std::vector<ActorAttrImpactPtr>* impacts, int32_t sealId) {
  // The values are taken by position: hit ratio, attack, defence, addition. A shorter list leaves
  // the rest at 0, so the order must match what SetWenZhangJXAttrVal returns.
  const std::vector<float> values = PageData().SetWenZhangJXAttrVal(sealId, impacts);
  const float hitRatio = values.size() > 0 ? values[0] : 0;
  const float attack = values.size() > 1 ? values[1] : 0;
  const float defence = values.size() > 2 ? values[2] : 0;
  const float addition = values.size() > 3 ? values[3] : 0;
  // Floor rounds towards minus infinity: attack 500, defence 121 and addition 0.25 give 94.75,
  // shown as 94, while a defence above the attack gives a negative number, -0.5 becoming -1.
  const auto hit = static_cast<int64_t>(std::floor((attack - defence) * addition));
  m_textAttr->SetText(WenZhangDataMgr::GetWenZhangHuntTextById(sealId, Percent(hitRatio), hit));
}

// ---- WenZhangJueXingPage ----

void WenZhangJueXingPage::ScriptGenerator() {
  Bind(m_textWZName, "m_textWZName");
  Bind(m_tfAttr, "m_tfAttr");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_goRedPoint, "m_btnActive/m_goRedPoint");
  Bind(m_goWZLayout, "m_goWZLayout");
  Bind(m_itemChild, "m_goWZLayout/m_itemChild");
  OnClick("m_btnActive", &WenZhangJueXingPage::OnClickActiveBtn);
}

void WenZhangJueXingPage::BindMemberProperty() {
  Require("m_tfAttr/m_itemAttr").SetActive(false);
  // This node is the template handed to AdjustIconNum for the outer talents, so it stays hidden
  // itself; RefreshUI sets the visibility of the items made from it.
  m_itemChild->SetActive(false);
  // On a notch screen the whole chart shrinks to nine tenths, positions included: an item placed
  // at 200 appears at 180. The coordinates in the config need no second set.
  if (ZavPlatform::IsNotchScreen()) m_goWZLayout->GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
  if (auto* dice = FindChildComponent<engine::ui::Text>("m_textDice"))
    dice->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_19));
}

void WenZhangJueXingPage::RefreshUI() {
  const std::any* shared = ShareData1();
  // The cast throws std::bad_any_cast unless the stored type is exactly const WenZhangEntity*, so
  // whoever shares the seal must keep that type. With nothing shared, the entity of the last
  // refresh stays; a shared null pointer replaces it and empties the page.
  if (shared != nullptr && shared->has_value()) m_curWZEntity = std::any_cast<const WenZhangEntity*>(*shared);
  const WenZhangEntity* e = m_curWZEntity;
  // A seal without an awakening list hides both the summary and the chart, yet its name and button
  // are still refreshed below.
  const bool shown = e != nullptr && e->curSealAwakeCfgList.has_value();
  m_tfAttr->SetActive(shown);
  m_goWZLayout->SetActive(shown);
  if (e == nullptr) {
    m_textWZName->SetText({});
    return;
  }
  m_curWZId = e->id;
  const std::string name = e->baseCfg == nullptr ? std::string() : e->baseCfg->SealName;
  m_textWZName->SetText(e->isMaxAwakeUp ? G::R(TextDefine::ID_TEXT_WZ_DESC_20, name)
                                        : G::R(TextDefine::ID_TEXT_WZ_DESC_11, name, e->curAwakeLevel));
  // One answer drives both the grey look and the red point. The button disappears only at the
  // highest awakening; when merely unavailable it stays in place, and OnClickActiveBtn answers
  // with a tip.
  const bool canAwake = PageData().CheckWenZhangIsCanAwake(m_curWZId);
  m_btnActive->SetActive(!e->isMaxAwakeUp);
  UISpriteHelper::SetGray(*m_btnActive, !canAwake);
  m_goRedPoint->SetActive(canAwake);
  if (const auto* impacts = PageData().GetCurWenZhangAllAttrInfo(m_curWZId)) {
    // Made on first need and kept; later refreshes only refill the same widget.
    if (m_attrItem == nullptr) m_attrItem = CreateWidget<WenZhangJXTalentAttrItem>("m_tfAttr/m_itemAttr");
    if (m_attrItem != nullptr) m_attrItem->Refresh(impacts, m_curWZId);
  }
  const auto talents = PageData().GetCurWenZhangAwakeCfgIsSort(m_curWZId);
  if (!talents || talents->empty()) return;
  if (m_centerJxItem == nullptr) m_centerJxItem = CreateWidget<WenZhangJXItem>("m_goWZLayout/m_itemCenter");
  // The first entry of the sorted list belongs in the centre of the chart, so that order decides
  // which talent gets the middle.
  if (m_centerJxItem != nullptr) m_centerJxItem->RefreshUI(*talents->front(), m_curWZId, e->curAwakeLevel);
  // The centre has taken one talent, so seven talents need six outer items and talent i goes to
  // item i - 1. The return on an empty list above keeps size() - 1 from wrapping round to a huge
  // unsigned count.
  AdjustIconNum(m_childJxItems, talents->size() - 1, &m_goWZLayout->GetTransform(), m_itemChild);
  for (size_t i = 1; i < talents->size() && i - 1 < m_childJxItems.size(); ++i) {
    // A row without a talent keeps its item, only hidden, so that the pairing of index and row
    // holds for those after it.
    m_childJxItems[i - 1]->gameObject()->SetActive((*talents)[i]->TalentType != kPageNoTalent);
    m_childJxItems[i - 1]->RefreshUI(*(*talents)[i], m_curWZId, e->curAwakeLevel);
  }
}

void WenZhangJueXingPage::OnClickActiveBtn() {
  // Checked again at click time because the greyed button remains on the page. A seal that fails
  // gets the tip and no request is sent.
  if (m_curWZEntity != nullptr && !PageData().CheckWenZhangIsCanAwake(m_curWZId)) {
    UIManager::ShowTipMsg(TextDefine::ID_TEXT_WZ_DESC_17);
    return;
  }
  WenZhangNetMgr::Instance().SealAwakeReq(m_curWZId);
}

// ---- WenZhangJXAttrItem ----

void WenZhangJXAttrItem::Refresh(const ResDef::ResAttrImpactData& impact) {
  if (m_textAttr == nullptr) return;
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.DataType);
  const std::string name = def == nullptr ? std::string() : def->AttrName;
  // The attribute's own config picks the form: 0.05 reads "5.00%" when IsShowPercent is 1 and
  // stays a plain number otherwise. An unknown attribute has an empty name and the plain number.
  const std::string value =
      def != nullptr && def->IsShowPercent == 1 ? Percent(impact.Value) : lumo::Format("{0}", impact.Value);
  m_textAttr->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_08, name, value));
}

// ---- WenZhangSkillActiveUI ----

void WenZhangSkillActiveUI::ScriptGenerator() {
  Bind(m_rectLayout, "m_rectLayout");
  Bind(m_btnActive, "m_rectLayout/m_btnActive");
  Bind(m_goRed, "m_rectLayout/m_btnActive/m_goRed");
  Bind(m_goMaxLv, "m_rectLayout/m_goMaxLv");
  Bind(m_imgIcon, "m_rectLayout/m_imgIcon");
  Bind(m_textWZName, "m_rectLayout/m_textWZName");
  Bind(m_tfAttr, "m_rectLayout/m_scrollAttr/m_tfAttr");
  Bind(m_itemAttr, "m_rectLayout/m_scrollAttr/m_tfAttr/m_itemAttr");
  Bind(m_goNeedInfo, "m_rectLayout/m_goNeedInfo");
  Bind(m_imgNeedIcon, "m_rectLayout/m_goNeedInfo/m_imgNeedIcon");
  Bind(m_textNeedCnt, "m_rectLayout/m_goNeedInfo/m_textNeedCnt");
  Bind(m_textInfoName, "m_rectLayout/m_goNeedInfo/m_textInfoName");
  Bind(m_textInfoNeed, "m_rectLayout/m_goNeedInfo/m_textInfoNeed");
  OnClick("m_rectLayout/m_btnClose", &WenZhangSkillActiveUI::Close);
  OnClick("m_rectLayout/m_btnActive", &WenZhangSkillActiveUI::OnClickActiveBtn);
}

void WenZhangSkillActiveUI::BindMemberProperty() {
  m_itemAttr->SetActive(false);
  // RefreshUI sizes the scroll area through this component, so it is added when the node does not
  // carry one.
  m_layoutElement = &Require("m_rectLayout/m_scrollAttr").GetOrAddComponent<engine::ui::LayoutElement>();
  m_equipItem = CreateWidgetByType<EquipItem>(
      &Require("m_rectLayout/m_goNeedInfo/m_tfItemRoot/m_itemGoods").GetTransform(), true);
}

void WenZhangSkillActiveUI::RegisterEvent() {
  // Refresh replays the arguments of the last RefreshUI, which is how an open window picks up a
  // talent that has since become active.
  AddUIEvent(IWenZhangUI_Event::RefreshSealDataInfo, &WenZhangSkillActiveUI::Refresh);
}

void WenZhangSkillActiveUI::RefreshUI(int32_t talentId, int32_t sealId, int32_t awakeLevel) {
  // Stored before the lookup, so that a later Refresh or click uses the ids asked for even if no
  // row is found now.
  m_talentId = talentId;
  m_wzId = sealId;
  m_curAwakeLevel = awakeLevel;
  const ResDef::SealAwakeConfig* row =
      WenZhangConfigMgr::Instance().GetSealAwakeCfgByTalentId(talentId, sealId, awakeLevel);
  // Without a row the red point goes out and the attribute area collapses; the other nodes keep
  // what they showed.
  if (row == nullptr) {
    m_goRed->SetActive(false);
    m_layoutElement->SetPreferredHeight(0);
    return;
  }
  m_textWZName->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_06, row->TalentName, awakeLevel));
  if (m_equipItem != nullptr) m_equipItem->RefreshDataByItemId(row->ActiveItemID, 0, 1);
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(row->ActiveItemID));
  if (goods != nullptr) m_textInfoName->SetText(goods->Name);
  if (CurPlayerData() != nullptr) {
    const uint32_t held = ActorHelper::GetItemNum(row->ActiveItemID);
    // Holding 3 of 5 shows a coloured 3 followed by "/5"; holding exactly 5 already counts as
    // enough and takes the ordinary text.
    m_textInfoNeed->SetText(held < row->ActiveItemCnt ? lumo::Format(kPageShortColour, held, row->ActiveItemCnt)
                                                      : G::R(TextDefine::ID_TEXT_WZ_DESC_07, held, row->ActiveItemCnt));
  }
  // Both a currency and an amount are needed for the icon. The amount text is written either way,
  // so a row without a currency cost can show "0".
  const bool money = row->CurrencyType != 0 && row->CurrencyCnt != 0;
  m_imgNeedIcon->GetNode().SetActive(money);
  if (money)
    UICommonCfg::SetSprite(*m_imgNeedIcon, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(row->CurrencyType)));
  m_textNeedCnt->SetText(std::to_string(row->CurrencyCnt));
  UICommonCfg::SetSprite(*m_imgIcon, row->SkillIcon);
  RefreshAttrItem(*row);
  m_goRed->SetActive(CanActivate(*row, sealId));
  // An active talent swaps the cost block and the button for the node m_goMaxLv.
  const bool active = PageData().CheckTalentIsActive(sealId, talentId);
  m_goNeedInfo->SetActive(!active);
  m_btnActive->SetActive(!active);
  m_goMaxLv->SetActive(active);
  int32_t lines = 0;
  for (const auto& entry : row->AttrList) lines += entry.DataType > 0 ? 1 : 0;
  const float preferred = 30.0f * static_cast<float>(lines) - 10;
  m_layoutElement->SetPreferredHeight(preferred);
  // Three attribute lines give 30 * 3 - 10 = 80 and a window 580 high, or 430 once active, since
  // the hidden cost block takes 150 away. Two lines give 50 and fall back to the fixed 560 or 410,
  // the heights the formula would yield at 60.
  const float height = preferred > 60 ? preferred + 500 - (active ? 150 : 0) : (active ? 410 : 560);
  engine::ui::RectTransform::Of(*m_rectLayout).SetSizeDelta({600, height});
}

// An empty impact hides its line, which stays in the list for the next refresh.
void WenZhangSkillActiveUI::RefreshAttrItem(const ResDef::SealAwakeConfig& row) {
  AdjustIconNum(m_wenZhangJxAttrItems, row.AttrList.size(), &m_tfAttr->GetTransform(), m_itemAttr);
  // Widget i stands for AttrList[i]; both bounds are tested, so a shorter widget list is not
  // overrun.
  for (size_t i = 0; i < row.AttrList.size() && i < m_wenZhangJxAttrItems.size(); ++i) {
    const bool empty = row.AttrList[i].DataType == 0;
    m_wenZhangJxAttrItems[i]->gameObject()->SetActive(!empty);
    if (!empty) m_wenZhangJxAttrItems[i]->Refresh(row.AttrList[i]);
  }
}

// Uses the ids of the last RefreshUI. The window stays as it is until the next RefreshSealDataInfo
// event runs Refresh.
void WenZhangSkillActiveUI::OnClickActiveBtn() { WenZhangNetMgr::Instance().SealActiveTalentReq(m_wzId, m_talentId); }

// ---- WenZhangGmingItem ----

void WenZhangGmingItem::ScriptGenerator() {
  Bind(m_textGMWZ, "m_textGMWZ");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_goRedPoint, "m_btnActive/m_goRedPoint");
  Bind(m_goActivated, "m_goActivated");
  Bind(m_textCondition, "m_textCondition");
  Bind(m_textConditionDice, "m_textConditionDice");
  Bind(m_textAddition, "m_textAddition");
  Bind(m_textAdditionDice, "m_textAdditionDice");
  OnClick("m_btnActive", &WenZhangGmingItem::OnClickActiveBtn);
}

std::string WenZhangGmingItem::StringReplaceColor(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A "#" with fewer than six characters behind it names no colour and is skipped.
    if (text[i] != '#' || i + 7 > text.size()) continue;
    const std::string colour = text.substr(i + 1, 6);
    // The search restarts at the front, so text before the "#" is covered too. Six characters
    // replace six, which keeps i and at valid, and stepping past the replacement ends the loop
    // even when the colour already is the reached one. "<color=#cb3646>3" becomes
    // "<color=#02802F>3".
    for (size_t at = text.find(colour); at != std::string::npos; at = text.find(colour, at + 6)) {
      text.replace(at, 6, kReachedColour);
    }
  }
  return text;
}

void WenZhangGmingItem::RefreshUI(const ResDef::SealResonanceConfig* row) {
  if (row == nullptr) {
    m_goRedPoint->SetActive(false);
    return;
  }
  m_id = static_cast<int32_t>(row->ResonanceID);
  const bool active = PageData().CheckGongMingIsActive(m_id);
  const bool can = PageData().CheckGongMingCanActive(m_id);
  m_textGMWZ->SetText(row->ResonanceName);
  m_textCondition->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_09));
  // The condition takes the reached colour as soon as it is met, the effect below only once the
  // resonance is active.
  m_textConditionDice->SetText(active || can ? StringReplaceColor(row->NeedDesc) : row->NeedDesc);
  m_textAddition->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_10));
  m_textAdditionDice->SetText(active ? StringReplaceColor(row->AdditionDesc) : row->AdditionDesc);
  m_goActivated->SetActive(active);
  m_btnActive->SetActive(!active);
  // Active resonances sink to the end of the list on screen. The page's m_items keeps its own
  // order, so item i still receives row i next time.
  if (active) transform()->SetAsLastSibling();
  m_goRedPoint->SetActive(can);
}

void WenZhangGmingItem::OnClickActiveBtn() { WenZhangNetMgr::Instance().SealActiveResonanceReq(m_id); }

// ---- WenZhangGongMingPage ----

void WenZhangGongMingPage::ScriptGenerator() {
  Bind(m_tfContent, "m_scrollView/m_tfContent");
  Bind(m_itemGMing, "m_goTemplates/m_itemGMing");
}

void WenZhangGongMingPage::RefreshUI() {
  m_itemGMing->SetActive(false);
  const auto rows = WenZhangConfigMgr::Instance().GetSealResonanceCfgList();
  AdjustIconNum(m_items, rows.size(), &m_tfContent->GetTransform(), m_itemGMing);
  for (size_t i = 0; i < rows.size() && i < m_items.size(); ++i) {
    m_items[i]->gameObject()->SetActive(true);
    // The item keeps just the resonance id, not the pointer, so it does not matter that rows ends
    // with this method.
    m_items[i]->RefreshUI(&rows[i]);
  }
}

}  // namespace LumoGame
