/*
 * Keeps the latest pushed announcement and hands it to the window. The net module forwards the
 * push to the data manager, which stores it first and raises the refresh event second, so
 * listeners already read the new one through GetTimeLimitBooty().
 */
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyDataMgr.h"

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ITimeLimitBootyUI.h"

namespace LumoGame {

void TimeLimitBootyDataMgr::OnRoleLogout() {
  // TimeLimitBootyProgress sets this flag to show the pop-up once a login; clearing it here lets
  // the next login show it again.
  IsOpen = false;
  m_timeLimitBootyConfig.reset();
}

void TimeLimitBootyDataMgr::UpdateTimeLimitBootyConfig(const net::CSNotifyTimelimitBootyCfg& config) {
  m_timeLimitBootyConfig = config;
  GameEvent::Get<ITimeLimitBootyUI>()->RefreshTimeLimitBootyConfig();
}

bool TimeLimitBootyDataMgr::CheckIsNewDay() {
  const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  return TimeUtil::GetSpanDay(save.LastClickTimeLimitBootyNotTipTime, TimeUtil::GetServerSeconds(), 0) > 0;
}

// The push handler receives the record only when it came without an error result.
void TimeLimitBootyNetMgr::Init() {
  OnPush<net::CSNotifyTimelimitBootyCfg>(&TimeLimitBootyNetMgr::NotifyTimeLimitBootyConfig);
}

void TimeLimitBootyNetMgr::NotifyTimeLimitBootyConfig(const net::CSNotifyTimelimitBootyCfg& push) {
  TimeLimitBootyDataMgr::Instance().UpdateTimeLimitBootyConfig(push);
}

}  // namespace LumoGame
