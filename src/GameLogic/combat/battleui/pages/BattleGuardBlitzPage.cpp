/*
 * Binds the time and score texts of the guard blitz page and rewrites the score whenever
 * ShowGuardBlitzScoreChange is raised. The countdown runs in the base class, which reaches the
 * bound time text through TimeText, so binding has to come before StartTimer.
 */
#include "GameLogic/combat/battleui/pages/BattleGuardBlitzPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IShouWeiShanJiUI.h"

namespace LumoGame {

void BattleGuardBlitzPage::ScriptGenerator() {
  Bind(m_goTime, "m_goTime");
  Bind(m_textTime, "m_goTime/m_textTime");
  Bind(m_goSocre, "m_goSocre");
  Bind(m_textScore, "m_goSocre/m_textScore");
}

void BattleGuardBlitzPage::RegisterEvent() {
  AddUIEvent(IShouWeiShanJiUI_Event::ShowGuardBlitzScoreChange, &BattleGuardBlitzPage::ShowScore);
}

void BattleGuardBlitzPage::ShowScore(int32_t score) { m_textScore->SetText(std::to_string(score)); }

}  // namespace LumoGame
