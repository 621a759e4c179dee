/*
 * Loads the challenge table keyed by ChallengeID and filters it, on each call, down to the modes
 * that are open or marked for preview.
 */
#include "GameLogic/homeroad/home/activity/MainActivityConfigMgr.h"

#include "GameLogic/framework/player/FuncOpenMgr.h"

namespace LumoGame {

MainActivityConfigMgr::MainActivityConfigMgr() {
  m_challengeDictionary.Init([](const ResDef::ChallengeActivityCfg& row) { return row.ChallengeID; });
}

std::vector<const ResDef::ChallengeActivityCfg*> MainActivityConfigMgr::GetChallengActivityCfgsList() {
  std::vector<const ResDef::ChallengeActivityCfg*> rows;
  auto& funcs = FuncOpenMgr::Instance();
  for (const auto& [id, row] : m_challengeDictionary.Data()) {
    // Openness is asked afresh here, so a mode unlocked meanwhile appears in the next list.
    if (funcs.CheckFuncOpenUint(row->ChallengeID, false) || row->UnunlockedPreview == 1) rows.push_back(row);
  }
  return rows;
}

}  // namespace LumoGame
