/*
 * Keeps the VIP page's configuration and open switch as the server pushes them, and works out the
 * red point and the home entrance from them. SVIPNetMgr passes each push to SVIPDataMgr, which
 * stores it first and then raises an event, so that listeners read the new values.
 */
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IOfficialWelfareUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

void SVIPSaveData::Serialize(ClientDataJson& json) const {
  // Written as a constant, so each record saved by this code reads back as set.
  json.SetInt("SVIPSaveData_ISSet", 1);
  json.SetInt("SVIPSaveData_ISBlock", m_isBlock);
  json.SetInt("SVIPSaveData_LastClickTime", m_lastClickTime);
}

void SVIPSaveData::Deserialize(const ClientDataJson& json) {
  m_isSet = json.GetInt("SVIPSaveData_ISSet", 0);
  // Without the set mark a stored block value is ignored: a record with only ISBlock at 1 loads as
  // 0 and the entrance stays visible.
  m_isBlock = m_isSet == 0 ? 0 : json.GetInt("SVIPSaveData_ISBlock", 0);
  m_lastClickTime = json.GetInt("SVIPSaveData_LastClickTime", 0);
}

// The stored value is in server seconds; both sides are shifted into the server's zone before their dates are
// compared, so that a page seen after the server's midnight but before UTC's counts as seen today.
bool IsSeenOnAnotherDay(int32_t seenSeconds) {
  // In a UTC+8 server zone, 15:59 and 16:01 UTC become 23:59 and 00:01, so they count as different
  // days.
  const auto seenLocal = static_cast<int32_t>(TimeUtil::UTCToSvrLocalSec(seenSeconds));
  return !TimeUtil::IsTheSameDay(seenLocal, TimeUtil::GetSvrLocalSec());
}

void SVIPDataMgr::OnRoleLogout() {
  m_isOpen = false;
  m_superVIPBaseConfig.reset();
}

void SVIPDataMgr::UpdateSuperVIPConfig(const net::CSSpuerVIPConfigNotify& cfg) {
  m_superVIPBaseConfig = cfg;
  GameEvent::Get<IOfficialWelfareUI>()->UpdateSVIPBaseConfig();
}

void SVIPDataMgr::UpdateSuperVIPData(const net::CSSpuerVIPDataNotify& data) {
  // Only 1 opens the page; any other value closes it.
  m_isOpen = data.IsOpen == 1;
  GameEvent::Get<IOfficialWelfareUI>()->UpdateSVIPBtnOpenState();
}

bool SVIPDataMgr::CheckSVIPRedPoint() const {
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kActivityType) || !m_isOpen) return false;
  const auto& records = ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>().m_recordDic;
  auto found = records.find(NewActivityRedSaveData::Key(kActivityType));
  return found == records.end() || IsSeenOnAnotherDay(found->second);
}

// Accepts the activity's delay period too, unlike CheckSVIPRedPoint, so the entrance can show at a
// time when its red point can't.
bool SVIPDataMgr::IsEntranceShown() const {
  return FuncOpenMgr::IsOpen(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_SUPER_VIP)) &&
         ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kActivityType) &&
         ClientSaveData::Instance().GetSaveData<SVIPSaveData>().m_isBlock != 1 && m_isOpen;
}

void SVIPNetMgr::Init() {
  OnPush<net::CSSpuerVIPConfigNotify>(&SVIPNetMgr::OnConfig);
  OnPush<net::CSSpuerVIPDataNotify>(&SVIPNetMgr::OnData);
}

}  // namespace LumoGame
