/*
 * Routes each brave road push to the matching update of BraveRoadDataMgr. Init ties a message type
 * to its handler, and the handler passes the message on unchanged, so merging rules and UI events
 * stay in the data manager. No state is kept here.
 */
#include "GameLogic/activities/braveroad/BraveRoadNetMgr.h"

#include "GameLogic/activities/braveroad/BraveRoadDataMgr.h"

namespace LumoGame {

// The handlers are reached through these registrations alone. A new push needs a line here as well
// as a handler whose parameter is the same message type.
void BraveRoadNetMgr::Init() {
  OnPush<net::CSBraveRoadActiveAwardCfg>(&BraveRoadNetMgr::OnActiveAwardCfg);
  OnPush<net::CSTaskConfigData>(&BraveRoadNetMgr::OnTaskConfig);
  OnPush<net::CSNotifyTaskData>(&BraveRoadNetMgr::OnTaskData);
  OnPush<net::CSBraveRoadParamCfg>(&BraveRoadNetMgr::OnParamCfg);
  OnPush<net::CSBraveRoadModelConfig>(&BraveRoadNetMgr::OnModelConfig);
  OnPush<net::CSBraveRoadRewardOrderCfgData>(&BraveRoadNetMgr::OnTokenConfig);
  OnPush<net::CSBraveRoadData>(&BraveRoadNetMgr::OnBraveRoadData);
}

void BraveRoadNetMgr::OnActiveAwardCfg(const net::CSBraveRoadActiveAwardCfg& data) {
  BraveRoadDataMgr::Instance().UpdateActiveScoreRewardConfig(data);
}

void BraveRoadNetMgr::OnTaskConfig(const net::CSTaskConfigData& data) {
  BraveRoadDataMgr::Instance().UpdateTaskConfig(data);
}

// Progress goes to different maps from the configuration in OnTaskConfig, so neither handler
// depends on the other having run.
void BraveRoadNetMgr::OnTaskData(const net::CSNotifyTaskData& data) {
  BraveRoadDataMgr::Instance().UpdateTaskEntry(data);
}

void BraveRoadNetMgr::OnParamCfg(const net::CSBraveRoadParamCfg& data) {
  BraveRoadDataMgr::Instance().UpdateParamConfig(data);
}

void BraveRoadNetMgr::OnModelConfig(const net::CSBraveRoadModelConfig& data) {
  BraveRoadDataMgr::Instance().UpdateModelConfig(data);
}

void BraveRoadNetMgr::OnTokenConfig(const net::CSBraveRoadRewardOrderCfgData& data) {
  BraveRoadDataMgr::Instance().UpdateTokenConfig(data);
}

void BraveRoadNetMgr::OnBraveRoadData(const net::CSBraveRoadData& data) {
  BraveRoadDataMgr::Instance().UpdateBraveRoadData(data);
}

}  // namespace LumoGame
