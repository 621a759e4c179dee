#pragma once

// The element-team tables that the client reads: the towers (searched in file order) and the parameters. The floor
// and rank reward tables are the server's; no screen here shows them.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/ElementTeam.h"

namespace LumoGame {

class ElementTeamCfgMgr : public Singleton<ElementTeamCfgMgr> {
 public:
  // The parameter whose FuncValue is the team battle's skill-choice countdown, in seconds.
  static constexpr uint32_t kParamQuickSkillSeconds = 108;

  ElementTeamCfgMgr();

  const ResDef::ElementTeamParamConfig* GetParamCfg(uint32_t id) { return m_paramConfig.Find(id); }
  // The first tower row with that id in file order; null for 0 or an unknown id.
  const ResDef::ElementTeamBaseConfig* GetTowerConfig(int32_t towerId);
  // The first tower row whose chapter that is; null when no tower climbs it.
  const ResDef::ElementTeamBaseConfig* GetTowerByChapter(int32_t chapterId);

 private:
  ResList<ResDef::ElementTeamBaseConfig> m_baseConfig;
  ResDictionary<uint32_t, ResDef::ElementTeamParamConfig> m_paramConfig;
};

}  // namespace LumoGame
