// Two players of one world on the server: a message reaches every player of its channel and only the partner of
// a private one, a friend is found by name or number, and an application, its acceptance, a stamina gift and an
// ended friendship reach the other player at once, or wait in its stored role while it is away. The detail of
// another player answers that player's own stored figures, and the feeds name no player for what it never did.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/net/ActivityTimeLuck.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Mail.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/RoleDetail.h"
#include "GameProto/res/Friend.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/store/AccountStore.h"
#include "devserver/store/SampleData.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/ServerProcessState.h"

namespace {

using devserver::AccountStore;
using devserver::GameContext;
using devserver::GameService;
using PlayerConnection = devserver::testing::RecordingConnection;

constexpr int32_t kTheWorld = 1;
constexpr auto kAccept = static_cast<uint8_t>(net::ApplyProcEnum::APPLY_PROC_PASS);

bool Holds(const std::vector<uint64_t>& ids, uint64_t id) { return std::ranges::find(ids, id) != ids.end(); }

class OneWorldHandlersTest : public ::testing::Test {
 protected:
  OneWorldHandlersTest() {
    Enter(*kai_, "kai", "Kai", 12);
    Enter(*mira_, "mira", "Mira", 30);
  }
  ~OneWorldHandlersTest() override {
    service_.Forget(kai_.get());
    service_.Forget(mira_.get());
    service_.Forget(far_.get());
  }

  void Enter(PlayerConnection& player, const std::string& account, const std::string& name, uint32_t level,
             int32_t world = kTheWorld) {
    player.uin = accounts_.Authenticate(account, account)->uin;
    auto role = accounts_.CreateRole(player.uin, world, name, 1);
    ASSERT_TRUE(role.has_value());
    role->level = level;
    role->friends = {};  // without the sample players a new role starts with
    accounts_.UpdateRole(player.uin, *role);
    player.worldId = world;
    player.roleId = role->roleId;
    process_.Enter(*role);
    service_.Attach(player);
  }
  template <class Req>
  void Send(PlayerConnection& from, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    GameContext context{from, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  devserver::StoredRole RoleOf(const PlayerConnection& player) const {
    return *accounts_.RoleOf(player.uin, player.worldId);
  }
  // The texts of the messages a player received from others.
  static std::vector<std::string> Heard(const PlayerConnection& player) {
    std::vector<std::string> texts;
    for (const auto& push : player.Received<net::CSChatNotifySpeak>()) {
      for (const auto& item : push.ChatItemData) {
        if (item.IsSender == 0) texts.push_back(item.RoleBaseData.RoleName + ": " + item.Text);
      }
    }
    return texts;
  }
  void ClearAll() {
    kai_->Clear();
    mira_->Clear();
    far_->Clear();
  }

  AccountStore accounts_{{}, "veteran"};
  GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<PlayerConnection> kai_ = std::make_shared<PlayerConnection>(service_);
  std::shared_ptr<PlayerConnection> mira_ = std::make_shared<PlayerConnection>(service_);
  std::shared_ptr<PlayerConnection> far_ = std::make_shared<PlayerConnection>(service_);
  devserver::testing::ServerProcessState process_{service_};
};

TEST_F(OneWorldHandlersTest, AMessageReachesThePlayersOfItsChannel) {
  Enter(*far_, "far", "Far", 40, 2);
  ClearAll();
  Send(*kai_, net::CSChatSpeakReq{.ChatType = 2, .Text = "hello world"});
  EXPECT_EQ(Heard(*mira_), std::vector<std::string>{"Kai: hello world"});
  EXPECT_TRUE(Heard(*far_).empty());  // another world's player
  EXPECT_TRUE(Heard(*kai_).empty());  // the sender gets its own echo, as its own
  ASSERT_EQ(kai_->Received<net::CSChatNotifySpeak>().size(), 1u);
  EXPECT_EQ(kai_->Received<net::CSChatNotifySpeak>()[0].ChatItemData[0].IsSender, 1);

  ClearAll();
  Send(*kai_, net::CSChatSpeakReq{.ChatType = 4, .Text = "hello everyone"});
  EXPECT_EQ(Heard(*mira_), std::vector<std::string>{"Kai: hello everyone"});
  EXPECT_EQ(Heard(*far_), std::vector<std::string>{"Kai: hello everyone"});
  // The cross-server channel waits between two messages of a role, and the refusal reaches nobody.
  ClearAll();
  Send(*kai_, net::CSChatSpeakReq{.ChatType = 4, .Text = "again"});
  ASSERT_EQ(kai_->Received<net::CSChatSpeakRes>().size(), 1u);
  EXPECT_EQ(kai_->Received<net::CSChatSpeakRes>()[0].Result.Ret, 20240086);
  EXPECT_TRUE(Heard(*mira_).empty());

  ClearAll();
  Send(*mira_, net::CSChatSpeakReq{.ChatType = 3, .ToRoleID = kai_->roleId, .Text = "just you"});
  EXPECT_EQ(Heard(*kai_), std::vector<std::string>{"Mira: just you"});
  EXPECT_TRUE(Heard(*far_).empty());
  ASSERT_EQ(mira_->Received<net::CSChatNotifySpeak>().size(), 1u);
  EXPECT_EQ(mira_->Received<net::CSChatNotifySpeak>()[0].ChatItemData[0].RoleBaseData.RoleName, "Kai");
}

TEST_F(OneWorldHandlersTest, TheChannelsLevelsAreCheckedOnTheServer) {
  auto low = RoleOf(*kai_);
  low.level = 4;
  accounts_.UpdateRole(kai_->uin, low);
  ClearAll();
  Send(*kai_, net::CSChatSpeakReq{.ChatType = 2, .Text = "too early"});  // the world channel opens at 5
  Send(*kai_, net::CSChatSpeakReq{.ChatType = 4, .Text = "too early"});  // the cross-server one at 10
  const auto& answers = kai_->Received<net::CSChatSpeakRes>();
  ASSERT_EQ(answers.size(), 2u);
  // Each refusal names the level its channel opens at.
  const std::vector<std::vector<std::string>> levels{{"5"}, {"10"}};
  for (size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].Result.Ret, 20240082);
    EXPECT_EQ(answers[i].Result.Params, levels[i]);
  }
  EXPECT_TRUE(Heard(*mira_).empty());
}

TEST_F(OneWorldHandlersTest, PlayersBefriendEachOtherAcrossTheirConnections) {
  Send(*kai_, net::CSFriendSearchReq{.Name = "Mir"});
  ASSERT_EQ(kai_->Received<net::CSFriendSearchRes>().size(), 1u);
  const auto found = kai_->Received<net::CSFriendSearchRes>()[0].SearchList;
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].RoleBaseData.RoleID, mira_->roleId);
  EXPECT_EQ(found[0].IsOnline, 1);
  kai_->Clear();
  Send(*kai_, net::CSFriendSearchReq{.Name = std::to_string(mira_->roleId)});
  EXPECT_EQ(kai_->Received<net::CSFriendSearchRes>()[0].SearchList.at(0).RoleBaseData.RoleName, "Mira");

  ClearAll();
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
  EXPECT_EQ(kai_->Received<net::CSFriendApplyRes>().at(0).Result.Ret, 0);
  EXPECT_TRUE(RoleOf(*kai_).friends.friends.empty());  // not before Mira accepts
  EXPECT_EQ(mira_->Received<net::CSFriendApplyNotify>().size(), 1u);
  ASSERT_EQ(mira_->Received<net::CSFriendApplyListRes>().size(), 1u);
  EXPECT_EQ(mira_->Received<net::CSFriendApplyListRes>()[0].ApplyList.at(0).RoleBaseData.RoleName, "Kai");

  ClearAll();
  Send(*mira_, net::CSFriendApplyProcReq{.Proc = kAccept, .RoleID = kai_->roleId, .WorldID = kTheWorld});
  EXPECT_EQ(RoleOf(*kai_).friends.friends, std::vector<uint64_t>{mira_->roleId});
  EXPECT_EQ(RoleOf(*mira_).friends.friends, std::vector<uint64_t>{kai_->roleId});
  EXPECT_EQ(kai_->Received<net::CSNotifyAgreeFriend>().at(0).RoleName, "Mira");
  ASSERT_FALSE(kai_->Received<net::CSFriendDataRes>().empty());
  EXPECT_EQ(kai_->Received<net::CSFriendDataRes>().back().FriendData.at(0).RoleBaseData.Level, 30u);

  // A gift waits with the friend, who sees it at once; the two may give each other one a day.
  ClearAll();
  Send(*kai_, net::CSFriendSendTiLiReq{.RoleID = mira_->roleId});
  EXPECT_EQ(RoleOf(*mira_).friends.waiting.at(kai_->roleId), 1u);
  ASSERT_FALSE(mira_->Received<net::CSFriendTiLiListRes>().empty());
  EXPECT_EQ(mira_->Received<net::CSFriendTiLiListRes>().back().FriendList.at(0).RecvCnt, 1);
  const uint32_t before = RoleOf(*mira_).stamina;
  Send(*mira_, net::CSFriendGetTiLiReq{.RoleID = kai_->roleId});
  EXPECT_GT(RoleOf(*mira_).stamina, before);

  // An ended friendship ends for both.
  ClearAll();
  Send(*mira_, net::CSFriendDelReq{.DelRoleID = kai_->roleId});
  EXPECT_TRUE(RoleOf(*kai_).friends.friends.empty());
  EXPECT_TRUE(RoleOf(*mira_).friends.friends.empty());
  EXPECT_FALSE(kai_->Received<net::CSFriendDataRes>().empty());
}

// An application is made while the applicant's list has room; by the time it is accepted the list may be full.
// Then neither side lists the other, the acceptor is told why, and the application waits. A full list sends none.
TEST_F(OneWorldHandlersTest, AnApplicantWhoseListFilledMeanwhileIsNotBefriendedOnOneSideOnly) {
  constexpr int32_t kTheirListFull = 20200091;
  constexpr auto kAcceptAll = static_cast<uint8_t>(net::ApplyProcEnum::APPLY_PROC_ALLPASS);
  Enter(*far_, "far", "Far", 20);
  const uint32_t limit = devserver::ClientTable<ResDef::FriendConfig>().at(0).FriendCntLimit;
  const auto fill = [&](PlayerConnection& player) {
    auto role = RoleOf(player);
    for (uint64_t id = 500000; role.friends.friends.size() < limit; ++id) role.friends.friends.push_back(id);
    accounts_.UpdateRole(player.uin, role);
  };
  struct Case {
    const char* name;
    uint8_t proc;  // 0: Mira applies back to Kai instead of accepting
  };
  for (const Case& test :
       {Case{"one accepted", kAccept}, Case{"all accepted", kAcceptAll}, Case{"an application back", 0}}) {
    SCOPED_TRACE(test.name);
    for (PlayerConnection* player : {kai_.get(), mira_.get(), far_.get()}) {
      auto role = RoleOf(*player);
      role.friends = {};
      accounts_.UpdateRole(player->uin, role);
    }
    Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
    Send(*far_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
    fill(*kai_);
    ClearAll();
    if (test.proc == 0) {
      Send(*mira_, net::CSFriendApplyReq{.ApplyRoleID = kai_->roleId, .ApplyWorldID = kTheWorld});
      EXPECT_EQ(mira_->Received<net::CSFriendApplyRes>().at(0).Result.Ret, kTheirListFull);
    } else {
      Send(*mira_, net::CSFriendApplyProcReq{.Proc = test.proc, .RoleID = kai_->roleId, .WorldID = kTheWorld});
      EXPECT_EQ(mira_->Received<net::CSFriendApplyProcRes>().at(0).Result.Ret,
                test.proc == kAccept ? kTheirListFull : 0);
    }
    EXPECT_FALSE(Holds(RoleOf(*mira_).friends.friends, kai_->roleId));
    EXPECT_FALSE(Holds(RoleOf(*kai_).friends.friends, mira_->roleId));
    EXPECT_TRUE(Holds(RoleOf(*mira_).friends.applications, kai_->roleId));
    EXPECT_TRUE(kai_->Received<net::CSNotifyAgreeFriend>().empty());
    // The applicant with room is accepted by the accept-all all the same.
    EXPECT_EQ(Holds(RoleOf(*mira_).friends.friends, far_->roleId), test.proc == kAcceptAll);
  }
  // A player whose own list is full sends no application at all.
  ClearAll();
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = far_->roleId, .ApplyWorldID = kTheWorld});
  EXPECT_EQ(kai_->Received<net::CSFriendApplyRes>().at(0).Result.Ret, 20200084);
  EXPECT_FALSE(Holds(RoleOf(*far_).friends.applications, kai_->roleId));
  EXPECT_TRUE(far_->Received<net::CSFriendApplyNotify>().empty());
}

TEST_F(OneWorldHandlersTest, WhatReachesAPlayerAwayWaitsForItsNextLogin) {
  service_.Forget(mira_.get());
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
  EXPECT_TRUE(mira_->Received<net::CSFriendApplyNotify>().empty());
  EXPECT_EQ(RoleOf(*mira_).friends.applications, std::vector<uint64_t>{kai_->roleId});

  // Back online, Mira's own list carries it; an application back accepts it.
  service_.Attach(*mira_);
  Send(*mira_, net::CSFriendApplyListReq{});
  EXPECT_EQ(mira_->Received<net::CSFriendApplyListRes>().back().ApplyList.at(0).RoleBaseData.RoleID, kai_->roleId);
  Send(*mira_, net::CSFriendApplyReq{.ApplyRoleID = kai_->roleId, .ApplyWorldID = kTheWorld});
  EXPECT_EQ(RoleOf(*kai_).friends.friends, std::vector<uint64_t>{mira_->roleId});
  EXPECT_EQ(RoleOf(*mira_).friends.friends, std::vector<uint64_t>{kai_->roleId});

  // A player who blocked another hears no more of its applications.
  Send(*mira_, net::CSAddBlackListReq{.RoleID = kai_->roleId});
  EXPECT_TRUE(RoleOf(*kai_).friends.friends.empty());
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
  EXPECT_TRUE(RoleOf(*mira_).friends.applications.empty());
}

// A private message to a player away waits for its next login, beside the conversation's earlier messages, and comes
// back read once read and no more once the conversation is deleted; its sender's own login brings it too, as sent.
TEST_F(OneWorldHandlersTest, APrivateMessageToAPlayerAwayReachesItAtItsNextLogin) {
  service_.Forget(mira_.get());
  Send(*kai_, net::CSChatSpeakReq{.ChatType = 3, .ToRoleID = mira_->roleId, .Text = "while you were away"});
  EXPECT_TRUE(Heard(*mira_).empty());

  // The private messages a login brings, as "name: text", read marks with them.
  const auto atLogin = [this](PlayerConnection& player) {
    player.Clear();
    Send(player, net::CSRoleLoginReq{.RoleID = player.roleId});
    std::vector<std::string> shown;
    for (const auto& push : player.Received<net::CSChatNotifySpeak>()) {
      for (const auto& item : push.ChatItemData) {
        if (item.Text != "while you were away") continue;
        shown.push_back(item.RoleBaseData.RoleName + (item.IsSender != 0 ? " sent: " : " said: ") + item.Text +
                        (item.IsRead != 0 ? " (read)" : ""));
      }
    }
    return shown;
  };
  service_.Attach(*mira_);
  EXPECT_EQ(atLogin(*mira_), std::vector<std::string>{"Kai said: while you were away"});
  EXPECT_EQ(atLogin(*kai_), std::vector<std::string>{"Mira sent: while you were away (read)"});
  // A new day's pushes to the roles online do not bring the conversations their clients hold again.
  kai_->Clear();
  devserver::SetClockOffset(86400);
  service_.RollDays();
  devserver::SetClockOffset(0);
  EXPECT_TRUE(kai_->Received<net::CSChatNotifySpeak>().empty());

  Send(*mira_, net::CSChatIsRead{.RoleID = kai_->roleId});
  EXPECT_EQ(atLogin(*mira_), std::vector<std::string>{"Kai said: while you were away (read)"});
  Send(*mira_, net::CSChatDelReq{.RoleID = kai_->roleId});
  EXPECT_TRUE(atLogin(*mira_).empty());
  EXPECT_EQ(atLogin(*kai_).size(), 1u);  // her deletion leaves his side of it
}

// A mailbox that the first win opens tells its client of the mails it already holds: the list the client asked for at
// login, while the box was shut, named none.
TEST_F(OneWorldHandlersTest, AMailboxOpenedByTheFirstWinTellsTheClientOfItsMails) {
  devserver::StoredRole role = RoleOf(*kai_);
  role.level = 1;
  role.exp = 0;
  devserver::GiveSampleMails(role);
  ASSERT_FALSE(role.social.mails.empty());
  const auto mail = static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MAIL);
  const std::vector<uint32_t> shut = devserver::OpenFeatures(role, devserver::Now());
  ASSERT_EQ(std::ranges::find(shut, mail), shut.end()) << "the sample tables open the mailbox later";

  devserver::WinStage(role, 1011);  // the first win
  net::CSPkg pkg = net::BuildCSMsg(net::CSGuideFuncOpenedReq{}, 1);
  GameContext context{*kai_, accounts_, pkg};
  ClearAll();
  devserver::PushOpenedFeatures(context, shut, role);
  ASSERT_EQ(kai_->Received<net::CSGuideFuncOpenedRes>().size(), 1u);
  ASSERT_EQ(kai_->Received<net::CSMailQueryNewNumRes>().size(), 1u);
  EXPECT_GT(kai_->Received<net::CSMailQueryNewNumRes>()[0].NewMailNum, 0);

  // With the box open already, another opened function says nothing of mail.
  std::vector<uint32_t> open = devserver::OpenFeatures(role, devserver::Now());
  open.erase(std::ranges::find_if(open, [&](uint32_t id) { return id != mail; }));
  ClearAll();
  devserver::PushOpenedFeatures(context, open, role);
  EXPECT_EQ(kai_->Received<net::CSGuideFuncOpenedRes>().size(), 1u);
  EXPECT_TRUE(kai_->Received<net::CSMailQueryNewNumRes>().empty());
}

// A friend's row shows at once that the friend went away, and when it comes back, at its level then.
TEST_F(OneWorldHandlersTest, AFriendGoingAwayAndComingBackShowsInTheOthersListAtOnce) {
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
  Send(*mira_, net::CSFriendApplyProcReq{.Proc = kAccept, .RoleID = kai_->roleId, .WorldID = kTheWorld});
  const auto lastEntry = [this] {
    const auto pushes = kai_->Received<net::CSFriendDataRes>();
    EXPECT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back().IsAll, 0);
    return pushes.empty() ? net::CSOneFriendData{} : pushes.back().FriendData.at(0);
  };

  ClearAll();
  service_.Closed(*mira_);
  net::CSOneFriendData entry = lastEntry();
  EXPECT_EQ(entry.RoleBaseData.RoleID, mira_->roleId);
  EXPECT_EQ(entry.IsOnline, 0);
  EXPECT_NE(entry.RoleBaseData.LastLogoutTime, 0u);

  auto mira = RoleOf(*mira_);
  mira.level = 31;
  accounts_.UpdateRole(mira_->uin, mira);
  ClearAll();
  service_.Attach(*mira_);
  Send(*mira_, net::CSRoleLoginReq{.RoleID = mira_->roleId});
  entry = lastEntry();
  EXPECT_EQ(entry.IsOnline, 1);
  EXPECT_EQ(entry.RoleBaseData.Level, 31u);
  EXPECT_TRUE(mira_->Received<net::CSFriendDataRes>().empty());  // only its friends hear of it
}

// A friend's level-up reaches the other's friend list and the invitation list it may hold open, whose level gap
// reads the new level; the role's own list follows its own level too. A request that moves no level sends neither.
TEST_F(OneWorldHandlersTest, AFriendsLevelUpReachesTheOthersListsAtOnce) {
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
  Send(*mira_, net::CSFriendApplyProcReq{.Proc = kAccept, .RoleID = kai_->roleId, .WorldID = kTheWorld});
  ClearAll();
  Send(*kai_, net::CSHeatBeatReq{});
  EXPECT_TRUE(mira_->Received<net::CSFriendInviteDataRes>().empty());

  auto kai = RoleOf(*kai_);
  kai.level = 21;
  accounts_.UpdateRole(kai_->uin, kai);
  Send(*kai_, net::CSHeatBeatReq{});
  const auto entries = mira_->Received<net::CSFriendDataRes>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].IsAll, 0);
  EXPECT_EQ(entries[0].FriendData.at(0).RoleBaseData.Level, 21u);
  const auto invites = mira_->Received<net::CSFriendInviteDataRes>();
  ASSERT_EQ(invites.size(), 1u);
  ASSERT_EQ(invites[0].InviteData.size(), 1u);
  EXPECT_EQ(invites[0].InviteData[0].RoleBaseData.RoleID, kai_->roleId);
  EXPECT_EQ(invites[0].InviteData[0].RoleBaseData.Level, 21u);
  EXPECT_EQ(kai_->Received<net::CSFriendInviteDataRes>().size(), 1u) << "its own list reads its own level";

  ClearAll();
  Send(*kai_, net::CSHeatBeatReq{});
  EXPECT_TRUE(mira_->Received<net::CSFriendDataRes>().empty());
  EXPECT_TRUE(mira_->Received<net::CSFriendInviteDataRes>().empty());
}

// A friend's fighting value that moves reaches the other's friend list at once, so a friend window opened again
// reads the figure the server holds; the invitation lists, whose level gap it leaves as it was, are not sent.
TEST_F(OneWorldHandlersTest, AFriendsNewFightingValueReachesTheOthersListAtOnce) {
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
  Send(*mira_, net::CSFriendApplyProcReq{.Proc = kAccept, .RoleID = kai_->roleId, .WorldID = kTheWorld});
  Send(*kai_, net::CSHeatBeatReq{});
  ClearAll();

  devserver::StoredRole kai = RoleOf(*kai_);
  ++kai.realm.level;
  accounts_.UpdateRole(kai_->uin, kai);
  Send(*kai_, net::CSHeatBeatReq{});
  const auto entries = mira_->Received<net::CSFriendDataRes>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].IsAll, 0);
  EXPECT_EQ(entries[0].FriendData.at(0).RoleBaseData.RoleID, kai_->roleId);
  EXPECT_EQ(entries[0].FriendData.at(0).RoleBaseData.FightVal, devserver::RoleFight(kai));
  EXPECT_TRUE(mira_->Received<net::CSFriendInviteDataRes>().empty());

  ClearAll();
  Send(*kai_, net::CSHeatBeatReq{});
  EXPECT_TRUE(mira_->Received<net::CSFriendDataRes>().empty()) << "the list has the figure now";
}

// A logout takes the role away at once, though its client keeps the connection a moment: its friends' lists and
// any search show it away, and the connection's close that follows adds nothing.
TEST_F(OneWorldHandlersTest, ALoggedOutRoleShowsAwayAtOnceInListsAndSearches) {
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = kTheWorld});
  Send(*mira_, net::CSFriendApplyProcReq{.Proc = kAccept, .RoleID = kai_->roleId, .WorldID = kTheWorld});

  ClearAll();
  Send(*mira_, net::CSActLogoutReq{});
  const auto pushes = kai_->Received<net::CSFriendDataRes>();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].FriendData.at(0).RoleBaseData.RoleID, RoleOf(*kai_).friends.friends.at(0));
  EXPECT_EQ(pushes[0].FriendData.at(0).IsOnline, 0);
  EXPECT_NE(pushes[0].FriendData.at(0).RoleBaseData.LastLogoutTime, 0u);

  Send(*kai_, net::CSFriendSearchReq{.Name = "Mira"});
  const auto found = kai_->Received<net::CSFriendSearchRes>().at(0).SearchList;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].IsOnline, 0);

  ClearAll();
  service_.Closed(*mira_);
  EXPECT_TRUE(kai_->Received<net::CSFriendDataRes>().empty());
}

TEST_F(OneWorldHandlersTest, TheDetailOfAnotherPlayerIsThatPlayersOwn) {
  auto mira = RoleOf(*mira_);
  devserver::OpenAllStages(mira);  // a road far ahead of Kai's
  accounts_.UpdateRole(mira_->uin, mira);
  Send(*kai_, net::CSRoleDetailReq{.RoleID = mira_->roleId, .WorldID = kTheWorld});
  ASSERT_EQ(kai_->Received<net::CSRoleDetailRes>().size(), 1u);
  const net::CSRoleDetailRes res = kai_->Received<net::CSRoleDetailRes>()[0];
  EXPECT_EQ(res.Result.Ret, 0);
  EXPECT_EQ(res.RoleData.BaseData.RoleID, mira_->roleId);
  EXPECT_EQ(res.RoleData.BaseData.RoleNO, static_cast<uint32_t>(mira_->roleId));
  EXPECT_EQ(res.RoleData.BaseData.RoleName, "Mira");
  EXPECT_EQ(res.RoleData.BaseData.Level, 30);
  EXPECT_GT(res.RoleData.AttrData.MaxHP, 0);
  EXPECT_EQ(res.RoleData.BaseData.FightVal, devserver::RoleFight(mira));
  const net::CSLevelData road = *devserver::RoleData(mira).LevelData;
  EXPECT_EQ(res.RoleData.LevelData.UnlockList.size(), road.UnlockList.size());
  EXPECT_NE(road.UnlockList.size(), devserver::RoleData(RoleOf(*kai_)).LevelData->UnlockList.size());

  kai_->Clear();
  Send(*kai_, net::CSRoleDetailReq{.RoleID = 77, .WorldID = kTheWorld});
  EXPECT_EQ(kai_->Received<net::CSRoleDetailRes>().at(0).Result.Ret, 20240084);
}

// A sample player's detail is the sample player's own: the name, level, sect and fighting value that its rows in
// the rankings show, never the asking role's.
TEST_F(OneWorldHandlersTest, TheDetailOfASamplePlayerIsTheSamplePlayersOwn) {
  const auto& samples = devserver::Samples().rankPlayers;
  const uint32_t viewersFight = devserver::RoleFight(RoleOf(*kai_));
  for (size_t i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE(samples[i].name);
    kai_->Clear();
    const uint64_t id = devserver::kFirstSamplePlayerId + i;
    Send(*kai_, net::CSRoleDetailReq{.RoleID = id, .WorldID = kTheWorld});
    ASSERT_EQ(kai_->Received<net::CSRoleDetailRes>().size(), 1u);
    const net::CSRoleDetailRes res = kai_->Received<net::CSRoleDetailRes>()[0];
    EXPECT_EQ(res.Result.Ret, 0);
    EXPECT_EQ(res.RoleData.BaseData.RoleID, id);
    EXPECT_EQ(res.RoleData.BaseData.RoleName, devserver::SampleFeedName(samples[i]));
    EXPECT_EQ(res.RoleData.BaseData.Level, samples[i].level);
    EXPECT_EQ(res.RoleData.MenPaieData.MenPaiID, samples[i].menPai);
    EXPECT_EQ(res.RoleData.BaseData.FightVal, samples[i].fight);
    EXPECT_NE(res.RoleData.BaseData.FightVal, viewersFight);
    // Its gear and its road are its own too: a sword of its level, the road won as far as its level goes.
    const auto& worn = res.RoleData.EquipData.EquipList;
    ASSERT_EQ(worn.size(), 1u) << "the sample player's own sword";
    EXPECT_EQ(worn[0].ItemID, 5202u);
    size_t roadWon = 0;
    for (const auto& chapter : res.RoleData.LevelData.UnlockList) {
      for (const auto& stage : chapter.UnlockLevelList) roadWon += stage.LevelID < 9000 && stage.FinLevelCnt > 0;
    }
    const size_t veteransRoad = 6;  // the four Bamboo road and two River town stages
    if (samples[i].level < devserver::Samples().veteran.level) {
      EXPECT_LT(roadWon, veteransRoad) << "a lower sample player has gone less far than the veteran";
    } else {
      EXPECT_EQ(roadWon, veteransRoad);
    }
  }
}

TEST_F(OneWorldHandlersTest, ATeamAcrossTooWideALevelGapIsRefusedAndSaysHowWideOneMayBe) {
  const net::CSInviteFriendBattleReq invite{
      .RoleList = {{.RoleID = mira_->roleId, .WorldID = kTheWorld}}, .LevelID = 9401, .LevelDiffcult = 1};
  Send(*kai_, invite);  // level 12 and 30
  ASSERT_EQ(kai_->Received<net::CSInviteFriendBattleRes>().size(), 1u);
  const net::ProtoResult refused = kai_->Received<net::CSInviteFriendBattleRes>()[0].Result;
  EXPECT_EQ(refused.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_TEAM_LV_LIMIT));
  EXPECT_EQ(refused.Params, std::vector<std::string>{"10"});
  EXPECT_TRUE(mira_->Received<net::CSNotifyInviteBattle>().empty());

  auto closer = RoleOf(*kai_);
  closer.level = 25;
  accounts_.UpdateRole(kai_->uin, closer);
  kai_->Clear();
  Send(*kai_, invite);
  EXPECT_EQ(kai_->Received<net::CSInviteFriendBattleRes>().at(0).Result.Ret, 0);
  ASSERT_EQ(mira_->Received<net::CSNotifyInviteBattle>().size(), 1u);
  EXPECT_EQ(mira_->Received<net::CSNotifyInviteBattle>()[0].InviteRoleBaseData.RoleName, "Kai");
}

// A teammate shows as its own client dresses it: the worn coat over the worn sword piece, its worn wing skin (else its
// stage's own look), its fighting value; the detail, her row on a board and the battle dress her in the same wing.
TEST_F(OneWorldHandlersTest, ATeammateAndItsDetailShowTheLookItWears) {
  struct Case {
    const char* name;
    std::vector<devserver::StoredFashion> fashions;
    uint32_t wing;
  };
  const std::vector<Case> cases = {
      {"the second stage's own look", {{.id = 805, .worn = true}, {.id = 802, .worn = true}}, 822},
      {"the worn Down wings skin", {{.id = 805, .worn = true}, {.id = 821, .worn = true}, {.id = 822}}, 821},
  };
  auto kai = RoleOf(*kai_);
  kai.level = 25;
  accounts_.UpdateRole(kai_->uin, kai);
  for (const Case& look : cases) {
    SCOPED_TRACE(look.name);
    auto mira = RoleOf(*mira_);
    mira.fashions = look.fashions;  // the crimson coat, beside a mount or wing skin
    mira.equips = {{.gid = 1, .itemId = 2001, .position = 1}};
    mira.wing.stage = 2;
    mira.wing.worn = true;
    accounts_.UpdateRole(mira_->uin, mira);
    kai_->Clear();
    Send(*kai_,
         net::CSInviteFriendBattleReq{
             .RoleList = {{.RoleID = mira_->roleId, .WorldID = kTheWorld}}, .LevelID = 9401, .LevelDiffcult = 1});
    Send(*mira_, net::CSAccpetInviteBattleReq{
                     .RoleID = kai_->roleId, .LevelID = 9401, .WorldID = kTheWorld, .LevelDiffcult = 1});
    const auto pushes = kai_->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_FALSE(pushes.empty());
    const auto& members = pushes.back().TeamPlayerData;
    const auto seen = std::find_if(members.begin(), members.end(),
                                   [&](const auto& entry) { return entry.RoleBaseData.RoleID == mira_->roleId; });
    ASSERT_NE(seen, members.end());
    EXPECT_EQ(seen->RoleBaseData.ClothID, 805);
    EXPECT_EQ(seen->RoleBaseData.WeaponID, 2001);
    EXPECT_EQ(seen->RoleBaseData.WingID, look.wing) << "the team seat";
    EXPECT_EQ(seen->IsWearWing, 1);
    EXPECT_EQ(seen->RoleBaseData.FightVal, devserver::RoleFight(RoleOf(*mira_)));

    Send(*kai_, net::CSRoleDetailReq{.RoleID = mira_->roleId, .WorldID = kTheWorld});
    EXPECT_EQ(kai_->Received<net::CSRoleDetailRes>().at(0).RoleData.WingData.WingID, look.wing) << "the detail";

    Send(*kai_,
         net::CSGetPlayerRankReq{.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUJING)});
    const auto rows = kai_->Received<net::CSGetPlayerRankRes>().at(0).RankList;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.BaseData.RoleName == "Mira"; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->BaseData.WingID, look.wing) << "the board's row";

    const net::CSActorBattleData inBattle = devserver::SampleBattlePlayer(RoleOf(*mira_));
    const auto& fighter = inBattle.PlayerData.BaseData;
    EXPECT_EQ(fighter.ClothID, 805u);
    EXPECT_EQ(fighter.WingData.WingID, look.wing) << "the battle";
    EXPECT_EQ(fighter.WeaponID, 5001u);  // the battle's sample sword, whose skills the fight plays
    Send(*mira_, net::CSLeaveBattleTeamReq{});
  }
}

// The fighting value the client shows is the one the server reads: when the stored role's figure moves without its
// client being sent it (here a realm level that another connection stored), the client's next request brings the
// role's data with the new figure, and a request that moved nothing brings none.
TEST_F(OneWorldHandlersTest, AFightValueMovedWithoutAPushReachesTheClientWithItsNextRequest) {
  Send(*mira_, net::CSRoleLoginReq{.RoleID = mira_->roleId});
  const auto login = mira_->Received<net::CSRoleLoginRes>();
  ASSERT_EQ(login.size(), 1u);
  const uint32_t before = login[0].RoleData.BaseData->FightVal;
  EXPECT_EQ(before, devserver::RoleFight(RoleOf(*mira_)));
  mira_->Clear();
  Send(*mira_, net::CSHeatBeatReq{});
  EXPECT_TRUE(mira_->Received<net::CSNotifyRoleDataDirty>().empty()) << "nothing moved";

  devserver::StoredRole moved = RoleOf(*mira_);
  ++moved.realm.level;
  accounts_.UpdateRole(mira_->uin, moved);
  const uint32_t after = devserver::RoleFight(moved);
  ASSERT_GT(after, before);
  Send(*mira_, net::CSHeatBeatReq{});
  const auto pushes = mira_->Received<net::CSNotifyRoleDataDirty>();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].RoleData.BaseData->FightVal, after);

  mira_->Clear();
  Send(*mira_, net::CSHeatBeatReq{});
  EXPECT_TRUE(mira_->Received<net::CSNotifyRoleDataDirty>().empty()) << "the client has the figure now";
}

// A hero who comes onto a cellar floor, or goes down from it, is counted at once in the news of every other player
// online in the cellar on those floors, unasked, so that an open window reads what the world holds.
TEST_F(OneWorldHandlersTest, AHeroComingOntoTheCellarsFloorOrLeavingItReachesTheOthersOnItsFloors) {
  Enter(*far_, "far", "Far", 40, 2);
  const auto heroesHeard = [](const PlayerConnection& player) {
    std::vector<int32_t> counts;
    for (const auto& news : player.Received<net::CSGetWXDungeonRecordRes>()) counts.push_back(news.CurrFloorPlayerCnt);
    return counts;
  };
  Send(*kai_, net::CSGetWXDungeonRecordReq{});
  Send(*far_, net::CSGetWXDungeonRecordReq{});
  ClearAll();
  Send(*mira_, net::CSGetWXDungeonRecordReq{});
  EXPECT_EQ(heroesHeard(*mira_), std::vector<int32_t>{2});
  EXPECT_EQ(heroesHeard(*kai_), std::vector<int32_t>{2}) << "Mira has come onto Kai's floor";
  EXPECT_TRUE(heroesHeard(*far_).empty()) << "another world's cellar";

  ClearAll();
  Send(*mira_, net::CSGetWXDungeonRecordReq{});
  EXPECT_TRUE(heroesHeard(*kai_).empty()) << "a hero on the floor already changes no count";

  // Mira goes down through a turned portal: Kai's floor loses her.
  devserver::StoredRole mira = RoleOf(*mira_);
  mira.elementModes.cellar.exploring = true;
  mira.elementModes.cellar.cards = {{.kind = 4, .turned = true}};
  accounts_.UpdateRole(mira_->uin, mira);
  ClearAll();
  Send(*mira_, net::CSEnterWXDungeonNextFloorReq{});
  ASSERT_EQ(mira_->Received<net::CSEnterWXDungeonNextFloorRes>().at(0).Result.Ret, 0);
  EXPECT_EQ(heroesHeard(*kai_), std::vector<int32_t>{1});
  EXPECT_TRUE(heroesHeard(*mira_).empty()) << "her own window asks for its floor's news itself";
}

// A player in the cellar who comes back, his window still open, hears of the heroes who came while he was away.
TEST_F(OneWorldHandlersTest, APlayerBackInTheCellarHearsOfTheHeroesWhoCameMeanwhile) {
  Send(*kai_, net::CSGetWXDungeonRecordReq{});
  service_.Forget(kai_.get());
  Send(*mira_, net::CSGetWXDungeonRecordReq{});
  kai_->Clear();
  service_.Attach(*kai_);
  net::CSPkg login;
  GameContext kaiBack{*kai_, accounts_, login};
  devserver::PushCellarAtLogin(kaiBack, RoleOf(*kai_));
  ASSERT_EQ(kai_->Received<net::CSGetWXDungeonRecordRes>().size(), 1u) << "the news of his floor";
  EXPECT_EQ(kai_->Received<net::CSGetWXDungeonRecordRes>()[0].CurrFloorPlayerCnt, 2) << "Mira came meanwhile";
  Enter(*far_, "far", "Far", 40);
  GameContext farLogin{*far_, accounts_, login};
  devserver::PushCellarAtLogin(farLogin, RoleOf(*far_));
  EXPECT_TRUE(far_->Received<net::CSGetWXDungeonRecordRes>().empty()) << "a role that never entered has none";
}

// A guardian felled leads the news of every floor: Mira fells hers a floor below Kai, and his window on floor 1
// shows it at once, as her own does; Far, who never entered the cellar, hears nothing.
TEST_F(OneWorldHandlersTest, AGuardianFelledReachesTheNewsOfEveryPlayerInTheCellar) {
  Enter(*far_, "far", "Far", 40);
  Send(*kai_, net::CSGetWXDungeonRecordReq{});
  Send(*mira_, net::CSGetWXDungeonRecordReq{});
  devserver::StoredRole mira = RoleOf(*mira_);
  mira.elementModes.cellar.floor = 2;
  mira.elementModes.cellar.items = 9;
  mira.elementModes.cellar.exploring = true;
  mira.elementModes.cellar.cards = {
      {.kind = static_cast<int32_t>(net::WXDungeonEventTypeGroup::WX_DUNGEON_EVENT_TYPE_BOSS), .turned = true}};
  accounts_.UpdateRole(mira_->uin, mira);
  const auto* level = devserver::FindRow<ResDef::LevelBaseConfig>(
      [](const auto& row) { return devserver::IsCellarBossLevel(row.LevelID); });
  ASSERT_NE(level, nullptr);
  constexpr uint64_t kBattle = 7701;
  net::CSPkg fight;
  GameContext miraFights{*mira_, accounts_, fight};
  ASSERT_EQ(devserver::StartElementModeBattle(miraFights, level->LevelID, kBattle), 0);
  mira = RoleOf(*mira_);
  ClearAll();
  net::CSFinLevelRes paid;
  devserver::SettleElementModeBattle(miraFights, mira, {.battleGid = kBattle, .levelId = level->LevelID}, true, paid);
  for (const PlayerConnection* player : {kai_.get(), mira_.get()}) {
    const auto news = player->Received<net::CSGetWXDungeonRecordRes>();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_TRUE(std::ranges::any_of(news[0].RecordList, [&](const net::CSWuXingDungeonRecord& record) {
      return record.RoleID == mira.roleId && record.BossName == "Stone guardian of floor 2";
    }));
  }
  EXPECT_TRUE(far_->Received<net::CSGetWXDungeonRecordRes>().empty()) << "Far is not in the cellar";
}

TEST_F(OneWorldHandlersTest, TheFeedsNameOnlySamplePlayersForWhatNoPlayerHereDid) {
  // The cellar's news: the sample players under their own ids, and the roles on the floor counted: the asker and
  // those who entered the cellar (opened its window, which asks for the news, or explored), not every role of the
  // world.
  Send(*kai_, net::CSGetWXDungeonRecordReq{});
  ASSERT_EQ(kai_->Received<net::CSGetWXDungeonRecordRes>().size(), 1u);
  EXPECT_EQ(kai_->Received<net::CSGetWXDungeonRecordRes>()[0].CurrFloorPlayerCnt, 1);
  Send(*mira_, net::CSGetWXDungeonRecordReq{});
  EXPECT_EQ(mira_->Received<net::CSGetWXDungeonRecordRes>().at(0).CurrFloorPlayerCnt, 2)
      << "the other player who opened the cellar on this floor, and the asker";
  Send(*mira_, net::CSWXDungeonBeginExploreReq{});
  ASSERT_EQ(mira_->Received<net::CSWXDungeonBeginExploreRes>().at(0).Result.Ret, 0);
  kai_->Clear();
  Send(*kai_, net::CSGetWXDungeonRecordReq{});
  const auto news = kai_->Received<net::CSGetWXDungeonRecordRes>().at(0);
  EXPECT_EQ(news.CurrFloorPlayerCnt, 2);
  ASSERT_FALSE(news.RecordList.empty());
  const auto& samples = devserver::Samples().rankPlayers;
  // A feed names a sample player as a sample, never by the bare name a player of the world could bear.
  const auto isSample = [&samples](const std::string& name) {
    return std::any_of(samples.begin(), samples.end(),
                       [&name](const auto& player) { return name == player.name + " (sample)"; });
  };
  for (const auto& record : news.RecordList) {
    EXPECT_GE(record.RoleID, devserver::kFirstSamplePlayerId);
    EXPECT_TRUE(isSample(record.RoleName)) << record.RoleName;
  }
  // The summit wheel's records of a role are its own draws: none before its first.
  net::CSPkg none;
  GameContext context{*mira_, accounts_, none};
  devserver::PushWheelLotteryAtLogin(context);
  ASSERT_FALSE(mira_->Received<net::CSNotifyPeakActData>().empty());
  EXPECT_TRUE(mira_->Received<net::CSNotifyPeakActData>().back().RecordList.empty());
  // The wheels' winners' feeds open with the world's sample players, whom the ranking boards show too.
  const auto luck = mira_->Received<net::CSNotifyGlobalTimeLuckActData>();
  ASSERT_FALSE(luck.empty());
  ASSERT_GE(luck.back().GlobalDataList.size(), 2u);
  EXPECT_TRUE(isSample(luck.back().GlobalDataList[0].Name)) << luck.back().GlobalDataList[0].Name;
  EXPECT_TRUE(isSample(luck.back().GlobalDataList[1].Name)) << luck.back().GlobalDataList[1].Name;
  const auto peak = devserver::PeakBigPrizeRecords();  // the latest first
  ASSERT_GE(peak.size(), 2u);
  EXPECT_TRUE(isSample(peak.back().BaseData.RoleName)) << peak.back().BaseData.RoleName;
  EXPECT_TRUE(isSample(peak[peak.size() - 2].BaseData.RoleName)) << peak[peak.size() - 2].BaseData.RoleName;
  // The vault's feed of a world where no one turned it yet: the sample players' prizes, not an empty panel.
  devserver::PushLuckAtLogin(context);
  const auto vault = mira_->Received<net::CSNotifyGlobalXianJunActData>();
  ASSERT_FALSE(vault.empty());
  ASSERT_EQ(vault.back().GlobalDataList.size(), 2u);
  EXPECT_EQ(vault.back().Idx, 2u) << "the next winner's slot";
  for (const auto& winner : vault.back().GlobalDataList) {
    EXPECT_TRUE(isSample(winner.Name)) << winner.Name;
    EXPECT_FALSE(winner.AwardList.AwardItem.empty()) << winner.Name;
  }
}

}  // namespace
