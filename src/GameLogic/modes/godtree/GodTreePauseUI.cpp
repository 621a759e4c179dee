/*
 * Looks up the four nodes for the run's skill and ShenJi and ties all four buttons to one shared
 * click handler.
 */
#include "GameLogic/modes/godtree/GodTreePauseUI.h"

namespace LumoGame {

void GodTreePauseUI::ScriptGenerator() {
  Require("bg/skill/m_imgSkillIcon");
  Require("bg/skill/m_textSkillName");
  Require("bg/skill/m_textSkillDesc");
  Require("bg/shenJi/m_tfShenJiRoot");
  for (const char* button :
       {"bg/buttons/m_btnHomePage", "bg/buttons/m_btnContinue", "bg/buttons/m_btnStatistics", "bg/m_btnClose"})
    OnClick(button, &GodTreePauseUI::OnClickButton);
}

}  // namespace LumoGame
