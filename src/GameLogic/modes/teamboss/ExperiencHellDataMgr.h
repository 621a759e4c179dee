#pragma once

// The team-boss chapters' award state: the role's claims of each level's first-pass and personal awards, the
// world's pass state of each level, and the team size the server configures. Answers the red points of the
// chapter window, its arrows and the challenge page's entry.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/TeamBoss.h"
#include "Support/OrderedMap.h"

namespace ResDef {
struct BootyConfig;
}

namespace LumoGame {

enum class TemBoosAwardType : int32_t { FirstPass = 0, Normal = 1 };

class ExperiencHellDataMgr : public DataCenterModule<ExperiencHellDataMgr> {
 public:
  // The team size survives a logout: the server sends it once per process.
  void OnRoleLogout() override;

  void UpdateNotifyTeamBossData(const net::CSNotifyTeamBossData& push);
  void UpdateNotifyGlobalTeamBossData(const net::CSNotifyGlobalTeamBossData& push);
  void UpdateNotifyTeamBossLevelFirstPass(const net::CSNotifyTeamBossLevelFirstPass& push);
  // Marks the level as passed first by the role's team, creating the world entry when there is none.
  void UpdateNotifyTeamBossLevelFirstPass(int32_t levelId);
  void SetTeamBossPlayerNum(int32_t num) { TeamBossPlayerNum = num; }
  // Checks a ranking answer of a team-boss level's board: the role's team is the board's first when its first
  // special value is the top entry's. The level is the one whose board the answer names.
  void OnFirstPassRankAnswer(const net::CSGetPlayerRankRes& answer);

  const net::CSTeamBossLevelEntry* GetComposeEntry(int32_t levelId) const { return m_notifyTeamBossData.Find(levelId); }
  const net::CSGlobalTeamBossLevelEntry* GetGlobalComposeEntry(int32_t levelId) const {
    return m_notifyGlobalTeamBossData.Find(levelId);
  }
  int32_t GetTeamBossPlayerNum() const { return TeamBossPlayerNum; }
  std::vector<const ResDef::BootyConfig*> DataGetTemBoosAward(int32_t levelId, TemBoosAwardType type) const;
  static bool ChapterLevelIsUnlock(int32_t levelId);

  bool IsLevelFirstPassAwardRed(int32_t levelId) const;
  bool IsFirstPassAwardRed() const;
  bool IsLeftOrRightFirstPassAwardRed(int32_t levelId, bool isLeft) const;

  // Read by the co-op team panels as the team size; public for the god tree too.
  int32_t TeamBossPlayerNum = 1;

 private:
  void UpdateGlobaData(int32_t levelId);
  static void RaiseChange();

  lumo::OrderedMap<int32_t, net::CSTeamBossLevelEntry> m_notifyTeamBossData;
  lumo::OrderedMap<int32_t, net::CSGlobalTeamBossLevelEntry> m_notifyGlobalTeamBossData;
};

}  // namespace LumoGame
