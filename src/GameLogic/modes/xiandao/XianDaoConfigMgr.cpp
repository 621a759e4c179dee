/*
 * Gives each table its key functions in the constructor and then answers lookups with pointers to
 * table rows. Goods take two steps: the rows of a skill by id, then a scan for the level.
 */
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"

namespace LumoGame {

XianDaoConfigMgr::XianDaoConfigMgr() {
  m_shopConfig.Init([](const ResDef::XianDaoShopConfig& row) { return row.LevelID; },
                    [](const ResDef::XianDaoShopConfig& row) { return row.StageID; });
  // SkillID alone does not name one row, as a skill can have a row for each level, so this table
  // keeps a list under each key.
  m_skillGoodsConfig.Init([](const ResDef::XianDaoSkillGoodsConfig& row) { return row.SkillID; });
  m_paramConfig.Init([](const ResDef::XianDaoParamConfig& row) { return row.FuncID; });
  m_rotateConfig.Init([](const ResDef::XianDaoLevelRotateConfig& row) { return row.RotateID; });
}

const ResDef::XianDaoShopConfig* XianDaoConfigMgr::GetXianDaoShopConfig(uint32_t levelID, uint32_t stageID) {
  return m_shopConfig.Find(levelID, stageID);
}

const ResDef::XianDaoSkillGoodsConfig* XianDaoConfigMgr::GetXianDaoSkillGoodsConfigs(uint32_t id, uint32_t level) {
  const std::vector<const ResDef::XianDaoSkillGoodsConfig*>* rows = m_skillGoodsConfig.Find(id);
  if (rows == nullptr) return nullptr;
  // With rows of SkillLv 1, 2 and 2, level 2 gives the second row and level 3 falls through to
  // null.
  for (const ResDef::XianDaoSkillGoodsConfig* row : *rows) {
    if (row->SkillLv == level) return row;
  }
  return nullptr;
}

const ResDef::XianDaoParamConfig* XianDaoConfigMgr::GetParamConfig(uint32_t funcID) {
  return m_paramConfig.Find(funcID);
}

const ResDef::XianDaoLevelRotateConfig* XianDaoConfigMgr::GetXianDaoLevelRotateConfig(uint32_t rotateID) {
  return m_rotateConfig.Find(rotateID);
}

}  // namespace LumoGame
