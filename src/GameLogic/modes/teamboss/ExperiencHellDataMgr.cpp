/*
 * Keeps two tables by level id, the role's own award state and the world's pass state, and works
 * out from both which awards wait to be claimed. Pushes fill the tables. A partial push about the
 * role also asks the ranking service for the level's leader, and the answer may mark the level as
 * passed in the world table. The red-point queries only read, and count a level only when its
 * chapter is unlocked.
 */
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/modes/teamboss/ExperiencHellConfigMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"

namespace LumoGame {

void ExperiencHellDataMgr::OnRoleLogout() {
  m_notifyTeamBossData.Clear();
  m_notifyGlobalTeamBossData.Clear();
}

void ExperiencHellDataMgr::RaiseChange() {
  if (auto* logic = GameEvent::Get<ITeamLogic>()) logic->OnFirstPassDataChange();
}

void ExperiencHellDataMgr::UpdateNotifyTeamBossData(const net::CSNotifyTeamBossData& push) {
  // A full push replaces the table and its order, so levels missing from it are dropped. A partial
  // one overwrites just the levels it names and looks up the leader of each.
  if (push.IsAll != 0) {
    m_notifyTeamBossData.Clear();
    for (const auto& entry : push.LevelList) m_notifyTeamBossData.Set(entry.LevelID, entry);
  } else {
    for (const auto& entry : push.LevelList) {
      // A level first met here goes to the end of the order, which the arrows' red points follow.
      m_notifyTeamBossData.Set(entry.LevelID, entry);
      UpdateGlobaData(entry.LevelID);
    }
  }
  RaiseChange();
}

void ExperiencHellDataMgr::UpdateGlobaData(int32_t levelId) {
  const ResDef::RankConfig* board = RankConfigMgr::Instance().ByLevelGetMultiPlayerRankcfg(levelId);
  // A level without a ranking board has no leader to compare with, so no request goes out.
  if (board == nullptr) return;
  // The ranking service hands every answer to the latest request's callback, so the answer names its level by
  // the board it is of, not by the request that asked.
  PlayerRankNetMgr::Instance().PlayerRankReq(
      static_cast<int32_t>(board->RankID), 1,
      [](const net::CSGetPlayerRankRes& answer) { ExperiencHellDataMgr::Instance().OnFirstPassRankAnswer(answer); });
}

void ExperiencHellDataMgr::OnFirstPassRankAnswer(const net::CSGetPlayerRankRes& answer) {
  const ResDef::RankConfig* board = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(answer.RankTypeID));
  // The count tests here and below guard the front() calls, which are undefined on an empty list.
  if (board == nullptr || answer.RankCnt() == 0) return;
  const auto& top = answer.RankList.front();
  if (top.SpecParamCnt() < 1 || answer.SelfData.SpecParamCnt() < 1) return;
  // The role counts as one of the first to pass when its own first parameter equals the leader's:
  // 95 against 95 marks the level, 120 against 95 changes nothing. The board's Param gives the
  // level id.
  if (answer.SelfData.SpecParam.front() == top.SpecParam.front()) UpdateNotifyTeamBossLevelFirstPass(board->Param);
}

void ExperiencHellDataMgr::UpdateNotifyTeamBossLevelFirstPass(int32_t levelId) {
  // A known level only has its passed flag raised and keeps its IsFirstPassPlayer; an unknown one
  // is added with both flags set.
  if (auto* entry = m_notifyGlobalTeamBossData.Find(levelId)) {
    entry->IsHadPlayerPass = 1;
    return;
  }
  m_notifyGlobalTeamBossData.Set(levelId, {.LevelID = levelId, .IsHadPlayerPass = 1, .IsFirstPassPlayer = 1});
}

void ExperiencHellDataMgr::UpdateNotifyGlobalTeamBossData(const net::CSNotifyGlobalTeamBossData& push) {
  // Always a full replacement, which also drops entries added from ranking answers.
  m_notifyGlobalTeamBossData.Clear();
  for (const auto& entry : push.LevelList) m_notifyGlobalTeamBossData.Set(entry.LevelID, entry);
  RaiseChange();
}

void ExperiencHellDataMgr::UpdateNotifyTeamBossLevelFirstPass(const net::CSNotifyTeamBossLevelFirstPass& push) {
  // Unlike the overload taking a level id, this adds no entry for an unknown level.
  if (auto* entry = m_notifyGlobalTeamBossData.Find(push.LevelID)) entry->IsHadPlayerPass = 1;
}

std::vector<const ResDef::BootyConfig*> ExperiencHellDataMgr::DataGetTemBoosAward(int32_t levelId,
                                                                                  TemBoosAwardType type) const {
  const ResDef::TeamBossAwardConfig* row = ExperiencHellConfigMgr::Instance().GetTeamBossAward(levelId);
  if (row == nullptr) return {};
  // Stays 0 for any other award type, and 0 gives an empty list, as does a level without an award
  // row.
  int32_t booty = 0;
  if (type == TemBoosAwardType::Normal) booty = row->NormalAward;
  if (type == TemBoosAwardType::FirstPass) booty = row->FirstPassAward;
  const auto* rows =
      booty == 0 ? nullptr : BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(booty));
  return rows == nullptr ? std::vector<const ResDef::BootyConfig*>{} : *rows;
}

bool ExperiencHellDataMgr::ChapterLevelIsUnlock(int32_t levelId) {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(static_cast<uint32_t>(levelId));
  // A level missing from the tables counts as locked.
  return level != nullptr && ActorHelper::GetChapterIsUnlock(level->ChapterID);
}

namespace {

// Whether an award of the level waits: the personal one once anybody passed it, the first-pass one for a member
// of the first team.
bool AwardWaits(const net::CSTeamBossLevelEntry& own, const net::CSGlobalTeamBossLevelEntry* world) {
  // Without a world entry nobody is known to have passed, so nothing waits. With IsHadPlayerPass
  // 1, IsFirstPassPlayer 0 and nothing claimed yet, the personal award waits and the first-pass
  // one does not.
  if (world == nullptr) return false;
  return (own.IsGetSelfAward == 0 && world->IsHadPlayerPass != 0) ||
         (own.IsGetFirstPassAward == 0 && world->IsFirstPassPlayer != 0);
}

}  // namespace

bool ExperiencHellDataMgr::IsLevelFirstPassAwardRed(int32_t levelId) const {
  const auto* own = GetComposeEntry(levelId);
  return ChapterLevelIsUnlock(levelId) && own != nullptr && AwardWaits(*own, GetGlobalComposeEntry(levelId));
}

bool ExperiencHellDataMgr::IsFirstPassAwardRed() const {
  // Only levels the server has sent for this role are checked.
  for (const auto& [levelId, entry] : m_notifyTeamBossData) {
    if (IsLevelFirstPassAwardRed(levelId)) return true;
  }
  return false;
}

bool ExperiencHellDataMgr::IsLeftOrRightFirstPassAwardRed(int32_t levelId, bool isLeft) const {
  bool reached = false;
  bool left = false;
  bool right = false;
  for (const auto& [id, entry] : m_notifyTeamBossData) {
    const bool own = id == levelId;
    // Sides follow the table's order, not the ids. With levels 11, 12, 13 and 12 asked for, a
    // waiting award on 11 sets left and one on 13 sets right; 12 itself is skipped. If the level
    // asked for is not in the table, every waiting level counts as left.
    if (!own && ChapterLevelIsUnlock(id) && AwardWaits(entry, GetGlobalComposeEntry(id))) {
      (reached ? right : left) = true;
    }
    reached = reached || own;
  }
  return isLeft ? left : right;
}

}  // namespace LumoGame
