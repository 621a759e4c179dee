// The treasure answers on the veteran's stored role (the azure bell active at star 1 and level 1 with six chips, the
// mirror's eight chips, two of the seal's): what each request pays and changes, that a refusal leaves the role as
// it was, and what a draw pays out.

#include <gtest/gtest.h>

#include "GameProto/net/Treasure.h"
#include "tools/devserver/DrawChances.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kBell = 7641, kMirror = 7642, kSeal = 7644, kStone = 7662, kTreasureOre = 7663;

class TreasureHandlersTest : public devserver::testing::VeteranHandlerFixture {
 public:
  const devserver::StoredTreasure& Treasure(const devserver::StoredRole& role, uint32_t id) const {
    for (const auto& t : role.treasures.list) {
      if (t.id == id) return t;
    }
    throw std::runtime_error("no treasure " + std::to_string(id));
  }
};

TEST_F(TreasureHandlersTest, ActivationTakesTheChipsOnceAndGivesTheFirstResonance) {
  Send(net::CSFaBaoNewActiveReq{.FaBaoID = kSeal});  // two chips of six
  EXPECT_FALSE(Treasure(Role(), kSeal).active);
  Send(net::CSFaBaoNewActiveReq{.FaBaoID = kMirror});
  const devserver::StoredTreasure mirror = Treasure(Role(), kMirror);
  EXPECT_TRUE(mirror.active);
  EXPECT_EQ(mirror.chips, 0u);
  EXPECT_EQ(mirror.star, 1u);
  EXPECT_EQ(mirror.level, 1u);
  EXPECT_EQ(mirror.resonance, kBell);  // the first treasure that can be a resonance
  Send(net::CSFaBaoNewActiveReq{.FaBaoID = kMirror});
  EXPECT_EQ(Treasure(Role(), kMirror).chips, 0u);
}

TEST_F(TreasureHandlersTest, LevelAndStarPayTheCurrentRow) {
  const devserver::StoredRole before = Role();
  Send(net::CSFaBaoNewUpQualityReq{.FaBaoID = kBell});
  Send(net::CSFaBaoNewUpStarReq{.FaBaoID = kBell});
  const devserver::StoredRole role = Role();
  EXPECT_EQ(Treasure(role, kBell).level, 2u);
  EXPECT_EQ(Treasure(role, kBell).star, 2u);
  EXPECT_EQ(Treasure(role, kBell).chips, 1u);  // six less the first star's five
  EXPECT_EQ(devserver::ItemCount(role, kTreasureOre), devserver::ItemCount(before, kTreasureOre) - 2);
  EXPECT_EQ(role.gold, before.gold - 500 - 800);
  Send(net::CSFaBaoNewUpStarReq{.FaBaoID = kBell});  // ten chips wanted, one held
  EXPECT_EQ(Treasure(Role(), kBell).star, 2u);
  Send(net::CSFaBaoNewUpQualityReq{.FaBaoID = kMirror});  // not active
  EXPECT_EQ(Treasure(Role(), kMirror).level, 0u);
}

TEST_F(TreasureHandlersTest, SlotsOpenByLevelAndTakeOnlyActiveInitiativeTreasures) {
  Send(net::CSFaBaoNewBattleReq{.FaBaoID = kBell, .Slot = 4});    // level 60
  Send(net::CSFaBaoNewBattleReq{.FaBaoID = kMirror, .Slot = 1});  // not active
  EXPECT_TRUE(Role().treasures.battle.empty());
  Send(net::CSFaBaoNewBattleReq{.FaBaoID = kBell, .Slot = 1});
  Send(net::CSFaBaoNewBattleReq{.FaBaoID = kBell, .Slot = 2});  // one slot at a time
  EXPECT_EQ(Role().treasures.battle, (std::map<uint32_t, uint32_t>{{2, kBell}}));
  Send(net::CSFaBaoNewBattleReq{.FaBaoID = 0, .Slot = 2});
  EXPECT_TRUE(Role().treasures.battle.empty());
}

TEST_F(TreasureHandlersTest, AReRollPaysItsStoneAndEitherTakesOrBlesses) {
  Send(net::CSFaBaoNewWashResonanceReq{.FaBaoID = kBell, .ResonanceID = kSeal});  // the seal is no candidate
  EXPECT_EQ(devserver::ItemCount(Role(), kStone), 1u);
  Send(net::CSFaBaoNewWashResonanceReq{.FaBaoID = kBell, .ResonanceID = 7643});
  const devserver::StoredTreasure bell = Treasure(Role(), kBell);
  EXPECT_EQ(devserver::ItemCount(Role(), kStone), 0u);
  EXPECT_TRUE(bell.resonance == 7643 ? bell.bless == 0 : bell.bless == 25);
  Send(net::CSFaBaoNewWashResonanceReq{.FaBaoID = kBell, .ResonanceID = 7643});  // no stone left
  EXPECT_EQ(Treasure(Role(), kBell).bless, bell.bless);
}

// Each re-roll draws afresh: without blessing a quarter of them take (the first step's 2550 in 10000), and as often
// right after a take as after a miss.
TEST_F(TreasureHandlersTest, ReRollsTakeAsOftenAsTheirChanceSays) {
  std::vector<bool> taken;
  for (int i = 0; i < 1500; ++i) {
    Change([](devserver::StoredRole& r) {
      for (auto& t : r.treasures.list) t.bless = 0, t.resonance = 0;
      devserver::GiveItems(r, kStone, 1);
    });
    Send(net::CSFaBaoNewWashResonanceReq{.FaBaoID = kBell, .ResonanceID = 7643});
    taken.push_back(Treasure(Role(), kBell).resonance == 7643);
  }
  devserver::testing::ExpectDrawsAsTheirChance(taken, 0.255, 0.1);
}

TEST_F(TreasureHandlersTest, ADrawTurnsTreasureItemsIntoChipsWithRecords) {
  devserver::StoredRole role = Role();
  role.treasures.records.resize(29);
  const net::CSBootyAwardList awards{
      .AwardItem = {{.AwardItemType = 1, .AwardItemID = 7651, .AwardItemCnt = 3},
                    {.AwardItemType = 1, .AwardItemID = 7643, .AwardItemCnt = 1},
                    {.AwardItemType = 1, .AwardItemID = kTreasureOre, .AwardItemCnt = 2}}};
  const net::CSBootyAwardList rest = devserver::TakeTreasureAwards(role, awards);
  ASSERT_EQ(rest.AwardItem.size(), 1u);  // the ore goes to the bag
  EXPECT_EQ(Treasure(role, kBell).chips, 9u);
  EXPECT_EQ(Treasure(role, 7643).chips, 12u);  // a whole gourd is the chips that activate it
  EXPECT_EQ(role.treasures.records.size(), 30u);
  EXPECT_EQ(role.treasures.records.back().itemId, 7643u);
  EXPECT_EQ(role.treasures.ensureCount, 7u);
}

}  // namespace
