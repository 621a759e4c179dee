/*
 * Runs two windows for one hero card: a tip with its skills, bonds and biography, and a window
 * that breaks copies of it down into card chips. The tip opens the second through the IQunYingLuUI
 * event, passing only the card's id, and each window looks its entry up in QunYingDataMgr. In the
 * second window the buttons change the count through SetCount, and the resolve button checks the
 * field's text once more before it sends the request. A bag update refills that window through
 * ReFresh.
 */
#include "GameLogic/growth/herocard/CardInfoTipUI.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameLogic/growth/herocard/CardItem.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Gives active bonds over all bonds of the card, so two active out of five reads 2/5 inside the
// localized label.
std::string BondCountText(const CardEntry& card) {
  return G::R(TextDefine::ID_LABEL_QYL_YUANFEN,
              lumo::Format("{0}/{1}", card.ActiveYuanfen(), card.CardYuanFenList.size()));
}

}  // namespace

// ---- CardInfoTipUISkillItem ----

void CardInfoTipUISkillItem::ScriptGenerator() {
  Bind(m_textSkillName, "m_textSkillName");
  Bind(m_textSkillDesc, "m_textSkillDesc");
}

// A skill id without a config row leaves the line's texts untouched.
void CardInfoTipUISkillItem::SetValue(uint32_t skillId) {
  const auto* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  if (skill == nullptr) return;
  m_textSkillName->SetText(skill->SkillName);
  m_textSkillDesc->SetText(skill->SkillDesc);
}

// ---- CardInfoTipUIYuanfenItem ----

void CardInfoTipUIYuanfenItem::ScriptGenerator() { m_textName = gameObject()->GetComponent<engine::ui::Text>(); }

void CardInfoTipUIYuanfenItem::SetValue(uint32_t bondId) {
  const auto* bond = CardConfigMgr::Instance().GetYuanFenCfgById(bondId);
  if (bond == nullptr || m_textName == nullptr) return;
  // A bond that GetQunyingId confirms is coloured by a rich-text tag; the others keep the label's
  // own colour.
  m_textName->SetText(QunYingDataMgr::Instance().GetQunyingId(bondId)
                          ? lumo::Format("<color=#258952>{0}</color>", bond->Name)
                          : bond->Name);
}

// ---- CardInfoTipUI ----

void CardInfoTipUI::ScriptGenerator() {
  Bind(m_tfCardNode, "m_tfCardNode");
  Bind(m_textCarddesc, "m_textCarddesc");
  Bind(m_tfSkillTextNode, "m_tfSkillTextNode");
  Bind(m_goSkillInfo, "m_goSkillInfo");
  Bind(m_textYuanfenNum, "m_textYuanfenNum");
  Bind(m_tfYuanfenTextNode, "m_tfYuanfenTextNode");
  Bind(m_textYuanfenName, "m_textYuanfenName");
  Bind(m_btnResolve, "m_btnResolve");
  // Both nodes are templates for FillList in Init, so they are hidden and serve only as
  // prototypes.
  m_goSkillInfo->SetActive(false);
  m_textYuanfenName->SetActive(false);
  OnClick("m_btnClose", &CardInfoTipUI::Close);
  OnClick("m_btnResolve", &CardInfoTipUI::OnClickResolveBtn);
}

void CardInfoTipUI::Init(uint32_t cardId) {
  m_curCardEntry = QunYingDataMgr::Instance().GetCardEntryById(cardId);
  // The return is needed after Close, because the lines below read the entry without a check.
  if (m_curCardEntry == nullptr) {
    Close();
    return;
  }
  // The card widget is created once; a further Init with another card only gives it a new entry.
  if (m_CardItem == nullptr) m_CardItem = CreateWidgetByType<CardItem>(&m_tfCardNode->GetTransform(), true);
  if (m_CardItem != nullptr) m_CardItem->SetValue(m_curCardEntry);
  const auto& skills = m_curCardEntry->CardSkillList;
  FillList(SkillItems, skills.size(), &m_tfSkillTextNode->GetTransform(), m_goSkillInfo,
           [&](CardInfoTipUISkillItem& line, size_t i) { line.SetValue(skills[i]); });
  const auto& bonds = m_curCardEntry->CardYuanFenList;
  FillList(YuanfenItems, bonds.size(), &m_tfYuanfenTextNode->GetTransform(), m_textYuanfenName,
           [&](CardInfoTipUIYuanfenItem& line, size_t i) { line.SetValue(bonds[i]); });
  m_textCarddesc->SetText(m_curCardEntry->Config().Biography);
  m_textYuanfenNum->SetText(BondCountText(*m_curCardEntry));
}

void CardInfoTipUI::IsVisibleBtnResolve(bool shown) { m_btnResolve->SetActive(shown); }

void CardInfoTipUI::OnClickResolveBtn() {
  if (m_curCardEntry == nullptr) return;
  // The window is reached through the event interface, which may have no one behind it, hence the
  // check.
  if (auto* ui = GameEvent::Get<IQunYingLuUI>()) ui->ShowCardResolveUI(m_curCardEntry->CardId());
}

// ---- CardResolveUI ----

void CardResolveUI::ScriptGenerator() {
  Bind(m_tfCardNode, "m_tfCardNode");
  Bind(m_textCardName, "m_textCardName");
  Bind(m_textyuanfen, "m_textyuanfen");
  Bind(m_inputFieldCard, "m_inputFieldCard");
  Bind(m_textCurHave, "m_textCurHave");
  Bind(m_imgCurHave, "m_imgCurHave");
  Bind(m_textResolveAward, "m_textResolveAward");
  Bind(m_imgAward, "m_imgAward");
  Bind(m_btnResolve, "m_btnResolve");
  OnClick("m_btnUp", &CardResolveUI::OnClickUpBtn);
  OnClick("m_btnDown", &CardResolveUI::OnClickDownBtn);
  OnClick("m_btnMax", &CardResolveUI::OnClickMaxBtn);
  OnClick("m_btnResolve", &CardResolveUI::OnClickResolveBtn);
  OnClick("m_btnClose", &CardResolveUI::Close);
}

void CardResolveUI::RegisterEvent() { AddUIEvent(IQunYingLuUI_Event::UpdateQunYingBagUI, &CardResolveUI::ReFresh); }

// The id is 0 until the first Init, so a bag update before that is ignored. Afterwards the whole
// Init runs again, which also sets the chosen count back to all cards held.
void CardResolveUI::ReFresh() {
  if (m_CUrCardID != 0) Init(m_CUrCardID);
}

void CardResolveUI::Init(uint32_t cardId) {
  // Stored ahead of the lookup, so that ReFresh can look the same card up again and pick up its
  // current entry.
  m_CUrCardID = cardId;
  m_curCardEntry = QunYingDataMgr::Instance().GetCardEntryById(cardId);
  if (m_curCardEntry == nullptr) {
    Close();
    return;
  }
  if (m_CardItem == nullptr) m_CardItem = CreateWidgetByType<CardItem>(&m_tfCardNode->GetTransform(), true);
  if (m_CardItem != nullptr) m_CardItem->SetValue(m_curCardEntry);
  const auto& cfg = m_curCardEntry->Config();
  m_textCardName->SetText(cfg.CardName);
  m_textCardName->SetColor(UICommonCfg::GetQualityColor(static_cast<int32_t>(cfg.Quality)));
  m_textyuanfen->SetText(BondCountText(*m_curCardEntry));
  // The count starts at all the cards held, not at one.
  SetCount(m_curCardEntry->HadNum());
  // Grey is only a look here; OnClickResolveBtn makes its own check that the card is held.
  UISpriteHelper::SetGray(*m_btnResolve, !m_curCardEntry->isHave());
  m_textCurHave->SetText(G::R(TextDefine::ID_LABEL_QYL_CUR_HAVE, QunYingDataMgr::Instance().CardChipNum()));
  // What the player has and what resolving gives are the same currency, so one icon serves both
  // places.
  const std::string chip =
      UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_CARDCHIP));
  UISpriteHelper::Instance().SetSprite(*m_imgCurHave, chip);
  UISpriteHelper::Instance().SetSprite(*m_imgAward, chip);
}

// Keeps m_CurNum, the input field and the award text in step, so a button should change the count
// only through here. The field is written without notifying, so that setting it does not count as
// the player typing.
void CardResolveUI::SetCount(int32_t count) {
  m_CurNum = count;
  m_inputFieldCard->SetTextWithoutNotify(std::to_string(count));
  ReFreshAwardtext();
}

void CardResolveUI::ReFreshAwardtext() {
  // ResolveGot is the yield of a single card: 5 per card and a count of 3 shows 15. Without an
  // entry the award is 0.
  const int32_t each = m_curCardEntry == nullptr ? 0 : m_curCardEntry->Config().ResolveGot;
  m_textResolveAward->SetText(G::R(TextDefine::ID_LABEL_QYL_RESOLVE_GET, each * m_CurNum));
}

void CardResolveUI::OnClickUpBtn() {
  // Stops at the number held: with three cards, a step up from 3 stays at 3.
  if (m_curCardEntry != nullptr && m_curCardEntry->isHave()) SetCount(std::min(m_CurNum + 1, m_curCardEntry->HadNum()));
}

void CardResolveUI::OnClickDownBtn() {
  // Stops at 1. The isHave check keeps a card that is not held from being raised to 1 by the lower
  // limit.
  if (m_curCardEntry != nullptr && m_curCardEntry->isHave()) SetCount(std::max(m_CurNum - 1, 1));
}

void CardResolveUI::OnClickMaxBtn() {
  if (m_curCardEntry != nullptr) SetCount(m_curCardEntry->HadNum());
}

// The typed count is kept between one and the cards held: a count outside them would ask the server for what
// the role does not have.
void CardResolveUI::OnClickResolveBtn() {
  if (m_curCardEntry == nullptr || !m_curCardEntry->isHave()) return;
  // The count is read from the field and not from m_CurNum, because digits typed by the player do
  // not pass through SetCount.
  const std::string& text = m_inputFieldCard->GetText();
  int16_t typed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
  // Nothing is sent unless the whole text is a number that fits 16 bits. An empty field fails to
  // parse, 40000 is out of range, and 12a stops before the end of the text.
  if (error != std::errc{} || end != text.data() + text.size()) return;
  // Capped before the cast to 16 bits: 40000 held cards become 32767, where a plain cast would
  // turn negative.
  const auto held =
      static_cast<int16_t>(std::min<int32_t>(m_curCardEntry->HadNum(), std::numeric_limits<int16_t>::max()));
  // With five cards held, 0 becomes 1 and 9 becomes 5. std::clamp needs its lower limit not to
  // exceed the upper one, so this step depends on the isHave check at the top.
  const int16_t count = std::clamp<int16_t>(typed, 1, held);
  net::CSBagCardData cards;
  cards.CardData.push_back({.CardId = m_curCardEntry->CardId(), .CardNum = count});
  if (AudioSys::HasInstance()) AudioSys::GameMgr().PlayUISoundEffect(SysSoundCardDecompose);
  QunYingNetMgr::Instance().SendCardResolveReq(cards);
  // Closes right after sending, without waiting for the server's answer.
  Close();
}

}  // namespace LumoGame
