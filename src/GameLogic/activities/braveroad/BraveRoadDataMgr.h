#pragma once

// The brave road pass as the server last pushed it: the activity tasks and road trials with their progress, the
// activity score's award levels, the pass token's gifts, the parameters, the display model and the role's progress.
// The pass's configuration travels in these pushes, not in table files. A logout forgets all of it.

#include <cstdint>
#include <map>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/EventBraveRoad.h"
#include "GameProto/net/Task.h"

namespace LumoGame {

class BraveRoadDataMgr : public BaseLogicSys<BraveRoadDataMgr> {
 public:
  static constexpr int32_t kTaskTypeActive = 1;
  static constexpr int32_t kTaskTypeRoadTrial = 2;

  void OnRoleLogout() override;

  // A full push replaces both maps, keeping the first entry of a repeated id; a partial one replaces or adds.
  void UpdateTaskConfig(const net::CSTaskConfigData& data);
  void UpdateTaskEntry(const net::CSNotifyTaskData& data);
  void UpdateTokenConfig(const net::CSBraveRoadRewardOrderCfgData& data);
  // Adds or replaces award levels; levels delivered earlier stay.
  void UpdateActiveScoreRewardConfig(const net::CSBraveRoadActiveAwardCfg& data);
  void UpdateBraveRoadData(const net::CSBraveRoadData& data);
  void UpdateParamConfig(const net::CSBraveRoadParamCfg& data) { m_braveRoadParamCfg = data; }
  void UpdateModelConfig(const net::CSBraveRoadModelConfig& data) { m_braveModelConfig = data; }

  const std::map<int32_t, net::CSTaskConfigEntry>& ActiveTaskConfigs() const { return m_dictActiveTaskCfg; }
  const std::map<int32_t, net::CSTaskConfigEntry>& RoadTrialConfigs() const { return m_dictRoadTrialCfg; }
  const std::map<uint32_t, net::CSTaskEntry>& ActiveTaskEntries() const { return m_dictActiveTaskEntry; }
  const std::map<uint32_t, net::CSTaskEntry>& RoadTrialEntries() const { return m_dictRoadTrialEntry; }
  const std::map<uint32_t, net::CSBraveRoadRewardOrderCfg>& TokenConfigs() const { return m_dictTokenCfg; }
  const std::map<int32_t, net::CSActiveAwardConfigEntry>& ActiveRewardConfigs() const {
    return m_dictActiveRewardConfig;
  }
  const net::CSRewardOrderData& TokenOrderData() const { return m_tokenOrderData; }
  const net::CSBraveRoadActiveData& ActiveData() const { return m_braveRoadActiveData; }
  const net::CSBraveRoadParamCfg& ParamConfig() const { return m_braveRoadParamCfg; }
  const net::CSBraveRoadModelConfig& ModelConfig() const { return m_braveModelConfig; }
  uint32_t ActivityStartTime() const { return m_activityStartTime; }
  uint32_t ActivityEndTime() const { return m_activityEndTime; }

 private:
  std::map<int32_t, net::CSTaskConfigEntry> m_dictActiveTaskCfg;
  std::map<int32_t, net::CSTaskConfigEntry> m_dictRoadTrialCfg;
  std::map<uint32_t, net::CSTaskEntry> m_dictActiveTaskEntry;
  std::map<uint32_t, net::CSTaskEntry> m_dictRoadTrialEntry;
  std::map<uint32_t, net::CSBraveRoadRewardOrderCfg> m_dictTokenCfg;
  std::map<int32_t, net::CSActiveAwardConfigEntry> m_dictActiveRewardConfig;
  net::CSRewardOrderData m_tokenOrderData;
  net::CSBraveRoadActiveData m_braveRoadActiveData;
  net::CSBraveRoadParamCfg m_braveRoadParamCfg;
  net::CSBraveRoadModelConfig m_braveModelConfig;
  uint32_t m_activityStartTime = 0;
  uint32_t m_activityEndTime = 0;
};

}  // namespace LumoGame
