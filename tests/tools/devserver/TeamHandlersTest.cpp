// Co-op teams between two players online on the server: an invitation reaches the invited player, accepting it
// joins the inviter's team that both then see, the captain's level reaches the member, an urge reaches the
// captain, and a member leaving ends a team of two for both. An invitation of a player who is not online is only
// answered.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "GameProto/net/Friend.h"
#include "GameProto/net/Level.h"
#include "RecordingConnection.h"
#include "devserver/AccountStore.h"
#include "devserver/GameService.h"

namespace {

using devserver::AccountStore;
using devserver::GameConnection;
using devserver::GameContext;
using devserver::GameService;

constexpr int32_t kWorld = 1;
constexpr int32_t kGodTreeLevel = 9401;

using PlayerConnection = devserver::testing::RecordingConnection;

// Googletest builds a new fixture for each test, so each test starts with its own store, service
// and pair of connections. Both players are already logged in, hold a role in the same world and
// are attached to the service when the test body begins.
class TeamHandlersTest : public ::testing::Test {
 protected:
  TeamHandlersTest() {
    Enter(*captain_, "veteran");
    Enter(*member_, "friend");
  }
  // The connections are declared after the service and so are destroyed before it. Forget is
  // therefore called here, while both pointers still name living objects.
  ~TeamHandlersTest() override {
    service_.Forget(captain_.get());
    service_.Forget(member_.get());
  }

  // Logs the player in with the name as its password as well, then takes the account's role in the
  // world or creates one. Only "friend" gets a role name unlike its account's. The ids are set
  // before Attach, so the service meets a complete player. A failed ASSERT leaves only this
  // function: the test goes on with a player that was never attached.
  void Enter(PlayerConnection& player, const std::string& name) {
    player.uin = accounts_.Authenticate(name, name)->uin;
    auto role = accounts_.RoleOf(player.uin, kWorld);
    if (!role) role = accounts_.CreateRole(player.uin, kWorld, name == "friend" ? "Lin Feng" : name, 0);
    ASSERT_TRUE(role.has_value());
    player.worldId = kWorld;
    player.roleId = role->roleId;
    service_.Attach(player);
  }
  // Calls the handler registered for the request's command directly, with no socket in between, so
  // a test can read what the connections recorded as soon as this returns. The context is built
  // over the local package and is used only within this call.
  template <class Req>
  void Send(PlayerConnection& from, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    GameContext context{from, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  // RoleID changes its meaning between the two requests: the invitation names the invited player,
  // the acceptance names the inviter. The acceptance repeats the level and difficulty 2. What both
  // connections record here stays until a test clears it.
  void InviteAndAccept() {
    Send(*captain_, net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}},
                                                 .LevelID = kGodTreeLevel,
                                                 .LevelDiffcult = 2});
    Send(*member_, net::CSAccpetInviteBattleReq{
                       .RoleID = captain_->roleId, .LevelID = kGodTreeLevel, .WorldID = kWorld, .LevelDiffcult = 2});
  }
  // Keeps the order of the team's entries, so a comparison with a list also checks that the
  // captain comes first.
  static std::vector<uint64_t> Members(const net::CSNotifyTeamPlayerData& team) {
    std::vector<uint64_t> ids;
    for (const auto& entry : team.TeamPlayerData) ids.push_back(entry.RoleBaseData.RoleID);
    return ids;
  }

  // The order of these members matters: the service is built over the store and both connections
  // over the service, so each must be declared after what it uses.
  AccountStore accounts_{{}, "veteran"};
  GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<PlayerConnection> captain_ = std::make_shared<PlayerConnection>(service_);
  std::shared_ptr<PlayerConnection> member_ = std::make_shared<PlayerConnection>(service_);
};

TEST_F(TeamHandlersTest, APlayerOnlineIsListedAndTheInvitationReachesThemWithTheInvitersName) {
  Send(*captain_, net::CSRefreshOnlineListReq{});
  const auto lists = captain_->Received<net::CSRefreshOnlineListRes>();
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_FALSE(lists[0].OnlineList.empty());
  EXPECT_EQ(lists[0].OnlineList.front().RoleBaseData.RoleID, member_->roleId);
  EXPECT_EQ(lists[0].OnlineList.front().RoleBaseData.RoleName, "Lin Feng");

  Send(*captain_,
       net::CSInviteFriendBattleReq{
           .RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}}, .LevelID = kGodTreeLevel, .LevelDiffcult = 2});
  const auto invites = member_->Received<net::CSNotifyInviteBattle>();
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_EQ(invites[0].InviteRoleBaseData.RoleID, captain_->roleId);
  // Enter would have named a new role "veteran", so this name shows that the captain plays a role
  // the store already had.
  EXPECT_EQ(invites[0].InviteRoleBaseData.RoleName, "Old Hand");
  EXPECT_EQ(invites[0].LevelID, kGodTreeLevel);
  EXPECT_EQ(invites[0].LevelDiffcult, 2);
  EXPECT_TRUE(captain_->Received<net::CSNotifyInviteBattle>().empty());
}

TEST_F(TeamHandlersTest, AcceptingJoinsTheInvitersTeamWhichFollowsTheCaptainsLevelAndEndsWhenTheMemberLeaves) {
  InviteAndAccept();
  // Exactly one team message each: the invitation alone sends none, and the acceptance sends one
  // to the inviter as well as to the one accepting.
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(Members(teams[0]), (std::vector<uint64_t>{captain_->roleId, member_->roleId}));
    EXPECT_EQ(teams[0].TeamPlayerData[0].IsCaptain, 1);
    EXPECT_EQ(teams[0].TeamPlayerData[1].TeamIndex, 1);
    EXPECT_EQ(teams[0].LevelID, kGodTreeLevel);
    EXPECT_EQ(teams[0].LevelDiffcult, 2);
  }
  // Without clearing, the team message from the acceptance would be counted again in the checks
  // below.
  captain_->Clear();
  member_->Clear();

  Send(*captain_, net::CSTeamChangeSelectLevelReq{.LevelID = kGodTreeLevel, .LevelDiffcult = 3});
  ASSERT_EQ(member_->Received<net::CSNotifyTeamPlayerData>().size(), 1u);
  EXPECT_EQ(member_->Received<net::CSNotifyTeamPlayerData>()[0].LevelDiffcult, 3);
  EXPECT_TRUE(captain_->Received<net::CSNotifyTeamPlayerData>().empty()) << "the captain has the answer";

  Send(*member_, net::CSUrgeBattleStartReq{});
  EXPECT_EQ(captain_->Received<net::CSNotifyUrgeBattleStart>().size(), 1u);

  Send(*member_, net::CSLeaveBattleTeamReq{});
  // The member still holds the message of the level change, so only the last one tells of the
  // leaving. The captain held none since the clearing, so any message here comes from the leaving.
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_FALSE(teams.empty());
    EXPECT_TRUE(teams.back().TeamPlayerData.empty()) << "a team of one ends";
  }
}

// Captain, member and third fill the team, so the fourth is the first to be refused.
TEST_F(TeamHandlersTest, AFullTeamRefusesAnotherMemberAndAnInvitationOfNobodyOnlineReachesNoOne) {
  InviteAndAccept();
  auto third = std::make_shared<PlayerConnection>(service_);
  auto fourth = std::make_shared<PlayerConnection>(service_);
  Enter(*third, "third");
  Enter(*fourth, "fourth");
  Send(*third, net::CSAccpetInviteBattleReq{.RoleID = captain_->roleId, .LevelID = kGodTreeLevel, .WorldID = kWorld});
  Send(*fourth, net::CSAccpetInviteBattleReq{.RoleID = captain_->roleId, .LevelID = kGodTreeLevel, .WorldID = kWorld});
  ASSERT_EQ(fourth->Received<net::CSAccpetInviteBattleRes>().size(), 1u);
  EXPECT_NE(fourth->Received<net::CSAccpetInviteBattleRes>()[0].Result.Ret, 0) << "three is the most";
  // The last team the member heard of has three entries, so the refused fourth was not added to
  // it.
  EXPECT_EQ(Members(member_->Received<net::CSNotifyTeamPlayerData>().back()).size(), 3u);
  // These two connections are locals that end with the test body, before the fixture's destructor
  // runs, so they are forgotten here.
  service_.Forget(third.get());
  service_.Forget(fourth.get());

  captain_->Clear();
  member_->Clear();
  // No player entered with this role id. The inviter still gets result 0, so the answer does not
  // tell whether anyone was reached.
  Send(*captain_,
       net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = 777001, .WorldID = kWorld}}, .LevelID = kGodTreeLevel});
  ASSERT_EQ(captain_->Received<net::CSInviteFriendBattleRes>().size(), 1u);
  EXPECT_EQ(captain_->Received<net::CSInviteFriendBattleRes>()[0].Result.Ret, 0);
  EXPECT_TRUE(member_->Received<net::CSNotifyInviteBattle>().empty());
}

}  // namespace
