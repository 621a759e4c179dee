/*
 * Keeps one cooldown entry per group: RecordGCD stamps it with the battle time, and IsInGCD checks
 * whether the time now is still before that stamp plus the duration.
 */
#include "BattleCore/skills/SkillGCDMgr.h"

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"

namespace BattleCore {

GCDData* SkillGCDMgr::GetGCDData(uint32_t groupID) {
  for (auto& data : m_gcdDatas) {
    if (data.GroupID == groupID) return &data;
  }
  return nullptr;
}

bool SkillGCDMgr::IsInGCD(uint32_t groupID) {
  const GCDData* data = GetGCDData(groupID);
  return data != nullptr && data->IsInGCD(m_context.time);
}

void SkillGCDMgr::RecordGCD(uint32_t groupID) {
  if (GCDData* data = GetGCDData(groupID)) {
    data->LastCastTime = m_context.time;
    return;
  }
  // The table is read only while a group has no entry; later recordings keep the stored duration.
  const GCDConfig* row = SkillConfigMgr::Instance().GetSkillGCDCfg(groupID);
  if (row == nullptr) return;
  m_gcdDatas.push_back(GCDData{groupID, row->CD, m_context.time});
}

}  // namespace BattleCore
