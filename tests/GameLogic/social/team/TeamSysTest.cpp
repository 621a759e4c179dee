/*
 * Drives one team object through invitations, server team pushes, friend states and cool-downs,
 * and checks both what it then answers and which events it raises. Two clocks are at work: an
 * invitation's time-out runs as the driver steps frames of game time, while cool-downs and waits
 * compare against a server clock that the tests set by hand, even backwards. The fixture wires a
 * counting probe to the team's events and sets up the current player that the team reads, so every
 * test starts at level 20 with all counts at zero.
 */
#include "GameLogic/social/team/TeamSys.h"

#include <gtest/gtest.h>

#include "../../framework/core/CoreTestSupport.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

constexpr uint64_t kSelf = 5001;
constexpr uint64_t kFriend = 7002;
constexpr int32_t kWait = 30;      // parameter 126 of the sample content
constexpr int32_t kLevelGap = 10;  // parameter 57

struct TeamProbe : lumo::Tracked {
  void OnInviteInfoChange() { ++inviteChanges; }
  void OnInviteTimeChange() { ++timeChanges; }
  void OnTeamInfoChange() { ++teamChanges; }
  void CloseInviteTeammateUI() { ++closes; }
  int inviteChanges = 0, timeChanges = 0, teamChanges = 0, closes = 0;
};

// The default level equals the player's own, so a role made without a level has a gap of zero and
// never meets the level limit.
net::CSRoleBaseShowData Role(uint64_t roleId, uint32_t level = 20) {
  return {.RoleID = roleId, .WorldID = 3, .RoleName = "Player" + std::to_string(roleId), .Level = level};
}

net::CSBattleTeamPlayerEntry Member(uint64_t roleId, uint8_t captain, int32_t seat) {
  return {.RoleBaseData = Role(roleId), .IsCaptain = captain, .TeamIndex = seat};
}

using testing::ServerClockGuard;

class TeamSysTest : public testing::UITest {
 protected:
  // The listeners are added before any test body runs, so the counts include every event a test
  // causes, and the expected totals are cumulative over the whole test.
  TeamSysTest() {
    team.Init();
    CreateCurPlayerData().roleid = kSelf;
    CurPlayerData()->SetLevel(20);
    ClientSaveData::Instance().SetRoleId(kSelf);  // switching the team's level keeps the role's choice
    AddEventListener(ITeamLogic_Event::OnInviteInfoChange, &probe, &TeamProbe::OnInviteInfoChange);
    AddEventListener(ITeamLogic_Event::OnInviteTimeChange, &probe, &TeamProbe::OnInviteTimeChange);
    AddEventListener(ITeamLogic_Event::OnTeamInfoChange, &probe, &TeamProbe::OnTeamInfoChange);
    AddEventListener(ITeamUI_Event::CloseInviteTeammateUI, &probe, &TeamProbe::CloseInviteTeammateUI);
  }
  // The player data and the saved role id are shared beyond this fixture, so they are reset here.
  // The team is cleared first, while the player and the probe still exist.
  ~TeamSysTest() override {
    team.ClearData();
    ClientSaveData::Instance().SetRoleId(std::nullopt);
    DropCurPlayerData();
  }
  void Invite(uint64_t from) { team.AddInviteData({.InviteRoleBaseData = Role(from), .LevelID = 1011}); }
  // Steps the game clock by at least `seconds`.
  void Wait(float seconds) {
    // The loop ends on the first frame at or past the target, so it may overshoot a little; the
    // tests keep whole seconds of margin around a time-out.
    float end = GameTime::time + seconds;
    while (GameTime::time < end) driver.Step();
  }

  ServerClockGuard clock;
  TeamSys team;
  TeamProbe probe;
};

TEST_F(TeamSysTest, AnUnansweredInvitationIsRefusedAfterItsTimeAndASecondOneStartsAFullNewTime) {
  Invite(kFriend);
  Wait(kWait - 10);
  Invite(kFriend);  // replaces the first, whose timer must not fire
  ASSERT_EQ(team.GetAllInviteList().size(), 1u);
  EXPECT_EQ(probe.inviteChanges, 2);
  // 40 seconds after the first invitation, past its 30, but only 20 into the second: an entry
  // still listed shows that the old timer is gone. The 11 seconds below bring the second to 31.
  Wait(kWait - 10);
  ASSERT_EQ(team.GetAllInviteList().size(), 1u);
  EXPECT_EQ(team.GetAllInviteList()[0]->RoleId, kFriend);
  EXPECT_EQ(team.GetAllInviteList()[0]->LevelID, 1011);
  Wait(11);
  EXPECT_TRUE(team.GetAllInviteList().empty());
  // Two arrivals and one refusal make three; the replacement counted as a single change.
  EXPECT_EQ(probe.inviteChanges, 3);
  team.RemoveInviteData(kFriend);  // nothing pending: no event
  EXPECT_EQ(probe.inviteChanges, 3);
}

// The finger on an invitation's answer holds its time-out: the release's tap comes before the timers, so the
// refusal waits for the next frame, which an answer given by that tap leaves with nothing to refuse.
TEST_F(TeamSysTest, AnInvitationWhoseAnswerIsPressedIsRefusedOnlyOnceTheFingerLiftsWithoutAnswering) {
  Invite(kFriend);
  team.HoldInviteData(kFriend, true);
  Wait(kWait + 5);
  ASSERT_EQ(team.GetAllInviteList().size(), 1u) << "its time is over, but the finger is still on it";
  team.HoldInviteData(kFriend, false);
  EXPECT_EQ(team.GetAllInviteList().size(), 1u) << "the tap of the release is heard first";
  driver.Step();
  EXPECT_TRUE(team.GetAllInviteList().empty()) << "lifted without an answer: refused";

  Invite(kFriend);
  team.HoldInviteData(kFriend, true);
  Wait(kWait + 1);
  team.HoldInviteData(kFriend, false);
  team.RemoveInviteData(kFriend);  // the release's tap accepted it
  // Taken after the removal, so a late refusal would show as one more change.
  const int changes = probe.inviteChanges;
  driver.Step(2);
  EXPECT_EQ(probe.inviteChanges, changes) << "nothing is left to refuse";

  Invite(kFriend);
  team.HoldInviteData(kFriend, true);
  team.HoldInviteData(kFriend, false);  // lifted in time: the time-out is the usual one
  Wait(kWait + 1);
  EXPECT_TRUE(team.GetAllInviteList().empty());
}

TEST_F(TeamSysTest, TheTeamPushListsTheOthersAndSwitchesTheLevelOfAKnownChapter) {
  team.OnNotifyTeamPlayerData({.LevelID = 1011});
  EXPECT_TRUE(team.IsSelfCaptain());  // nobody listed: captain of an empty team
  EXPECT_FALSE(team.IsInTeam());
  EXPECT_EQ(probe.teamChanges, 1);

  serverClock.At(1000);
  // Starts a wait for the friend, so that the zero cool time checked below comes from his joining
  // and not from never having been invited.
  team.HanldInviteFriendBattleRes(kFriend);
  team.OnNotifyTeamPlayerData({.LevelID = 1011, .TeamPlayerData = {Member(kSelf, 0, 2), Member(kFriend, 1, 1)}});
  EXPECT_TRUE(team.IsInTeam());
  EXPECT_FALSE(team.IsSelfCaptain());
  EXPECT_EQ(team.getmySelfSeatID(), 2);
  EXPECT_TRUE(team.IsTeammate(kFriend));
  EXPECT_FALSE(team.IsTeammate(0));
  ASSERT_NE(team.GetTeammateDataByRoleId(kFriend), nullptr);
  EXPECT_TRUE(team.GetTeammateDataByRoleId(kFriend)->IsCaptain);
  EXPECT_EQ(team.GetTeammateDataByRoleId(kFriend)->SeatIndex, 1);
  EXPECT_EQ(team.GetInviteCoolTime(kFriend), 0);  // the friend joined
  EXPECT_TRUE(team.CanGetExtraAward());           // the sample teammate has no fight value
  // One close over both pushes, the empty one and the one that brought the friend.
  EXPECT_EQ(probe.closes, 1);
  EXPECT_EQ(probe.teamChanges, 2);

  // A level without a chapter updates the team but raises nothing.
  team.OnNotifyTeamPlayerData({.LevelID = 424242, .TeamPlayerData = {Member(kSelf, 1, 0), Member(kFriend, 0, 1)}});
  EXPECT_EQ(team.LevelID(), 424242);
  EXPECT_TRUE(team.IsSelfCaptain());
  EXPECT_EQ(probe.teamChanges, 2);

  team.ClearData();
  EXPECT_FALSE(team.IsInTeam());
  EXPECT_FALSE(team.CanGetExtraAward());
}

TEST_F(TeamSysTest, AnInvitedFriendWaitsUntilTheTimeIsOverOrAChapterIsSelected) {
  ContactsData online(net::CSOneFriendData{.RoleBaseData = Role(kFriend), .IsOnline = 1});
  serverClock.At(1000);
  EXPECT_EQ(team.CalcState(&online), InviteTeammateUIState::eInvite);
  team.HanldInviteFriendBattleRes(kFriend);
  EXPECT_EQ(probe.timeChanges, 1);
  // The wait ends at 1000 + 30 = 1030, and that second itself still counts as waiting; 1031 is the
  // first free one.
  serverClock.At(1000 + kWait);
  EXPECT_EQ(team.CalcState(&online), InviteTeammateUIState::eWaiting);
  serverClock.At(1001 + kWait);
  EXPECT_EQ(team.CalcState(&online), InviteTeammateUIState::eInvite);
  // Back inside the wait: 1030 - 1010 leaves 20 seconds. Finding the friend free at 1031 did not
  // erase his entry.
  serverClock.At(1010);
  EXPECT_EQ(team.GetMaxWaitingTime(), kWait - 10);
  GameEvent::Get<ILevelUI>()->OnSelectChapter(101, ResDef::LevelDifficultType::DifficultNormal,
                                              ResDef::ChapterType::CHAPTER_TYPE_NORMAL);
  // The clock still stands at 1010, within the wait, so only the chapter's selection can have
  // freed him.
  EXPECT_EQ(team.CalcState(&online), InviteTeammateUIState::eInvite);
  EXPECT_EQ(team.GetMaxWaitingTime(), 0);
}

// The offline case is also marked as in battle, which shows that being offline is decided first.
// The level gap is inclusive both ways: 30 and 10 pass against the player's 20, 31 does not.
TEST_F(TeamSysTest, TheFriendsStateFollowsTheOrderOfTheRules) {
  struct Case {
    const char* what;
    uint8_t online, battle;
    uint32_t level;
    InviteTeammateUIState state;
  } cases[] = {
      {"offline", 0, 1, 20, InviteTeammateUIState::eAssist},
      {"in battle", 1, 1, 20, InviteTeammateUIState::eInBattle},
      {"the widest gap", 1, 0, 20 + kLevelGap, InviteTeammateUIState::eInvite},
      {"the widest gap below", 1, 0, 20 - kLevelGap, InviteTeammateUIState::eInvite},
      {"one level more", 1, 0, 21 + kLevelGap, InviteTeammateUIState::eLevelLimit},
  };
  for (const Case& c : cases) {
    ContactsData data(
        net::CSOneFriendData{.RoleBaseData = Role(kFriend, c.level), .IsOnline = c.online, .IsBattle = c.battle});
    EXPECT_EQ(team.CalcState(&data), c.state) << c.what;
  }
  EXPECT_EQ(team.CalcState(nullptr), InviteTeammateUIState::eNone);
}

TEST_F(TeamSysTest, CoolDownsRefuseUntilTheirEndHasPassed) {
  EXPECT_TRUE(team.CheckCanUrge(false));
  // From 1000 the ends checked below are 1005 for the manual refresh, 1010 for the urge and 1030
  // for the automatic refresh.
  serverClock.At(1000);
  team.HandleOnUrge();
  team.HandleManualRefresh();
  team.HandleAutoRefresh();
  serverClock.At(1010);
  EXPECT_FALSE(team.CheckCanUrge(false));  // the end second still refuses
  serverClock.At(1011);
  EXPECT_TRUE(team.CheckCanUrge(false));
  serverClock.At(1005);
  EXPECT_FALSE(team.CheckCanManualRefresh(false));
  serverClock.At(1006);
  EXPECT_TRUE(team.CheckCanManualRefresh(false));
  serverClock.At(1030);
  EXPECT_FALSE(team.CheckCanAutoRefresh());
  serverClock.At(1031);
  EXPECT_TRUE(team.CheckCanAutoRefresh());
  // The answer is the end as a server time, not the seconds left: the clock is already at 1031.
  EXPECT_EQ(team.GetManualRefreshCD(), 1005);
  team.ClearData();
  // 1001 lies inside both cool-downs started at 1000, so the checks pass only because the clearing
  // dropped them.
  serverClock.At(1001);
  EXPECT_TRUE(team.CheckCanUrge(false) && team.CheckCanManualRefresh(false));
}

}  // namespace
}  // namespace LumoGame
