// Goods sold within a limit (at most once, a few times a day, or as often as the feature selling them allows) are
// delivered within it however their orders, payments and the platform's retries come. An order that the role's
// purchases and its orders still to be paid take past the limit is refused before anything is paid; a payment that
// comes past it (of an order placed once an earlier one no longer held its purchase) delivers nothing, marks its
// order refused and is answered so, then and whenever the platform sends it again, after a restart too.

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/net/Shop.h"
#include "devserver/commerce/ChargeService.h"
#include "devserver/rules/ShopRules.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/commerce/ChargeFixture.h"

namespace devserver {
namespace {

using nlohmann::json;
using testing::ChargePlayer;
using testing::HeldServerClock;
using testing::kUntilAnswered;

constexpr uint32_t kGrowthGift = 12;  // bought at most once, for 30: item 6101, ten of 6102 and 100 diamonds
constexpr uint32_t kHeroToken = 21;   // no limit of its own: the season pass sells it once

class GoodsLimitTest : public testing::ChargeFixture {
 protected:
  // Shop days turn at midnight and the events' at 21:00: the clock stands between the two, so that waiting for an
  // order to stop holding its purchase turns no day.
  GoodsLimitTest() {
    const int64_t now = HeldServerClock::Second();
    HeldServerClock::At(now - now % 86400 + 86400 + 9 * 3600);
  }

  // Two orders of the goods sold once, for a player logged in under the name: the second placed once the first no
  // longer holds its purchase.
  std::pair<std::string, std::string> OrderTwice(ChargePlayer& player, const std::string& name, uint32_t goodsId) {
    Enter(player, name);
    std::string first = Order(player, goodsId);
    HeldServerClock::Step(kOrderHeldSeconds);
    return {std::move(first), Order(player, goodsId)};
  }
  static std::string Price(uint32_t goodsId) { return std::to_string(SampleGoods(goodsId)->Price); }
  // Reads the charge successes pushed to the player, one for each payment made, and answers the result of the last.
  static int32_t LastChargeResult(const ChargePlayer& player, int payments) {
    std::optional<net::CSNotifyChargeSucc> told;
    for (int payment = 0; payment < payments; ++payment)
      told = player.client->Await<net::CSNotifyChargeSucc>(kUntilAnswered);
    return told ? told->Result.Ret : -1;
  }

  HeldServerClock clock_;
};

// Each goods is ordered as often as its limit allows, and the check then refuses one more while those orders wait
// for their payment; once they no longer hold their purchases one more is ordered. Every order is paid: the goods are
// delivered as often as the limit allows, and the payment past it is refused with the check's own text, in its answer
// and in the charge's success that the player is shown.
TEST_F(GoodsLimitTest, APaymentPastTheLimitDeliversNothingAndIsRefused) {
  struct Limited {
    uint32_t goodsId;
    int32_t limit;
    const char* what;
  };
  const Limited cases[] = {
      {kGrowthGift, 1, "bought at most once"},
      {11, 1, "the novice gift, once a day"},
      {41, 3, "the daily deal, three a day"},
      {kHeroToken, 1, "the hero token, which its feature sells once"},
  };
  for (const Limited& c : cases) {
    SCOPED_TRACE(c.what);
    ChargePlayer player;
    Enter(player, "limited-" + std::to_string(c.goodsId));
    std::vector<std::string> orders;
    for (int32_t placed = 0; placed < c.limit; ++placed) orders.push_back(Order(player, c.goodsId));
    const int32_t refusal = ChargeCheck(player, c.goodsId);
    EXPECT_NE(refusal, 0) << "the orders still to be paid take the limit";
    EXPECT_FALSE(Get(OrderTarget(player, c.goodsId)).contains("OrderID"));
    HeldServerClock::Step(kOrderHeldSeconds);
    orders.push_back(Order(player, c.goodsId));

    for (size_t paid = 0; paid + 1 < orders.size(); ++paid) {
      EXPECT_EQ(Pay(orders[paid], Price(c.goodsId)).value("ret", -1), 0);
    }
    const json refused = Pay(orders.back(), Price(c.goodsId), "the-late-payment");
    EXPECT_EQ(refused.value("ret", -1), 1) << refused;
    EXPECT_EQ(refused.value("refusal", 0), refusal) << refused;
    EXPECT_EQ(Delivered(player, c.goodsId), c.limit);
    EXPECT_EQ(LastChargeResult(player, c.limit + 1), refusal);
    EXPECT_EQ(Pay(orders.back(), Price(c.goodsId), "the-late-payment"), refused) << "the platform's retry";
    EXPECT_NE(ChargeCheck(player, c.goodsId), 0);
  }
}

// The platform sends a payment again when it is not sure that it arrived: the same payment is answered as it was the
// first time and delivers nothing more, after a restart too, and another payment of a settled order is refused.
TEST_F(GoodsLimitTest, ThePlatformsRetryOfAPaymentIsAnsweredAsItWasAndDeliversOnce) {
  ChargePlayer player;
  const auto [paid, late] = OrderTwice(player, "retrying", kGrowthGift);
  const uint32_t diamonds = Diamonds(player);
  EXPECT_EQ(Pay(paid, "30", "payment-1").value("ret", -1), 0);
  const json refused = Pay(late, "30", "payment-2");
  EXPECT_EQ(refused.value("info", ""), "the goods' limit is reached") << refused;
  for (int restart = 0; restart < 2; ++restart) {
    EXPECT_EQ(Pay(paid, "30", "payment-1"), json({{"ret", 0}}));
    EXPECT_EQ(Pay(late, "30", "payment-2"), refused);
    EXPECT_EQ(Pay(paid, "30").value("info", ""), "the order is paid already");
    EXPECT_EQ(Pay(late, "30").value("info", ""), "the order's payment was refused");
    Start();
    Enter(player, "retrying");
  }
  EXPECT_EQ(Diamonds(player), diamonds + 100);
  EXPECT_EQ(Delivered(player, kGrowthGift), 1);
}

// A payment for a role away, after a restart whose server has not read the role's kept states, is judged as the role
// stands once its next login has told the features of what was paid meanwhile: the hero token paid twice while away
// is delivered once.
TEST_F(GoodsLimitTest, PaymentsForARoleAwayAreJudgedWithThoseItIsStillToBeToldOf) {
  ChargePlayer player;
  const auto [first, second] = OrderTwice(player, "away", kHeroToken);
  LogOut(player);
  Start();
  const uint32_t diamonds = Diamonds(player);
  EXPECT_EQ(Pay(first, Price(kHeroToken)).value("ret", -1), 0);
  EXPECT_EQ(Pay(second, Price(kHeroToken)).value("ret", -1), 1);
  Enter(player, "away");
  EXPECT_EQ(Delivered(player, kHeroToken), 1);
  EXPECT_EQ(Diamonds(player), diamonds + 680);
  EXPECT_NE(ChargeCheck(player, kHeroToken), 0);
}

}  // namespace
}  // namespace devserver
