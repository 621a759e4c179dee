// The bag's places: each purchase pays the next step of its price ladder and adds ten places, up to the largest
// bag; a refusal pays nothing.

#include <gtest/gtest.h>

#include "GameProto/net/Bag.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

class BagHandlersTest : public devserver::testing::HandlerTest {};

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

}  // namespace
