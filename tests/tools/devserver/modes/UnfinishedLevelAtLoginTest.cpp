// A battle of one player whose game was killed, over the wire: the server cannot tell a killed game from a lost
// network, so the battle stays running until the role comes back. A fresh login is told of it (4124), gives it up
// (4256) and the battle ends as one given up: unpaid, its stamina kept spent, gone from memory and from the kept
// states. A reconnect that resumes its play is told nothing; one after a restart logs the role in again, is told, and
// goes on with the same battle (4147).

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/BareClient.h"
#include "tools/devserver/HeldServerClock.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using testing::BareClient;
using testing::kUntilAnswered;

constexpr int32_t kWorld = 1;
constexpr int32_t kRoadLevel = 1012;  // a stage that takes stamina
constexpr int32_t kEliteLevel = 9011;
constexpr int32_t kEndlessWavesLevel = 2001;
constexpr int32_t kHellLevel = 8611;

template <class T>
std::vector<T> All(const std::vector<net::CSPkg>& packages) {
  std::vector<T> found;
  for (const net::CSPkg& pkg : packages) {
    if (const T* record = pkg.Body.Get<T>()) found.push_back(*record);
  }
  return found;
}

class UnfinishedLevelAtLoginTest : public ::testing::Test {
 protected:
  UnfinishedLevelAtLoginTest() {
    fs::create_directories(folder_ / "publish");
    Start();
    uin_ = server_->Accounts().Authenticate(AccountStore::kVeteran, "veteran")->uin;
    roleId_ = Role().roleId;
  }
  ~UnfinishedLevelAtLoginTest() override {
    server_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void Start() {
    server_ = std::make_unique<DevServer>(
        DevServerOptions{.publishFolder = folder_ / "publish", .dataFolder = folder_ / "data"},
        [](const std::string&) {});
  }
  // A new process over the same data folder: what the server held in memory is gone.
  void Restart() {
    server_.reset();
    Start();
  }

  StoredRole Role() { return *server_->Accounts().RoleOf(uin_, kWorld); }
  bool Running() { return RunningBattleOf(server_->Game().Accounts(), roleId_).has_value(); }
  uint16_t Port() { return server_->Game().Port(); }

  // The account's login on the client's connection, as a reconnect when `reconnect` is set.
  std::optional<net::CSActLoginRes> AccountLogin(BareClient& client, bool reconnect) {
    const auto session = server_->Accounts().Authenticate(AccountStore::kVeteran, "veteran");
    if (!session) return std::nullopt;
    client.Send(net::CSActLoginReq{.Uin = session->uin,
                                   .SvrID = kWorld,
                                   .LoginKey = session->loginKey,
                                   .Reconnect = static_cast<uint8_t>(reconnect ? 1 : 0)});
    return client.Await<net::CSActLoginRes>(kUntilAnswered);
  }
  // The role's login after the account's, and every package the server sends until its answer to a heartbeat
  // sent after it: the login's pushes.
  std::vector<net::CSPkg> RoleLogin(BareClient& client) {
    client.Send(net::CSRoleLoginReq{.RoleID = roleId_});
    return UntilAHeartbeat(client);
  }
  std::vector<net::CSPkg> FreshLogin(BareClient& client) {
    const auto account = AccountLogin(client, false);
    EXPECT_TRUE(account && account->Result.Ret == 0);
    return RoleLogin(client);
  }
  static std::vector<net::CSPkg> UntilAHeartbeat(BareClient& client) {
    client.Send(net::CSHeatBeatReq{.HeatEchoTime = 1});
    return client.AwaitAllUntil<net::CSHeatBeatRes>(kUntilAnswered);
  }
  // Starts the level (a stage of the road unless said); answers its enter push.
  net::CSNotifyEnterLevel StartTheStage(BareClient& client, int32_t level = kRoadLevel) {
    client.Send(net::CSStartLevelReq{.LevelID = level, .LevelDiffclut = 1});
    EXPECT_EQ(client.Await<net::CSStartLevelRes>(kUntilAnswered)->Result.Ret, 0);
    return client.Await<net::CSNotifyEnterLevel>(kUntilAnswered).value_or(net::CSNotifyEnterLevel{});
  }
  // The game is killed: its connection closes with no logout. Waits until the server has seen it close.
  void Kill(BareClient& client) {
    client.Close();
    while (server_->Game().WithRoleConnection(uin_, roleId_, [](GameConnection&) {})) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  fs::path folder_ = fs::temp_directory_path() / ("lumo-unfinished-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(testing::Clock::now().time_since_epoch().count()));
  testing::HeldServerClock clock_;
  std::unique_ptr<DevServer> server_;
  uint32_t uin_ = 0;
  uint64_t roleId_ = 0;
};

// Every mode whose battle runs through the level flow alike: a stage of the road and of the elite chapters, the
// endless waves and a hell level (whose battle opens with an offer of skills).
TEST_F(UnfinishedLevelAtLoginTest, ABattleLeftWithAKilledGameIsToldAtTheNextLoginAndGivenUpUnpaid) {
  ASSERT_GT(StageStaminaCost(kRoadLevel), 0u);
  for (const int32_t level : {kRoadLevel, kEliteLevel, kEndlessWavesLevel, kHellLevel}) {
    SCOPED_TRACE(level);
    const StoredRole before = Role();
    {
      BareClient killed(Port());
      EXPECT_TRUE(All<net::CSNotifyUnFinishLevelData>(FreshLogin(killed)).empty()) << "nothing left running yet";
      ASSERT_NE(StartTheStage(killed, level).BattleGID, 0u);
      Kill(killed);
    }
    EXPECT_TRUE(Running()) << "a killed game looks like a lost network: its battle waits for the role";

    BareClient back(Port());
    const auto told = All<net::CSNotifyUnFinishLevelData>(FreshLogin(back));
    ASSERT_EQ(told.size(), 1u) << "the fresh login is told of the battle left";
    EXPECT_EQ(told[0].LevelID, level);
    EXPECT_EQ(told[0].IsMultilPlayerLevel, 0);
    back.Send(net::CSRefuseReconnectLevelReq{.LevelID = level});
    EXPECT_EQ(back.Await<net::CSRefuseReconnectLevelRes>(kUntilAnswered)->Result.Ret, 0);
    EXPECT_FALSE(Running()) << "the battle given up is gone from memory";
    back.Send(net::CSRefuseReconnectLevelReq{.LevelID = level});
    EXPECT_NE(back.Await<net::CSRefuseReconnectLevelRes>(kUntilAnswered)->Result.Ret, 0) << "given up once";
    back.Send(net::CSQueryUnFinishLevelData{});
    EXPECT_TRUE(All<net::CSNotifyUnFinishLevelData>(UntilAHeartbeat(back)).empty());
    const StoredRole after = Role();
    EXPECT_EQ(after.gold, before.gold) << "unpaid";
    EXPECT_EQ(after.exp, before.exp);
    EXPECT_EQ(after.stamina, before.stamina - StageStaminaCost(static_cast<uint32_t>(level)))
        << "its stamina stays spent, once";
    EXPECT_EQ(after.stageWins, before.stageWins);
  }

  const uint32_t stamina = Role().stamina;
  Restart();
  BareClient later(Port());
  EXPECT_TRUE(All<net::CSNotifyUnFinishLevelData>(FreshLogin(later)).empty()) << "nothing kept to come back";
  EXPECT_FALSE(Running());
  EXPECT_EQ(Role().stamina, stamina);
}

TEST_F(UnfinishedLevelAtLoginTest, AResumingReconnectIsToldNothingAndOneAfterARestartGoesOnWithTheSameBattle) {
  const uint32_t stamina = Role().stamina;
  BareClient first(Port());
  FreshLogin(first);
  const net::CSNotifyEnterLevel enter = StartTheStage(first);
  ASSERT_NE(enter.BattleGID, 0u);

  // The connection is lost and the client comes back to the same server: it resumes, and plays on.
  BareClient resumed(Port());
  const auto account = AccountLogin(resumed, true);
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->Reconnect, 1);
  EXPECT_TRUE(All<net::CSNotifyUnFinishLevelData>(UntilAHeartbeat(resumed)).empty());
  EXPECT_EQ(RunningBattleOf(server_->Game().Accounts(), roleId_), enter.BattleGID);

  // The server restarts under the battle: the reconnect is a plain login, and the role's login tells of the battle.
  resumed.Close();
  first.Close();
  Restart();
  BareClient afterRestart(Port());
  const auto plain = AccountLogin(afterRestart, true);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->Reconnect, 0);
  const auto told = All<net::CSNotifyUnFinishLevelData>(RoleLogin(afterRestart));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].LevelID, kRoadLevel);
  // The client still in it goes on: the battle is the same one, to be entered as it started and settled once.
  afterRestart.Send(net::CSContinueLevelReq{});
  afterRestart.Send(net::CSForceEnterLevelReq{});
  const auto again = All<net::CSNotifyEnterLevel>(UntilAHeartbeat(afterRestart));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].BattleGID, enter.BattleGID);
  EXPECT_EQ(again[0].RandSeed, enter.RandSeed);
  EXPECT_EQ(Role().stamina, stamina - StageStaminaCost(kRoadLevel)) << "spent once";
}

}  // namespace
}  // namespace devserver
