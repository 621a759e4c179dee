// The arena standing that a role's login brings: the veteran's sample season, and a new role's own, which has not
// fought a battle. And the relay room of a PvP battle, which lives with its player: leaving the battle ends it at
// once, a new battle ends the one it replaces, and a player who leaves the game, by its logout or by its
// connection closing, leaves the room waiting for it. A login within the wait is told of the battle left
// unfinished and may go on with it; once the wait has passed with the player away, the room and the battle are
// gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/RelayProbe.h"
#include "tools/devserver/RelayRoomWait.h"
#include "tools/devserver/ServerProcessState.h"

namespace {

using devserver::AccountStore;
using devserver::GameService;
using devserver::testing::PastTheWait;
using devserver::testing::RecordingConnection;
using devserver::testing::RelayProbe;

class PvpStandingTest : public ::testing::Test {
 protected:
  ~PvpStandingTest() override {
    for (const auto& connection : connections_) service_.Forget(connection.get());
  }
  // The account's role logs in on a new connection; a new account makes its role first.
  std::shared_ptr<RecordingConnection> LogIn(const std::string& account) {
    auto connection = connections_.emplace_back(std::make_shared<RecordingConnection>(service_));
    connection->uin = accounts_.Authenticate(account, account)->uin;
    connection->worldId = 1;
    service_.Attach(*connection);
    auto role = accounts_.RoleOf(connection->uin, 1);
    if (!role) role = accounts_.CreateRole(connection->uin, 1, "Role " + account, 1);
    Send(*connection, net::CSRoleLoginReq{.RoleID = role->roleId});
    return connection;
  }
  template <class Req>
  void Send(RecordingConnection& connection, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{connection, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }

  AccountStore accounts_{{}, "veteran"};
  GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::vector<std::shared_ptr<RecordingConnection>> connections_;
};

TEST_F(PvpStandingTest, ARoleThatNeverFoughtStartsTheSeasonWithNoBattleAndTheVeteranWithItsSample) {
  auto veteran = LogIn(AccountStore::kVeteran);
  auto fresh = LogIn("newcomer");

  const auto sample = veteran->Received<net::CSPvpNotifyAwardData>();
  ASSERT_EQ(sample.size(), 1u);
  EXPECT_EQ(sample[0].SeasonBattleNum, 12);
  EXPECT_EQ(sample[0].DivisionID, 3);
  EXPECT_EQ(veteran->Received<net::CSPvpNotifyStatisticData>().at(0).HisBattleDataList.size(), 4u);

  const auto own = fresh->Received<net::CSPvpNotifyAwardData>();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].SeasonBattleNum, 0);
  EXPECT_EQ(own[0].DailyBattleNum, 0);
  EXPECT_EQ(own[0].DailyDamage, 0u);
  EXPECT_EQ(own[0].DailyKillNum + own[0].DailyAssistNum, 0);
  EXPECT_EQ(own[0].Score, 0);
  EXPECT_EQ(own[0].DivisionID, 1) << "the lowest division";
  EXPECT_EQ(own[0].BestDivisionID, 1);
  const auto record = fresh->Received<net::CSPvpNotifyStatisticData>().at(0);
  EXPECT_TRUE(record.HisBattleDataList.empty());
  EXPECT_EQ(record.WinCnt + record.KillCnt + record.Rank1stCnt, 0);

  // No battle was fought, so no battle-count or daily reward pays.
  Send(*fresh, net::CSPvpAllAwardReq{.AwardTypeList = {1, 3}});
  const auto claim = fresh->Received<net::CSPvpAllAwardRes>();
  ASSERT_EQ(claim.size(), 1u);
  EXPECT_NE(claim[0].Result.Ret, 0);
  EXPECT_TRUE(claim[0].BootyList.AwardItem.empty());
}

// The veteran in a PvP battle, on a server whose clock the test holds.
class PvpBattleRoomTest : public PvpStandingTest {
 protected:
  PvpBattleRoomTest() {
    process_.Enter(*accounts_.RoleOf(accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin, 1));
    connection_ = LogIn();
  }

  std::shared_ptr<RecordingConnection> LogIn() { return PvpStandingTest::LogIn(AccountStore::kVeteran); }
  // Matches and confirms: the room of the battle entered, with the player's key.
  net::CSRoomInfo EnterBattleRoom(RecordingConnection& from) {
    from.Clear();
    Send(from, net::CSPvpStartMatchReq{});
    Send(from, net::CSPvpConfirmMatchReq{});
    const auto enters = from.Received<net::CSPvpNotifyEnterBattle>();
    EXPECT_EQ(enters.size(), 1u);
    return enters.empty() ? net::CSRoomInfo{} : enters.back().RelayRoomInfo;
  }
  uint32_t EnterBattle(RecordingConnection& from) { return EnterBattleRoom(from).RoomID; }
  // Enters a battle whose client joins its room and readies there, so that the room runs.
  net::CSRoomInfo PlayBattle(RelayProbe& client) {
    const net::CSRoomInfo room = EnterBattleRoom(*connection_);
    client.Join(room.RoomID, room.RoomSeq, connection_->roleId);
    client.Ready(room.RoomID, room.RoomSeq, 0);
    const auto sent = client.SentSinceLastLook();
    EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& pkg) { return pkg.Body.ReadyBattleRes() != nullptr; }));
    return room;
  }
  // A new connection of the veteran's client resumes its role after a drop: an account login with Reconnect 1 and
  // no role login.
  std::shared_ptr<RecordingConnection> Resume() {
    auto connection = connections_.emplace_back(std::make_shared<RecordingConnection>(service_));
    const auto session = accounts_.Authenticate(AccountStore::kVeteran, AccountStore::kVeteran);
    service_.Attach(*connection);
    Send(*connection,
         net::CSActLoginReq{.Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey, .Reconnect = 1});
    EXPECT_EQ(connection->Received<net::CSActLoginRes>().at(0).Reconnect, 1) << "the role resumed";
    return connection;
  }
  int32_t ContinueResult(RecordingConnection& from) {
    from.Clear();
    Send(from, net::CSContinuePvpBattleReq{});
    return from.Received<net::CSContinuePvpBattleRes>().at(0).Result.Ret;
  }
  uint32_t Diamonds() const { return accounts_.RoleOf(connection_->uin, 1)->diamond; }
  devserver::RelayServer& Relay() { return service_.Relay(); }

  devserver::testing::ServerProcessState process_{service_};
  std::shared_ptr<RecordingConnection> connection_;
};

// However the player leaves the game, its room waits, and ends once the wait has passed: the next login hears of
// no battle, and there is none to go on with.
TEST_F(PvpBattleRoomTest, ARoomLeftByLogoutOrByAClosedConnectionEndsAfterItsWait) {
  for (const bool logout : {true, false}) {
    SCOPED_TRACE(logout ? "logout" : "connection closed without leaving");
    const uint32_t roomId = EnterBattle(*connection_);
    if (logout) {
      Send(*connection_, net::CSActLogoutReq{});
    } else {
      service_.Closed(*connection_);
    }
    EXPECT_TRUE(Relay().IsRoomOpen(roomId)) << "the room waits for its player";
    ASSERT_TRUE(PastTheWait(Relay()));
    EXPECT_FALSE(Relay().IsRoomOpen(roomId));
    EXPECT_EQ(Relay().OpenRoomCount(), 0u);

    connection_ = LogIn();
    EXPECT_TRUE(connection_->Received<net::CSNotifyUnfinishPvpBattleData>().empty());
    EXPECT_NE(ContinueResult(*connection_), 0) << "no battle left";
  }
}

// A client that comes back within the wait is told of its battle (6429) and is back in the room, which then waits
// no more: it goes on with the battle in the same room, and leaving it ends the room.
TEST_F(PvpBattleRoomTest, ALoginWithinTheWaitHearsOfTheBattleAndTakesItsRoomBack) {
  const uint32_t roomId = EnterBattle(*connection_);
  service_.Closed(*connection_);
  auto back = LogIn();
  EXPECT_EQ(back->Received<net::CSNotifyUnfinishPvpBattleData>().size(), 1u);
  ASSERT_TRUE(PastTheWait(Relay()));
  EXPECT_TRUE(Relay().IsRoomOpen(roomId)) << "its player is back";

  EXPECT_EQ(ContinueResult(*back), 0);
  const auto enters = back->Received<net::CSPvpNotifyEnterBattle>();
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_EQ(enters[0].RelayRoomInfo.RoomID, roomId);
  Send(*back, net::CSPvpBattleLeaveReq{});
  EXPECT_FALSE(Relay().IsRoomOpen(roomId));
}

// A client whose process died just after a sync, the datagram still on its way as its connection closed, or one
// whose player logged out, speaks to a room that nobody plays in the game: its late sync and ready are dropped,
// the room sends nothing and closes at the end of its wait.
TEST_F(PvpBattleRoomTest, ALateSyncOrReadyOfAPlayerOutOfTheGameBringsNoRoomBack) {
  for (const bool logout : {true, false}) {
    SCOPED_TRACE(logout ? "logout" : "connection closed without leaving");
    RelayProbe client(Relay().Port());
    const net::CSRoomInfo room = PlayBattle(client);
    if (logout) {
      Send(*connection_, net::CSActLogoutReq{});
    } else {
      service_.Closed(*connection_);
    }
    client.SentSinceLastLook();  // the frames sent before the room began to wait
    client.Sync(room.RoomID, room.RoomSeq, 0);
    client.Ready(room.RoomID, room.RoomSeq, 0);
    EXPECT_TRUE(client.SentSinceLastLook().empty()) << "no answer, no frame";
    ASSERT_TRUE(PastTheWait(Relay()));
    EXPECT_FALSE(Relay().IsRoomOpen(room.RoomID));
    connection_ = LogIn();
  }
}

// A client whose role is back in the game, by a role login or by the reconnect that resumes the role, is let back
// into its room: its ready is answered, and the room goes on past its wait.
TEST_F(PvpBattleRoomTest, AClientWhoseRoleIsBackInTheGameIsLetBackIntoItsRoom) {
  for (const bool resume : {false, true}) {
    SCOPED_TRACE(resume ? "a reconnect that resumes the role" : "a role login");
    RelayProbe client(Relay().Port());
    const net::CSRoomInfo room = PlayBattle(client);
    service_.Closed(*connection_);
    connection_ = resume ? Resume() : LogIn();
    client.Ready(room.RoomID, room.RoomSeq, 0);
    const auto sent = client.SentSinceLastLook();
    EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& pkg) { return pkg.Body.ReadyBattleRes() != nullptr; }));
    ASSERT_TRUE(PastTheWait(Relay()));
    EXPECT_TRUE(Relay().IsRoomOpen(room.RoomID)) << "its player is back";
    Send(*connection_, net::CSPvpBattleLeaveReq{});
  }
}

// An old connection that the server sees close only after the client logged in again takes nothing from the
// battle the role plays on the new one.
TEST_F(PvpBattleRoomTest, TheLateCloseOfAnOldConnectionLeavesTheRoomOfTheRoleBackOnAnother) {
  const uint32_t roomId = EnterBattle(*connection_);
  auto back = LogIn();
  service_.Closed(*connection_);
  ASSERT_TRUE(PastTheWait(Relay()));
  EXPECT_TRUE(Relay().IsRoomOpen(roomId));
}

// Each confirmation opens a room; the battle it replaces is over, its room ends at once, and its relives are not
// the new battle's.
TEST_F(PvpBattleRoomTest, ANewBattleEndsTheRoomOfTheOneItReplaces) {
  const uint32_t first = EnterBattle(*connection_);
  Send(*connection_, net::CSPvpReliveReq{});
  const uint32_t diamonds = Diamonds();
  const uint32_t second = EnterBattle(*connection_);
  EXPECT_NE(first, second);
  EXPECT_FALSE(Relay().IsRoomOpen(first));
  EXPECT_TRUE(Relay().IsRoomOpen(second));
  EXPECT_EQ(Relay().OpenRoomCount(), 1u);
  Send(*connection_, net::CSPvpReliveReq{});
  EXPECT_EQ(Diamonds(), diamonds - 20) << "the new battle's first relive";
}

}  // namespace
