#pragma once

// The challenge table: one row per game mode listed on the challenge page, with its banner, reward preview and
// the play tip of the level page.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Chapter.h"

namespace LumoGame {

class MainActivityConfigMgr : public Singleton<MainActivityConfigMgr> {
 public:
  MainActivityConfigMgr();
  // The rows, in table order, whose mode is open or may be previewed while locked.
  std::vector<const ResDef::ChallengeActivityCfg*> GetChallengActivityCfgsList();
  const ResDef::ChallengeActivityCfg* Find(uint32_t challengeId) { return m_challengeDictionary.Find(challengeId); }

 private:
  ResDictionary<uint32_t, ResDef::ChallengeActivityCfg> m_challengeDictionary;
};

}  // namespace LumoGame
