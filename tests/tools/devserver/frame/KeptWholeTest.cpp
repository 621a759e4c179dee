// What a request changes is kept whole: the role and every kept state it touched reach the store in one
// transaction before the answer goes out, a change that the store refuses is put back in memory and answered as not
// kept, and another process holding the store's write lock stalls no player but the ones whose writes wait for it.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityFireworks.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/CustomBoss.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/TeamBoss.h"
#include "GameProto/res/Level.h"
#include "devserver/activities/FestivalStore.h"
#include "devserver/activities/LuckStore.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"
#include "devserver/store/CultivationStore.h"
#include "devserver/store/SampleData.h"
#include "devserver/store/StoredRoleJson.h"
#include "tools/devserver/BareClient.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::GameService;
using devserver::StoredRole;
using devserver::testing::RecordingConnection;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr int32_t kClaimed = 20450001;  // a sign-in day claimed already
constexpr uint32_t kDayOneGold = 1000;  // what the first sign-in day pays

fs::path NewFolder(const std::string& name) {
  return fs::temp_directory_path() /
         (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(Clock::now().time_since_epoch().count()));
}

// A role's JSON form, as the store writes it.
nlohmann::json Json(const StoredRole& role) {
  return devserver::WithCultivation(devserver::RoleJson(role), role.cultivation);
}

// A game service over a store, and a connection that plays a role of it, each request's handler run on the
// caller's thread as a test drives it.
struct Server {
  explicit Server(const fs::path& folder, milliseconds busy = AccountStore::kBusyTimeout)
      : accounts(folder, "veteran", busy) {}
  // Plays the role of the account on the connection, its kept states read from the store.
  void Play(uint32_t uin) {
    connection->uin = uin;
    connection->worldId = 1;
    const StoredRole role = *accounts.RoleOf(uin, 1);
    connection->roleId = role.roleId;
    service.LoadRoleStates(role);
  }
  StoredRole Role() const { return *accounts.RoleOf(connection->uin, 1); }
  template <class Req>
  void Send(Req req) {
    connection->Clear();
    const net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection, accounts, pkg};
    service.HandlerOf(Req::kCmd)(context);
  }
  // The result of the answer of the request's kind, -1 without one.
  template <class Res>
  int32_t Answered() const {
    const auto answers = connection->Received<Res>();
    return answers.size() == 1 ? answers[0].Result.Ret : -1;
  }
  int32_t ClaimDayOne() {
    Send(net::CSDailySignActSignReq{.SignDay = 1});
    return Answered<net::CSDailySignActSignRes>();
  }

  AccountStore accounts;
  GameService service{accounts, devserver::testing::kKey, [](const std::string&) {}};
  std::shared_ptr<RecordingConnection> connection = std::make_shared<RecordingConnection>(service);
};

class KeptWholeTest : public ::testing::Test {
 protected:
  ~KeptWholeTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    BattleCore::BattleContext::ThreadDriver(nullptr);  // a battle started here gave this thread the server's host
  }
  fs::path folder_ = NewFolder("lumo-kept-whole");
};

// Server processes claim the first sign-in day of one new role after another and are killed right after a claim has
// been answered, while the next is being made: after each kill the store holds every claim's gold with its mark, so
// no claim pays again. The kill falls a little later each time.
TEST_F(KeptWholeTest, AKillRightAfterAClaimLeavesNoClaimPaidWithoutItsMark) {
  constexpr int kKills = 25;
  const auto name = [](int round, int role) { return "k" + std::to_string(round) + "x" + std::to_string(role); };
  for (int round = 0; round < kKills; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      Server server(folder_);
      // The roles are made a batch at a time, so that the kill mostly falls among claims.
      constexpr int kBatch = 16;
      for (int batch = 0;; ++batch) {
        std::vector<uint32_t> uins;
        for (int i = batch * kBatch; i < (batch + 1) * kBatch; ++i) {
          const auto session = server.accounts.Authenticate(name(round, i), "pw");
          if (!session || !server.accounts.CreateRole(session->uin, 1, name(round, i), 1)) _exit(2);
          uins.push_back(session->uin);
        }
        for (int i = 0; i < kBatch; ++i) {
          server.Play(uins[i]);
          if (server.ClaimDayOne() != 0) _exit(3);
          if (write(reports[1], &i, sizeof i) != sizeof i) _exit(1);
        }
      }
    }
    close(reports[1]);
    int claimed = 0;
    for (int i = 0; i < 2 + round % 4; ++i)
      ASSERT_EQ(read(reports[0], &claimed, sizeof claimed), ssize_t{sizeof claimed});
    for (const auto until = Clock::now() + std::chrono::microseconds(200 * round); Clock::now() < until;) {
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(reports[0]);
  }
  Server restarted(folder_);
  const uint32_t newRoleGold = devserver::Samples().newRole.gold;
  int paid = 0;
  for (const auto& [uin, role] : restarted.accounts.RolesOfWorld(1)) {
    const bool claiming = role.name.starts_with("k") && role.name.find('x') != std::string::npos;
    if (!claiming || role.gold == newRoleGold) continue;
    ++paid;
    restarted.Play(uin);
    EXPECT_EQ(role.gold, newRoleGold + kDayOneGold) << role.name;
    EXPECT_EQ(restarted.ClaimDayOne(), kClaimed) << role.name << " was paid without its claim's mark";
  }
  EXPECT_GE(paid, kKills * 2);
}

// Another process holds the store's write lock past the busy time-out.
class HeldLockTest : public KeptWholeTest {
 protected:
  HeldLockTest() {
    uin_ = server_->accounts.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    miraUin_ = server_->accounts.Authenticate("mira", "pw")->uin;
    miraRoleId_ = server_->accounts.CreateRole(miraUin_, 1, "Mira", 1)->roleId;
    server_->Play(uin_);
    server_->Send(net::CSRoleLoginReq{.RoleID = server_->connection->roleId});
  }

  // The role and each of its kept states, as memory holds them and as the store does.
  nlohmann::json Held() const {
    const StoredRole role = server_->Role();
    nlohmann::json held = {{"role", Json(role)}, {"states", nlohmann::json::object()}};
    for (const auto& keeper : server_->service.RoleStateKeepers()) {
      if (std::optional<std::string> state = keeper.save(role.roleId))
        held["states"][keeper.name] = nlohmann::json::parse(*state);
    }
    return held;
  }
  // The same, cheaper to make: each kept state as its text.
  std::pair<nlohmann::json, std::vector<std::optional<std::string>>> HeldTexts() const {
    const StoredRole role = server_->Role();
    std::vector<std::optional<std::string>> states;
    for (const auto& keeper : server_->service.RoleStateKeepers()) states.push_back(keeper.save(role.roleId));
    return {Json(role), states};
  }
  nlohmann::json Stored() const {
    const nlohmann::json row = nlohmann::json::parse(storefile::RoleRowText(folder_, server_->Role().roleId));
    return {{"role", Json(devserver::RoleFrom(row))}, {"states", row.value("states", nlohmann::json::object())}};
  }

  // Sends under another process's lock.
  void UnderTheLock(const std::function<void()>& send) {
    storefile::WriteLock lock(folder_);
    EXPECT_TRUE(lock.Held());
    ::testing::internal::CaptureStderr();
    send();
    ::testing::internal::GetCapturedStderr();
  }
  // Sends the request under another process's lock; answers the result of its answer.
  template <class Res, class Req>
  int32_t RefusedUnderTheLock(Req req) {
    UnderTheLock([&] { server_->Send(std::move(req)); });
    return server_->Answered<Res>();
  }

  // Settles the role's battles as the end of a battle does, a change from outside its requests, under another
  // process's lock: `settle` changes a copy of the role, which is then kept. Answers whether the store kept it.
  bool SettledUnderTheLock(const std::function<void(devserver::GameContext&, StoredRole&)>& settle) {
    auto& s = *server_;
    s.service.Attach(*s.connection);
    bool kept = true;
    UnderTheLock([&] {
      EXPECT_TRUE(s.service.WithRoleConnection(
          uin_, s.Role().roleId,
          [&](devserver::GameConnection& on) {
            const net::CSPkg none;
            devserver::GameContext there{on, s.accounts, none};
            StoredRole role = s.Role();
            settle(there, role);
            s.accounts.UpdateRole(uin_, role);
          },
          &kept));
    });
    s.service.Forget(s.connection.get());
    return kept;
  }

  // A write meets the lock at once and is refused: a time-out waited out in each of hundreds of requests adds
  // seconds, and refuses nothing that a longer one would let through, since the lock stands until the test ends it.
  std::unique_ptr<Server> server_ = std::make_unique<Server>(folder_, milliseconds(0));
  uint32_t uin_ = 0;
  uint32_t miraUin_ = 0;
  uint64_t miraRoleId_ = 0;
};

// Each kind of change that a handler makes (of the role alone, of the role and a feature's kept state, of a kept
// state alone, of another role) is refused as not kept, and leaves memory as the store is.
TEST_F(HeldLockTest, EveryKindOfChangeIsRefusedWholeAndMemoryStaysAsTheStoreIs) {
  EXPECT_EQ(Held(), Stored());
  struct Case {
    const char* change;
    std::function<int32_t()> run;
  };
  auto& s = *server_;
  const std::vector<Case> cases = {
      {"a signature (the role)",
       [&] { return RefusedUnderTheLock<net::CSSetPersonalSignRes>(net::CSSetPersonalSignReq{.Sign = "lost"}); }},
      {"a sign-in claim (the role and the welfare state)",
       [&] { return RefusedUnderTheLock<net::CSDailySignActSignRes>(net::CSDailySignActSignReq{.SignDay = 1}); }},
      {"a festival gift (the role and the festival state)",
       [&] {
         return RefusedUnderTheLock<net::CSFestLevelLimitGiftBuyRes>(net::CSFestLevelLimitGiftBuyReq{.DangWei = 2});
       }},
      {"a theme shop exchange (the role and the lottery's state)",
       [&] {
         return RefusedUnderTheLock<net::CSThemeExchangeRes>(
             net::CSThemeExchangeReq{.ExchangeID = 4, .ExchangeCount = 1});
       }},
      {"the arena's rewards (the role and the arena standing)",
       [&] { return RefusedUnderTheLock<net::CSPvpAllAwardRes>(net::CSPvpAllAwardReq{.AwardTypeList = {1, 2, 3}}); }},
      {"a friend application (another role)",
       [&] {
         return RefusedUnderTheLock<net::CSFriendApplyRes>(
             net::CSFriendApplyReq{.ApplyRoleID = miraRoleId_, .ApplyWorldID = 1});
       }},
  };
  const nlohmann::json mira = Json(*s.accounts.RoleOf(miraUin_, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const StoredRole before = s.Role();
    EXPECT_EQ(c.run(), devserver::kResultNotKept);
    EXPECT_TRUE(s.connection->Received<net::CSNotifyRoleDataDirty>().empty());
    EXPECT_EQ(Held(), Stored());
    EXPECT_EQ(Json(s.Role()), Json(before));
  }
  EXPECT_EQ(Json(*s.accounts.RoleOf(miraUin_, 1)), mira);
  // Every request the server answers, with an empty body, leaves memory as the store is: as it was, since nothing is
  // written under the lock.
  const nlohmann::json stored = Stored();
  const auto held = HeldTexts();
  for (uint32_t cmd = 1; cmd <= UINT16_MAX; ++cmd) {
    devserver::GameHandler handler = s.service.HandlerOf(static_cast<uint16_t>(cmd));
    if (!handler || cmd == net::CSActLogoutReq::kCmd) continue;
    net::CSPkg pkg;
    pkg.Head.create();
    pkg.Head.Cmd = static_cast<uint16_t>(cmd);
    pkg.Body.create(static_cast<int>(cmd));
    UnderTheLock([&] {
      devserver::GameContext context{*s.connection, s.accounts, pkg};
      handler(context);
    });
    ASSERT_TRUE(HeldTexts() == held) << "request " << cmd << " " << net::CommandName(static_cast<uint16_t>(cmd));
  }
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(Held(), stored);
}

// A cross-server message that the store refused starts no wait between two messages: the next goes out at once,
// and only a message kept starts the wait.
TEST_F(HeldLockTest, ACrossServerMessageRefusedUnderTheLockStartsNoWait) {
  constexpr int32_t kTooSoon = 20240086;
  devserver::testing::HeldServerClock clock;
  devserver::testing::HeldServerClock::Step(60);  // past any wait that an earlier message of the role started
  const net::CSChatSpeakReq speak{.ChatType = 4, .Text = "hello everyone"};
  EXPECT_EQ(RefusedUnderTheLock<net::CSChatSpeakRes>(speak), devserver::kResultNotKept);
  server_->Send(speak);
  EXPECT_EQ(server_->Answered<net::CSChatSpeakRes>(), 0);
  server_->Send(speak);
  EXPECT_EQ(server_->Answered<net::CSChatSpeakRes>(), kTooSoon);
}

// A fireworks purchase refused as not kept counts nothing in the server's total, which every role reads.
TEST_F(HeldLockTest, AFireworksPurchaseRefusedUnderTheLockLeavesTheServersTotal) {
  const auto total = [] {
    std::lock_guard lock(devserver::FestivalMutex());
    return devserver::ServerFireworks();
  };
  const uint32_t before = total();
  EXPECT_EQ(RefusedUnderTheLock<net::CSYanHuaActBuyItemRes>(net::CSYanHuaActBuyItemReq{.BuyItemCnt = 10}),
            devserver::kResultNotKept);
  EXPECT_EQ(total(), before);
}

// A vault turn or a money tree draw refused as not kept names nobody in the feeds that every role reads: the vault's
// ring of winners and the tree's records stay as they were. Ten turns fill the vault's luck, whose last turn wins the
// grand prize; the tree's first tier needs its charge, which the role is given.
TEST_F(HeldLockTest, ALuckTurnRefusedUnderTheLockLeavesTheSharedFeeds) {
  const uint64_t roleId = server_->Role().roleId;
  const auto feeds = [] {
    std::lock_guard lock(devserver::LuckMutex());
    const devserver::LuckSharedState& shared = devserver::LuckShared();
    return std::tuple{shared.vaultIdx, shared.vaultRing.size(), shared.treeRecords.size()};
  };
  const auto before = feeds();
  EXPECT_EQ(RefusedUnderTheLock<net::CSXianJunActTurnRes>(net::CSXianJunActTurnReq{.TurnCnt = 10}),
            devserver::kResultNotKept);
  EXPECT_EQ(feeds(), before);
  {
    std::lock_guard lock(devserver::LuckMutex());
    devserver::LuckStateOf(roleId).treeCharged = 60;
  }
  EXPECT_EQ(RefusedUnderTheLock<net::CSZhaoCaiActInputRes>(net::CSZhaoCaiActInputReq{}), devserver::kResultNotKept);
  EXPECT_EQ(feeds(), before);
}

// A won battle of the custom boss or of the cellar's guardian whose settling the store does not keep names nobody
// in the modes' records that every player reads.
TEST_F(HeldLockTest, AWinRefusedUnderTheLockLeavesTheModesRecords) {
  auto& s = *server_;
  s.Send(net::CSCustomBossCustomReq{.BossID = 1, .BuffList = {1101, 1103}});
  ASSERT_EQ(s.Answered<net::CSCustomBossCustomRes>(), 0);
  uint64_t bossBattle = 0;
  for (const auto& keeper : s.service.RoleStateKeepers()) {
    if (keeper.name != "customBossFights") continue;
    // The role's fights by battle, each a pair of the battle's number and the fight.
    const nlohmann::json fights = nlohmann::json::parse(keeper.save(s.Role().roleId).value_or("[]"));
    for (const nlohmann::json& fight : fights) bossBattle = fight.at(0).get<uint64_t>();
  }
  ASSERT_NE(bossBattle, 0u);
  StoredRole role = s.Role();
  role.elementModes.cellar.floor = 2;
  role.elementModes.cellar.items = 9;
  role.elementModes.cellar.exploring = true;
  role.elementModes.cellar.cards = {
      {.kind = static_cast<int32_t>(net::WXDungeonEventTypeGroup::WX_DUNGEON_EVENT_TYPE_BOSS), .turned = true}};
  s.accounts.UpdateRole(uin_, role);
  const auto* guardian = devserver::FindRow<ResDef::LevelBaseConfig>(
      [](const auto& row) { return devserver::IsCellarBossLevel(row.LevelID); });
  ASSERT_NE(guardian, nullptr);
  constexpr uint64_t kGuardianBattle = 7701;
  const net::CSPkg none;
  devserver::GameContext context{*s.connection, s.accounts, none};
  ASSERT_EQ(devserver::StartElementModeBattle(context, guardian->LevelID, kGuardianBattle), 0);

  const auto records = [&s] {
    s.Send(net::CSGetCustomBossRecordReq{});
    const auto answers = s.connection->Received<net::CSGetCustomBossRecordRes>();
    return std::pair{answers.empty() ? size_t{0} : answers.back().RecordList.size(), devserver::CellarDefeats().size()};
  };
  const auto before = records();
  EXPECT_FALSE(SettledUnderTheLock([&](devserver::GameContext& there, StoredRole& winner) {
    net::CSFinLevelRes paid;
    devserver::SettleElementModeBattle(there, winner, {.battleGid = bossBattle}, true, paid);
    devserver::SettleElementModeBattle(
        there, winner, {.battleGid = kGuardianBattle, .levelId = static_cast<uint32_t>(guardian->LevelID)}, true, paid);
  }));
  EXPECT_EQ(records(), before);
}

// A draw of the layered wheel's top layer refused as not kept names nobody among the wheel's big-prize winners.
TEST_F(HeldLockTest, ATopLayerDrawRefusedUnderTheLockLeavesTheWheelsWinners) {
  auto& s = *server_;
  const uint64_t roleId = s.Role().roleId;
  for (const auto& keeper : s.service.RoleStateKeepers()) {
    if (keeper.name != "wheelLottery") continue;
    nlohmann::json state = nlohmann::json::parse(keeper.save(roleId).value_or("{}"));
    state["peak"]["floor"] = 6;  // the top layer, whose prize completes a round
    state["peak"]["freeAt"] = 0;
    const std::string text = state.dump();
    ASSERT_EQ(keeper.load(roleId, &text), "");
  }
  const size_t winners = devserver::PeakBigPrizeRecords().size();
  EXPECT_EQ(RefusedUnderTheLock<net::CSPeakActDrawRes>(net::CSPeakActDrawReq{.DrawCnt = 1}), devserver::kResultNotKept);
  EXPECT_EQ(devserver::PeakBigPrizeRecords().size(), winners);
}

// A pet catch refused as not kept is not among the catch records that the pet window shows every player.
TEST_F(HeldLockTest, APetCatchRefusedUnderTheLockLeavesTheCatchRecords) {
  const auto before = devserver::PetCatchRecords();
  EXPECT_EQ(RefusedUnderTheLock<net::CSBuyBoxRes>(net::CSBuyBoxReq{.BoxID = 401, .Type = 4}),
            devserver::kResultNotKept);
  EXPECT_EQ(devserver::PetCatchRecords().size(), before.size());
}

// A PvP relive refused as not kept is not counted on the battle's relive ladder: the next relive costs the first step.
TEST_F(HeldLockTest, APvpReliveRefusedUnderTheLockIsNotCountedOnTheLadder) {
  auto& s = *server_;
  s.Send(net::CSPvpStartMatchReq{});
  s.Send(net::CSPvpConfirmMatchReq{});
  ASSERT_EQ(s.connection->Received<net::CSPvpNotifyEnterBattle>().size(), 1u);
  EXPECT_EQ(RefusedUnderTheLock<net::CSPvpReliveRes>(net::CSPvpReliveReq{}), devserver::kResultNotKept);
  const uint32_t diamonds = s.Role().diamond;
  s.Send(net::CSPvpReliveReq{});
  ASSERT_EQ(s.Answered<net::CSPvpReliveRes>(), 0);
  EXPECT_EQ(s.Role().diamond, diamonds - 20) << "the relive ladder's first step";
  s.Send(net::CSPvpBattleLeaveReq{});
}

// A team-boss win whose settling the store does not keep leaves the level unpassed: its awards are nobody's yet.
TEST_F(HeldLockTest, ATeamBossWinRefusedUnderTheLockLeavesTheLevelUnpassed) {
  constexpr uint32_t kRiverDemon = 88021;  // an award level that nobody has passed
  auto& s = *server_;
  EXPECT_FALSE(SettledUnderTheLock([&](devserver::GameContext& there, StoredRole& winner) {
    devserver::SettleTeamBossWin(there, winner, kRiverDemon);
  }));
  s.Send(net::CSTeamBossPassLevelAwardReq{.LevelID = kRiverDemon, .AwardType = 2});
  EXPECT_NE(s.Answered<net::CSTeamBossPassLevelAwardRes>(), 0) << "nobody has passed it";
}

// A claim refused under the lock is paid once the lock is gone, and only once, also after a restart.
TEST_F(HeldLockTest, AClaimRefusedUnderTheLockIsPaidOnceWhenTheLockIsGone) {
  const uint32_t gold = server_->Role().gold;
  EXPECT_EQ(RefusedUnderTheLock<net::CSDailySignActSignRes>(net::CSDailySignActSignReq{.SignDay = 1}),
            devserver::kResultNotKept);
  server_->Send(net::CSHeatBeatReq{.HeatEchoTime = 1});  // the next request writes nothing of the refused one
  EXPECT_EQ(server_->ClaimDayOne(), 0);
  EXPECT_EQ(server_->Role().gold, gold + kDayOneGold);
  EXPECT_EQ(server_->ClaimDayOne(), kClaimed);
  server_ = std::make_unique<Server>(folder_);
  server_->Play(uin_);
  EXPECT_EQ(server_->Role().gold, gold + kDayOneGold);
  EXPECT_EQ(server_->ClaimDayOne(), kClaimed);
}

// While another process holds the store's write lock, one player's claim and rename wait for the store and
// registrations wait with them; a player who does nothing but beat is answered all the while, however long the lock
// stands. Once the lock is gone the waiting claim is paid once.
TEST_F(KeptWholeTest, AnotherProcesssLockStallsOnlyThePlayersWhoseWritesWait) {
  using devserver::testing::BareClient;
  using devserver::testing::kLongWait;
  fs::create_directories(folder_ / "publish");
  devserver::DevServerOptions options;
  options.publishFolder = folder_ / "publish";
  options.dataFolder = folder_ / "data";
  // The store waits for the lock for as long as the test holds it: a heartbeat that waited for the store would be
  // answered only after the lock has gone.
  options.storeBusyTimeout = 6 * kLongWait;
  devserver::DevServer server(options, [](const std::string&) {});
  AccountStore& accounts = server.Accounts();
  const auto enter = [&](BareClient& client, const devserver::Session& session) {
    client.Send(net::CSActLoginReq{.Uin = session.uin, .SvrID = 1, .LoginKey = session.loginKey});
    const auto in = client.Await<net::CSActLoginRes>(devserver::testing::kUntilAnswered);
    ASSERT_TRUE(in && in->Result.Ret == 0);
    client.Send(net::CSRoleLoginReq{.RoleID = in->UinInfo.RoleID});
    ASSERT_TRUE(client.Await<net::CSRoleLoginRes>(devserver::testing::kUntilAnswered));
  };
  BareClient idle(server.Game().Port());
  enter(idle, *accounts.Authenticate(AccountStore::kVeteran, "veteran"));
  const auto busySession = accounts.Authenticate("busy", "pw");
  const uint32_t gold = accounts.CreateRole(busySession->uin, 1, "Busy", 1)->gold;
  BareClient busy(server.Game().Port());
  enter(busy, *busySession);

  std::optional<storefile::WriteLock> lock;
  while (!(lock && lock->Held())) {
    lock.reset();
    lock.emplace(options.dataFolder);  // the server may be writing the logins still
  }
  ASSERT_TRUE(lock->Held());
  ::testing::internal::CaptureStderr();
  busy.Send(net::CSDailySignActSignReq{.SignDay = 1});
  busy.Send(net::CSSetPersonalSignReq{.Sign = "waiting"});
  std::vector<std::thread> registrations;
  for (int i = 0; i < 4; ++i) {
    registrations.emplace_back([&accounts, i] { accounts.Authenticate("waiting" + std::to_string(i), "pw"); });
  }
  // The claim is paid in memory while its write waits for the lock.
  const auto paidInMemory = [&] { return accounts.RoleOf(busySession->uin, 1)->gold == gold + kDayOneGold; };
  while (!paidInMemory()) std::this_thread::sleep_for(milliseconds(1));
  EXPECT_TRUE(paidInMemory()) << "the claim did not reach the server";
  constexpr int kBeats = 5;
  for (int beat = 0; beat < kBeats; ++beat) {
    if (!idle.Beats()) {
      ADD_FAILURE() << "heartbeat " << beat << " went unanswered while the claim waited for the store";
      break;
    }
  }
  EXPECT_FALSE(busy.Await<net::CSDailySignActSignRes>(milliseconds(0))) << "the claim was answered before it was kept";
  lock.reset();
  for (std::thread& thread : registrations) thread.join();
  const auto claimed = busy.Await<net::CSDailySignActSignRes>(devserver::testing::kUntilAnswered);
  ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(claimed);
  EXPECT_EQ(claimed->Result.Ret, 0) << "the claim is kept once the lock is gone";
  busy.Send(net::CSDailySignActSignReq{.SignDay = 1});
  const auto again = busy.Await<net::CSDailySignActSignRes>(devserver::testing::kUntilAnswered);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Result.Ret, kClaimed);
  EXPECT_EQ(accounts.RoleOf(busySession->uin, 1)->gold, gold + kDayOneGold);
}

}  // namespace
