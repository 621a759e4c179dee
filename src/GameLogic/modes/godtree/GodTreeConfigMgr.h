#pragma once

// The god tree's tables on the client: the difficulties of each map, the ShenJi of each build library, the
// selectable skills, the achievements and their levels, and the mode's parameters. The keyed tables load on their
// first lookup; the skills and the parameters are read when the manager is made.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/GodTree.h"

namespace LumoGame {

class GodTreeConfigMgr : public Singleton<GodTreeConfigMgr> {
 public:
  using MapRows = std::vector<const ResDef::GodTreeMapBaseConfig*>;
  using LibraryRows = std::vector<const ResDef::GodTreeShenJiLibraryConfig*>;

  GodTreeConfigMgr();

  // The difficulties of a map in file order; null when the map has none.
  const MapRows* GetMapBaseConfigsByMapId(uint32_t mapId) { return m_dictGodTreeBaseListCfg.Find(mapId); }
  // The difficulties of the smallest map id (0 only when no other map follows it); null for an empty table.
  const MapRows* GetMapBaseConfigsDefault();
  const LibraryRows* GetShenJiLibraryConfigsByLibraryID(uint32_t libraryId) {
    return m_dicShenJiLibraryListCfg.Find(libraryId);
  }
  // Every skill row in file order; null when the table could not be read.
  const std::vector<ResDef::GodTreeSkillConfig>* GetGodTreeSkillConfigs() const {
    return m_godTreeskillCfgList ? &*m_godTreeskillCfgList : nullptr;
  }
  const ResDef::GodTreeAchieveConfig* GetGodTreeAchieveConfigById(uint32_t id) {
    return m_dictGodTreeAchieveCfg.Find(id);
  }
  std::span<const ResDef::GodTreeAchieveConfig> GodTreeAchieveConfigs() { return m_dictGodTreeAchieveCfg.RawList(); }
  std::span<const ResDef::GodTreeAchieveLevelAwardConfig> GetAllAchieveLevelCfg() {
    return m_dictGodTreeAchieveLevelAwardCfg.RawList();
  }
  const ResDef::GodTreeAchieveLevelAwardConfig* GetAchieveLevelAwardConfigByLevel(uint32_t level) {
    return m_dictGodTreeAchieveLevelAwardCfg.Find(level);
  }
  // The parameter's value; 0 for an id without a row.
  float GetFloatParam(int32_t paramId) const;
  float GetFloatParam(ResDef::GodTreeFuncID id) const { return GetFloatParam(static_cast<int32_t>(id)); }
  // A parameter used as an id or a count: its value truncated toward zero.
  int32_t GetIntParam(ResDef::GodTreeFuncID id) const { return static_cast<int32_t>(GetFloatParam(id)); }

 private:
  ResDictionaryList<uint32_t, ResDef::GodTreeMapBaseConfig> m_dictGodTreeBaseListCfg;
  ResDictionaryList<uint32_t, ResDef::GodTreeShenJiLibraryConfig> m_dicShenJiLibraryListCfg;
  std::optional<std::vector<ResDef::GodTreeSkillConfig>> m_godTreeskillCfgList;
  ResDictionary<uint32_t, ResDef::GodTreeAchieveLevelAwardConfig> m_dictGodTreeAchieveLevelAwardCfg;
  ResDictionary<uint32_t, ResDef::GodTreeAchieveConfig> m_dictGodTreeAchieveCfg;
  std::map<int32_t, float> m_dictGodTreeParamCfg;
};

}  // namespace LumoGame
