// The luck activities on the veteran's stored role: what the immortal's vault takes for a turn.

#include <gtest/gtest.h>

#include <cstdint>

#include "GameProto/net/ActivityXianJunVault.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::testing::HeldServerClock;

constexpr uint64_t kSingleTurnPrice = 50;  // diamonds, the vault's parameter 101

class LuckHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  LuckHandlersTest() {
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) { role.diamond = 5000; });
  }
};

// The single turn is free once every ten minutes, counted from the last free one; a clock set back before that
// second (the console's settime) has not waited at all.
TEST_F(LuckHandlersTest, TheVaultsFreeTurnWaitsItsIntervalThroughAClockSetBack) {
  const uint64_t spent = Role().diamondsSpent;
  Send(net::CSXianJunActTurnReq{.TurnCnt = 1});
  ASSERT_EQ(Role().diamondsSpent, spent) << "the first single turn is free";
  Send(net::CSXianJunActTurnReq{.TurnCnt = 1});
  ASSERT_EQ(Role().diamondsSpent, spent + kSingleTurnPrice) << "the next one within the interval is paid";

  HeldServerClock::Step(-5);
  Send(net::CSXianJunActTurnReq{.TurnCnt = 1});
  EXPECT_EQ(Role().diamondsSpent, spent + 2 * kSingleTurnPrice) << "no free turn before the last one's second";
}

}  // namespace
