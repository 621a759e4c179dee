#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IElementTeamUI.h"
#include "GameLogic/modes/elementteam/ElementTeamCfgMgr.h"

namespace LumoGame {

bool ElementTeamDataMgr::OnInit() {
  GameEvent::AddListener(IBattleLogic_Event::OnStartLevel.Id(), this, &ElementTeamDataMgr::OnStartLevel);
  GameEvent::AddListener(IBattleLogic_Event::OnLeaveBattle.Id(), this, &ElementTeamDataMgr::OnLeaveBattle);
  return true;
}

// A tower battle begins with its skill event: the battle waits until the player takes the offer or starts over.
// The server keeps one offer per tower battle, so the event is the battle's own id. A battle of one player learns
// the skills taken where it was held; a team battle runs on in the relay's frames, which no pause holds, and
// learns them from those frames.
void ElementTeamDataMgr::OnStartLevel(int32_t levelId) {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(static_cast<uint32_t>(levelId));
  if (level == nullptr || ElementTeamCfgMgr::Instance().GetTowerByChapter(level->ChapterID) == nullptr) return;
  if (!BattleSys::Instance().IsMulti()) m_pick.Hold();
  const auto eventGid = static_cast<uint32_t>(BattleSys::Instance().GID());
  if (m_offer && m_offer->EventGID == eventGid) {
    IBattleUI_Event::ShowElementTeamQuickSkill.Send(eventGid, m_offer->SkillCount(), m_offer->SkillList);
  } else {
    IBattleUI_Event::ShowElementTeamQuickSkill.Send(eventGid, 0, std::vector<int32_t>{});
  }
}

void ElementTeamDataMgr::OnUpdate() { m_pick.Update(); }

void ElementTeamDataMgr::HandleOffer(const net::CSLevelEventData& offer) {
  m_offer = offer;
  if (auto* ui = GameEvent::Get<IBattleUI>())
    ui->RefreshElementTeamQuickSkill(offer.EventGID, offer.SkillCount(), offer.SkillList, 0);
}

void ElementTeamDataMgr::OnSkillsTaken(const std::vector<int32_t>& skills) { m_pick.Confirm(skills); }

void ElementTeamDataMgr::OnStartedOver() { m_pick.Release(); }

void ElementTeamDataMgr::OnLeaveBattle() { m_pick.Release(); }

void ElementTeamDataMgr::OnRoleLogout() {
  m_pick.Release();
  m_towerEntry.clear();
  m_data.reset();
  m_groupData.reset();
  m_offer.reset();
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

int32_t ElementTeamDataMgr::GetTodayToewrLevelId() const {
  const int32_t tower = GetTodayTower();
  if (tower == 0) return 0;
  const ResDef::ElementTeamBaseConfig* row = ElementTeamCfgMgr::Instance().GetTowerConfig(tower);
  return row == nullptr ? 0 : row->ChapterID;
}

uint32_t ElementTeamDataMgr::GetTodayTowerFirstLevel() const {
  const int32_t chapter = GetTodayToewrLevelId();
  const ResDef::LevelBaseConfig* level =
      chapter == 0 ? nullptr : LevelCfgMgr::Instance().GetLevelBaseCfgByChapterID(chapter);
  return level == nullptr ? 0 : level->LevelID;
}

}  // namespace LumoGame
