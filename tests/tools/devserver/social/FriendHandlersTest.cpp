// The friend answers on the veteran's stored role (friends 900002 and 900004, an application from 900003 and 3
// gifts waiting from 900002): what each request changes, the table's limits, and that a refusal changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/Friend.h"
#include "tools/devserver/HandlerFixture.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

// Drives the friend requests through the server's handlers and checks the outcome in the veteran's
// stored role. Most tests send a request, then read the role back through the fixture and compare
// counters and lists, so a refused request shows as an unchanged value. Requests within one test
// build on each other, so their order matters, and Change rewrites the stored role where a limit
// has to be reached quickly. The last test reads the answers themselves and so sends over a
// connection that records them.
constexpr auto kPass = static_cast<uint8_t>(net::ApplyProcEnum::APPLY_PROC_PASS);
constexpr uint64_t kJade = 900002, kCloud = 900003, kSilver = 900004, kIron = 900001;

class FriendHandlersTest : public devserver::testing::HandlerTest {
 public:
  // Returns a copy, so a value kept in a local still holds the state from before the next request.
  devserver::StoredFriends Friends() const { return Role().friends; }
  uint32_t Stamina() const { return Role().stamina; }
};

TEST_F(FriendHandlersTest, EveryFriendRequestHasAHandler) {
  for (uint16_t cmd : {13001, 13003, 13005, 13007, 13009, 13012, 13014, 13016, 13019, 13021, 13037, 13039, 13041, 13045,
                       13047, 13049}) {
    EXPECT_TRUE(service_.HandlerOf(cmd)) << cmd;
  }
}

TEST_F(FriendHandlersTest, CollectingPaysEachGiftUpToTheDailyLimit) {
  const uint32_t before = Stamina();
  Send(net::CSFriendGetTiLiReq{.RoleID = kJade});
  EXPECT_EQ(Stamina(), before + 15);  // 3 gifts of 5
  EXPECT_EQ(Friends().gotToday, 3u);
  EXPECT_TRUE(Friends().waiting.empty());

  // With 18 of the day's 20 gifts taken and 4 waiting, only 2 can still be collected: the counter
  // stops at 20 and 2 stay under their sender.
  Change([](auto& role) {
    role.friends.waiting[kJade] = 4;
    role.friends.gotToday = 18;
  });
  Send(net::CSFriendGetTiLiReq{.IsOneClick = 1});
  EXPECT_EQ(Friends().gotToday, 20u);
  EXPECT_EQ(Friends().waiting.at(kJade), 2u);  // two wait for tomorrow
  const uint32_t full = Stamina();
  // At the limit, asking for one friend's gifts pays no stamina and leaves the waiting gifts in
  // place.
  Send(net::CSFriendGetTiLiReq{.RoleID = kJade});
  EXPECT_EQ(Stamina(), full);
  EXPECT_EQ(Friends().waiting.at(kJade), 2u);
}

TEST_F(FriendHandlersTest, AGiftGoesOncePerFriendADayAndOnlyToFriends) {
  Send(net::CSFriendSendTiLiReq{.RoleID = kJade});
  Send(net::CSFriendSendTiLiReq{.RoleID = kJade});
  Send(net::CSFriendSendTiLiReq{.RoleID = kCloud});  // not a friend
  EXPECT_EQ(Friends().sentToday, 1u);
  // Jade already has today's gift, so the one-click send reaches only Silver and the count goes
  // from 1 to 2.
  Send(net::CSFriendSendTiLiReq{.IsOneClick = 1});
  EXPECT_EQ(Friends().sentToday, 2u);
  EXPECT_EQ(Friends().sentTo.at(kSilver), 1u);
}

TEST_F(FriendHandlersTest, ApplicationsBlockingAndTheFriendLimit) {
  Send(net::CSFriendApplyProcReq{.Proc = kPass, .RoleID = kCloud});
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kJade, kSilver, kCloud}));
  EXPECT_TRUE(Friends().applications.empty());
  // The application was used up by the first acceptance, so this must not list Cloud twice; the
  // exact list compared after the blocking would show it.
  Send(net::CSFriendApplyProcReq{.Proc = kPass, .RoleID = kCloud});  // gone

  // Blocking a friend also ends the friendship and drops the 3 gifts still waiting from it.
  Send(net::CSAddBlackListReq{.RoleID = kJade});
  EXPECT_EQ(Friends().blackList, (std::vector<uint64_t>{kJade}));
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kSilver, kCloud}));
  EXPECT_TRUE(Friends().waiting.empty());
  Send(net::CSFriendApplyReq{.ApplyRoleID = kJade});  // blocked: refused
  EXPECT_EQ(Friends().friends.size(), 2u);
  Send(net::CSDelBlackListReq{.RoleID = kJade});
  EXPECT_TRUE(Friends().blackList.empty());

  // The limit goes by the list's length, so 100 copies of one id fill it.
  Change([](auto& role) { role.friends.friends.assign(100, kSilver); });
  Send(net::CSFriendApplyReq{.ApplyRoleID = kIron});
  EXPECT_EQ(Friends().friends.size(), 100u);
  // With room again, the request refused a moment ago succeeds, which pins the refusal on the full
  // list. Iron is a sample player and becomes a friend at once, without an acceptance step.
  Change([](auto& role) { role.friends.friends = {kSilver}; });
  Send(net::CSFriendApplyReq{.ApplyRoleID = kIron});
  Send(net::CSFriendApplyReq{.ApplyRoleID = 42});  // no such player
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kSilver, kIron}));
  Send(net::CSFriendDelReq{.DelRoleID = kIron});
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kSilver}));
}

TEST_F(FriendHandlersTest, TheRefuseInvitationsSwitchIsKept) {
  // The request's flag means accept while the stored one means refuse, so 0 is stored as true and
  // 1 as false.
  Send(net::CSSetNotAcceptInviteReq{.IsSetAccept = 0});
  EXPECT_TRUE(Friends().refuseInvites);
  Send(net::CSSetNotAcceptInviteReq{.IsSetAccept = 1});
  EXPECT_FALSE(Friends().refuseInvites);
}

// The sample players are nobody at a client: every friend list names them as samples and shows them away, the
// application one of them sent among them; only a team's invitation list offers some among the players online.
TEST_F(FriendHandlersTest, TheSamplePlayersShowAsSamplesAndAwayInEveryFriendList) {
  auto recording = std::make_shared<devserver::testing::RecordingConnection>(service_);
  recording->uin = uin_;
  recording->roleId = Role().roleId;
  // The handler is looked up by the request's type, so moving the value into the package first
  // does no harm.
  const auto sendAs = [&](auto req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*recording, accounts_, pkg};
    service_.HandlerOf(decltype(req)::kCmd)(context);
  };
  sendAs(net::CSFriendDataReq{});
  sendAs(net::CSFriendApplyListReq{});
  sendAs(net::CSFriendTiLiListReq{});
  sendAs(net::CSFriendRecommendReq{});
  sendAs(net::CSFriendSearchReq{.Name = "o"});
  sendAs(net::CSFriendInviteDataReq{});
  struct Row {
    const char* list;
    net::CSRoleBaseShowData show;
    uint8_t online;
  };
  std::vector<Row> rows;
  // Works for each answer type whose entries carry RoleBaseData and IsOnline, bringing the six
  // lists into one shape.
  const auto add = [&rows](const char* list, const auto& entries) {
    for (const auto& entry : entries) rows.push_back({list, entry.RoleBaseData, entry.IsOnline});
  };
  add("friends", recording->Received<net::CSFriendDataRes>().at(0).FriendData);
  add("applications", recording->Received<net::CSFriendApplyListRes>().at(0).ApplyList);
  add("gifts", recording->Received<net::CSFriendTiLiListRes>().at(0).FriendList);
  add("recommended", recording->Received<net::CSFriendRecommendRes>().at(0).RecommendFriendList);
  add("found", recording->Received<net::CSFriendSearchRes>().at(0).SearchList);
  add("invitable friends", recording->Received<net::CSFriendInviteDataRes>().at(0).InviteData);
  // An empty list would add no rows and slip through the checks below unnoticed, so each list must
  // contribute at least one.
  for (const char* list : {"friends", "applications", "gifts", "recommended", "found", "invitable friends"}) {
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [list](const Row& row) { return row.list == list; })) << list;
  }
  for (const Row& row : rows) {
    // Iron's 900001 is the lowest sample id used here, so smaller ids are skipped and 900001
    // itself is still checked.
    if (row.show.RoleID < kIron) continue;  // a role of the world
    EXPECT_TRUE(row.show.RoleName.ends_with(" (sample)")) << row.list << ": " << row.show.RoleName;
    EXPECT_EQ(row.online, 0) << row.list << ": " << row.show.RoleName;
    EXPECT_NE(row.show.LastLogoutTime, 0u) << row.list << ": " << row.show.RoleName;
  }

  sendAs(net::CSRefreshOnlineListReq{});
  const auto online = recording->Received<net::CSRefreshOnlineListRes>().at(0).OnlineList;
  // Stops here on an empty list, since the loop after it would then check nothing.
  ASSERT_FALSE(online.empty());
  for (const auto& entry : online) {
    EXPECT_TRUE(entry.RoleBaseData.RoleName.ends_with(" (sample)")) << entry.RoleBaseData.RoleName;
    EXPECT_EQ(entry.IsOnline, 1) << entry.RoleBaseData.RoleName;
  }
}

}  // namespace
