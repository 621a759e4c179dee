/*
 * Keeps the latest booty configuration pushed by the server and tells the UI when it changes; the
 * net manager only forwards the push.
 */
#include "GameLogic/welfare/booty/TimeLimitBootyDataMgr.h"

#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/core/TimeUtil.h"
#include "GameLogic/events/ITimeLimitBootyUI.h"

namespace LumoGame {

// Drops the open flag and the configuration so that the next role does not start with this one's.
void TimeLimitBootyDataMgr::OnRoleLogout() {
  IsOpen = false;
  m_timeLimitBootyConfig.reset();
}

void TimeLimitBootyDataMgr::UpdateTimeLimitBootyConfig(const net::CSNotifyTimelimitBootyCfg& config) {
  // Stored before the event goes out, so listeners that read the manager see the new record.
  m_timeLimitBootyConfig = config;
  GameEvent::Get<ITimeLimitBootyUI>()->RefreshTimeLimitBootyConfig();
}

bool TimeLimitBootyDataMgr::CheckIsNewDay() {
  const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Compares the saved click time with server time: a span of 0 days gives false, 1 or more gives
  // true.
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
