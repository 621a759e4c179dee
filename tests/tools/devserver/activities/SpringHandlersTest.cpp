// The spring festival's answers to a charge on the veteran's stored role: what a limited gift's payment shows.

#include <gtest/gtest.h>

#include "GameProto/net/EventXinChun.h"
#include "GameProto/net/EventXinChunWish.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kRedPacketGoods = 83011;

class SpringHandlersTest : public devserver::testing::VeteranHandlerFixture {};

// The goods' rewards are paid once and shown once, by the charge's success: the festival adds no award window of
// its own that would list them a second time.
TEST_F(SpringHandlersTest, ALimitedGiftsChargeShowsNoSecondAwardWindow) {
  devserver::testing::RecordingConnection player(service_);
  player.uin = uin_;
  player.roleId = Role().roleId;
  const net::CSPkg none;
  devserver::GameContext context{player, accounts_, none};
  devserver::OnSpringCharge(context);
  devserver::OnSpringGoodsBought(context, kRedPacketGoods);
  EXPECT_TRUE(player.Received<net::CSNotifyXinChunGiftBuySuccAward>().empty());
  ASSERT_FALSE(player.Received<net::CSXinChunWishAwardData>().empty());
  EXPECT_EQ(player.Received<net::CSXinChunWishAwardData>().back().IsCharge, 1) << "a charge doubles the wishes";
}

}  // namespace
