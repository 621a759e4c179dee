/*
 * Checks gold counting and the final award, the pick-up range, the life limit of a wave monster
 * and the positions of dummy points. The sample tables are installed before the battle is used,
 * then real actors are created through the manager and the component under test is read off the
 * actor. Nothing is stepped: drops are reported and the clock is set by hand, so limits can be
 * tested exactly at their edge.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../ActorTestSupport.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "SampleTables.h"

namespace BattleCore::test {
namespace {

BootyConfig Row(int32_t itemType, int32_t count, int32_t itemId = 0) {
  return BootyConfig{.BootyID = 1, .ItemType = itemType, .ItemID = itemId, .ItemCnt = count};
}

class DropsTest : public testing::Test {
 protected:
  void SetUp() override { InstallSampleTables(); }
  ActorBattle world;
};

TEST_F(DropsTest, GoldCountsTheMoneyBonusAndEndsAsOneRowInTheAward) {
  auto build = std::make_shared<PlayerCreateParam>();
  build->HP = 100;
  build->m_baseAttrData.AddGetMoneyRatio = FP::Half;
  auto* player = world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk), true);
  ActorBootyCmpt* booty = player->GetBootyMgr();
  ASSERT_NE(booty, nullptr);
  // Item type 2 is counted as money and raised by half: 15 gives 22, 100 gives 150 and 50 gives
  // 75, so the single gold row ends at 247. The type 1 row keeps its own place behind it.
  const BootyConfig small = Row(2, 15), item = Row(1, 1, 300), big = Row(2, 100), more = Row(2, 50);
  booty->OnActorDrop({&small}, false);
  EXPECT_EQ(booty->Gold, 22);  // 22.5 rounded down
  EXPECT_EQ(booty->ShowGold, 0);
  const std::vector<const BootyConfig*> pickedUp{&small};
  booty->OnActorDropShowItem(&pickedUp);
  EXPECT_EQ(booty->ShowGold, 22);  // the pick-up shows what the drop already counted
  booty->OnActorDrop({&item, &big, &more}, true);
  auto award = booty->FinalBootyAward();
  ASSERT_EQ(award.size(), 2u);
  EXPECT_EQ(award[0].ItemCnt, 22 + 150 + 75);  // in the place of the first gold row
  EXPECT_EQ(award[1].ItemID, 300);
}

TEST_F(DropsTest, ThePickRangeGrowsWithTheAttributeUpToEleven) {
  // The base of 2 is the ActorPickRange parameter of the sample tables. A bonus of 0.5 gives 3,
  // while a bonus of 10 would give 22 and is cut to 11.
  for (auto [bonus, range] : {std::pair{FP::Half, FP(3)}, std::pair{FP(10), FP(11)}}) {
    auto build = std::make_shared<PlayerCreateParam>();
    build->HP = 100;
    build->m_baseAttrData.PickUpRange = bonus;
    auto* player = world.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk), true);
    ASSERT_NE(player->GetCmpt<ActorCollectCmpt>(), nullptr);
    EXPECT_EQ(player->GetCmpt<ActorCollectCmpt>()->PickRange(), range);  // 2 × (1 + bonus), at most 11
  }
}

TEST_F(DropsTest, AWaveMonsterDiesOnceItsLifeTimeIsOver) {
  auto param = std::make_shared<MonsterCreateParam>();
  param->m_lifeTIme = FP(5);
  // The clock is set before the monster is created, so its five seconds end at time 5.
  world.context->time = FP::Zero;
  auto* monster = world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(*world.context, param, kMeleeMonster, ActorEntitySide::SideDef),
      false);
  auto* wave = monster->GetCmpt<ActorWaveCmpt>();
  ASSERT_NE(wave, nullptr);
  EXPECT_TRUE(wave->IsLifeTimeLimit());
  // One raw unit is the smallest step of the number type, so this is the last moment before the
  // limit.
  world.context->time = FP(5) - FP::FromRaw(1);
  // The step passed is zero, so the limit must be judged by the context's time and not by summed
  // steps.
  wave->FixedUpdate(FP::Zero);
  EXPECT_FALSE(monster->IsDied());
  world.context->time = FP(5);
  wave->FixedUpdate(FP::Zero);
  EXPECT_TRUE(monster->IsDied());
  EXPECT_EQ(monster->Data().HP(), 0);
  EXPECT_FALSE(wave->IsLifeTimeLimit());
}

TEST_F(DropsTest, DummyPointsLiftByHalfTheHeightOrAddTheOffset) {
  auto* monster = world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(*world.context, kMeleeMonster, ActorEntitySide::SideDef), false);
  monster->SetPosition(TSVector(FP(3), FP::Zero, FP(4)));
  ASSERT_NE(monster->DmPoint, nullptr);
  const TSVector lifted = monster->DmPoint->GetDummyPosition(DummyPoint::DM_ACTOR_S_ROOT);
  EXPECT_EQ(lifted, TSVector(FP(3), monster->ConfigData().RuntimeCapusHegiht * FP::Half, FP(4)));
  // Without a point, the offset (1, 1, 1) is simply added to (3, 0, 4); no half height is mixed
  // in.
  EXPECT_EQ(monster->DmPoint->GetDummyPosition(DummyPoint::DM_NONE, TSVector::one, true),
            TSVector(FP(4), FP::One, FP(5)));
}

}  // namespace
}  // namespace BattleCore::test
