/*
 * Shows a short notice about the player's progress and closes itself by a timer. Init picks one of
 * two layouts by event type, and the handled types set both nodes, so a second Init on the same
 * window switches cleanly.
 */
#include "GameLogic/modes/endless/EndlessRankInfoUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/net/Level.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void EndlessRankInfoUI::ScriptGenerator() {
  Bind(m_goOver, "OverNode");
  Bind(m_tfIcon, "OverNode/m_tfIcon");
  Bind(m_textOver, "OverNode/m_textOver");
  Bind(m_goNormal, "NormalNode");
  Bind(m_textNormal, "NormalNode/m_textNormal");
}

// The time runs from the window's creation, not from Init, so another Init does not prolong the
// notice.
void EndlessRankInfoUI::OnCreate() { m_timer = AddTimer(kShowSeconds, &EndlessRankInfoUI::Close); }

void EndlessRankInfoUI::Init(const net::CSNotifyXyRankChangeEvent& record) {
  switch (record.EventType) {
    case kPassedPlayer:
      m_goOver->SetActive(true);
      m_goNormal->SetActive(false);
      // The head widget is created at the first passed player and reused for later ones, so
      // repeated notices do not pile up heads.
      if (m_playerHeadItem == nullptr) {
        m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfIcon->GetTransform(), true);
        if (m_playerHeadItem != nullptr) m_playerHeadItem->SetIconBtnCanClick(false);
      }
      if (m_playerHeadItem != nullptr) {
        m_playerHeadItem->SetValue(record.OverRole, false);
        m_playerHeadItem->SetLvActive(false);
      }
      m_textOver->SetText(G::R(TextDefine::ID_LABEL_XY_OVER_NOTITY_TEXT, record.OverRole.RoleName));
      break;
    case kBecameFirst:
      ShowNormal(G::R(TextDefine::ID_LABEL_XY_TOP_ONE_NOTITY_TEXT));
      break;
    case kPassedStage:
      // The stage is read from the running battle at this moment, not from the record.
      ShowNormal(G::R(TextDefine::ID_LABEL_XY_PASS_NOTIFY_TEXT, BattleSys::Instance().GetCurProcess()));
      break;
    default:
      break;
  }
}

void EndlessRankInfoUI::ShowNormal(const std::string& text) {
  m_goOver->SetActive(false);
  m_goNormal->SetActive(true);
  m_textNormal->SetText(text);
}

}  // namespace LumoGame
