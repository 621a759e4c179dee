// The ShenJi's answers on the veteran's stored role (level 30: the golem at level 2 wearing the Thunder Frame at
// star 2, the Jade Frame at star 1, the first fetter at level 1; twenty gears, the storm blueprint, three springs
// and four bolts): what each request pays and changes, and that a refusal leaves the role as it was.

#include <gtest/gtest.h>

#include "GameProto/net/Battle.h"
#include "GameProto/net/ShenJi.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kGolem = 1, kDrum = 2, kKite = 4;
constexpr uint32_t kThunder = 101, kJadeShenJi = 102, kStorm = 103;
constexpr uint32_t kGear = 9161, kStormPrint = 9165, kSpring = 9166, kBolt = 9167;

using ShenJiHandlersTest = devserver::testing::VeteranHandlerFixture;

TEST_F(ShenJiHandlersTest, ALevelPaysItsRowsPriceAndAStageNeedsTheLevel) {
  Send(net::CSShenJiUpLvReq{.ShenJiID = kGolem});
  devserver::StoredRole role = Role();
  EXPECT_EQ(role.shenJi.pieces.at(kGolem).level, 3u);
  EXPECT_EQ(devserver::ItemCount(role, kGear), 18u);
  EXPECT_EQ(role.gold, 200000u - 200);

  // An unlocked ShenJi without a stored state starts at level 1; one above the role's level is refused.
  Send(net::CSShenJiUpLvReq{.ShenJiID = kDrum});
  EXPECT_EQ(Role().shenJi.pieces.at(kDrum).level, 2u);
  Send(net::CSShenJiUpLvReq{.ShenJiID = kKite});
  EXPECT_FALSE(Role().shenJi.pieces.contains(kKite));

  Change([](devserver::StoredRole& r) { r.shenJi.pieces[kGolem] = {.level = 5, .stage = 1}; });
  const uint32_t gears = devserver::ItemCount(Role(), kGear);
  Send(net::CSShenJiUpLvReq{.ShenJiID = kGolem});  // the top level
  EXPECT_EQ(Role().shenJi.pieces.at(kGolem).level, 5u);
  EXPECT_EQ(devserver::ItemCount(Role(), kGear), gears);

  Send(net::CSShenJiUpStarReq{.ShenJiID = kGolem});  // stage 1 -> 2: one core and 200 gold
  EXPECT_EQ(Role().shenJi.pieces.at(kGolem).stage, 2u);
  Change([](devserver::StoredRole& r) { r.shenJi.pieces[kGolem].level = 1; });
  Send(net::CSShenJiUpStarReq{.ShenJiID = kGolem});  // stage 2 -> 3 needs level 2
  EXPECT_EQ(Role().shenJi.pieces.at(kGolem).stage, 2u);
}

TEST_F(ShenJiHandlersTest, ARefitIsActivatedOnceAndWornByOneShenJiAtATime) {
  Send(net::CSShenJiActiveRefitReq{.RefitID = kStorm});
  EXPECT_EQ(Role().shenJi.refitStars.at(kStorm), 1u);
  EXPECT_EQ(devserver::ItemCount(Role(), kStormPrint), 0u);
  Send(net::CSShenJiActiveRefitReq{.RefitID = kThunder});  // active already
  EXPECT_EQ(Role().shenJi.refitStars.at(kThunder), 2u);

  Send(net::CSShenJiWearRefitReq{.ShenJiID = kDrum, .RefitID = kThunder});
  devserver::StoredRole role = Role();
  EXPECT_EQ(role.shenJi.pieces.at(kDrum).refit, kThunder);
  EXPECT_EQ(role.shenJi.pieces.at(kGolem).refit, 0u) << "moved from the golem";
  Send(net::CSShenJiUnwearRefitReq{.ShenJiID = kGolem});                       // wears nothing now
  Send(net::CSShenJiWearRefitReq{.ShenJiID = kKite, .RefitID = kJadeShenJi});  // locked
  EXPECT_FALSE(Role().shenJi.pieces.contains(kKite));
  Send(net::CSShenJiUnwearRefitReq{.ShenJiID = kDrum});
  EXPECT_EQ(Role().shenJi.pieces.at(kDrum).refit, 0u);
}

TEST_F(ShenJiHandlersTest, ARefitStarTakesEitherMaterialAndStopsAtTheTop) {
  Change([](devserver::StoredRole& r) { devserver::TakeItems(r, kSpring, 3); });
  Send(net::CSShenJiRefitUpStarReq{.RefitID = kThunder});  // star 2 -> 3: two springs or four bolts
  EXPECT_EQ(Role().shenJi.refitStars.at(kThunder), 3u);
  EXPECT_EQ(devserver::ItemCount(Role(), kBolt), 0u);
  Change([](devserver::StoredRole& r) { devserver::GiveItems(r, kBolt, 9); });
  Send(net::CSShenJiRefitUpStarReq{.RefitID = kThunder});
  EXPECT_EQ(Role().shenJi.refitStars.at(kThunder), 3u);
  EXPECT_EQ(devserver::ItemCount(Role(), kBolt), 9u);
  Send(net::CSShenJiRefitUpStarReq{.RefitID = kStorm});  // not active
  EXPECT_FALSE(Role().shenJi.refitStars.contains(kStorm));
}

TEST_F(ShenJiHandlersTest, AFetterRisesOnlyWithEveryRefitAtItsStar) {
  Send(net::CSShenJiFetterUpLvReq{.FetterID = 1});  // level 2 needs the Jade Frame at star 2
  EXPECT_EQ(Role().shenJi.fetterLevels.at(1), 1u);
  Change([](devserver::StoredRole& r) { r.shenJi.refitStars[kJadeShenJi] = 2; });
  Send(net::CSShenJiFetterUpLvReq{.FetterID = 1});
  EXPECT_EQ(Role().shenJi.fetterLevels.at(1), 2u);
  Send(net::CSShenJiFetterUpLvReq{.FetterID = 1});  // the top
  EXPECT_EQ(Role().shenJi.fetterLevels.at(1), 2u);
}

TEST_F(ShenJiHandlersTest, ThePushAndABattleCarryTheUnlockedShenJiWithTheirRefits) {
  const net::CSNotifyShenJiData push = devserver::ShenJiData(Role());
  ASSERT_EQ(push.ShenJiCnt(), 3);  // the kite opens at level 40
  EXPECT_EQ(push.ShenJiList[0].RefitID, kThunder);
  EXPECT_EQ(push.FightVal, 1050u);
  ASSERT_EQ(push.RefitCnt(), 2);
  EXPECT_EQ(push.RefitList[0].IsWear, 1);
  EXPECT_EQ(push.RefitList[1].IsWear, 0);

  const net::CSLevelShenJiData battle = devserver::BattleShenJi(Role());
  ASSERT_EQ(battle.ShenJiList.size(), 3u);
  EXPECT_EQ(battle.ShenJiList[0].ShenJiID, kGolem);
  EXPECT_EQ(battle.ShenJiList[0].Level, 2u);
  EXPECT_EQ(battle.ShenJiList[0].RefitStarLevel, 2);
  EXPECT_EQ(battle.ShenJiList[1].RefitID, 0u);
}

}  // namespace
