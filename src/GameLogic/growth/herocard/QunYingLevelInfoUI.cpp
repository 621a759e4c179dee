/*
 * Draws one chapter's bonds: the chapter's bonus lines on top, then a row per bond with its needed
 * cards, bonuses, score and activate button. The window keeps the chapter's id, and Refresh and
 * ShowBonds look the chapter up again on every call. Refresh also sorts the chapter's bond list,
 * and ShowBonds lays the rows out in the order it finds, so Refresh has to run first. Pressing
 * activate sends a request and leaves the row as it is; the rows change when the chapter-data
 * event runs both steps again.
 */
#include "GameLogic/growth/herocard/QunYingLevelInfoUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/herocard/CardItem.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingNetMgr.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A percent value is held as a fraction, so 0.25 becomes "25%". A plain value is floored to a
// whole number, so 12.9 becomes "12".
std::string AttrValue(const ResDef::ResAttrImpactData& record, bool percent) {
  return percent ? lumo::Format("{0}%", record.Value * 100)
                 : std::to_string(static_cast<int64_t>(std::floor(record.Value)));
}

}  // namespace

// ---- QunYingLevelInfoTextItem ----

void QunYingLevelInfoTextItem::ScriptGenerator() { m_textAward = gameObject()->GetComponent<engine::ui::Text>(); }

// An active line keeps the title in the text's own colour and turns only the value green; an
// inactive one is white throughout. The caller formats the value, and the plus sign is added here.
void QunYingLevelInfoTextItem::SetText(const std::string& title, const std::string& value, bool fit, bool active) {
  const char* pattern = active ? "{0} <color=#258952>+{1}</color>" : "<color=#ffffff>{0} +{1}</color>";
  m_textAward->SetText(lumo::Format(pattern, title, value));
  (void)fit;  // the lines lay out in their column
}

// With total set the line stays white whatever active says, which is how the chapter's own bonuses
// at the top are drawn. An attribute without a config row returns early and leaves the text as it
// was.
void QunYingLevelInfoTextItem::SetText(const ResDef::ResAttrImpactData& record, bool fit, bool active, bool total) {
  const auto* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(record.DataType);
  if (attr == nullptr) return;
  // AddType 1 with IsShowPercent off prints a whole number, so 120 reads "120". Any other AddType
  // prints a percent without asking the config, and AddType 1 does so when the config marks the
  // attribute.
  const std::string value = AttrValue(record, record.AddType != 1 || attr->IsShowPercent == 1);
  const char* pattern = !active || total ? "<color=#FFFFFF>{0} +{1}</color>" : "{0} <color=#258952>+{1}</color>";
  m_textAward->SetText(lumo::Format(pattern, attr->AttrName, value));
  (void)fit;
}

// ---- QunYingCardItem ----

void QunYingCardItem::ScriptGenerator() {
  OnClick(gameObject()->GetOrAddComponent<engine::ui::Button>(), {this, &QunYingCardItem::ClickCard});
}

// Runs again whenever the row is refilled, so the CardItem is created on the first call and reused
// later. The stored card is replaced each time, null included, because ClickCard relies on it. The
// returned name goes into the bond's title.
std::string QunYingCardItem::SetCardId(const ResDef::YuanFenNeedCardEntry& entry) {
  m_carddata = QunYingDataMgr::Instance().GetCardEntryById(entry.CardID);
  if (m_carditem == nullptr) m_carditem = CreateWidgetByType<CardItem>(&gameObject()->GetTransform(), true);
  if (m_carddata == nullptr) return {};
  if (m_carditem != nullptr) m_carditem->SetHadNum(m_carddata, entry.NeedCnt);
  return m_carddata->Config().CardName;
}

// The second argument travels through the event to the tip window, where it decides whether the
// resolve button shows.
void QunYingCardItem::ClickCard() {
  if (m_carddata == nullptr) return;
  if (auto* ui = GameEvent::Get<IQunYingLuUI>()) ui->ShowCardInfoTipUI(m_carddata->CardId(), true);
}

// ---- QunYingLevelInfoItem ----

void QunYingLevelInfoItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_tfAwardTextNode, "m_tfAwardTextNode");
  Bind(m_textAward, "m_textAward");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_tfCardPanel, "m_tfCardPanel");
  Bind(m_goCardItem, "m_goCardItem");
  Bind(m_goActived, "m_goActived");
  // These two nodes are the templates handed to FillList for text lines and cards, so they are
  // hidden to keep them from showing as rows themselves.
  m_textAward->SetActive(false);
  m_goCardItem->SetActive(false);
  OnClick("m_btnActive", &QunYingLevelInfoItem::OnClickActiveBtn);
}

// A null bond is still stored before the return, so a later click finds no bond and shows only the
// tip.
void QunYingLevelInfoItem::SetValue(QunyingChapterEntry* bond) {
  m_CurQunyingChapter = bond;
  if (bond == nullptr) return;
  m_btnActive->SetActive(!bond->isActive);
  // Gray marks a bond whose cards are not all held. It is a look applied to the image, and the
  // click handler checks IsDone for itself.
  if (auto* image = m_btnActive->GetComponent<engine::ui::Image>()) UISpriteHelper::SetGray(*image, !bond->IsDone());
  m_goActived->SetActive(bond->isActive);
  std::vector<std::string> names;
  const auto& needs = bond->NeedCards();
  // Filling the cards also gathers their names by reference, so the title that lists them can only
  // be built after this call.
  FillList(qunYingCardItems, needs.size(), &m_tfCardPanel->GetTransform(), m_goCardItem,
           [&](QunYingCardItem& card, size_t i) { names.push_back(card.SetCardId(needs[i])); });
  const auto& cfg = bond->Config();
  if (LocalizationManager::Instance().IsEnglish()) {
    m_textTitle->SetText(cfg.Name);
  } else {
    std::string joined;
    // The separator goes before every name but the first: three cards A, B and C give "A、B、C", and
    // a bond named X is titled "X(A、B,C)" in the same manner, with "、" throughout.
    for (size_t i = 0; i < names.size(); ++i) joined += (i > 0 ? "、" : "") + names[i];
    m_textTitle->SetText(lumo::Format("{0}({1})", cfg.Name, joined));
  }
  const auto& records = bond->resAttrImpactDatas;
  // One line more than there are records, the last one being the score. Three records give four
  // lines, 0 to 2 for bonuses and 3 for the score; a bond without records still shows its score.
  FillList(qunYingLevelInfoTextItems, records.size() + 1, &m_tfAwardTextNode->GetTransform(), m_textAward,
           [&](QunYingLevelInfoTextItem& line, size_t i) {
             if (i < records.size()) {
               line.SetText(records[i], true, bond->isActive, false);
             } else {
               line.SetText(G::R(TextDefine::ID_LABEL_QYL_YUANFENSCORE), std::to_string(cfg.Score), true,
                            bond->isActive);
             }
           });
}

// A bond whose cards are not all held sends nothing.
void QunYingLevelInfoItem::OnClickActiveBtn() {
  if (m_CurQunyingChapter == nullptr || !m_CurQunyingChapter->IsDone()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_QYL_CARD_ENOUGH);
    return;
  }
  // Without an audio system the sound is skipped and the request still goes out.
  if (AudioSys::HasInstance()) AudioSys::GameMgr().PlayUISoundEffect(SysSoundCardActive);
  QunYingNetMgr::Instance().SendCardActivateReq(m_CurQunyingChapter->Config().YuanfenID);
}

// ---- QunYingLevelInfoUI ----

void QunYingLevelInfoUI::ScriptGenerator() {
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_textTopTitle, "m_textTopTitle");
  Bind(m_tfTextInfo, "m_tfTextInfo");
  Bind(m_goText, "m_goText");
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemQunYing, "m_itemQunYing");
  m_goText->SetActive(false);
  m_itemQunYing->SetActive(false);
  OnClick("m_btnClose", &QunYingLevelInfoUI::Close);
}

// Dereferences both nodes, so it depends on ScriptGenerator having bound them.
void QunYingLevelInfoUI::BindMemberProperty() { FitNotchBand(*m_goNotchTop, *m_rectContainer); }

void QunYingLevelInfoUI::RegisterEvent() {
  AddUIEvent(IQunYingLuUI_Event::UpdateQunYingChapeterData, &QunYingLevelInfoUI::OnChapterData);
}

// The id is stored before the lookup because Refresh, ShowBonds and the later data events all find
// the chapter through it.
void QunYingLevelInfoUI::Init(uint32_t chapterId) {
  m_CurChapterId = chapterId;
  QunyingChapterData* chapter = QunYingDataMgr::Instance().GetQunyingChapterDataById(chapterId);
  if (chapter == nullptr) return;
  m_textTopTitle->SetText(chapter->Config().CombineName);
  Refresh();
  ShowBonds();
}

void QunYingLevelInfoUI::OnChapterData() {
  Refresh();
  ShowBonds();
}

// A chapter without bonds has no bonus list, and the window closes.
void QunYingLevelInfoUI::Refresh() {
  QunyingChapterData* chapter = QunYingDataMgr::Instance().GetQunyingChapterDataById(m_CurChapterId);
  // An unknown chapter is treated like one without bonuses: both give null here and close the
  // window.
  const auto* bonuses = chapter == nullptr ? nullptr : chapter->ChapterAttrs();
  if (bonuses == nullptr) {
    Close();
    return;
  }
  const bool all = chapter->IsActivedAll();
  FillList(m_InfoTextItems, bonuses->size(), &m_tfTextInfo->GetTransform(), m_goText,
           [&](QunYingLevelInfoTextItem& line, size_t i) { line.SetText((*bonuses)[i], false, all, true); });
  // The reference reaches the chapter's own list, so the new order stays there for other readers
  // too. The stable sort keeps bonds that compare equal in their previous order, so rows don't
  // swap places between refreshes.
  auto& bonds = chapter->YuanfenDataList();
  std::stable_sort(bonds.begin(), bonds.end(), [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
}

// Rows follow the list's current order, and each row receives a pointer to the bond rather than a
// copy of its data.
void QunYingLevelInfoUI::ShowBonds() {
  QunyingChapterData* chapter = QunYingDataMgr::Instance().GetQunyingChapterDataById(m_CurChapterId);
  if (chapter == nullptr) return;
  auto& bonds = chapter->YuanfenDataList();
  FillList(m_items, bonds.size(), &m_tfContent->GetTransform(), m_itemQunYing,
           [&](QunYingLevelInfoItem& item, size_t i) { item.SetValue(bonds[i]); });
}

}  // namespace LumoGame
