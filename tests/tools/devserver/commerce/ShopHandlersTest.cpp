// The shop's boxes on the veteran's stored role: the wait between a free opening and the next, counted from a stored
// second.

#include <gtest/gtest.h>

#include <cstdint>

#include "GameProto/net/Shop.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::testing::HeldServerClock;

constexpr int32_t kIronChest = 101;  // free once a day, else its key or the gold ladder
constexpr uint32_t kIronChestKey = 7001;
constexpr uint64_t kFirstLadderStep = 2000;  // gold

class ShopHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  ShopHandlersTest() {
    Change([](devserver::StoredRole& role) {
      role.gold = 100000;
      std::erase_if(role.items, [](const auto& item) { return item.itemId == kIronChestKey; });
    });
  }
};

// A clock set back before a stored second (the console's settime) has waited no time since it.
TEST_F(ShopHandlersTest, ABoxsFreeOpeningWaitsItsIntervalThroughAClockSetBack) {
  const uint64_t spent = Role().goldSpent;
  Send(net::CSBuyBoxReq{.BoxID = kIronChest, .Type = 1});
  ASSERT_EQ(Role().goldSpent, spent) << "the day's free opening";

  HeldServerClock::Step(-5);
  Send(net::CSBuyBoxReq{.BoxID = kIronChest, .Type = 1, .AlreadyBuyNum = 0});
  EXPECT_EQ(Role().goldSpent, spent + kFirstLadderStep) << "no second free opening before the first one's second";
}

}  // namespace
