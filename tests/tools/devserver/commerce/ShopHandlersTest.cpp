// The shop's boxes and its advertisements on the veteran's stored role: the waits between a free opening and the
// next, and between two watches, counted from stored seconds.

#include <gtest/gtest.h>

#include <cstdint>

#include "GameProto/net/OfferAdvert.h"
#include "GameProto/net/Shop.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::testing::HeldServerClock;

constexpr int32_t kIronChest = 101;  // free once a day, else its key or the gold ladder
constexpr uint32_t kIronChestKey = 7001;
constexpr uint64_t kFirstLadderStep = 2000;  // gold
constexpr int32_t kGoldAd = 3;               // three a day, thirty seconds apart, 5000 gold each
constexpr int32_t kGoldPerAd = 5000;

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

TEST_F(ShopHandlersTest, AnAdvertisementWaitsItsIntervalThroughAClockSetBack) {
  const uint32_t gold = Role().gold;
  Send(net::CSWatchAdRewardReq{.AdType = kGoldAd});
  ASSERT_EQ(Role().gold, gold + kGoldPerAd);
  Send(net::CSWatchAdRewardReq{.AdType = kGoldAd});
  ASSERT_EQ(Role().gold, gold + kGoldPerAd) << "too soon after the last";

  HeldServerClock::Step(-5);
  Send(net::CSWatchAdRewardReq{.AdType = kGoldAd});
  EXPECT_EQ(Role().gold, gold + kGoldPerAd) << "before the last watch's second is no later than it";
  EXPECT_EQ(Role().shop.ads[kGoldAd].dailyWatchNum, 1);
}

}  // namespace
