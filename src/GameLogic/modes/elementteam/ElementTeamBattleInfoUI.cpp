/*
 * Shows one of two rank notices and closes itself through a one-shot timer started in OnCreate.
 * Init picks the text from the pushed record, and ShowsNotice tells beforehand whether Init has a
 * text for that record.
 */
#include "GameLogic/modes/elementteam/ElementTeamBattleInfoUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/net/ElementTeam.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// Must accept the same records as the two branches of Init. Rank 3 with RoleID 0 gives false, and
// Init would then leave both nodes as they are.
bool ElementTeamBattleInfoUI::ShowsNotice(const net::CSNotifyElementTeamRankChange& record) {
  return record.Rank < 2 || record.OverRole.RoleID != 0;
}

void ElementTeamBattleInfoUI::ScriptGenerator() {
  Bind(m_goOver, "OverNode");
  Bind(m_textOver, "OverNode/m_textOver");
  Bind(m_goNormal, "NormalNode");
  Bind(m_textNormal, "NormalNode/m_textNormal");
}

void ElementTeamBattleInfoUI::OnCreate() {
  m_timer = GameTimerMgr::Instance().CreateOnceTimer("EndlessRankInfoUI", kShowSeconds,
                                                     {this, &ElementTeamBattleInfoUI::Close});
}

// The window can go before its time is up, and the timer must not call Close on it afterwards.
void ElementTeamBattleInfoUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void ElementTeamBattleInfoUI::Init(const net::CSNotifyElementTeamRankChange& record) {
  // A passed player outranks the first place: a record with Rank 1 and a RoleID set shows the
  // passed player's name.
  if (record.OverRole.RoleID != 0) {
    m_goOver->SetActive(true);
    m_goNormal->SetActive(false);
    m_textOver->SetText(G::R(TextDefine::ID_LABEL_XY_OVER_NOTITY_TEXT, record.OverRole.RoleName));
  } else if (record.Rank <= 1) {
    m_goOver->SetActive(false);
    m_goNormal->SetActive(true);
    m_textNormal->SetText(G::R(TextDefine::ID_LABEL_XY_TOP_ONE_NOTITY_TEXT));
  }
}

}  // namespace LumoGame
