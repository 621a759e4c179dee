// The festival's and the fireworks' answers on the veteran's stored role (5,000 diamonds, 200,000 gold): what each
// request pays and keeps, and that a refusal leaves the role as it was.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityFireworks.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/EventFestival.h"
#include "devserver/activities/FestivalStore.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HandlerFixture.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/ServerProcessState.h"

namespace {

constexpr uint32_t kFirework = 86001;
constexpr uint32_t kLuck = 7301, kWealth = 7302;

class FestivalHandlersTest : public devserver::testing::HandlerTest {
 public:
  FestivalHandlersTest() { connection_->roleId = Role().roleId; }
};

// One run through the strands, since the server keeps the festival per role for its whole life.
TEST_F(FestivalHandlersTest, ClaimsPurchasesAndExchangesAreCheckedPaidAndKept) {
  // Nothing spent yet: the first consumption tier (100 diamonds) is refused.
  const uint32_t gold = Role().gold;
  Send(net::CSGetFestCumuConsumeAwardReq{.CumuMoneyLevel = 1});
  EXPECT_EQ(Role().gold, gold);

  // Two diamond gifts of 60 count as spending; the charged gift is not sold here.
  const uint32_t diamonds = Role().diamond;
  Send(net::CSFestLevelLimitGiftBuyReq{.DangWei = 2});
  Send(net::CSFestLevelLimitGiftBuyReq{.DangWei = 2});
  Send(net::CSFestLevelLimitGiftBuyReq{.DangWei = 3});
  EXPECT_EQ(Role().diamond, diamonds - 120);
  EXPECT_EQ(devserver::ItemCount(Role(), kWealth), 2u);
  Send(net::CSGetFestCumuConsumeAwardReq{.CumuMoneyLevel = 1});
  EXPECT_EQ(Role().gold, gold + 20000);
  Send(net::CSGetFestCumuConsumeAwardReq{.CumuMoneyLevel = 1});
  EXPECT_EQ(Role().gold, gold + 20000) << "claimed once";

  // Exchange 1 takes a luck and a wealth word each time, at most five times.
  Change([](devserver::StoredRole& r) { devserver::GiveItems(r, kLuck, 4); });
  Send(net::CSFestivalJiziExchangeReq{.DangWei = 1, .ExchangeCnt = 3});
  EXPECT_EQ(devserver::ItemCount(Role(), kWealth), 2u) << "only two wealth words: refused whole";
  Send(net::CSFestivalJiziExchangeReq{.DangWei = 1, .ExchangeCnt = 2});
  EXPECT_EQ(devserver::ItemCount(Role(), kWealth), 0u);
  EXPECT_EQ(devserver::ItemCount(Role(), kLuck), 2u);
  EXPECT_EQ(Role().gold, gold + 20000 + 100000);
}

TEST_F(FestivalHandlersTest, DrawsTakeFireworksAndOffersAndTasksGiveThem) {
  Send(net::CSYanHuaActChouJiangReq{.ChouJiangCnt = 1});
  EXPECT_EQ(devserver::ItemCount(Role(), kFirework), 0u);

  const uint32_t diamonds = Role().diamond;
  Send(net::CSYanHuaActBuyItemReq{.BuyItemCnt = 10});
  EXPECT_EQ(devserver::ItemCount(Role(), kFirework), 10u);
  EXPECT_EQ(Role().diamond, diamonds - 180);
  Send(net::CSYanHuaActBuyItemReq{.BuyItemCnt = 7});  // no such offer
  EXPECT_EQ(devserver::ItemCount(Role(), kFirework), 10u);

  Send(net::CSYanHuaActChouJiangReq{.ChouJiangCnt = 3});  // neither one nor the multi-draw's five
  EXPECT_EQ(devserver::ItemCount(Role(), kFirework), 10u);
  Send(net::CSYanHuaActChouJiangReq{.ChouJiangCnt = 5});
  EXPECT_EQ(devserver::ItemCount(Role(), kFirework), 5u);

  // No task has progress: collecting gives nothing.
  Send(net::CSYanHuaActGetItemReq{.Total = 1});
  EXPECT_EQ(devserver::ItemCount(Role(), kFirework), 5u);
  // Stage 1 needs 500 on the server and 5 of the role's own: both are reached by the ten bought.
  const uint32_t gold = Role().gold;
  Send(net::CSYanHuaActStageAwardReq{.Stage = 1});
  EXPECT_EQ(Role().gold, gold + 10000);
  Send(net::CSYanHuaActStageAwardReq{.Stage = 1});
  EXPECT_EQ(Role().gold, gold + 10000) << "claimed once";
  Send(net::CSYanHuaActStageAwardReq{.Stage = 6});
  EXPECT_EQ(Role().gold, gold + 10000) << "not reached";
}

// A server process over a data folder with the veteran in play, as after its login: each starts with the server's
// fireworks total that a new process starts with, and leaves it so.
struct FireworksServer {
  explicit FireworksServer(const std::filesystem::path& folder) : accounts(folder, "veteran") {
    connection->uin = accounts.Authenticate("veteran", "veteran")->uin;
    connection->worldId = 1;
    const devserver::StoredRole role = *accounts.RoleOf(connection->uin, 1);
    connection->roleId = role.roleId;
    process.Enter(role);
  }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection, accounts, pkg};
    service.HandlerOf(Req::kCmd)(context);
  }
  uint32_t ServerTotal() {
    connection->Clear();
    Send(net::CSQueryYanHuaActSvrItemCntReq{});
    const auto answers = connection->Received<net::CSQueryYanHuaActSvrItemCntRes>();
    return answers.size() == 1 ? answers[0].SvrTotalItemCnt : 0;
  }

  devserver::AccountStore accounts;
  devserver::GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection =
      std::make_shared<devserver::testing::RecordingConnection>(service);
  devserver::testing::ServerProcessState process{service};
};

// The server's total counts what its roles gained before a restart, so that a stage that they had brought the
// server to is still reached after it; a restarted server counts them once.
TEST(FireworksRestartTest, TheServersTotalCountsWhatItsRolesGainedBeforeARestart) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("lumo-fireworks-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  uint32_t total = 0;
  {
    FireworksServer server(folder);
    const uint32_t atStart = server.ServerTotal();
    ASSERT_GT(atStart, 0u);
    server.Send(net::CSYanHuaActBuyItemReq{.BuyItemCnt = 10});
    server.Send(net::CSYanHuaActBuyItemReq{.BuyItemCnt = 10});
    total = server.ServerTotal();
    ASSERT_EQ(total, atStart + 20);
  }
  {
    FireworksServer restarted(folder);
    EXPECT_EQ(restarted.ServerTotal(), total);
    EXPECT_EQ(restarted.ServerTotal(), total) << "counted once";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
