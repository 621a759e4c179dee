// A timed pill's batch on the veteran's role (Tiger pill: three spirit herbs, 60 s a pill): the herbs go at the start,
// and the finish pays the pills only once the server's clock has passed the batch's end, and only once, a restart
// between the two included.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameProto/net/Pill.h"
#include "HandlerFixture.h"
#include "QuietConnection.h"
#include "ServerProcessState.h"
#include "devserver/AccountStore.h"
#include "devserver/GameService.h"
#include "devserver/GrowthRules.h"
#include "devserver/ServerClock.h"

namespace {

namespace fs = std::filesystem;
using devserver::StoredRole;

constexpr uint32_t kTigerPill = 6402, kSpiritHerb = 6403;
constexpr int64_t kCookSeconds = 60;

void HoldHerbs(StoredRole& role, uint32_t count) {
  devserver::TakeItems(role, kSpiritHerb, devserver::ItemCount(role, kSpiritHerb));
  devserver::GiveItems(role, kSpiritHerb, count);
}

using PillCookingHandlersTest = devserver::testing::HandlerTest;

TEST_F(PillCookingHandlersTest, ATimedBatchIsPaidOnceAndOnlyWhenItsTimeIsUp) {
  Change([](StoredRole& role) { HoldHerbs(role, 6); });
  const uint32_t pills = devserver::ItemCount(Role(), kTigerPill);
  Send(net::CSDanYaoStartComposeReq{.DanYaoItemID = kTigerPill, .ItemCnt = 2});
  ASSERT_EQ(Role().pills.cooking.size(), 1u);
  EXPECT_EQ(devserver::ItemCount(Role(), kSpiritHerb), 0u);

  // One second short of the two pills' two minutes: refused, nothing paid, the batch kept.
  devserver::SetClockOffset(devserver::ClockOffset() + 2 * kCookSeconds - 2);
  Send(net::CSDanYaoFinishComposeReq{.DanYaoItemID = kTigerPill});
  EXPECT_EQ(devserver::ItemCount(Role(), kTigerPill), pills);
  EXPECT_EQ(Role().pills.cooking.size(), 1u);

  devserver::SetClockOffset(devserver::ClockOffset() + 2);
  Send(net::CSDanYaoFinishComposeReq{.DanYaoItemID = kTigerPill});
  EXPECT_EQ(devserver::ItemCount(Role(), kTigerPill), pills + 2);
  EXPECT_TRUE(Role().pills.cooking.empty());

  Send(net::CSDanYaoFinishComposeReq{.DanYaoItemID = kTigerPill});  // again
  EXPECT_EQ(devserver::ItemCount(Role(), kTigerPill), pills + 2);
}

// One server process over a data folder: its store, its service and the veteran's connection, its role in play.
struct ServerOnFolder {
  explicit ServerOnFolder(const fs::path& folder) : accounts(folder, "veteran") {
    uin = accounts.Authenticate("veteran", "veteran")->uin;
    connection->uin = uin;
    process.Enter(Role());
  }
  StoredRole Role() const { return *accounts.RoleOf(uin, 1); }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection, accounts, pkg};
    service.HandlerOf(Req::kCmd)(context);
  }

  devserver::AccountStore accounts;
  devserver::GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::QuietConnection> connection = std::make_shared<devserver::QuietConnection>(service);
  uint32_t uin = 0;
  devserver::testing::ServerProcessState process{service};
};

TEST(PillCookingRestartTest, ABatchStartedBeforeARestartIsPaidOnceAfterIt) {
  const fs::path folder = fs::temp_directory_path() / ("lumo-pill-cooking-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  uint32_t pills = 0;
  {
    ServerOnFolder server(folder);
    StoredRole role = server.Role();
    HoldHerbs(role, 3);
    pills = devserver::ItemCount(role, kTigerPill);
    server.accounts.UpdateRole(server.uin, role);
    server.Send(net::CSDanYaoStartComposeReq{.DanYaoItemID = kTigerPill, .ItemCnt = 1});
    ASSERT_EQ(server.Role().pills.cooking.size(), 1u);
  }
  {
    ServerOnFolder server(folder);
    ASSERT_EQ(server.Role().pills.cooking.size(), 1u);
    EXPECT_EQ(devserver::ItemCount(server.Role(), kSpiritHerb), 0u);
    server.Send(net::CSDanYaoFinishComposeReq{.DanYaoItemID = kTigerPill});  // still cooking
    EXPECT_EQ(devserver::ItemCount(server.Role(), kTigerPill), pills);
    devserver::SetClockOffset(devserver::ClockOffset() + kCookSeconds);
    server.Send(net::CSDanYaoFinishComposeReq{.DanYaoItemID = kTigerPill});
    server.Send(net::CSDanYaoFinishComposeReq{.DanYaoItemID = kTigerPill});
    EXPECT_EQ(devserver::ItemCount(server.Role(), kTigerPill), pills + 1);
    EXPECT_TRUE(server.Role().pills.cooking.empty());
  }
  ServerOnFolder restarted(folder);
  EXPECT_EQ(devserver::ItemCount(restarted.Role(), kTigerPill), pills + 1);
  EXPECT_TRUE(restarted.Role().pills.cooking.empty());
  fs::remove_all(folder);
}

}  // namespace
