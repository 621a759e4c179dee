/*
 * Keeps seven config tables and finds their rows by key. The constructor gives each table the
 * function that computes a row's key, and the getters build their search key with the same helper,
 * so rows and lookups agree as long as both go through it. The row pointers handed out point into
 * the tables, which keep ownership. A key without a row is for the caller to handle, except in
 * GetIntParam and GetBSBaseCfgByActItemID, which supply a fallback.
 */
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

namespace {
// Form whose base row stands in when no row has the requested activation item.
constexpr uint32_t kDefaultBianShenType = 1;
}  // namespace

BianShenConfigMgr::BianShenConfigMgr() {
  // Cast to a signed type so that the key has the type of GetIntParam's funcId.
  m_bianShenParams.Init([](const ResDef::BianShenParamConfig& r) { return static_cast<int32_t>(r.BianShenFuncID); });
  m_bianShenLevelCfgDic.Init(
      [](const ResDef::BianShenLevelConfig& r) { return LevelKey(r.BianShenLevel, r.BianShenType); });
  m_bianShenBaseCfgDic.Init([](const ResDef::BianShenBaseConfig& r) { return r.BianShenType; });
  m_bianShenSkillActivateCfgDic.Init(
      [](const ResDef::BianShenSkillActivateConfig& r) { return SkillActivateKey(r.SkillPos, r.BianShenType); });
  m_bianShenSkillLvUpCfgDic.Init(
      [](const ResDef::BianShenSkillLvUpConfig& r) { return SkillLvUpKey(r.SkillLv, r.BianShenType, r.SkillPos); });
  m_bianShenUpStarLvCfgDic.Init(
      [](const ResDef::BianShenUpStarLvConfig& r) { return StarKey(r.BianShenType, r.StarLv); });
  m_bianShenFightCfgDic.Init([](const ResDef::BianShenFightConfig& r) { return r.Index; });
}

// Level goes first here, whereas StarKey puts the form type first. The order matters for keys
// built by hand, so callers should go through these helpers.
uint64_t BianShenConfigMgr::LevelKey(uint32_t level, uint32_t bianShenType) {
  return ResBinUtil::Make64Key(level, bianShenType);
}

uint64_t BianShenConfigMgr::StarKey(uint32_t bianShenType, uint32_t starLv) {
  return ResBinUtil::Make64Key(bianShenType, starLv);
}

uint64_t BianShenConfigMgr::SkillActivateKey(uint32_t skillPos, uint32_t bianShenType) {
  return ResBinUtil::Make64Key(skillPos, bianShenType);
}

// Three 32-bit parts need 96 bits and cannot be packed into a 64-bit key without loss, hence the
// string.
std::string BianShenConfigMgr::SkillLvUpKey(uint32_t skillLv, uint32_t bianShenType, uint32_t skillPos) {
  return ResBinUtil::MakeStringKey(skillLv, bianShenType, skillPos);
}

int32_t BianShenConfigMgr::GetIntParam(int32_t funcId) {
  const auto* row = m_bianShenParams.Find(funcId);
  // A missing row reads as 0, so callers cannot tell it from a parameter stored as 0.
  return row != nullptr ? static_cast<int32_t>(row->FuncVal) : 0;
}

const ResDef::BianShenBaseConfig* BianShenConfigMgr::GetBianShenBaseConfig(uint32_t bianShenType) {
  return m_bianShenBaseCfgDic.Find(bianShenType);
}

const ResDef::BianShenBaseConfig* BianShenConfigMgr::GetBSBaseCfgByActItemID(uint32_t itemId) {
  // The table is keyed by form type, so finding an item takes a pass over all rows, and the first
  // match wins. An unknown item yields the row of type 1, so a result that is not null does not
  // prove that the item activates that form.
  for (const ResDef::BianShenBaseConfig& row : m_bianShenBaseCfgDic.RawList()) {
    if (row.ActivateItemID == itemId) return GetBianShenBaseConfig(row.BianShenType);
  }
  return GetBianShenBaseConfig(kDefaultBianShenType);
}

std::span<const ResDef::BianShenBaseConfig> BianShenConfigMgr::GetBianShenBaseConfigs() {
  // A view of the table's own rows in table order, not a copy.
  return m_bianShenBaseCfgDic.RawList();
}

const ResDef::BianShenLevelConfig* BianShenConfigMgr::GetBianShenLevelConfig(uint32_t level, uint32_t bianShenType) {
  return m_bianShenLevelCfgDic.Find(LevelKey(level, bianShenType));
}

const ResDef::BianShenSkillActivateConfig* BianShenConfigMgr::GetBianShenSkillActivateConfig(uint32_t skillPos,
                                                                                             uint32_t bianShenType) {
  return m_bianShenSkillActivateCfgDic.Find(SkillActivateKey(skillPos, bianShenType));
}

std::vector<const ResDef::BianShenSkillActivateConfig*> BianShenConfigMgr::GetFaBaSkillActiveCfgByType(
    uint32_t bianShenType) {
  std::vector<const ResDef::BianShenSkillActivateConfig*> open;
  for (const ResDef::BianShenSkillActivateConfig& row : m_bianShenSkillActivateCfgDic.RawList()) {
    // Only skills that need no star are collected: if a form's rows need stars 0, 0 and 3, the
    // first two are returned. The list is empty when nothing matches, and its pointers refer to
    // the table's rows.
    if (row.BianShenType == bianShenType && row.NeedBianShenStarLv == 0) open.push_back(&row);
  }
  return open;
}

const ResDef::BianShenSkillLvUpConfig* BianShenConfigMgr::GetBianShenSkillLvUpConfig(uint32_t skillLv,
                                                                                     uint32_t bianShenType,
                                                                                     uint32_t skillPos) {
  return m_bianShenSkillLvUpCfgDic.Find(SkillLvUpKey(skillLv, bianShenType, skillPos));
}

const ResDef::BianShenUpStarLvConfig* BianShenConfigMgr::GetBianShenUpStarLvConfig(uint32_t bianShenType,
                                                                                   uint32_t starLv) {
  return m_bianShenUpStarLvCfgDic.Find(StarKey(bianShenType, starLv));
}

const ResDef::BianShenFightConfig* BianShenConfigMgr::GetBianShenFightConfig(uint32_t index) {
  return m_bianShenFightCfgDic.Find(index);
}

}  // namespace LumoGame
