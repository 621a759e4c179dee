#pragma once

// The achievement table and the one column of the guide-task table that the home screen asks for. Each file is
// read on its first lookup.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Achieve.h"
#include "GameLogic/framework/tables/PlayerLevel.h"

namespace LumoGame {

class AchieveConfigMgr : public Singleton<AchieveConfigMgr> {
 public:
  AchieveConfigMgr();

  const ResDef::AchieveBaseConfig* GetAchieveBaseConfig(uint32_t id) { return m_achieveBaseConfig.Find(id); }
  // Throws, naming table and key, for an id the table lacks.
  const ResDef::AchieveBaseConfig& AchieveBaseConfig(uint32_t id) { return m_achieveBaseConfig.At(id); }
  // Every row in file order.
  std::vector<const ResDef::AchieveBaseConfig*> AchieveBaseConfigs();
  // The task's ShowProgress; 0 when the task is not in the table.
  uint8_t GetShowProgressByNewGuideTask(int32_t taskId);

 private:
  ResDictionary<uint32_t, ResDef::AchieveBaseConfig> m_achieveBaseConfig;
  ResDictionary<int32_t, ResDef::NewGuideTaskConfig> m_newGuideTaskConfig;
};

}  // namespace LumoGame
