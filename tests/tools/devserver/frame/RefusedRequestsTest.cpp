// A refused request keeps nothing: the veteran logs in on a server over a data folder and sends requests that the
// server refuses, some after their handler has looked up, or begun to change, the role's state of their feature (a
// wheel that does not exist, a purchase the role cannot pay); the role's row in the store reads byte for byte as it
// did before each of them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivityTurntable.h"
#include "GameProto/net/EventCaveTreasure.h"
#include "GameProto/net/EventFestival.h"
#include "GameProto/net/EventXinChun.h"
#include "GameProto/net/Heartbeat.h"
#include "devserver/activities/LuckSamples.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::testing::RecordingConnection;

class RefusedRequestsTest : public ::testing::Test {
 protected:
  RefusedRequestsTest() {
    uin_ = accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    connection_->uin = uin_;
    Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
  }
  ~RefusedRequestsTest() override {
    for (const auto& keeper : service_.RoleStateKeepers()) keeper.load(Role().roleId, nullptr);
    service_.Forget(connection_.get());
    fs::remove_all(folder_);
  }

  devserver::StoredRole Role() const { return *accounts_.RoleOf(uin_, 1); }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  std::string Row() const { return storefile::RoleRowText(folder_, Role().roleId); }

  fs::path folder_ = fs::temp_directory_path() /
                     ("lumo-refused-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  AccountStore accounts_{folder_, "veteran"};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<RecordingConnection> connection_ = std::make_shared<RecordingConnection>(service_);
  uint32_t uin_ = 0;
};

template <class Res>
int32_t LastResult(const RecordingConnection& connection) {
  const auto answers = connection.Received<Res>();
  return answers.empty() ? 0 : answers.back().Result.Ret;
}

TEST_F(RefusedRequestsTest, ARefusedRequestLeavesTheRolesRowAsItWas) {
  const auto& wheel = devserver::WheelConfig().params.TurnTableParamCfgList.at(0);
  struct Case {
    const char* what;
    std::function<void()> send;
    std::function<int32_t(const RecordingConnection&)> result;
  };
  const Case cases[] = {
      {"the box of a wheel that does not exist",
       [this] { Send(net::CSGetTurnTableBoxAwardReq{.TurnTableType = 99, .NeedTurnCnt = 1}); },
       LastResult<net::CSGetTurnTableBoxAwardRes>},
      {"ten turns of a wheel without the diamonds",
       [this, &wheel] {
         Send(net::CSTurntableTurnReq{.TurnTableType = wheel.TurnTableType, .TurnCnt = wheel.MultyTurnCnt});
       },
       LastResult<net::CSTurntableTurnRes>},
      {"a festival gift without the diamonds", [this] { Send(net::CSFestLevelLimitGiftBuyReq{.DangWei = 2}); },
       LastResult<net::CSFestLevelLimitGiftBuyRes>},
      {"a festival word exchange without the words",
       [this] { Send(net::CSFestivalJiziExchangeReq{.DangWei = 1, .ExchangeCnt = 1}); },
       LastResult<net::CSFestivalJiziExchangeRes>},
      {"the cave's keys without the diamonds", [this] { Send(net::CSCaveTreasureTaskFinishReq{.TaskID = 2}); },
       LastResult<net::CSCaveTreasureTaskFinishRes>},
      {"a spring word exchange without the words", [this] { Send(net::CSXinChunJiziExchangeReq{.DangWei = 1}); },
       LastResult<net::CSXinChunJiziExchangeRes>},
  };
  devserver::StoredRole poor = Role();
  poor.diamond = 0;
  poor.gold = 0;
  poor.items.clear();
  accounts_.UpdateRole(uin_, poor);
  Send(net::CSHeatBeatReq{});
  for (const Case& c : cases) {
    const std::string before = Row();
    ASSERT_FALSE(before.empty());
    connection_->Clear();
    c.send();
    EXPECT_NE(c.result(*connection_), 0) << c.what << " is refused";
    EXPECT_EQ(Row(), before) << c.what << " kept something";
  }
}

}  // namespace
