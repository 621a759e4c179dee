// The bag's places: each purchase pays the next step of its price ladder and adds ten places, up to the largest
// bag; a refusal pays nothing. Goods used from the bag apply their use function.

#include <gtest/gtest.h>

#include "GameProto/net/Bag.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

class BagHandlersTest : public devserver::testing::HandlerTest {
 protected:
  static constexpr uint32_t kBun = 1001;

  void UseBuns(uint32_t count) {
    net::CSItemUseReq req;
    req.ItemGID = StackOf(kBun);
    req.ItemID = kBun;
    req.ItemNum = count;
    Send(req);
  }
};

TEST_F(BagHandlersTest, EachPurchasePaysTheNextStepAndTheLastStepAfterThat) {
  Change([](devserver::StoredRole& role) {
    role.diamond = 1000;
    role.bagBuys = 0;
  });
  const struct {
    uint32_t buys, diamonds;
  } after[] = {{1, 950}, {2, 850}, {3, 650}, {4, 450}};
  for (const auto& step : after) {
    Send(net::CSBuyBagSizeReq{});
    EXPECT_EQ(Role().bagBuys, step.buys);
    EXPECT_EQ(Role().diamond, step.diamonds) << "purchase " << step.buys;
  }
}

TEST_F(BagHandlersTest, ThePurchaseThatReachesTheLargestBagIsTheLastAndRefusalsPayNothing) {
  // 100 places to start and ten a purchase: 92 purchases make 1020 places, and the next stops at 1024.
  Change([](devserver::StoredRole& role) {
    role.diamond = 1000;
    role.bagBuys = 92;
  });
  Send(net::CSBuyBagSizeReq{});
  EXPECT_EQ(Role().bagBuys, 93u);
  EXPECT_EQ(Role().diamond, 800u);
  Send(net::CSBuyBagSizeReq{});
  EXPECT_EQ(Role().bagBuys, 93u) << "the bag is at its largest";
  EXPECT_EQ(Role().diamond, 800u);

  Change([](devserver::StoredRole& role) {
    role.diamond = 10;
    role.bagBuys = 0;
  });
  Send(net::CSBuyBagSizeReq{});
  EXPECT_EQ(Role().bagBuys, 0u) << "too few diamonds";
  EXPECT_EQ(Role().diamond, 10u);
}

// A stamina bun adds 20 stamina a bun, above the ceiling too; a use of more buns than owned takes nothing.
TEST_F(BagHandlersTest, UsingStaminaBunsAddsTheirStaminaAndAUseOfMoreThanOwnedChangesNothing) {
  Change([](devserver::StoredRole& role) {
    role.stamina = 120;
    role.items = {devserver::StoredItem{.itemId = kBun, .count = 8}};
  });
  UseBuns(3);
  EXPECT_EQ(Role().stamina, 180u);
  EXPECT_EQ(Role().items[0].count, 5u);

  UseBuns(6);
  EXPECT_EQ(Role().stamina, 180u) << "six buns asked, five owned";
  EXPECT_EQ(Role().items[0].count, 5u);

  UseBuns(5);
  EXPECT_EQ(Role().stamina, 280u);
  EXPECT_EQ(Role().items[0].count, 0u);
}

}  // namespace
