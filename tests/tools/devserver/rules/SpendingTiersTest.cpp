// The spending tiers of the welfare and of the festival on the veteran's stored role: gold and diamonds paid anywhere
// while the events run count toward them (a draw at the vault, the shop's iron chest here), once, and what was spent
// before the role met the events does not.

#include <gtest/gtest.h>

#include <cstdint>

#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "GameProto/net/EventFestival.h"
#include "GameProto/net/Shop.h"
#include "devserver/activities/FestivalStore.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr int32_t kIronChest = 101;
constexpr uint32_t kIronChestKey = 7001;
constexpr uint8_t kGold = 2;

class SpendingTiersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  SpendingTiersTest() {
    static uint64_t nextRole = 880000;
    connection_->roleId = ++nextRole;
    Change([](devserver::StoredRole& role) {
      role.diamond = 5000;
      role.diamondsSpent = 900;  // spent before the events: not theirs to count
      role.goldSpent = 7000;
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

TEST_F(SpendingTiersTest, GoldPaidForTheShopsIronChestCountsTowardTheWelfaresAndTheFestivalsGoldTiers) {
  Change([](devserver::StoredRole& role) {
    role.gold = 100000;
    std::erase_if(role.items, [](const auto& item) { return item.itemId == kIronChestKey; });
  });
  ClaimFirstTiers();                                       // the events meet the role and its 7000 gold spent before
  Send(net::CSBuyBoxReq{.BoxID = kIronChest, .Type = 1});  // the day's free opening
  Send(net::CSBuyBoxReq{.BoxID = kIronChest, .Type = 1, .AlreadyBuyNum = 0});
  Send(net::CSBuyBoxReq{.BoxID = kIronChest, .Type = 1, .AlreadyBuyNum = 1});
  ASSERT_EQ(Role().goldSpent, 7000u + 2000u + 4000u) << "the chest's price ladder, paid in gold";
  const uint64_t roleId = connection_->roleId;
  EXPECT_EQ(devserver::WelfareStateOf(roleId).spent[kGold], 6000);
  EXPECT_EQ(devserver::FestivalStateOf(roleId).spent[kGold], 6000);
}

}  // namespace
