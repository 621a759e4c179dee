// The role's fighting value: its base, its worn equipment and its mount, weighed by the attribute table's fight
// types, the power its growth features list, and the role data that carries it.

#include <gtest/gtest.h>

#include <map>

#include "HandlerFixture.h"
#include "devserver/RoleFight.h"

namespace {

using devserver::FightScore;
using devserver::RoleFight;
using devserver::StoredRole;

// The sample table: health (1) weighs 0.5 and damage (2) 2 as flat amounts, the dodge (5) is a joint rate and the
// critical chance (4) a separate one; attribute 3 has no row.
TEST(RoleFightScore, EachFightTypeEntersTheScoreItsOwnWay) {
  const struct {
    std::map<int32_t, double> attributes;
    uint32_t score;
  } cases[] = {
      {{}, 0},
      {{{1, 3000}, {2, 150}}, 1800},
      {{{1, 1000}, {5, 0.1}}, 550},
      {{{1, 1000}, {4, 0.2}}, 600},
      {{{1, 1000}, {4, 0.2}, {5, 0.1}}, 660},
      {{{4, 0.2}, {5, 0.1}}, 0},  // rates of nothing
      {{{1, 1000}, {3, 5000}}, 500},
      {{{1, -5000}}, 0},  // never below nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FightScore(c.attributes), c.score) << c.attributes.size() << " attributes, expected " << c.score;
  }
}

// Its base of 3000 health and 150 damage, and the 100 and 80 health of its first mount and wing stages.
TEST(RoleFightScore, ANewRoleFightsWithItsBaseAndItsFirstMountAndWing) {
  const StoredRole fresh;
  EXPECT_EQ(RoleFight(fresh), 1890u);
  EXPECT_EQ(devserver::RoleData(fresh).BaseData->FightVal, 1890u);
}

using RoleFightTest = devserver::testing::HandlerTest;

TEST_F(RoleFightTest, WornEquipmentAndTheMountRaiseTheFightThatTheRoleDataCarries) {
  const uint32_t veteran = RoleFight(Role());
  EXPECT_EQ(devserver::RoleData(Role()).BaseData->FightVal, veteran);
  EXPECT_GT(veteran, 1800u);

  Change([](StoredRole& role) {
    for (devserver::StoredEquip& piece : role.equips) piece.position = 0;
  });
  const uint32_t unequipped = RoleFight(Role());
  EXPECT_LT(unequipped, veteran);
  Change([](StoredRole& role) { role.mount.level += 5; });
  EXPECT_GT(RoleFight(Role()), unequipped);
}

// A TianGong raised lists more power in its window, and the total rises by just as much.
TEST_F(RoleFightTest, TheTotalRisesByThePowerAGrowthFeatureListsForAnUpgrade) {
  const StoredRole before = Role();
  ASSERT_FALSE(before.cultivation.tianGongs.empty());
  Change([](StoredRole& role) { ++role.cultivation.tianGongs[0].level; });
  const StoredRole after = Role();
  const uint32_t listed = devserver::TianGongFight(after) - devserver::TianGongFight(before);
  EXPECT_GT(listed, 0u);
  EXPECT_EQ(RoleFight(after) - RoleFight(before), listed);
  EXPECT_GE(RoleFight(after), devserver::SummonsFight(after) + devserver::TreasuresFight(after) +
                                  devserver::ShenJiFight(after) + devserver::TianGongFight(after));
}

}  // namespace
