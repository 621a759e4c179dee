// The immortal celebration's answers on the veteran's stored role, from the event's first day with nothing
// signed: today signs free, a missed day costs its make-up price and a later day waits; a shot spends an arrow and pays
// by its ring, and without arrows nothing; a score box pays once it is reached and only once; the free and diamond
// gifts keep their limits, and a money gift is never bought here. A refusal pays and takes nothing. Each test
// plays a role of its own, since the server keeps the event's state per role.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kArrow = 92001;

class CelebrationHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  CelebrationHandlersTest() {
    static uint64_t nextRole = 920000;
    connection_->roleId = ++nextRole;
    Change([](devserver::StoredRole& role) {
      role.diamond = 1000;
      role.gold = 0;
      devserver::TakeItems(role, kArrow, devserver::ItemCount(role, kArrow));
    });
  }
  ~CelebrationHandlersTest() override { devserver::SetClockOffset(0); }
  uint32_t Diamonds() const { return Role().diamond; }
  uint32_t Gold() const { return Role().gold; }
  uint32_t Arrows() const { return devserver::ItemCount(Role(), kArrow); }
  // Sends over a connection that keeps the answers and gives the result of the last one.
  template <class Res, class Req>
  net::ProtoResult Answer(Req req) {
    devserver::testing::RecordingConnection player(service_);
    player.uin = connection_->uin;
    player.worldId = connection_->worldId;
    player.roleId = connection_->roleId;
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{player, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
    const auto answers = player.Received<Res>();
    return answers.empty() ? net::ProtoResult{} : answers.back().Result;
  }
};

TEST_F(CelebrationHandlersTest, TodaySignsFreeAMissedDayCostsItsPriceAndALaterDayWaits) {
  Send(net::CSXianJieActSignAwardReq{.SignDay = 2});  // tomorrow
  EXPECT_EQ(Gold(), 0u) << "the event opens on day 1";
  Send(net::CSXianJieActSignAwardReq{.SignDay = 1});
  EXPECT_EQ(Gold(), 2000u) << "day 1's gold";
  devserver::MoveClockToWorldDay(3);
  Send(net::CSXianJieActSignAwardReq{.SignDay = 3});
  EXPECT_EQ(Diamonds(), 1000u);
  EXPECT_EQ(Gold(), 8000u) << "day 3's gold";
  Send(net::CSXianJieActSignAwardReq{.SignDay = 3});
  Send(net::CSXianJieActSignAwardReq{.SignDay = 1});  // signed already
  Send(net::CSXianJieActSignAwardReq{.SignDay = 4});  // tomorrow
  Send(net::CSXianJieActSignAwardReq{.SignDay = 9});  // no such day
  EXPECT_EQ(Gold(), 8000u) << "refusals pay nothing";
  Change([](devserver::StoredRole& role) { role.diamond = 49; });
  Send(net::CSXianJieActSignAwardReq{.SignDay = 2});
  EXPECT_EQ(Gold(), 8000u) << "too few diamonds for the make-up";
  Change([](devserver::StoredRole& role) { role.diamond = 50; });
  Send(net::CSXianJieActSignAwardReq{.SignDay = 2});
  EXPECT_EQ(Diamonds(), 0u);
  EXPECT_EQ(Gold(), 12000u);
}

TEST_F(CelebrationHandlersTest, AShotSpendsAnArrowAndPaysByItsRingAndWithoutArrowsNothing) {
  const net::ProtoResult refused = Answer<net::CSXianJieActArcheryRes>(net::CSXianJieActArcheryReq{});
  EXPECT_EQ(refused.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH));
  EXPECT_EQ(refused.Params, std::vector<std::string>{"Celebration arrow"}) << "the refusal names what is short";
  EXPECT_EQ(Gold(), 0u);
  Change([](devserver::StoredRole& role) { devserver::GiveItems(role, kArrow, 2); });
  Send(net::CSXianJieActArcheryReq{});
  EXPECT_EQ(Arrows(), 1u);
  EXPECT_GE(Gold(), 500u) << "ring 5 at least";
  EXPECT_LE(Gold(), 1000u) << "ring 10 at most";
}

TEST_F(CelebrationHandlersTest, AScoreBoxPaysOnceReachedAndOnlyOnce) {
  Send(net::CSXianJieActArcheryAwardReq{.ScoreCnt = 30});
  EXPECT_EQ(Gold(), 0u) << "no score yet";
  Change([](devserver::StoredRole& role) { devserver::GiveItems(role, kArrow, 6); });
  for (int shot = 0; shot < 6; ++shot) Send(net::CSXianJieActArcheryReq{});  // at least 30
  const uint32_t gold = Gold();
  Send(net::CSXianJieActArcheryAwardReq{.ScoreCnt = 30});
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_EQ(Diamonds(), 1020u);
  Send(net::CSXianJieActArcheryAwardReq{.ScoreCnt = 30});
  Send(net::CSXianJieActArcheryAwardReq{.ScoreCnt = 31});   // no such box
  Send(net::CSXianJieActArcheryAwardReq{.ScoreCnt = 300});  // not reached
  EXPECT_EQ(Gold(), gold + 3000);
}

TEST_F(CelebrationHandlersTest, GiftsKeepTheirLimitsAndAMoneyGiftIsNotSoldForDiamonds) {
  Send(net::CSXianJieActGiftAwardReq{.GiftRank = 1});
  EXPECT_EQ(Arrows(), 5u) << "the free quiver";
  Send(net::CSXianJieActGiftAwardReq{.GiftRank = 1});
  EXPECT_EQ(Arrows(), 5u) << "one only";
  for (int bought = 0; bought < 4; ++bought) Send(net::CSXianJieActGiftAwardReq{.GiftRank = 2});
  EXPECT_EQ(Arrows(), 35u) << "three bundles of ten";
  EXPECT_EQ(Diamonds(), 1000u - 3 * 60);
  Send(net::CSXianJieActGiftAwardReq{.GiftRank = 3});
  Send(net::CSXianJieActGiftAwardReq{.GiftRank = 99});
  EXPECT_EQ(Arrows(), 35u);
  EXPECT_EQ(Diamonds(), 820u);
}

TEST_F(CelebrationHandlersTest, ADiamondGiftTooDearPaysAndTakesNothing) {
  Change([](devserver::StoredRole& role) { role.diamond = 59; });
  const net::ProtoResult refused = Answer<net::CSXianJieActGiftAwardRes>(net::CSXianJieActGiftAwardReq{.GiftRank = 2});
  EXPECT_EQ(refused.Params, std::vector<std::string>{"Diamond"}) << "the refusal names what is short";
  EXPECT_EQ(Arrows(), 0u);
  EXPECT_EQ(Diamonds(), 59u);
}

}  // namespace
