/*
 * Builds fixed arena messages for tests, each function returning a fresh value. The samples share
 * one story: the player stands at score 1620 in division 3 in the standing, the latest battle
 * record and the match team, and role ids 8102 and 8103 tie the match, the battle's start and its
 * end together. A number changed in one sample therefore usually has to change in the others. Only
 * the last function touches shared state, by passing four of the samples to the data manager.
 */
#include "PvpSamples.h"

#include <string>

#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"

namespace LumoGame::testing {

namespace {

// An amount of zero or less adds no entry, so Gold(0, 20) yields a single diamond item and
// Gold(800) a single gold one.
net::CSBootyAwardList Gold(int32_t gold, int32_t diamond = 0) {
  net::CSBootyAwardList list;
  if (gold > 0) list.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = gold});
  if (diamond > 0) list.AwardItem.push_back({.AwardItemType = 3, .AwardItemCnt = diamond});
  return list;
}

net::MatchPlayerData Player(uint64_t roleId, const std::string& name, int32_t score, int32_t division) {
  net::MatchPlayerData player;
  player.RoleBaseShowData.RoleID = roleId;
  player.RoleBaseShowData.RoleName = name;
  player.RoleBaseShowData.Level = 30;
  player.Score = score;
  player.DivisionID = division;
  return player;
}

}  // namespace

net::CSPvpNotifyAwardCfg PvpSampleAwardCfg() {
  net::CSPvpNotifyAwardCfg cfg;
  // Two goals share PvpDailyFuncID 1 and differ only in FuncVal, so the id alone does not identify
  // a goal.
  cfg.DailyCfgList = {
      {.PvpDailyFuncID = 1, .FuncVal = 3, .FuncName = "Fight {1} battles today", .BootyAwardList = Gold(800)},
      {.PvpDailyFuncID = 1, .FuncVal = 5, .FuncName = "Fight {1} battles today", .BootyAwardList = Gold(1500, 10)},
      {.PvpDailyFuncID = 3, .FuncVal = 3, .FuncName = "Knock out {1} rivals today", .BootyAwardList = Gold(0, 20)},
      {.PvpDailyFuncID = 9, .FuncVal = 1, .FuncName = "An unknown goal {1}", .BootyAwardList = Gold(100)},
  };
  // Gold grows with the division: division 3 pays 1500 in the first table and 6000 in the season
  // one, while the diamonds stay level.
  for (uint32_t d = 1; d <= 5; ++d) {
    cfg.DivisionCfgList.push_back({.DivisionID = d, .BootyAwardList = Gold(500 * static_cast<int32_t>(d), 10)});
    cfg.SeasonDivisionCfgList.push_back({.DivisionID = d, .BootyAwardList = Gold(2000 * static_cast<int32_t>(d), 50)});
  }
  // Deliberately out of ascending order, so a reader of the list cannot take its order for the
  // order of the battle counts.
  for (uint32_t n : {20u, 5u, 10u})
    cfg.SeasonBattleCfgList.push_back({.SeasonBattleNum = n, .BootyAwardList = Gold(400)});
  return cfg;
}

net::CSPvpNotifyAwardData PvpSampleAwardData() {
  // Progress falls between the table's steps: 3 battles meet the daily goal of 3 but not 5, and 12
  // season battles pass 5 and 10 but not 20.
  net::CSPvpNotifyAwardData data{.Score = 1620,
                                 .DivisionID = 3,
                                 .DailyBattleNum = 3,
                                 .DailyDamage = 18400,
                                 .DailyKillNum = 4,
                                 .DailyAssistNum = 2,
                                 .SeasonBattleNum = 12,
                                 .BestDivisionID = 4};
  // Names the goal by id and value together, which picks the 3-battle goal and leaves the 5-battle
  // one unclaimed.
  data.DailyDataList = {{.FuncID = 1, .FuncValue = 3}};
  data.DivisionDataList = {{.DivisionID = 1}};
  return data;
}

net::CSPvpNotifyAreaInfo PvpSampleArea() {
  net::CSPvpNotifyAreaInfo area{.AreaID = 7};
  for (int32_t world : {3, 1, 2}) area.WorldList.push_back({.WorldID = world});
  return area;
}

net::CSPvpNotifyStatisticData PvpSampleStatistics() {
  net::CSPvpNotifyStatisticData stats{.Rank1stCnt = 4, .WinCnt = 7, .KillCnt = 38, .MaxCumuWin = 3};
  // Only a few battles are listed: their kills add up to 7, against 38 in the totals.
  stats.HisBattleDataList = {
      {.KillCnt = 5, .DiedCnt = 1, .Score = 1620, .ScoreDelta = 32, .Rank = 1},
      {.KillCnt = 2, .DiedCnt = 3, .Score = 1588, .ScoreDelta = -12, .Rank = 3},
      {.KillCnt = 0, .DiedCnt = 4, .Score = 1592, .ScoreDelta = -20, .Rank = 4},
  };
  return stats;
}

// `selfRoleId` must differ from 8102 and 8103, or two members share an id.
net::CSPvpNotifyMatchSucc PvpSampleMatch(uint64_t selfRoleId) {
  using S = net::MatchTeamPlayerStatus;
  net::CSPvpNotifyMatchSucc found;
  found.TeamData.PlayerData = {
      {.PlayerData = Player(selfRoleId, "Swift Crane", 1620, 3),
       .Status = int32_t(S::MATCH_TEAM_PLAYER_STATUS_TEAM_NOT_CONFIRM)},
      {.PlayerData = Player(8102, "Iron Willow", 1710, 4),
       .Status = int32_t(S::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED)},
      {.PlayerData = Player(8103, "Red Lotus", 1490, 2),
       .Status = int32_t(S::MATCH_TEAM_PLAYER_STATUS_TEAM_NOT_CONFIRM)},
  };
  return found;
}

net::CSPvpNotifyEnterBattle PvpSampleEnterBattle(uint64_t selfRoleId) {
  net::CSPvpNotifyEnterBattle enter{.RandSeed = 7};
  // The range is a member of the returned temporary, reached by plain member access, so the whole
  // message lives until the loop ends.
  for (const auto& member : PvpSampleMatch(selfRoleId).TeamData.PlayerData)
    enter.PlayerData.push_back(member.PlayerData);
  return enter;
}

net::CSPvpBattleFinRes PvpSampleBattleFin(uint64_t selfRoleId) {
  net::CSPvpBattleFinRes fin;
  // Rows follow neither rank nor team order: the player is second here but first in the match, so
  // rows pair up by RoleID, not by position.
  fin.StatisticResult.PlayerData = {
      {.RoleID = 8103, .ScoreDelta = -14, .Rank = 3},
      {.RoleID = selfRoleId, .ScoreDelta = 18, .Rank = 2},
      {.RoleID = 8102, .ScoreDelta = 30, .Rank = 1},
      {.RoleID = 9999, .ScoreDelta = 0, .Rank = 4},  // left the battle list: no head, score 0
  };
  return fin;
}

void FillPvpSampleStanding() {
  PvpDataMgr& data = PvpDataMgr::Instance();
  // The match, battle start and battle end samples are not fed here; a test that needs them passes
  // them on itself.
  data.HandPvpAwardRes(PvpSampleAwardCfg());
  data.HandPvpAwarGetInfo(PvpSampleAwardData());
  data.HandPvpAreaInfoRes(PvpSampleArea());
  data.HandPvpNotifyStatisticData(PvpSampleStatistics());
}

}  // namespace LumoGame::testing
