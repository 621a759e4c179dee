/*
 * Pushes match states, found teams and battle entries into the arena system and checks what it
 * stores and which events it raises. The system is a singleton, so the fixture brings it back to
 * its starting state after each test. A probe turns the events into one text log, which lets a
 * test compare their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/events/IPvpLogic.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

using net::MatchPlayerStatus;

// All three events share one log; separate counters would lose the order in which a state change
// and the closing of the tip arrive.
struct PvpProbe : lumo::Tracked {
  void OnState(MatchPlayerStatus from, MatchPlayerStatus to) {
    log.push_back("state " + std::to_string(static_cast<int>(from)) + ">" + std::to_string(static_cast<int>(to)));
  }
  void OnTip(bool show) { log.push_back(show ? "tip on" : "tip off"); }
  void OnTeam() { log.push_back("team"); }
  std::vector<std::string> log;
};

// Sets only the role id and the status, the two values the team checks depend on.
net::MatchTeamPlayerData Member(uint64_t roleId, net::MatchTeamPlayerStatus status) {
  net::MatchTeamPlayerData entry;
  entry.PlayerData.RoleBaseShowData.RoleID = roleId;
  entry.Status = static_cast<int32_t>(status);
  return entry;
}

class PvpSysTest : public testing::UITest {
 protected:
  PvpSysTest() {
    AddEventListener(IPvpLogic_Event::OnPvpMatchStateChange, &probe, &PvpProbe::OnState);
    AddEventListener(IPvpLogic_Event::OnPvpMatchTeamPlayerDataChange, &probe, &PvpProbe::OnTeam);
    AddEventListener(IPvpUI_Event::ShowPvpMatchTipUI, &probe, &PvpProbe::OnTip);
  }
  ~PvpSysTest() override {
    RemoveEventListener(IPvpLogic_Event::OnPvpMatchStateChange, &probe, &PvpProbe::OnState);
    RemoveEventListener(IPvpLogic_Event::OnPvpMatchTeamPlayerDataChange, &probe, &PvpProbe::OnTeam);
    RemoveEventListener(IPvpUI_Event::ShowPvpMatchTipUI, &probe, &PvpProbe::OnTip);
    // Returns the state to 0 for the next test, whose log is expected to begin with a change from
    // 0. The listeners are already gone, so this change is not recorded.
    pvp.OnNotifyMatchPlayerStatus({.Status = 0});
    pvp.OnRoleLogout();
  }
  void State(MatchPlayerStatus status) { pvp.OnNotifyMatchPlayerStatus({.Status = static_cast<int32_t>(status)}); }

  PvpSys& pvp = PvpSys::Instance();
  PvpProbe probe;
};

TEST_F(PvpSysTest, TheMatchingTimeCountsThroughMatchAndTeamAndDropsOnAnyOtherState) {
  State(MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH);
  State(MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH);  // no change: no event
  pvp.UpdateTime();
  pvp.UpdateTime();
  State(MatchPlayerStatus::MATCH_PLAYER_STATUS_TEAM);
  pvp.UpdateTime();
  // Two ticks while matching and one in the team make 3; the change from match to team does not
  // restart the count.
  EXPECT_EQ(pvp.GetPvpMatchAddTime(), 3);
  State(MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE);
  EXPECT_EQ(pvp.GetPvpMatchAddTime(), 0);
  pvp.UpdateTime();  // the timer is gone
  EXPECT_EQ(pvp.GetPvpMatchAddTime(), 0);
  // Four state pushes give three entries because the repeated one is silent. The tip is closed
  // once, on the change to the free state, after that change has been announced.
  EXPECT_EQ(probe.log, (std::vector<std::string>{"state 0>1", "state 1>2", "state 2>3", "tip off"}));
}

TEST_F(PvpSysTest, AMatchTeamKeepsTheFirstEntryOfARoleAndCountsOnlyConfirmedMembers) {
  using S = net::MatchTeamPlayerStatus;
  net::CSPvpNotifyMatchSucc found;
  found.TeamData.PlayerData = {
      Member(1, S::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED), Member(2, S::MATCH_TEAM_PLAYER_STATUS_BATTLE),
      Member(1, S::MATCH_TEAM_PLAYER_STATUS_TEAM_NOT_CONFIRM), Member(3, S::MATCH_TEAM_PLAYER_STATUS_TEAM_NOT_CONFIRM)};
  pvp.OnPvpNotifyMatchSucc(found);
  ASSERT_NE(pvp.GetMatchPlayerData(1), nullptr);
  EXPECT_TRUE(pvp.GetMatchPlayerData(1)->IsReady());
  EXPECT_EQ(pvp.GetMatchPlayerData(4), nullptr);
  // Only role 1 counts: its later unconfirmed duplicate is ignored, role 2 has the battle status
  // rather than the confirmed one, and role 3 has not confirmed.
  EXPECT_EQ(pvp.GetReadyPlayerCnt(), 1);

  net::CSPvpNotifyMatchTeamData states;
  states.PlayerStatus.PlayerData = {
      {.RoleID = 3, .Status = static_cast<int32_t>(S::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED)},
      {.RoleID = 9, .Status = 2}};
  pvp.OnPvpNotifyMatchTeamData(states);
  // Role 3 has now confirmed and joins role 1. Role 9 is not in the team, so its entry does not
  // add a member.
  EXPECT_EQ(pvp.GetReadyPlayerCnt(), 2);
  EXPECT_EQ(probe.log, std::vector<std::string>{"team"});

  EXPECT_GT(pvp.GetAutoCancleTime(), 0) << "the found match's deadline";
  pvp.OnRoleLogout();
  EXPECT_EQ(pvp.GetAutoCancleTime(), 0) << "no deadline left for the next role";
  EXPECT_EQ(pvp.GetReadyPlayerCnt(), 0);
}

TEST_F(PvpSysTest, AnEnterBattlePushWithAnErrorKeepsThePreviousPlayers) {
  net::CSPvpNotifyEnterBattle enter;
  enter.PlayerData.resize(2);
  enter.PlayerData[0].RoleBaseShowData.RoleID = 11;
  enter.PlayerData[1].RoleBaseShowData.RoleID = 12;
  pvp.OnPvpNotifyEnterBattle(enter);
  ASSERT_NE(pvp.GetBattlePlayerData(12), nullptr);
  // The test gave the entries no status, yet a player of an entered battle has to read as being in
  // battle.
  EXPECT_EQ(pvp.GetBattlePlayerData(12)->Status(),
            static_cast<int32_t>(net::MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_BATTLE));

  // The refused push carries an empty player list, so applying it would wipe the players stored by
  // the first one.
  net::CSPvpNotifyEnterBattle refused;
  refused.Result.Ret = 17;
  pvp.OnPvpNotifyEnterBattle(refused);
  EXPECT_NE(pvp.GetBattlePlayerData(11), nullptr);
}

}  // namespace
}  // namespace LumoGame
