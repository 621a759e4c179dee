// The hero cards' draws on the veteran's stored role: the tavern's free draw of the day, which its table gives once
// a day and its interval apart.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "GameProto/net/HeroCard.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::testing::HeldServerClock;

constexpr uint8_t kTavern = 1;
constexpr uint32_t kTavernTokens = 200029;
constexpr int64_t kSecondsPerDay = 86400;

class HeroCardDrawTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  HeroCardDrawTest() {
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) { role.diamond = 5000; });
  }

  // Draws one card at the tavern and answers whether the draw took a token or diamonds.
  bool DrawOnePaid() {
    const auto spent = [&] {
      const devserver::StoredRole role = Role();
      return std::pair(devserver::ItemCount(role, kTavernTokens), role.diamondsSpent);
    };
    const auto before = spent();
    Send(net::CSTakeCardTakeReq{.TakeCardType = kTavern, .TakeCnt = 1});
    return spent() != before;
  }

  HeldServerClock clock_;
};

TEST_F(HeroCardDrawTest, TheTavernsFreeDrawComesBackTheNextDay) {
  EXPECT_FALSE(DrawOnePaid()) << "a new role's first single draw is free";
  EXPECT_TRUE(DrawOnePaid()) << "the day's one free draw is taken";
  HeldServerClock::Step(kSecondsPerDay);
  EXPECT_FALSE(DrawOnePaid()) << "a day on, the free draw is back";
  EXPECT_TRUE(DrawOnePaid()) << "and taken again";
  HeldServerClock::Step(kSecondsPerDay / 2);
  EXPECT_TRUE(DrawOnePaid()) << "half a day on the interval since the last free draw has not passed";
}

}  // namespace
