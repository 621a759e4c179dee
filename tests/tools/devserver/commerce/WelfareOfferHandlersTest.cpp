// The personal DIY gift, the chapter target gift and the rice-full board on the veteran's stored role: what the
// picks, the free take and the charges through the pay route keep and pay, and what is refused.

#include <gtest/gtest.h>

#include <mutex>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityCustomBag.h"
#include "GameProto/net/ActivitySuperMonthCard.h"
#include "GameProto/net/EventIslandGift.h"
#include "GameProto/net/EventStoreReview.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/ChargeService.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

// Gift with one fixed box, 1, and two boxes that take a pick, 2 and 3; it may be bought twice.
constexpr uint32_t kPaidGift = 80001;
constexpr uint32_t kFreeGift = 80002;
// FeatureChargeRefusal answers 0 when the goods may be bought, otherwise a text id such as these
// two, hence the casts to its integer type.
constexpr auto kPickMissing = static_cast<int32_t>(ResDef::TextDefine::LabelId21180133);
constexpr auto kLimitReached = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);

// Cases send client requests through Send and stand in for the pay route with Charge, then read
// the results from the stored role and from State().
class WelfareOfferHandlersTest : public devserver::testing::HandlerTest {
 public:
  // The server keeps welfare state per role for its life: each case starts from none.
  WelfareOfferHandlersTest() {
    // The role id must be set first: the reset below and State() both find the welfare state by
    // it.
    connection_->roleId = Role().roleId;
    std::lock_guard lock(devserver::WelfareMutex());
    // Starting today makes this the role's first day, which the rice board's cells and day charges
    // are counted from.
    devserver::WelfareStateOf(connection_->roleId) = {.startDay = devserver::ServerDay(devserver::Now())};
  }

  // Answers a copy taken under the lock. Indexing a missing key in it reads as zero and adds
  // nothing to the stored state, but writing to it changes nothing either, so cases that plant a
  // value go through WelfareStateOf.
  devserver::WelfareRoleState State() {
    std::lock_guard lock(devserver::WelfareMutex());
    return devserver::WelfareStateOf(connection_->roleId);
  }
  // Reports the amount first and the goods after it, without asking FeatureChargeRefusal. A
  // goodsId of 0 stands for a charge where just the amount matters.
  void Charge(uint32_t goodsId, uint32_t amount) {
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    devserver::OnWelfareCharge(context, amount);
    devserver::OnWelfareGoodsBought(context, goodsId);
  }
};

TEST_F(WelfareOfferHandlersTest, APersonalGiftIsPaidOnlyWithEveryPickAndWithinItsLimit) {
  // The refused picks come before any valid one, so an empty pick map is enough to show that
  // neither was kept.
  Send(net::CSChangeCustomBagReq{.BagID = kPaidGift, .ItemBoxID = 1, .ItemBoxType = 1, .BootyID = 41});
  EXPECT_TRUE(State().personalPicks.empty()) << "a fixed box takes no pick";
  Send(net::CSChangeCustomBagReq{.BagID = kPaidGift, .ItemBoxID = 2, .ItemBoxType = 1, .BootyID = 99});
  EXPECT_TRUE(State().personalPicks.empty()) << "a choice of another pool";
  Send(net::CSChangeCustomBagReq{.BagID = kPaidGift, .ItemBoxID = 2, .ItemBoxType = 1, .BootyID = 42});
  // A gift that would deliver nothing is not sold: the charge check and the order give the gift's own refusal.
  EXPECT_EQ(devserver::FeatureChargeRefusal(Role(), kPaidGift, 0), kPickMissing) << "box 3 has no pick yet";

  // The last open box is filled, so the same check that gave kPickMissing now answers 0.
  Send(net::CSChangeCustomBagReq{.BagID = kPaidGift, .ItemBoxID = 3, .ItemBoxType = 1, .BootyID = 46});
  EXPECT_EQ(devserver::FeatureChargeRefusal(Role(), kPaidGift, 0), 0);
  const uint32_t gold = Role().gold;
  const uint32_t diamonds = Role().diamond;
  // One purchase adds 70000 gold and 20 diamonds to the balances read just before it.
  Charge(kPaidGift, 60);
  EXPECT_EQ(State().personalBought[kPaidGift], 1);
  EXPECT_EQ(Role().gold, gold + 60000 + 10000);
  EXPECT_EQ(Role().diamond, diamonds + 20);
  Charge(kPaidGift, 60);
  EXPECT_EQ(State().personalBought[kPaidGift], 2);
  EXPECT_EQ(devserver::FeatureChargeRefusal(Role(), kPaidGift, 0), kLimitReached) << "the limit is two";

  Send(net::CSGetCustomBagFreeAwardReq{.BagID = kPaidGift});
  EXPECT_EQ(State().personalBought[kPaidGift], 2) << "a priced gift is not free";
  Send(net::CSGetCustomBagFreeAwardReq{.BagID = kFreeGift});
  EXPECT_EQ(State().personalBought[kFreeGift], 0) << "no pick yet";
  Send(net::CSChangeCustomBagReq{.BagID = kFreeGift, .ItemBoxID = 1, .ItemBoxType = 1, .BootyID = 53});
  // The first take uses up the free gift and the second finds it taken, so the count stays at 1.
  Send(net::CSGetCustomBagFreeAwardReq{.BagID = kFreeGift});
  Send(net::CSGetCustomBagFreeAwardReq{.BagID = kFreeGift});
  EXPECT_EQ(State().personalBought[kFreeGift], 1);
}

TEST_F(WelfareOfferHandlersTest, TheChapterGiftIsBoughtOnceByItsGoods) {
  Charge(devserver::kChapterGiftGoods, 60);
  EXPECT_EQ(State().chapterGiftBuyTime, 0u) << "not on offer before the login";
  {
    std::lock_guard lock(devserver::WelfareMutex());
    // A reach time of zero means not on offer. Planting one lets the same charge that was ignored
    // above count as a purchase. The lock ends with this block because State() takes the same
    // mutex.
    devserver::WelfareStateOf(connection_->roleId).targetReachTime = 1000;
  }
  Charge(devserver::kChapterGiftGoods, 60);
  const uint32_t bought = State().chapterGiftBuyTime;
  EXPECT_NE(bought, 0u);
  // The field names mislead: the chapter gift goes by targetReachTime and chapterGiftBuyTime,
  // while targetBuyTime belongs to the level gift, whose reach time is levelGiftReachTime.
  EXPECT_EQ(State().targetBuyTime, 0u) << "the level gift is another offer";
}

TEST_F(WelfareOfferHandlersTest, TheLevelGiftIsOfferedWhenTheRoleReachesItsLevelInPlay) {
  Change([](devserver::StoredRole& role) {
    // One level short and with no experience, so the heartbeat, which raises nothing itself, must
    // leave the gift unoffered.
    role.level = devserver::kLevelGiftLevel - 1;
    role.exp = 0;
  });
  Send(net::CSHeatBeatReq{});
  EXPECT_EQ(State().levelGiftReachTime, 0u) << "a level short of the gift";

  service_.SetGmAllowed(true);
  Send(net::CSGMReq{.input = "addexp 100000"});
  // At least, not exactly, the gift's level: the experience granted may carry the role past it.
  ASSERT_GE(Role().level, devserver::kLevelGiftLevel);
  const uint32_t reached = State().levelGiftReachTime;
  EXPECT_NE(reached, 0u) << "offered by the request that raised the level, not at the next login";
  EXPECT_EQ(devserver::LevelGiftOffer(State()).ReachTime, reached);

  Send(net::CSHeatBeatReq{});
  EXPECT_EQ(State().levelGiftReachTime, reached) << "reached once";
}

TEST_F(WelfareOfferHandlersTest, TheChapterGiftIsOfferedOnceTheRoadsFirstChapterIsCleared) {
  // The stored veteran may have stage wins already, which would put the gift on offer at the first
  // request.
  Change([](devserver::StoredRole& role) { role.stageWins.clear(); });
  Send(net::CSHeatBeatReq{});
  EXPECT_EQ(State().targetReachTime, 0u) << "no stage of the chapter won";

  service_.SetGmAllowed(true);
  Send(net::CSGMReq{.input = "unlockalllevel"});
  const uint32_t reached = State().targetReachTime;
  EXPECT_NE(reached, 0u) << "offered by the request that cleared the chapter";
  EXPECT_EQ(devserver::ChapterGiftOffer(State()).TargetParam, 101u);
  Send(net::CSHeatBeatReq{});
  EXPECT_EQ(State().targetReachTime, reached) << "reached once";
}

TEST_F(WelfareOfferHandlersTest, RiceCellsOpenByTheDaysChargeAndBoxesAtThreeCells) {
  // Cells 11 to 13 belong to day 1 and 21 to day 2, while cell 100 goes by the total charged.
  Send(net::CSRiceFullActCellReq{.CellID = 11});
  EXPECT_TRUE(State().riceCells.empty()) << "nothing charged";
  Charge(0, 60);
  EXPECT_EQ(State().riceDayCharge[1], 60u);
  Send(net::CSRiceFullActCellReq{.CellID = 12});
  EXPECT_TRUE(State().riceCells.empty()) << "300 not reached";
  Send(net::CSRiceFullActCellReq{.CellID = 21});
  EXPECT_TRUE(State().riceCells.empty()) << "day 2 has not come";
  const uint32_t gold = Role().gold;
  Send(net::CSRiceFullActCellReq{.CellID = 11});
  Send(net::CSRiceFullActCellReq{.CellID = 11});
  EXPECT_EQ(Role().gold, gold + 5000) << "claimed once";

  // Day 1 now stands at 60 + 700 = 760, past the 300 that refused cell 12 before.
  Charge(0, 700);
  Send(net::CSRiceFullActCellReq{.CellID = 12});
  Send(net::CSRiceFullActCumuBoxReq{.NOID = 1});
  EXPECT_TRUE(State().riceBoxes.empty()) << "two cells of three";
  Send(net::CSRiceFullActCellReq{.CellID = 13});
  Send(net::CSRiceFullActCumuBoxReq{.NOID = 1});
  EXPECT_TRUE(State().riceBoxes.contains(1u));
  Send(net::CSRiceFullActCellReq{.CellID = 100});
  EXPECT_FALSE(State().riceCells.contains(100u)) << "760 of 1280";
  // 760 + 600 = 1360 passes the 1280 that cell 100 needs.
  Charge(0, 600);
  Send(net::CSRiceFullActCellReq{.CellID = 100});
  EXPECT_TRUE(State().riceCells.contains(100u));
}

TEST_F(WelfareOfferHandlersTest, TheStoreReviewRewardIsPaidOnce) {
  const uint32_t gold = Role().gold;
  Send(net::CSGetPingLunActAwardReq{});
  Send(net::CSGetPingLunActAwardReq{});
  EXPECT_EQ(Role().gold, gold + 20000);
  EXPECT_NE(State().reviewAwardTime, 0u);
}

// A card pays its daily reward for its thirty days from the purchase and no day more; a clock set back before the
// purchase (the console's settime) leaves it all thirty.
TEST_F(WelfareOfferHandlersTest, AMonthCardsDailyRewardIsPaidOnlyWhileTheCardLasts) {
  constexpr uint32_t kDeluxeCard = 2;  // 50000 gold a day
  constexpr uint32_t kDailyGold = 50000;
  constexpr uint32_t kDay = 86400;
  // Read once, so that every case's purchase is measured from the same second.
  const uint32_t now = devserver::Now();
  struct Case {
    const char* bought;
    uint32_t buyTime;
    bool pays;
  };
  // The edge lies between 29 and 30 days: a card bought 29 days ago is on its thirtieth day and
  // pays, one bought 30 days ago has run out. In the last case the purchase is 60 seconds ahead,
  // where an unsigned now minus buyTime would wrap to 4294967236 and look long expired.
  const Case cases[] = {{"today", now, true},
                        {"29 days ago", now - 29 * kDay, true},
                        {"30 days ago", now - 30 * kDay, false},
                        {"a year ago", now - 365 * kDay, false},
                        {"a minute after now, the clock set back since", now + 60, true}};
  for (const Case& c : cases) {
    {
      std::lock_guard lock(devserver::WelfareMutex());
      // Replacing the whole entry also clears recvTime, so a reward taken in one case does not
      // count as today's claim in the next.
      devserver::WelfareStateOf(connection_->roleId).monthCards[kDeluxeCard] = {.buyTime = c.buyTime};
    }
    const uint32_t gold = Role().gold;
    Send(net::CSRecvSuperMonthCardAwardReq{.MonthCardType = static_cast<int32_t>(kDeluxeCard)});
    EXPECT_EQ(Role().gold, gold + (c.pays ? kDailyGold : 0)) << "a card bought " << c.bought;
    // recvTime stays zero when nothing was paid, so a refused claim must leave no trace on the
    // card.
    EXPECT_EQ(State().monthCards[kDeluxeCard].recvTime != 0, c.pays) << "a card bought " << c.bought;
  }
}

}  // namespace
