// The spending tiers of the welfare and of the festival on the veteran's stored role: diamonds paid anywhere while
// the events run count toward them (a draw at the vault here), once, and what was spent before the role met the
// events does not.

#include <gtest/gtest.h>

#include <cstdint>

#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "GameProto/net/EventFestival.h"
#include "VeteranHandlerFixture.h"
#include "devserver/AccountStore.h"

namespace {

class SpendingTiersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  SpendingTiersTest() {
    static uint64_t nextRole = 880000;
    connection_->roleId = ++nextRole;
    Change([](devserver::StoredRole& role) {
      role.diamond = 5000;
      role.diamondsSpent = 900;  // spent before the events: not theirs to count
    });
  }
  uint32_t Gold() const { return Role().gold; }
  // Claims the first tier of both (100 diamonds spent); answers the gold they paid.
  uint32_t ClaimFirstTiers() {
    const uint32_t before = Gold();
    Send(net::CSGetCumuConsumeAwardReq{.CumuMoneyLevel = 1});
    Send(net::CSGetFestCumuConsumeAwardReq{.CumuMoneyLevel = 1});
    return Gold() - before;
  }
};

TEST_F(SpendingTiersTest, DiamondsSpentAtTheVaultCountTowardTheWelfaresAndTheFestivalsTiersOnce) {
  EXPECT_EQ(ClaimFirstTiers(), 0u) << "nothing spent while the events ran";
  Send(net::CSXianJunActTurnReq{.TurnCnt = 10});
  ASSERT_EQ(Role().diamondsSpent, 900u + 450u) << "the vault's ten turns are paid in diamonds";
  EXPECT_EQ(ClaimFirstTiers(), 5000u + 20000u) << "the welfare's 5000 gold and the festival's 20000";
  EXPECT_EQ(ClaimFirstTiers(), 0u) << "each tier is claimed once";
}

}  // namespace
