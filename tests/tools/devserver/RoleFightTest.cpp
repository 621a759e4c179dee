// The role's fighting value: its base, its worn equipment and its mount, weighed by the attribute table's fight
// types, the power its growth features list, and the role data that carries it.

#include <gtest/gtest.h>

#include <map>

#include "HandlerFixture.h"
#include "devserver/GrowthRules.h"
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

// A costume's star, a costume bond and a form's level each raise the total by the attributes their windows list,
// weighed by the attribute table (health 0.5, damage 2, armour and critical chance 1).
TEST_F(RoleFightTest, CostumeStarsBondsAndFormsRaiseTheTotalByTheirWeighedAttributes) {
  const struct {
    const char* change;
    void (*apply)(StoredRole&);
    uint32_t rise;
  } cases[] = {
      {"the jade robe from star 1 to 2 (health 100 to 220)", [](StoredRole& role) { role.fashions[0].star = 2; }, 60},
      {"the snow cloak activated (damage 30)",
       [](StoredRole& role) { role.fashions.push_back({.id = 806, .star = 1}); }, 60},
      {"the crimson pair's first level (health 60, damage 8)", [](StoredRole& role) { role.fashionBonds[33] = 1; }, 46},
      {"the first form at level 1 (health 100, damage 20, armour 10, critical chance 0.05)",
       [](StoredRole& role) { role.forms.push_back({.type = 1, .level = 1, .star = 0}); }, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const uint32_t before = RoleFight(Role());
    Change(c.apply);
    EXPECT_EQ(RoleFight(Role()) - before, c.rise);
  }
}

// The mount's and the wing's windows list their attributes weighed as the total weighs them, so a level gained
// raises the total by what the window's figure gains.
TEST_F(RoleFightTest, AMountOrWingLevelRaisesTheTotalByThePowerItsWindowGains) {
  const struct {
    const char* change;
    void (*apply)(StoredRole&);
    uint32_t (*listed)(const StoredRole&);
  } cases[] = {
      {"the mount from level 11 to 12", [](StoredRole& role) { ++role.mount.level; }, &devserver::MountFight},
      {"the wing from level 12 to 13", [](StoredRole& role) { ++role.wing.level; }, &devserver::WingFight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const StoredRole before = Role();
    Change(c.apply);
    const uint32_t listed = c.listed(Role()) - c.listed(before);
    EXPECT_GT(listed, 0u);
    EXPECT_EQ(RoleFight(Role()) - RoleFight(before), listed);
  }
}

}  // namespace
