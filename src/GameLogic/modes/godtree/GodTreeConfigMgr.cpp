/*
 * Sets the key of each table, reads the skills and parameters, and picks the default map. The keys
 * are set in the constructor because the lookups by map, library, level and achievement id depend
 * on them.
 */
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

GodTreeConfigMgr::GodTreeConfigMgr() {
  m_dictGodTreeBaseListCfg.Init([](const auto& r) { return r.MapID; });
  m_dicShenJiLibraryListCfg.Init([](const auto& r) { return r.LibraryID; });
  m_dictGodTreeAchieveLevelAwardCfg.Init([](const auto& r) { return r.Level; });
  m_dictGodTreeAchieveCfg.Init([](const auto& r) { return r.ID; });
  m_godTreeskillCfgList = ResBinUtil::ReadResBin<ResDef::GodTreeSkillConfig>();
  // A later row of the same id replaces an earlier one.
  if (auto params = ResBinUtil::ReadResBin<ResDef::GodTreeParamConfig>()) {
    for (const ResDef::GodTreeParamConfig& row : *params)
      m_dictGodTreeParamCfg[static_cast<int32_t>(row.FuncID)] = row.FuncParam;
  }
}

const GodTreeConfigMgr::MapRows* GodTreeConfigMgr::GetMapBaseConfigsDefault() {
  const MapRows* best = nullptr;
  uint32_t bestId = 0;
  for (const auto& [mapId, rows] : m_dictGodTreeBaseListCfg.Data()) {
    // Id 0 holds only until another id comes: 0, 7, 3 selects 0, then 7, then 3, and a later 0 is
    // passed over.
    if (best == nullptr || bestId == 0 || (mapId != 0 && mapId < bestId)) {
      best = &rows;
      bestId = mapId;
    }
  }
  return best;
}

float GodTreeConfigMgr::GetFloatParam(int32_t paramId) const {
  auto found = m_dictGodTreeParamCfg.find(paramId);
  // A missing row reads like a stored 0; a missing daily limit thus leaves nothing to buy.
  return found == m_dictGodTreeParamCfg.end() ? 0.0f : found->second;
}

}  // namespace LumoGame
