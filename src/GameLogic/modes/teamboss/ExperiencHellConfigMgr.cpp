/*
 * Indexes the team-boss award rows by level id for GetTeamBossAward.
 */
#include "GameLogic/modes/teamboss/ExperiencHellConfigMgr.h"

namespace LumoGame {

ExperiencHellConfigMgr::ExperiencHellConfigMgr() {
  m_teamBossAward.Init([](const ResDef::TeamBossAwardConfig& row) { return row.LevelID; });
}

}  // namespace LumoGame
