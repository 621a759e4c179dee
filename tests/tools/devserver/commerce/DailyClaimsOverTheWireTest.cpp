// The daily claims as a hostile client makes them over the wire: the console's settime moves the clock a day back and
// to now again between claims sent twice over, a claim whose connection closes before its answer, and a restart of
// the server on its folder in between. Each day pays once, and the next day pays again.

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "ChargeFixture.h"
#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivitySuperMonthCard.h"
#include "GameProto/net/EventDailySign.h"
#include "devserver/frame/ServerClock.h"

namespace devserver::testing {
namespace {

constexpr int64_t kDay = 86400;
constexpr uint32_t kValueCardGoods = 88004;

class DailyClaimsOverTheWireTest : public ChargeFixture {
 protected:
  DailyClaimsOverTheWireTest() {
    allowGm_ = true;
    Start();
    Enter(player_, "daily");
  }
  ~DailyClaimsOverTheWireTest() override { StartClockAt(0); }

  // The console's settime to the machine's now and `days` on from it, as its line writes the time.
  void SetDay(int64_t days) {
    const auto at = static_cast<std::time_t>(MachineSeconds() + days * kDay);
    std::tm local{};
    localtime_r(&at, &local);
    std::ostringstream line;
    line << "settime " << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    player_.client->Send(net::CSGMReq{.input = line.str()});
    ASSERT_TRUE(player_.client->Await<net::CSGMRes>(kUntilAnswered)) << line.str();
  }
  uint64_t Wealth() const {
    const auto role = server_->Accounts().RoleOf(player_.uin, 1);
    uint64_t wealth = uint64_t{role->gold} + role->diamond;
    for (const auto& item : role->items) wealth += item.count;
    return wealth;
  }
  // Sends the claim twice, as a client that repeats itself, and answers how many of the two paid.
  template <class Res>
  int Claims(const std::function<void()>& send) {
    int paid = 0;
    for (int twice = 0; twice < 2; ++twice) {
      send();
      const auto answer = player_.client->Await<Res>(kUntilAnswered);
      paid += answer && answer->Result.Ret == 0 ? 1 : 0;
    }
    return paid;
  }

  ChargePlayer player_;
};

TEST_F(DailyClaimsOverTheWireTest, EachDayPaysOnceThroughClockMovesACloseAndARestart) {
  const int32_t price = 30;
  const nlohmann::json order = OrderAnswer(player_, kValueCardGoods);
  ASSERT_EQ(order.value("ret", -1), 0) << order;
  EXPECT_EQ(Pay(order.value("OrderID", ""), std::to_string(price)).value("ret", -1), 0) << "the card bought";
  int nextSign = 1;
  struct Claim {
    const char* name;
    std::function<int()> claim;   // claims paid
    std::function<void()> crash;  // sends the claim and closes the connection before its answer
  };
  const auto card = [&] { player_.client->Send(net::CSRecvSuperMonthCardAwardReq{.MonthCardType = 1}); };
  const auto sign = [&] { player_.client->Send(net::CSDailySignActSignReq{.SignDay = nextSign}); };
  const auto gift = [&] { player_.client->Send(net::CSGetDailySuperValueFreeGiftReq{}); };
  const Claim claims[] = {
      {"the value month card", [&] { return Claims<net::CSRecvSuperMonthCardAwardRes>(card); }, card},
      {"the daily sign-in",
       [&] {
         const int paid = Claims<net::CSDailySignActSignRes>(sign);
         nextSign += paid;
         return paid;
       },
       sign},
      {"the daily free gift", [&] { return Claims<net::CSGetDailySuperValueFreeGiftRes>(gift); }, gift},
  };
  std::map<std::string, int> paid;
  const auto claimAll = [&] {
    for (const Claim& c : claims) paid[c.name] += c.claim();
  };
  claimAll();
  for (int round = 0; round < 6; ++round) {
    SetDay(-1);
    claimAll();
    SetDay(0);
    claimAll();
  }
  SetDay(-3);
  claimAll();
  SetDay(-10);
  claimAll();
  SetDay(0);
  const uint64_t wealth = Wealth();
  for (const Claim& c : claims) {
    c.crash();
    Enter(player_, "daily");  // the old connection closed before its answer
  }
  Start();  // a restart on the folder: the console's clock and the claims are read back
  Enter(player_, "daily");
  claimAll();
  EXPECT_EQ(Wealth(), wealth) << "nothing paid after the crashes and the restart";
  for (const Claim& c : claims) EXPECT_EQ(paid[c.name], 1) << c.name << ": claims paid today, of 32 answered";

  SetDay(1);
  for (const Claim& c : claims) EXPECT_EQ(c.claim(), 1) << c.name << " on the next day";
}

}  // namespace
}  // namespace devserver::testing
