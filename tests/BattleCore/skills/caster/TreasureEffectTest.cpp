/*
 * Creates players whose build data lists treasures, then checks which buffs and attached skills
 * they hold from birth and how long those last. Every test gets its players from PlayerWith, which
 * creates them inside the fixture's one battle, so several players can be compared side by side
 * there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "SkillTestSupport.h"

namespace BattleCore::test {
namespace {

class TreasureEffectTest : public testing::Test {
 protected:
  // Each call takes a fresh role id, the first being 101, so players made in the same battle do
  // not share one. A failed creation passes through the static cast as null, so the tests assert
  // on the pointer before they use it.
  PlayerEntity* PlayerWith(std::initializer_list<FaBaoEntry> treasures) {
    auto build = std::make_shared<PlayerCreateParam>();
    build->roleId = ++m_roleId;
    build->HP = 1000;
    for (const FaBaoEntry& entry : treasures) build->m_fabaoList.push_back(entry);
    return static_cast<PlayerEntity*>(battle.world.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(*battle.world.context, build, ActorEntitySide::SideAtk), false));
  }

  SkillBattle battle;
  uint64_t m_roleId = 100;
};

TEST_F(TreasureEffectTest, ATreasureAndItsResonanceBringTheirBuffsAndSkillsAtBirth) {
  PlayerEntity* player = PlayerWith({{.FaBaoID = kTreasure, .Star = 2, .ResonanceID = kResonance, .ResonanceStar = 1}});
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->BuffMgr, nullptr);
  EXPECT_NE(player->BuffMgr->GetBuffItem(2), nullptr);  // the treasure's effect
  EXPECT_NE(player->BuffMgr->GetBuffItem(5), nullptr);  // the resonance's effect
  ASSERT_NE(player->GetSkillCaster(), nullptr);
  EXPECT_TRUE(player->GetSkillCaster()->CheckAttachSkillExist(kAttachNoCd));
}

TEST_F(TreasureEffectTest, AStarWithoutAnEffectRowBringsNothing) {
  // The same two ids as above with other stars: the treasure at 1 instead of 2, and the resonance
  // id at 2, worn here as a treasure of its own.
  PlayerEntity* player = PlayerWith({{.FaBaoID = kTreasure, .Star = 1}, {.FaBaoID = kResonance, .Star = 2}});
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->BuffMgr->GetBuffItem(2), nullptr);
  EXPECT_EQ(player->BuffMgr->GetBuffItem(5), nullptr);
  EXPECT_FALSE(player->GetSkillCaster()->CheckAttachSkillExist(kAttachNoCd));
}

// A treasure's buff works on its wearer for the whole battle: each treasure or resonance with the effect adds one
// more stack, and a timed effect ends on its own while the lasting one stays.
TEST_F(TreasureEffectTest, TreasureBuffsStackPerTreasureAndActForTheWholeBattle) {
  PlayerEntity* plain = PlayerWith({});
  PlayerEntity* one = PlayerWith({{.FaBaoID = kDamageTreasure, .Star = 3}});
  PlayerEntity* two =
      PlayerWith({{.FaBaoID = kDamageTreasure, .Star = 3},
                  {.FaBaoID = kTreasure, .Star = 2, .ResonanceID = kDamageTreasure, .ResonanceStar = 3}});
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  // The player without treasures gives the baseline, so one stack reads as base + 10 and two as
  // base + 20.
  const FP base = plain->Data().AttrData().Damage;
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(plain->BuffMgr->GetBuffStackNum(4), 0);
    EXPECT_EQ(one->BuffMgr->GetBuffStackNum(4), 1);
    EXPECT_EQ(two->BuffMgr->GetBuffStackNum(4), 2);
    EXPECT_EQ(one->Data().AttrData().Damage, base + FP(10));
    EXPECT_EQ(two->Data().AttrData().Damage, base + FP(20));
  };
  check("at birth");
  // Seen present here first; otherwise its absence after 30 s would prove nothing.
  EXPECT_NE(two->BuffMgr->GetBuffItem(2), nullptr);
  battle.RunTo(FP(30));
  check("after 30 s");
  EXPECT_EQ(two->BuffMgr->GetBuffItem(2), nullptr);  // the 5 s effect has ended
}

}  // namespace
}  // namespace BattleCore::test
