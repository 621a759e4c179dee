// The daily claims through a clock that the console moves back and forth: each pays once a day, whatever the moves,
// and none before what pays it began.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivitySuperMonthCard.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/EventWechatInvite.h"
#include "GameProto/net/Sect.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr uint32_t kValueCardGoods = 88004;
constexpr int32_t kValueCard = 1;

class DailyClaimsTest : public devserver::testing::HandlerTest {
 public:
  // The server keeps welfare state per role for its life: each case starts from none, on the role's first day.
  DailyClaimsTest() {
    connection_->roleId = Role().roleId;
    std::lock_guard lock(devserver::WelfareMutex());
    devserver::WelfareStateOf(connection_->roleId) = {.startDay = devserver::ServerDay(devserver::Now())};
  }

  // What the role holds that a claim can pay: gold, diamonds and items.
  uint64_t Wealth() const {
    const devserver::StoredRole role = Role();
    uint64_t wealth = uint64_t{role.gold} + role.diamond;
    for (const auto& item : role.items) wealth += item.count;
    return wealth;
  }
  // Makes the claim; answers whether it paid anything.
  bool Pays(const std::function<void(DailyClaimsTest&)>& claim) {
    const uint64_t before = Wealth();
    claim(*this);
    return Wealth() != before;
  }
  // The console's clock moved by so many seconds, as settime moves it.
  static void MoveClock(int64_t seconds) {
    ASSERT_EQ(devserver::SetClockOffset(devserver::ClockOffset() + seconds), std::nullopt);
  }
  int32_t SignedDays() const {
    std::lock_guard lock(devserver::WelfareMutex());
    return static_cast<int32_t>(devserver::WelfareStateOf(connection_->roleId).signedDays.size());
  }
  void Buy(uint32_t goodsId) {
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    devserver::OnWelfareGoodsBought(context, goodsId);
  }
};

struct DailyClaim {
  const char* name;
  std::function<void(DailyClaimsTest&)> begin;  // buys or joins what pays, today
  std::function<void(DailyClaimsTest&)> claim;
  bool begins = true;  // pays from a day of its own (a purchase, the role's first day), not from any day
};

const DailyClaim kClaims[] = {
    {"the value month card", [](DailyClaimsTest& t) { t.Buy(kValueCardGoods); },
     [](DailyClaimsTest& t) { t.Send(net::CSRecvSuperMonthCardAwardReq{.MonthCardType = kValueCard}); }},
    {"the daily sign-in", [](DailyClaimsTest&) {},
     [](DailyClaimsTest& t) { t.Send(net::CSDailySignActSignReq{.SignDay = t.SignedDays() + 1}); }},
    {"the daily free gift", [](DailyClaimsTest&) {},
     [](DailyClaimsTest& t) { t.Send(net::CSGetDailySuperValueFreeGiftReq{}); }},
    {"the invitation's daily share task", [](DailyClaimsTest&) {},
     [](DailyClaimsTest& t) {
       t.Send(net::CSWechatInviteShareSuccReq{});
       t.Send(net::CSWechatInviteTaskRewardReq{.ShareCount = 1});
     },
     false},
    {"the sect's salary",
     [](DailyClaimsTest& t) {
       t.Change([](devserver::StoredRole& role) { role.sect = {.menPaiId = 1, .office = 1}; });
     },
     [](DailyClaimsTest& t) { t.Send(net::CSMenPaiGetOfficeAwardReq{}); }, false},
};

TEST_F(DailyClaimsTest, ADayIsPaidOnceHoweverTheClockMoves) {
  for (const DailyClaim& c : kClaims) {
    SCOPED_TRACE(c.name);
    DailyClaimsTest::MoveClock(-devserver::ClockOffset());  // back to the machine's now
    c.begin(*this);
    ASSERT_TRUE(Pays(c.claim)) << "today's claim";
    EXPECT_FALSE(Pays(c.claim)) << "today's claim again";
    int paid = 0;
    for (int round = 0; round < 6; ++round) {
      MoveClock(-kDay);
      paid += Pays(c.claim) ? 1 : 0;
      MoveClock(kDay);
      paid += Pays(c.claim) ? 1 : 0;
    }
    EXPECT_EQ(paid, 0) << "of 12 claims a day back and again today";
    MoveClock(kDay);
    EXPECT_TRUE(Pays(c.claim)) << "the next day";
    EXPECT_FALSE(Pays(c.claim)) << "the next day again";
  }
}

// A clock set back before a purchase or the role's first day finds nothing to pay yet; the day itself pays.
TEST_F(DailyClaimsTest, NoDayBeforeTheStartPays) {
  for (const DailyClaim& c : kClaims) {
    if (!c.begins) continue;
    SCOPED_TRACE(c.name);
    c.begin(*this);
    for (const int64_t days : {3, 10}) {
      MoveClock(-days * kDay);
      EXPECT_FALSE(Pays(c.claim)) << days << " days before";
      MoveClock(days * kDay);
    }
    EXPECT_TRUE(Pays(c.claim)) << "the first day";
  }
}

}  // namespace
