// A team-boss battle whose members have both left the game, over the wire: its relay room waits for them and then
// closes, and the battle ends with it for each member, as a battle given up ends: unpaid, the stamina it took kept
// taken alike, no battle left for a later process to give back. Each member is then free, and its next login is
// neither told of the battle nor sent into it. A member whose game died and who logs in anew while the other still
// fights has left the battle at once, and is free at once.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/BareClient.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/RelayRoomWait.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using testing::BareClient;
using testing::kUntilAnswered;

constexpr int32_t kWorld = 1;
constexpr int32_t kTeamBossLevel = 4043;
constexpr uint32_t kStamina = 50;

struct Player {
  uint32_t uin = 0;
  uint64_t roleId = 0;
};

class TeamRoomClosedTest : public ::testing::Test {
 protected:
  TeamRoomClosedTest() : server_(Options(), [](const std::string&) {}) {
    captain_ = Prepare("veteran", "veteran");
    member_ = Prepare("roomfriend", "roomfriend");
  }
  ~TeamRoomClosedTest() override {
    std::error_code ignored;
    fs::remove_all(publish_, ignored);
  }

  DevServerOptions Options() {
    fs::create_directories(publish_);
    return {.publishFolder = publish_};
  }
  // A role of level 30 that has reached the team boss's third level and holds `kStamina`.
  Player Prepare(const std::string& name, const std::string& password) {
    const auto session = server_.Accounts().Authenticate(name, password);
    EXPECT_TRUE(session.has_value()) << name;
    if (!session) return {};
    auto role = server_.Accounts().RoleOf(session->uin, kWorld);
    if (!role) role = server_.Accounts().CreateRole(session->uin, kWorld, "Lin Feng", 0);
    EXPECT_TRUE(role.has_value()) << name;
    if (!role) return {};
    role->level = 30;
    role->stamina = kStamina;
    role->stageWins[kTeamBossLevel - 2] = 1;
    role->stageWins[kTeamBossLevel - 1] = 1;
    server_.Accounts().UpdateRole(session->uin, *role);
    passwords_[session->uin] = password;
    names_[session->uin] = name;
    return {.uin = session->uin, .roleId = role->roleId};
  }
  // The account's login and the role's on the client's connection.
  bool LogIn(BareClient& client, const Player& player) {
    const auto session = server_.Accounts().Authenticate(names_[player.uin], passwords_[player.uin]);
    if (!session) return false;
    client.Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = kWorld, .LoginKey = session->loginKey});
    const auto account = client.Await<net::CSActLoginRes>(kUntilAnswered);
    if (!account || account->Result.Ret != 0) return false;
    client.Send(net::CSRoleLoginReq{.RoleID = player.roleId});
    const auto role = client.Await<net::CSRoleLoginRes>(kUntilAnswered);
    return role && role->Result.Ret == 0;
  }
  // The captain invites the member to the team boss's third level, she accepts, and he starts it: both enter.
  void StartTheBattle(BareClient& captain, BareClient& member) {
    captain.Send(net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = member_.roleId, .WorldID = kWorld}},
                                              .LevelID = kTeamBossLevel});
    ASSERT_TRUE(member.Await<net::CSNotifyInviteBattle>(kUntilAnswered).has_value());
    member.Send(net::CSAccpetInviteBattleReq{.RoleID = captain_.roleId, .LevelID = kTeamBossLevel, .WorldID = kWorld});
    ASSERT_EQ(member.Await<net::CSAccpetInviteBattleRes>(kUntilAnswered)->Result.Ret, 0);
    captain.Send(net::CSStartLevelReq{.LevelID = kTeamBossLevel});
    ASSERT_EQ(captain.Await<net::CSStartLevelRes>(kUntilAnswered)->Result.Ret, 0);
    for (BareClient* client : {&captain, &member}) {
      const auto enter = client->Await<net::CSNotifyEnterLevel>(kUntilAnswered);
      ASSERT_TRUE(enter.has_value() && enter->RelayRoomInfo.has_value());
      roomId_ = enter->RelayRoomInfo->RoomID;
    }
  }
  StoredRole RoleOf(const Player& player) { return *server_.Accounts().RoleOf(player.uin, kWorld); }
  bool Running(const Player& player) { return RunningBattleOf(server_.Game().Accounts(), player.roleId).has_value(); }
  // Waits until the server has seen the player's game connection close: no connection plays the role.
  void AwaitGone(const Player& player) {
    while (server_.Game().WithRoleConnection(player.uin, player.roleId, [](GameConnection&) {})) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Waits until the server holds no battle for the player: none running, none kept with its role.
  void AwaitNoBattle(const Player& player) {
    while (Running(player) || RoleOf(player).teamBattle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A new client's login, then the questions of a client that came back (the unfinished level, entering it again):
  // every package the server sends until its answer to a heartbeat sent after them.
  std::vector<net::CSPkg> LoginAndAsk(BareClient& client, const Player& player) {
    EXPECT_TRUE(LogIn(client, player));
    client.Send(net::CSQueryUnFinishLevelData{});
    client.Send(net::CSForceEnterLevelReq{});
    client.Send(net::CSHeatBeatReq{.HeatEchoTime = 1});
    return client.AwaitAllUntil<net::CSHeatBeatRes>(kUntilAnswered);
  }
  // Whether a player online is listed as in a battle by the other's list of players online.
  std::optional<bool> ListedInBattle(BareClient& asking, const Player& listed) {
    asking.Send(net::CSRefreshOnlineListReq{});
    const auto list = asking.Await<net::CSRefreshOnlineListRes>(kUntilAnswered);
    if (!list) return std::nullopt;
    for (const auto& entry : list->OnlineList) {
      if (entry.RoleBaseData.RoleID == listed.roleId) return entry.IsBattle != 0;
    }
    return std::nullopt;
  }

  fs::path publish_ = fs::temp_directory_path() / ("lumo-teamroom-" + std::to_string(::getpid()) + "-" +
                                                   std::to_string(testing::Clock::now().time_since_epoch().count()));
  testing::HeldServerClock clock_;
  DevServer server_;
  std::map<uint32_t, std::string> passwords_;
  std::map<uint32_t, std::string> names_;
  Player captain_;
  Player member_;
  uint32_t roomId_ = 0;
};

template <class T>
int Count(const std::vector<net::CSPkg>& packages) {
  int count = 0;
  for (const net::CSPkg& pkg : packages) count += pkg.Body.Get<T>() != nullptr ? 1 : 0;
  return count;
}

TEST_F(TeamRoomClosedTest, TheBattleEndsWithItsRoomForEachMemberAndTheNextLoginIsToldNothingOfIt) {
  const uint32_t cost = StageStaminaCost(kTeamBossLevel);
  ASSERT_GT(cost, 0u);
  {
    BareClient captain(server_.Game().Port());
    BareClient member(server_.Game().Port());
    ASSERT_TRUE(LogIn(captain, captain_) && LogIn(member, member_));
    StartTheBattle(captain, member);
    ASSERT_NE(roomId_, 0u);
    captain.Close();
    member.Close();
  }
  AwaitGone(captain_);
  AwaitGone(member_);
  // Both away: the room waits for them, and then closes.
  ASSERT_TRUE(testing::PastTheWait(server_.Game().Relay()));
  EXPECT_FALSE(server_.Game().Relay().IsRoomOpen(roomId_));
  for (const Player& player : {captain_, member_}) {
    AwaitNoBattle(player);  // nothing left for a later process to give back
    EXPECT_EQ(RoleOf(player).stamina, kStamina - cost) << player.roleId << ": a battle left keeps what it took";
  }

  BareClient captain(server_.Game().Port());
  const std::vector<net::CSPkg> told = LoginAndAsk(captain, captain_);
  EXPECT_EQ(Count<net::CSNotifyUnFinishLevelData>(told), 0) << "told of the closed battle";
  EXPECT_EQ(Count<net::CSNotifyEnterLevel>(told), 0) << "sent into the closed battle";
  EXPECT_EQ(Count<net::CSNotifyLevelRoomStatus>(told), 0);
  BareClient member(server_.Game().Port());
  const std::vector<net::CSPkg> memberTold = LoginAndAsk(member, member_);
  EXPECT_EQ(Count<net::CSNotifyUnFinishLevelData>(memberTold) + Count<net::CSNotifyEnterLevel>(memberTold), 0);
  EXPECT_EQ(ListedInBattle(captain, member_), std::optional<bool>(false)) << "free to be invited";
  EXPECT_EQ(ListedInBattle(member, captain_), std::optional<bool>(false));
  EXPECT_EQ(RoleOf(captain_).stamina, kStamina - cost) << "settled once";
  EXPECT_EQ(RoleOf(member_).stamina, kStamina - cost);
}

TEST_F(TeamRoomClosedTest, AMemberWhoseGameDiedHasLeftTheBattleAtHerNextLoginWhileTheCaptainFightsOn) {
  BareClient captain(server_.Game().Port());
  ASSERT_TRUE(LogIn(captain, captain_));
  {
    BareClient member(server_.Game().Port());
    ASSERT_TRUE(LogIn(member, member_));
    StartTheBattle(captain, member);
    member.Close();  // her game dies: the connection closes without a logout
  }
  AwaitGone(member_);
  EXPECT_TRUE(Running(member_)) << "the room waits for her: she may come back into the battle until her next login";

  BareClient member(server_.Game().Port());
  const std::vector<net::CSPkg> told = LoginAndAsk(member, member_);
  EXPECT_EQ(Count<net::CSNotifyUnFinishLevelData>(told) + Count<net::CSNotifyEnterLevel>(told), 0);
  EXPECT_FALSE(Running(member_));
  EXPECT_FALSE(RoleOf(member_).teamBattle);
  const auto left = captain.Await<net::CSNotifyTeammateFinLevel>(kUntilAnswered);
  ASSERT_TRUE(left.has_value()) << "the captain's screen takes her hero out";
  EXPECT_EQ(left->QuitRoleID, member_.roleId);
  EXPECT_EQ(ListedInBattle(captain, member_), std::optional<bool>(false)) << "free to be invited at once";
  EXPECT_TRUE(Running(captain_)) << "the captain fights on";
  EXPECT_TRUE(server_.Game().Relay().IsRoomOpen(roomId_));
}

}  // namespace
}  // namespace devserver
