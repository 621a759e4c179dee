/*
 * Labels the quick-battle offer and answers it with one of two requests, both for the role id that
 * Init stores, so Init has to run before a button is tapped.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeTipUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// OnCreate writes to the four texts without a null check, so their paths have to match the layout.
void WuGuanChallengeTipUI::ScriptGenerator() {
  Bind(m_textTitle, "panel/m_textTitle");
  Bind(m_textTip, "panel/m_textTip");
  Bind(m_textQuick, "panel/m_btnQuick/m_textQuick");
  Bind(m_textFight, "panel/m_btnFight/m_textFight");
  OnClick("panel/m_btnClose", &WuGuanChallengeTipUI::Close);
  OnClick("panel/m_btnQuick", &WuGuanChallengeTipUI::OnClickQuickBtn);
  OnClick("panel/m_btnFight", &WuGuanChallengeTipUI::OnClickFightBtn);
}

void WuGuanChallengeTipUI::OnCreate() {
  m_textTitle->SetText(G::R(TextDefine::LabelId21180339));
  m_textTip->SetText(G::R(TextDefine::LabelId21180340));
  m_textQuick->SetText(G::R(TextDefine::LabelId21180341));
  m_textFight->SetText(G::R(TextDefine::LabelId21180342));
}

// Closes as soon as the request is sent, without waiting for the result of the battle.
void WuGuanChallengeTipUI::OnClickQuickBtn() {
  WuGuanNetMgr::Instance().WuGuanQuickBattleReq(m_roleId);
  Close();
}

// The offer stays open: the battle that follows replaces the screen.
void WuGuanChallengeTipUI::OnClickFightBtn() { WuGuanNetMgr::Instance().WuGuanSetBattleRivalReq(m_roleId); }

}  // namespace LumoGame
