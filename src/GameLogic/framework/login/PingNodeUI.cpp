/*
 * Looks up the ping table's row for a delay and draws that row's icon and coloured text.
 */
#include "GameLogic/framework/login/PingNodeUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/session/PingCfgMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "Support/Format.h"

namespace LumoGame {

void PingNodeUI::ScriptGenerator() {
  Bind(m_imgBkg, "m_imgBkg");
  Bind(m_imgIcon, "m_imgBkg/m_imgIcon");
  Bind(m_textPing, "m_imgBkg/m_textPing");
}

void PingNodeUI::SetValue(int32_t ping, bool isWifi) {
  const ResDef::PingConfig* row = PingCfgMgr::Instance().GetConfig(ping);
  if (row == nullptr) return;
  UICommonCfg::SetSprite(*m_imgIcon, std::string(isWifi ? row->wifiIcon : row->noWifiIcon));
  // The colour column holds the value without its leading #: "00FF00" with a ping of 80 gives
  // "<color=#00FF00>80ms</color>".
  m_textPing->SetText(lumo::Format("<color=#{0}>{1}ms</color>", std::string(row->Color), ping));
}

}  // namespace LumoGame
