/*
 * Looks up pet rows by key. The constructor only tells each table which field is its key, and the
 * finders then scan the rows grouped under one pet or skin, returning null or 0 when nothing fits.
 */
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"

#include <algorithm>

namespace LumoGame {

ChongWuConfigMgr::ChongWuConfigMgr() {
  m_petBaseConfigsDic.Init([](const ResDef::PetBaseConfig& row) { return row.PetID; });
  m_petGradeConfigsDic.Init([](const ResDef::PetUpgradeConfig& row) { return row.PetID; });
  m_petQualityConfigsDic.Init([](const ResDef::PetUpQualityConfig& row) { return row.PetID; });
  m_petSkillConfigsDic.Init([](const ResDef::PetSkillUnlockConfig& row) { return row.PetID; });
  m_petHuanHuaConfigsDic.Init([](const ResDef::PetHuanHuaConfig& row) { return row.PetID; });
  m_petFuncConfigsDic.Init([](const ResDef::PetFuncConfig& row) { return row.FuncID; });
  // Star rows are grouped by skin, not by pet, so a star lookup needs no pet id.
  m_petHuanHUaUpStarDic.Init([](const ResDef::PetHuanHuaUpStarConfig& row) { return row.HuanHuaID; });
}

const ResDef::PetHuanHuaConfig* ChongWuConfigMgr::GetPetHuanHuaConfig(uint32_t petId, uint32_t huanHuaId) {
  if (huanHuaId == 0) return nullptr;
  const auto* rows = GetPetHuanHuaConfigs(petId);
  if (rows == nullptr) return nullptr;
  for (const ResDef::PetHuanHuaConfig* row : *rows) {
    if (row->HuanHuaID == huanHuaId) return row;
  }
  return nullptr;
}

int32_t ChongWuConfigMgr::GetPetHuanHuaMaxStarLv(uint32_t huanHuaId) {
  // Takes the maximum instead of the last row, so file order does not matter: levels 1, 3, 2 give
  // 3, and a skin without rows gives 0.
  int32_t top = 0;
  if (const auto* rows = GetPetHuanHuaUpStarConfigs(huanHuaId)) {
    for (const ResDef::PetHuanHuaUpStarConfig* row : *rows) top = std::max(top, row->HuanHuaLevel);
  }
  return top;
}

const ResDef::PetHuanHuaUpStarConfig* ChongWuConfigMgr::GetPetHuanHuaUpStarConfig(uint32_t huanHuaId, int32_t starLv) {
  const auto* rows = GetPetHuanHuaUpStarConfigs(huanHuaId);
  if (rows == nullptr) return nullptr;
  for (const ResDef::PetHuanHuaUpStarConfig* row : *rows) {
    // Matches the exact star only; a level between or above the rows gives null, not the nearest
    // one.
    if (row->HuanHuaLevel == starLv) return row;
  }
  return nullptr;
}

int32_t ChongWuConfigMgr::Param(uint32_t funcId) {
  const ResDef::PetFuncConfig* row = m_petFuncConfigsDic.Find(funcId);
  return row == nullptr ? 0 : row->Param;
}

}  // namespace LumoGame
