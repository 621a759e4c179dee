#pragma once

// The player's PvP standing as the server tells it: the season's reward tables and which were claimed, the day's
// and the season's counters, the division, the area of servers that play together and the battle statistics.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"

namespace LumoGame {

// The daily goals by what they count (PvpDailyFuncID).
enum class PvpDailyFunc : int32_t {
  BattleNum = 1,
  Damage = 2,
  KillNum = 3,
  AssistNum = 4,
  KillAndAssistNum = 5,
};

// The reward kinds of the claim requests.
enum class PvpAwardType : uint8_t {
  Daily = 1,
  Division = 2,
  SeasonBattle = 3,
};

class PvpDataMgr : public BaseLogicSys<PvpDataMgr> {
 public:
  using DailyList = std::vector<net::CSPvpAwardDailyBattleCfgEntry>;
  using DivisionList = std::vector<net::CSPvpAwardDivisionCfgEntry>;
  using SeasonList = std::vector<net::CSPvpAwardSeasonBattleCfgEntry>;

  std::string SystemName() const override { return "PvpDataMgr"; }
  void OnRoleLogout() override;

  void HandPvpAwardRes(const net::CSPvpNotifyAwardCfg& record);
  void HandPvpAwarGetInfo(const net::CSPvpNotifyAwardData& record);
  void HandPvpAreaInfoRes(const net::CSPvpNotifyAreaInfo& record);
  void HandPvpNotifyStatisticData(const net::CSPvpNotifyStatisticData& record);

  // The day's count of what the goal counts; 0 for a goal of an unknown kind.
  int64_t GetPvpAwardDailyDataCnt(const net::CSPvpAwardDailyBattleCfgEntry& entry) const;
  bool DailyAwardIsGet(const net::CSPvpAwardDailyBattleCfgEntry& entry) const;
  bool DailyAwardIsCanGet(const net::CSPvpAwardDailyBattleCfgEntry& entry) const;
  bool DuanWeiAwardIsGet(const net::CSPvpAwardDivisionCfgEntry& entry) const;
  bool DuanWeiAwardIsCanGet(const net::CSPvpAwardDivisionCfgEntry& entry) const;
  bool HuoYueAwardIsGet(const net::CSPvpAwardSeasonBattleCfgEntry& entry) const;
  bool HuoYueAwardIsCanGet(const net::CSPvpAwardSeasonBattleCfgEntry& entry) const;
  bool DailyAwardIsNeedRed() const;
  bool DuanweiAwardIsNeedRed() const;
  bool HuoYueAwardIsNeedRed() const;

  // Sorted copies: unclaimed first, claimable first, then by key; the stored lists keep the server's order.
  DailyList GetPvpDailyAwardcfg() const;
  DivisionList GetPvpDuanWeiAwardcfg() const;
  SeasonList GetPvpHuoYueAwardcfg() const;
  DivisionList GetSaijiAwardcfg() const;
  std::vector<int32_t> GetAreaInfoList() const;

  int32_t GetCurSeasonBattleNum() const { return m_curSeasonBattleNum; }
  int32_t GetCurDivisionID() const { return m_curDivisionID; }
  int32_t GetHistoryBestDivisionID() const { return m_historyBestDivisionID; }
  int32_t GetCurPvpAreaID() const { return m_curPvpAreaID; }
  const net::CSPvpNotifyStatisticData* GetPvpNotifyStatisticData() const {
    return m_pvpNotifyStatisticData ? &*m_pvpNotifyStatisticData : nullptr;
  }

 private:
  void RaiseAwardChange(bool withRedNote);

  DailyList m_dailyPvpAwardList;
  DivisionList m_pvpDuanWeiAwardList;
  SeasonList m_pvpHuoYueAwardList;
  DivisionList m_pvpSaijiAwardList;
  std::vector<uint64_t> m_dailyAwardGetInfo;
  std::vector<uint32_t> m_duanWeiGetInfo;
  std::vector<uint32_t> m_huoYueGetInfo;
  int32_t m_curDivisionID = 0;
  int32_t m_historyBestDivisionID = 0;
  int32_t m_lastDivisionID = 0;
  int32_t m_lastBestDivisionID = 0;
  bool m_isInitDivision = false;
  int32_t m_curDailyBattleNum = 0;
  uint32_t m_curDailyDamage = 0;
  int32_t m_curDailyKillCnt = 0;
  int32_t m_curDailyAssistCnt = 0;
  int32_t m_curSeasonBattleNum = 0;
  int32_t m_curPvpAreaID = 0;
  std::vector<int32_t> m_pvpWorldInfoList;
  std::optional<net::CSPvpNotifyStatisticData> m_pvpNotifyStatisticData;
};

}  // namespace LumoGame
