// The friend answers on the veteran's stored role (friends 900002 and 900004, an application from 900003 and 3
// gifts waiting from 900002): what each request changes, the table's limits, and that a refusal changes nothing.

#include <gtest/gtest.h>

#include <functional>

#include "GameProto/net/Friend.h"
#include "HandlerFixture.h"

namespace {

constexpr auto kPass = static_cast<uint8_t>(net::ApplyProcEnum::APPLY_PROC_PASS);
// Iron is neither a friend nor an applicant at the start, so the tests can use it as a stranger.
constexpr uint64_t kJade = 900002, kCloud = 900003, kSilver = 900004, kIron = 900001;

// Both helpers return a copy of what the store holds at the call, so they have to be called again
// after each request.
class FriendHandlersTest : public devserver::testing::HandlerTest {
 public:
  devserver::StoredFriends Friends() const { return Role().friends; }
  uint32_t Stamina() const { return Role().stamina; }
};

// The fixture's Send calls whatever HandlerOf returns without checking it, so a command without a
// handler is best caught here.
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
  // A friend whose gifts are all taken leaves the map; no entry with 0 stays behind.
  EXPECT_TRUE(Friends().waiting.empty());

  // With 18 of the day's 20 already taken, only 2 of these 4 gifts can be collected.
  Change([](auto& role) {
    role.friends.waiting[kJade] = 4;
    role.friends.gotToday = 18;
  });
  Send(net::CSFriendGetTiLiReq{.IsOneClick = 1});
  EXPECT_EQ(Friends().gotToday, 20u);
  EXPECT_EQ(Friends().waiting.at(kJade), 2u);  // two wait for tomorrow
  const uint32_t full = Stamina();
  // The limit is reached, so neither the stamina nor the waiting gifts may move.
  Send(net::CSFriendGetTiLiReq{.RoleID = kJade});
  EXPECT_EQ(Stamina(), full);
  EXPECT_EQ(Friends().waiting.at(kJade), 2u);
}

TEST_F(FriendHandlersTest, AGiftGoesOncePerFriendADayAndOnlyToFriends) {
  Send(net::CSFriendSendTiLiReq{.RoleID = kJade});
  Send(net::CSFriendSendTiLiReq{.RoleID = kJade});
  Send(net::CSFriendSendTiLiReq{.RoleID = kCloud});  // not a friend
  EXPECT_EQ(Friends().sentToday, 1u);
  // Jade had today's gift above, so sending to all reaches only Silver and the count goes from 1
  // to 2.
  Send(net::CSFriendSendTiLiReq{.IsOneClick = 1});
  EXPECT_EQ(Friends().sentToday, 2u);
  EXPECT_EQ(Friends().sentTo.at(kSilver), 1u);
}

TEST_F(FriendHandlersTest, ApplicationsBlockingAndTheFriendLimit) {
  Send(net::CSFriendApplyProcReq{.Proc = kPass, .RoleID = kCloud});
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kJade, kSilver, kCloud}));
  EXPECT_TRUE(Friends().applications.empty());
  // The application was used up by the first pass; the friend list checked below shows Cloud once.
  Send(net::CSFriendApplyProcReq{.Proc = kPass, .RoleID = kCloud});  // gone

  // Blocking ends the friendship as well and drops the gifts that still waited from that player.
  Send(net::CSAddBlackListReq{.RoleID = kJade});
  EXPECT_EQ(Friends().blackList, (std::vector<uint64_t>{kJade}));
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kSilver, kCloud}));
  EXPECT_TRUE(Friends().waiting.empty());
  Send(net::CSFriendApplyReq{.ApplyRoleID = kJade});  // blocked: refused
  EXPECT_EQ(Friends().friends.size(), 2u);
  Send(net::CSDelBlackListReq{.RoleID = kJade});
  EXPECT_TRUE(Friends().blackList.empty());

  // A hundred entries fill the list. They may all be the same friend, since only the length
  // matters to this check.
  Change([](auto& role) { role.friends.friends.assign(100, kSilver); });
  Send(net::CSFriendApplyReq{.ApplyRoleID = kIron});
  EXPECT_EQ(Friends().friends.size(), 100u);
  Change([](auto& role) { role.friends.friends = {kSilver}; });
  // With room in the list, applying to an existing player makes the friendship at once, without a
  // separate answer.
  Send(net::CSFriendApplyReq{.ApplyRoleID = kIron});
  Send(net::CSFriendApplyReq{.ApplyRoleID = 42});  // no such player
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kSilver, kIron}));
  Send(net::CSFriendDelReq{.DelRoleID = kIron});
  EXPECT_EQ(Friends().friends, (std::vector<uint64_t>{kSilver}));
}

// The stored flag is the reverse of the request's: accepting 0 means refusing is true.
TEST_F(FriendHandlersTest, TheRefuseInvitationsSwitchIsKept) {
  Send(net::CSSetNotAcceptInviteReq{.IsSetAccept = 0});
  EXPECT_TRUE(Friends().refuseInvites);
  Send(net::CSSetNotAcceptInviteReq{.IsSetAccept = 1});
  EXPECT_FALSE(Friends().refuseInvites);
}

}  // namespace
