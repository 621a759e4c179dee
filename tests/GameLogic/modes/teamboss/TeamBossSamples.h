#pragma once

// Sample data of the team-boss and invitation windows, shared by the all-windows table and the team-boss tests.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/TeamBoss.h"

namespace LumoGame::testing {

// The sample team-boss chapters: five levels in the first, one in each of the others.
inline constexpr int32_t kWarlords = 8801;
inline constexpr int32_t kRiverDemon = 8802;
inline constexpr int32_t kWarlordsFirst = 4041;
inline constexpr int32_t kRiverDemonLevel = 88021;
inline constexpr int32_t kAbbotLevel = 88031;
inline constexpr uint32_t kWarlordsBoard = 157;

// The player's progress: the first chapter with `won` of its levels won (and the next one open), and the second
// chapter opened when `secondOpen`.
inline void FillTeamBossProgress(int32_t won, bool secondOpen) {
  net::CSLevelData levels;
  net::CSUnLockChapterInfo first{.ChapterID = kWarlords};
  for (int32_t i = 0; i < 5 && i <= won; ++i) {
    first.UnlockLevelList.push_back({.LevelID = kWarlordsFirst + i, .FinLevelCnt = i < won ? 1 : 0});
  }
  levels.UnlockList.push_back(first);
  if (secondOpen)
    levels.UnlockList.push_back({.ChapterID = kRiverDemon, .UnlockLevelList = {{.LevelID = kRiverDemonLevel}}});
  CurPlayerData()->LevelData().InitData(levels);
}

inline net::CSTeamBossLevelEntry Claims(int32_t level, bool first, bool personal) {
  return {.LevelID = level,
          .IsGetFirstPassAward = static_cast<uint8_t>(first),
          .IsGetSelfAward = static_cast<uint8_t>(personal)};
}

inline net::CSGlobalTeamBossLevelEntry WorldPass(int32_t level, bool firstTeam) {
  return {.LevelID = level, .IsHadPlayerPass = 1, .IsFirstPassPlayer = static_cast<uint8_t>(firstTeam)};
}

// The role's claims of the three first levels, and the world's passes.
inline void FillTeamBossAwards(std::vector<net::CSTeamBossLevelEntry> claims,
                               std::vector<net::CSGlobalTeamBossLevelEntry> world) {
  auto& data = ExperiencHellDataMgr::Instance();
  data.UpdateNotifyTeamBossData({.IsAll = 1, .LevelList = std::move(claims)});
  data.UpdateNotifyGlobalTeamBossData({.LevelList = std::move(world)});
}

// An invitation from a sample friend to the level.
inline void AddInvite(uint64_t roleId, const char* name, int32_t levelId) {
  net::CSNotifyInviteBattle invite;
  invite.InviteRoleBaseData = {
      .RoleID = roleId, .WorldID = 1, .RoleName = name, .Level = 30, .FightVal = 16800, .BodyType = 2, .HeadSex = 2};
  invite.LevelID = levelId;
  invite.LevelDiffcult = 1;
  TeamSys::Instance().AddInviteData(invite);
}

// A board answer: the entries' role ids and pass times, in order; the player's own entry when `self` is not 0.
inline net::CSGetPlayerRankRes FirstPassBoard(uint32_t board, std::vector<std::pair<uint64_t, int32_t>> entries,
                                              int32_t self = 0) {
  static const char* const kNames[] = {"Swift Crane", "Iron Lotus", "Jade Fox", "Red Pine"};
  net::CSGetPlayerRankRes res{.RankTypeID = static_cast<int32_t>(board)};
  for (size_t i = 0; i < entries.size(); ++i) {
    net::CSPlayerRankData row;
    row.BaseData.RoleID = entries[i].first;
    row.BaseData.RoleName = kNames[i % 4];
    row.BaseData.HeadSex = static_cast<uint8_t>(1 + i % 2);
    row.SpecParam = {entries[i].second};
    res.RankList.push_back(row);
  }
  if (self != 0) res.SelfData.SpecParam = {self};
  return res;
}

}  // namespace LumoGame::testing
