/*
 * Indexes the art tables and answers lookups by art, by art and level, and by battle skill. The
 * constructor sets the key functions that the lookups depend on, and the other methods combine the
 * results.
 */
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"

#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "Support/Format.h"

namespace LumoGame {

WuXueConfigMgr::WuXueConfigMgr() {
  m_wuxueBaseConfigDic.Init([](const ResDef::WuXueBaseConfig& r) { return static_cast<uint32_t>(r.WuXueID); });
  // Id and level are packed into one 64-bit key, so level 2 of art 7 and level 7 of art 2 stay
  // apart.
  m_wuxueLevelUpConfigDic.Init([](const ResDef::WuXueLevelUpConfig& r) {
    return ResBinUtil::Make64Key(static_cast<uint32_t>(r.ID), static_cast<uint32_t>(r.Level));
  });
  m_wuxueLevelUpConfigBySkillIdDic.Init(
      [](const ResDef::WuXueLevelUpConfig& r) { return static_cast<uint32_t>(r.SkillID); });
}

const ResDef::WuXueLevelUpConfig* WuXueConfigMgr::GetWuXueLevelUpConfigByIdAndLv(uint32_t wuXueLvUpId, uint32_t lv) {
  return m_wuxueLevelUpConfigDic.Find(ResBinUtil::Make64Key(wuXueLvUpId, lv));
}

const ResDef::WuXueBaseConfig* WuXueConfigMgr::GetWuXueBaseConfigBySkillId(uint32_t skillId) {
  // Level rows that give no skill would share key 0, so a lookup of 0 could return an unrelated
  // art.
  if (skillId == 0) return nullptr;
  const auto* rows = m_wuxueLevelUpConfigBySkillIdDic.Find(skillId);
  if (rows == nullptr || rows->empty()) return nullptr;
  return GetWuXueConfigByWuXueID(static_cast<uint32_t>(rows->front()->ID));
}

// Puts the level's first bonus into the base row's text. The result is empty if either row is
// missing, and an unknown attribute is formatted as a plain number, not a percentage.
std::string WuXueConfigMgr::GetWuXueDesc(uint32_t wuXueId, uint32_t lv) {
  const ResDef::WuXueBaseConfig* base = GetWuXueConfigByWuXueID(wuXueId);
  const ResDef::WuXueLevelUpConfig* level = GetWuXueLevelUpConfigByIdAndLv(wuXueId, lv);
  if (base == nullptr || level == nullptr) return {};
  const ResDef::ResAttrImpactData& first = level->ImpactData[0];
  const auto* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(first.DataType);
  bool percent = attr != nullptr && attr->IsShowPercent == 1;
  return lumo::FormatList(base->Desc, {AttrHelper::ValueText(first.AddType, percent, first.Value)});
}

}  // namespace LumoGame
