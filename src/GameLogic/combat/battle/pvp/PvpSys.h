#pragma once

// Follows the player's PvP matching as the server pushes it: the matching status and the seconds spent matching,
// the match team with its confirm states, the automatic confirm of a found match, the players of the battle, and
// the prompt for a battle left unfinished.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"

namespace LumoGame {

// One player of a match team or of a battle.
struct PvpMatchPlayerData {
  net::MatchPlayerData SvrData;
  int32_t m_status = 0;  // MatchTeamPlayerStatus

  void InitData(const net::MatchPlayerData& record, int32_t status) {
    SvrData = record;
    m_status = status;
  }
  uint64_t RoleId() const { return SvrData.RoleBaseShowData.RoleID; }
  int32_t Status() const { return m_status; }
  const net::CSRoleBaseShowData& BaseShowData() const { return SvrData.RoleBaseShowData; }
  bool IsReady() const {
    return m_status == static_cast<int32_t>(net::MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED);
  }
};

// The players handed to the confirmation window.
struct PvpMatchPlayerDataList {
  std::vector<PvpMatchPlayerData> Datas;
};

class PvpSys : public BaseLogicSys<PvpSys>, public NetMgrBase {
 public:
  bool OnInit() override;
  void OnRoleLogout() override;

  net::MatchPlayerStatus MatchState = net::MatchPlayerStatus::MATCH_PLAYER_STATUS_INIT;

  const PvpMatchPlayerData* GetMatchPlayerData(uint64_t roleId) const;
  const PvpMatchPlayerData* GetBattlePlayerData(uint64_t roleId) const;
  int32_t GetReadyPlayerCnt() const;
  int32_t GetAutoCancleTime() const { return m_autoCancleTime; }
  int32_t GetPvpMatchAddTime() const { return m_matchTotalTime; }
  // The PvP chapter: this system has none, so a PvP battle never starts.
  const void* GetPvpChapterCfg() const { return nullptr; }
  const std::vector<PvpMatchPlayerData>& MatchTeamPlayerDatas() const { return m_matchTeamPlayerDatas; }
  void ClearMatchTeamPlayerData() { m_matchTeamPlayerDatas.clear(); }
  void ClearBattlePlayerData() { m_battlePlayerDatas.clear(); }
  bool IsMatching() const;

  // The push handlers, public so that the server's pushes can be replayed.
  void OnPvpStartMatchRes(const net::CSPvpStartMatchRes& res);
  void OnPvpNotifyMatchSucc(const net::CSPvpNotifyMatchSucc& res);
  void OnPvpConfirmMatchRes(const net::CSPvpConfirmMatchRes& res);
  void OnPvpNotifyMatchTeamData(const net::CSPvpNotifyMatchTeamData& res);
  void OnPvpNotifyEnterBattle(const net::CSPvpNotifyEnterBattle& res);
  void OnPvpCancelMatchRes(const net::CSPvpCancelMatchRes& res);
  void OnPvpNotifyMatchTeamCancel(const net::CSPvpNotifyMatchTeamCancel& res);
  void OnNotifyUnfinishPvpBattleData(const net::CSNotifyUnfinishPvpBattleData& res);
  void OnNotifyMatchPlayerStatus(const net::CSNotifyMatchPlayerStatus& res);
  void UpdateTime();

 private:
  template <class Rec>
  void OnRaw(void (PvpSys::*member)(const Rec&));
  void ChangeState(net::MatchPlayerStatus newState);
  void CreatePvpMatchAddTime();
  void StopPvpMatchAddTimer();
  void UpdateMatchPlayerData(const net::MatchTeamData& team);

  std::vector<PvpMatchPlayerData> m_matchTeamPlayerDatas;
  std::vector<PvpMatchPlayerData> m_battlePlayerDatas;
  GameTimerPtr m_pvpMatchAddTime;
  int32_t m_matchTotalTime = 0;
  int32_t m_autoCancleTime = 0;
};

}  // namespace LumoGame
