/*
 * Shows the donation choices in two fixed slots and sends the player's donation request. The
 * window hands each slot a config row on creation; the slot keeps only the donation type and looks
 * the row up again when its data changes or its button is clicked. UpdateUI must therefore run
 * before a slot can react to either. The window itself refreshes only the tips text afterwards.
 */
#include "GameLogic/sects/sect/windows/MenPaiDonateUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameLogic/sects/sect/npc/MenPaiUIHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void MenPaiDonateUIItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_richTextCost, "m_richTextCost");
  Bind(m_textTimeDesc, "m_textTimeDesc");
  Bind(m_textTimes, "m_textTimes");
  Bind(m_goXiaKeXing, "m_goXiaKeXing");
  OnClick("m_btnDonate", &MenPaiDonateUIItem::OnClickDonateBtn);
}

void MenPaiDonateUIItem::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiDonateDataChange, &MenPaiDonateUIItem::OnDonateDataChange);
}

// Redraws whichever donation the slot holds; a type without a config row leaves the slot
// unchanged.
void MenPaiDonateUIItem::OnDonateDataChange() {
  if (const ResDef::MenPaiDonateConfig* row = MenPaiCfgMgr::Instance().GetDonateCfg(m_donateType)) UpdateUI(*row);
}

void MenPaiDonateUIItem::UpdateUI(const ResDef::MenPaiDonateConfig& row) {
  // Stored first because later events and clicks find the row through this type alone.
  m_donateType = row.DonateType;
  UICommonCfg::SetSprite(*m_imgIcon, row.DonateIcon);
  // English text gets its own font sizes. They are not set back here, so a slot keeps them once
  // they are applied.
  if (LocalizationManager::Instance().IsEnglish()) {
    m_textName->SetFontSize(24);
    m_textDesc->SetFontSize(26);
  }
  m_textName->SetText(row.DonateName);
  m_textDesc->SetText(G::R("+{0}", row.AddGongXian));
  m_goXiaKeXing->SetActive(XiaKeXingDataMgr::Instance().HaveBuyXiaKeLing());
  MenPaiUIHelper::SetPrice(*m_richTextCost, row.MoneyType, row.MoneyCnt);
  const int32_t left = MenPaiDataMgr::Instance().GetDonateLeftCnt(row.DonateType);
  // -1 means no limit, so no number is shown. A count of 0 is a real limit and is drawn as 0.
  if (left == -1) {
    m_textTimeDesc->SetText(G::R(TextDefine::ID_LABEL_MENPAI_DONATE_TIMES_UNLIMITED));
    m_textTimes->SetText("");
  } else {
    m_textTimeDesc->SetText(G::R(TextDefine::ID_LABEL_MENPAI_DONATE_TIMESLEFT));
    m_textTimes->SetText(std::to_string(left));
  }
}

// The daily count is the server's to check.
void MenPaiDonateUIItem::OnClickDonateBtn() {
  const ResDef::MenPaiDonateConfig* row = MenPaiCfgMgr::Instance().GetDonateCfg(m_donateType);
  if (m_donateType == 0 || row == nullptr) return;
  // The cost is read from the table at the time of the click. Without enough currency no request
  // is sent.
  if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(row->MoneyType), row->MoneyCnt, true)) {
    MenPaiNetMsgMgr::Instance().MenPaiDonateReq(m_donateType);
  }
}

void MenPaiDonateUI::ScriptGenerator() {
  Bind(m_textTips, "m_textTips");
  // The order of the names decides which config row each slot receives in OnCreate.
  for (const char* slot : {"m_itemDonate1", "m_itemDonate2"}) {
    engine::Node* node = nullptr;
    Bind(node, slot);
    m_donateUIItemList.push_back(CreateWidget<MenPaiDonateUIItem>(node));
  }
  OnClick("m_btnClose", &MenPaiDonateUI::Close);
}

void MenPaiDonateUI::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &MenPaiDonateUI::RefreshTips);
}

void MenPaiDonateUI::OnCreate() {
  const std::vector<const ResDef::MenPaiDonateConfig*> rows = MenPaiCfgMgr::Instance().GetAllDonateCfgs();
  // Stops at the shorter of the two lists: with three rows the third is not shown, and with one
  // row the second slot is not filled.
  for (size_t i = 0; i < rows.size() && i < m_donateUIItemList.size(); ++i) {
    if (m_donateUIItemList[i] != nullptr) m_donateUIItemList[i]->UpdateUI(*rows[i]);
  }
  RefreshTips();
}

void MenPaiDonateUI::RefreshTips() {
  m_textTips->SetText(G::R(TextDefine::ID_LABEL_MENPAI_DONATE_TIPS, MenPaiDataMgr::Instance().GetCurMenPaiGongXian()));
}

}  // namespace LumoGame
