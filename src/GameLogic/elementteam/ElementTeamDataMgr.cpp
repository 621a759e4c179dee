/*
 * Keeps the latest team and group data as copies and tells the UI after storing each, so that a
 * refresh reads the new values. Logout drops everything.
 */
#include "GameLogic/elementteam/ElementTeamDataMgr.h"

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/elementteam/ElementTeamCfgMgr.h"
#include "GameLogic/events/IElementTeamUI.h"

namespace LumoGame {

void ElementTeamDataMgr::OnRoleLogout() {
  m_towerEntry.clear();
  m_data.reset();
  m_groupData.reset();
}

void ElementTeamDataMgr::HandleElementTeamData(const net::CSNotifyElementTeamData& data) {
  m_data = data;  // a copy: the received package is reused
  m_towerEntry = m_data->TowerList;
  if (auto* ui = GameEvent::Get<IElementTeamUI>()) ui->RefreshData();
}

void ElementTeamDataMgr::HandleElementTeamGroupData(const net::CSNotifyElementTeamGroupData& data) {
  m_groupData = data;
  if (auto* ui = GameEvent::Get<IElementTeamUI>()) ui->RefreshGroupData();
}

// Returns 0 in two cases: there is no tower today, or the tower has no config row. Callers cannot
// tell them apart.
int32_t ElementTeamDataMgr::GetTodayToewrLevelId() const {
  const int32_t tower = GetTodayTower();
  if (tower == 0) return 0;
  const ResDef::ElementTeamBaseConfig* row = ElementTeamCfgMgr::Instance().GetTowerConfig(tower);
  return row == nullptr ? 0 : row->ChapterID;
}

}  // namespace LumoGame
