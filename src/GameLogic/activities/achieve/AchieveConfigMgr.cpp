/*
 * Keys the two tables by their id columns and answers lookups from them.
 */
#include "GameLogic/activities/achieve/AchieveConfigMgr.h"

namespace LumoGame {

AchieveConfigMgr::AchieveConfigMgr() {
  m_achieveBaseConfig.Init([](const ResDef::AchieveBaseConfig& row) { return row.ID; });
  m_newGuideTaskConfig.Init([](const ResDef::NewGuideTaskConfig& row) { return row.TaskID; });
}

// The pointers lead into the table's own rows, which move on a reload, so use them at once and do
// not store them.
std::vector<const ResDef::AchieveBaseConfig*> AchieveConfigMgr::AchieveBaseConfigs() {
  std::vector<const ResDef::AchieveBaseConfig*> rows;
  // Called only for its effect: the table is read lazily and must be loaded before RawList is
  // walked.
  m_achieveBaseConfig.Data();
  for (const ResDef::AchieveBaseConfig& row : m_achieveBaseConfig.RawList()) rows.push_back(&row);
  return rows;
}

uint8_t AchieveConfigMgr::GetShowProgressByNewGuideTask(int32_t taskId) {
  const ResDef::NewGuideTaskConfig* row = m_newGuideTaskConfig.Find(taskId);
  return row != nullptr ? row->ShowProgress : 0;
}

}  // namespace LumoGame
