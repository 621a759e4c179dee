// A timed pill's batch on the veteran's role (Tiger pill: three spirit herbs, 60 s a pill): the herbs go at the start,
// and the finish pays the pills only once the server's clock has passed the batch's end, and only once, a restart
// between the two included; until then the pill is refused as still cooking.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GameProto/net/Pill.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/ServerProcessState.h"

namespace {

namespace fs = std::filesystem;
using devserver::StoredRole;

constexpr uint32_t kTigerPill = 6402, kSpiritHerb = 6403;
constexpr uint32_t kCookSeconds = 60;

void HoldHerbs(StoredRole& role, uint32_t count) {
  devserver::TakeItems(role, kSpiritHerb, devserver::ItemCount(role, kSpiritHerb));
  devserver::GiveItems(role, kSpiritHerb, count);
}

// One server process: its store (over a data folder, or in memory without one), its service and the veteran's
// connection, which keeps what it is sent, its role in play.
struct PillServer {
  explicit PillServer(const fs::path& folder = {}) : accounts(folder, "veteran") {
    uin = accounts.Authenticate("veteran", "veteran")->uin;
    connection->uin = uin;
    process.Enter(Role());
  }
  StoredRole Role() const { return *accounts.RoleOf(uin, 1); }
  void Change(const std::function<void(StoredRole&)>& edit) {
    StoredRole role = Role();
    edit(role);
    accounts.UpdateRole(uin, role);
  }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection, accounts, pkg};
    service.HandlerOf(Req::kCmd)(context);
  }
  // Moves the role's batch back to a start `seconds` ago on the server's clock.
  void StartedAgo(uint32_t seconds) {
    Change([seconds](StoredRole& role) { role.pills.cooking.at(0).start = devserver::Now() - seconds; });
  }
  int32_t FinishResult() {
    Send(net::CSDanYaoFinishComposeReq{.DanYaoItemID = kTigerPill});
    return connection->Received<net::CSDanYaoFinishComposeRes>().back().Result.Ret;
  }

  devserver::AccountStore accounts;
  devserver::GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection =
      std::make_shared<devserver::testing::RecordingConnection>(service);
  uint32_t uin = 0;
  devserver::testing::ServerProcessState process{service};
};

const int32_t kStillCooking = devserver::GrowthRefusal(ResDef::TextDefine::ID_TIPS_DAN_YAO_COOKING);

TEST(PillCookingHandlersTest, ATimedBatchIsPaidOnceAndOnlyWhenItsTimeIsUp) {
  PillServer server;
  server.Change([](StoredRole& role) { HoldHerbs(role, 9); });
  const uint32_t pills = devserver::ItemCount(server.Role(), kTigerPill);
  server.Send(net::CSDanYaoStartComposeReq{.DanYaoItemID = kTigerPill, .ItemCnt = 2});
  ASSERT_EQ(server.Role().pills.cooking.size(), 1u);
  EXPECT_EQ(devserver::ItemCount(server.Role(), kSpiritHerb), 3u);
  // A second batch of the pill waits for the first, and takes nothing.
  server.Send(net::CSDanYaoStartComposeReq{.DanYaoItemID = kTigerPill, .ItemCnt = 1});
  EXPECT_EQ(server.connection->Received<net::CSDanYaoStartComposeRes>().back().Result.Ret, kStillCooking);
  EXPECT_EQ(devserver::ItemCount(server.Role(), kSpiritHerb), 3u);

  // Ten seconds short of the two pills' two minutes: refused, nothing paid, the batch kept.
  server.StartedAgo(2 * kCookSeconds - 10);
  EXPECT_EQ(server.FinishResult(), kStillCooking);
  EXPECT_EQ(devserver::ItemCount(server.Role(), kTigerPill), pills);
  EXPECT_EQ(server.Role().pills.cooking.size(), 1u);

  server.StartedAgo(2 * kCookSeconds);
  EXPECT_EQ(server.FinishResult(), 0);
  EXPECT_EQ(devserver::ItemCount(server.Role(), kTigerPill), pills + 2);
  EXPECT_TRUE(server.Role().pills.cooking.empty());
  const auto pushed = server.connection->Received<net::CSNotifyDanYaoComposeData>();
  ASSERT_FALSE(pushed.empty());
  EXPECT_TRUE(pushed.back().DanYaoComposeList.empty());

  EXPECT_NE(server.FinishResult(), 0);  // again
  EXPECT_EQ(devserver::ItemCount(server.Role(), kTigerPill), pills + 2);
}

TEST(PillCookingRestartTest, ABatchStartedBeforeARestartIsPaidOnceAfterIt) {
  const fs::path folder = fs::temp_directory_path() / ("lumo-pill-cooking-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  uint32_t pills = 0;
  {
    PillServer server(folder);
    server.Change([](StoredRole& role) { HoldHerbs(role, 3); });
    pills = devserver::ItemCount(server.Role(), kTigerPill);
    server.Send(net::CSDanYaoStartComposeReq{.DanYaoItemID = kTigerPill, .ItemCnt = 1});
    ASSERT_EQ(server.Role().pills.cooking.size(), 1u);
  }
  {
    PillServer server(folder);
    ASSERT_EQ(server.Role().pills.cooking.size(), 1u);
    EXPECT_EQ(devserver::ItemCount(server.Role(), kSpiritHerb), 0u);
    EXPECT_EQ(server.FinishResult(), kStillCooking);
    EXPECT_EQ(devserver::ItemCount(server.Role(), kTigerPill), pills);
    server.StartedAgo(kCookSeconds);
    EXPECT_EQ(server.FinishResult(), 0);
    EXPECT_NE(server.FinishResult(), 0);
    EXPECT_EQ(devserver::ItemCount(server.Role(), kTigerPill), pills + 1);
    EXPECT_TRUE(server.Role().pills.cooking.empty());
  }
  PillServer restarted(folder);
  EXPECT_EQ(devserver::ItemCount(restarted.Role(), kTigerPill), pills + 1);
  EXPECT_TRUE(restarted.Role().pills.cooking.empty());
  fs::remove_all(folder);
}

}  // namespace
