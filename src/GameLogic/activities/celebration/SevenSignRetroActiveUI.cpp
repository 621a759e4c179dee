/*
 * Fills the confirmation for signing a missed day from the sign configuration and sends the claim
 * when the player agrees. Display must run before the button is used, because it stores the day
 * that the claim will carry.
 */
#include "GameLogic/activities/celebration/SevenSignRetroActiveUI.h"

#include <string>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationPage.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void SevenSignRetroActiveUI::ScriptGenerator() {
  Bind(m_textRetroActive, "BG/Image/m_textRetroActive");
  Bind(m_imgIcon, "BG/m_btnAward/m_imgIcon");
  Bind(m_textCurrency, "BG/m_btnAward/m_textCurrency");
  OnClick("BG/m_btnAward", &SevenSignRetroActiveUI::OnClickAwardBtn);
  OnClick("BG/m_btnClose", &SevenSignRetroActiveUI::OnClickCloseBtn);
}

void SevenSignRetroActiveUI::Display(uint32_t day) {
  const net::CSNotifyXianJieActSignCfg& cfg = CelebrationData().SignCfg();
  // Price type and count come from the configuration as a whole, so each missed day costs the
  // same.
  SetCelebrationCostIcon(*m_imgIcon, cfg.ReSignMoneyType);
  m_textCurrency->SetText("x" + std::to_string(cfg.ReSignMoneyCount));
  m_textRetroActive->SetText(
      G::R(ResDef::TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_RETROACTIVE_DESC, cfg.ReSignMoneyCount, day));
  m_day = day;
}

void SevenSignRetroActiveUI::OnClickAwardBtn() {
  // The same request as today's claim; only the day number tells them apart. The window closes
  // without waiting for the reply.
  ImmortalCelebrationNetMgr::Instance().SendImmortalCelebrationSignReq(m_day);
  Close();
}

}  // namespace LumoGame
