/*
 * Instantiates the award table's templates and keys its rows by LevelID, the key GetTeamBossAward
 * searches by.
 */
#include "GameLogic/teamboss/ExperiencHellConfigMgr.h"

namespace LumoGame {

template class ResDataBase<ResDef::TeamBossAwardConfig>;
template class ResDictionary<int32_t, ResDef::TeamBossAwardConfig>;

ExperiencHellConfigMgr::ExperiencHellConfigMgr() {
  m_teamBossAward.Init([](const ResDef::TeamBossAwardConfig& row) { return row.LevelID; });
}

}  // namespace LumoGame
