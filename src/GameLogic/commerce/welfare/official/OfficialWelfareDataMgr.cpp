/*
 * Decides the official-account page's red point from the activity's state and the saved time of
 * the last look, and registers the handler that takes in the page's pushed configuration.
 */
#include "GameLogic/commerce/welfare/official/OfficialWelfareDataMgr.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"

namespace LumoGame {

bool OfficialWelfareDataMgr::CheckGongZhongHaoRedPoint() const {
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kActivityType)) return false;
  const auto& records = ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>().m_recordDic;
  // A page never looked at has no record and shows the point. With a record, it returns on the
  // next server-local day.
  auto found = records.find(NewActivityRedSaveData::Key(kActivityType));
  return found == records.end() || IsSeenOnAnotherDay(found->second);
}

void OfficialWelfareNetMgr::Init() { OnPush<net::CSNotifyGongZhongHaoCfg>(&OfficialWelfareNetMgr::OnCfg); }

}  // namespace LumoGame
