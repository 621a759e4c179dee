/*
 * Holds the latest server pushes for the mode as whole copies that the windows read back. Only the
 * role's own data also passes its score to PlayerData and raises a UI event; the two award lists
 * are replaced silently.
 */
#include "GameLogic/modes/mijing/MiJingDataMgr.h"

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMiJingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/modes/mijing/MiJingConfigMgr.h"

namespace LumoGame {

void MiJingDataMgr::OnRoleLogout() {
  m_playerMiJingData = {};
  m_awardEntries.clear();
}

void MiJingDataMgr::UpdateMiJingData(const net::CSNotifyPlayerMiJingData& data) {
  m_playerMiJingData = data;
  // Listeners of the event read the stored copy and the player's score, so both are set before it
  // is raised.
  if (PlayerData* player = CurPlayerData()) player->UpdateMijingScoreData(data.MiJingScore);
  if (auto* ui = GameEvent::Get<IMiJingUI>()) ui->OnMiJingDataChange();
}

void MiJingDataMgr::UpdateMiJingRankAwardData(const net::CSMiJingRankAwardConfigNotify& data) {
  m_awardEntries = data.ConfigList;
}

void MiJingDataMgr::UpdateMiJinScoreAwardData(const net::CSMiJingScoreAwardConfigNotify& data) {
  m_scoreAwardEntries = data.ConfigList;
}

const ResDef::ChapterConfig* MiJingDataMgr::GetMiJingChapterConfig() {
  // A chapter named by the level tables wins; the parameter is asked only on 0, and a missing row
  // gives 0 again, hence null.
  int32_t chapterId = LevelCfgMgr::Instance().MiJingChapterID();
  if (chapterId == 0) {
    chapterId = static_cast<int32_t>(MiJingConfigMgr::Instance().GetMiJingParam(ResDef::MiJingFuncID::MiJingChapterID));
  }
  return chapterId == 0 ? nullptr : LevelCfgMgr::Instance().GetChapterCfg(chapterId);
}

}  // namespace LumoGame
