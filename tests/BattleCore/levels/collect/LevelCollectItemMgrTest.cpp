#include "BattleCore/levels/collect/LevelCollectItemMgr.h"

#include <gtest/gtest.h>

#include "../LevelTestSupport.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/levels/collect/CollectItemKinds.h"
#include "BattleCore/skills/buff/BuffManger.h"

namespace BattleCore::test {
namespace {

constexpr uint32_t kLevel = 9500;
constexpr uint32_t kQuietLevel = 9501;  // no waves
enum Kind : uint32_t {
  kExp = 1,
  kBigExp,
  kBuff,
  kTreasure = 5,
  kBox,
  kMagnet,
  kOre,
  kAutoExp,
  kSlowExp,
  kRareMerge,
  kPerPlayer
};

CollectItemConfig Item(uint32_t id, uint32_t func, int32_t p1 = 0, int32_t p2 = 0) {
  return CollectItemConfig{.ItemID = id, .FuncType = func, .FuncParam1 = p1, .FuncParam2 = p2};
}

std::vector<CollectItemConfig> Items() {
  std::vector<CollectItemConfig> rows = {
      Item(kExp, 1, 5),     Item(kBigExp, 1, 25),   Item(kBuff, 2, 2),        Item(kTreasure, 5, 601),
      Item(kBox, 6),        Item(kMagnet, 7, 0, 1), Item(kOre, 8, 7),         Item(kAutoExp, 1, 1),
      Item(kSlowExp, 1, 1), Item(kRareMerge, 1, 1), Item(kPerPlayer, 1, 1, 1)};
  rows[0].CanMerge = 1, rows[0].MergeNum = 5, rows[0].MergeItemID = kBigExp;
  rows[7].AutoCollect = 1, rows[7].AutoCollectTiem = FP(3);
  rows[8].AppearTime = FP(3) / FP(2);
  rows[9].CanMerge = 1, rows[9].MergeNum = 20, rows[9].MergeItemID = kBigExp;
  return rows;
}

const bool kRows =
    AddLevelRows(std::vector{LevelBaseConfig{.LevelID = kLevel, .UpLevelID = 2},
                             LevelBaseConfig{.LevelID = kQuietLevel, .UpLevelID = 2}}) &&
    AddLevelRows(std::vector{BattleLvUpConfig{2, 1, 1000}}) && AddLevelRows(Items()) &&
    AddLevelRows(std::vector{CollectItemPoolConfig{.PoolID = 1, .ItemID = kExp, .OutputType = 2, .Param1 = 2},
                             CollectItemPoolConfig{.PoolID = 2, .ItemID = kExp, .Param1 = 1, .Param2 = 1},
                             CollectItemPoolConfig{.PoolID = 2, .ItemID = kBuff, .Param1 = 1, .Param2 = 1}}) &&
    AddLevelRows(std::vector{
        CollectItemWaveConfig{.LevelID = kLevel, .WaveID = 1, .triggerTime = 1, .BootyPoolID = 1, .Count = 2}}) &&
    AddLevelRows(std::vector{SkillBoxRandomWidgetConfig{kBox, 2, 1}}) &&
    AddLevelRows(std::vector{CiTieFuncConfig{.GroupID = 1, .TypeList = {1}}}) &&
    AddLevelRows(std::vector{
        BootyConfig{.BootyID = 601, .BootyType = 2, .AwardCnt = 2, .RandParam = 1, .ItemType = 2, .ItemCnt = 10}});

const TSVector kFar(FP(40), FP::Zero, FP(40));

class LevelCollectItemMgrTest : public testing::Test {
 protected:
  CollectItemEntity* Drop(LevelTestBattle& h, uint32_t kind, const TSVector& pos, size_t player = 0) {
    PlayerEntity& owner = *h.logic->players[player];
    const auto& items = h.logic->collect->Items();
    const CollectItemEntity* before = items.empty() ? nullptr : items.back().get();
    h.logic->collect->CreateCollectItem(kind, pos, owner, owner, 0);
    return !items.empty() && items.back().get() != before ? items.back().get() : nullptr;
  }
  int32_t TotalExp(LevelTestBattle& h) {
    int32_t total = 0;
    for (const ExpParam& change : h.logic->expChanges) total += change.newExp - change.oldExp;
    return total;
  }
};

TEST_F(LevelCollectItemMgrTest, AWaveDropsAroundThePlayerWhoCollectsItAndFreesIt) {
  LevelTestBattle h(kLevel);
  h.StepTo(FP::One - FP::EN1);
  EXPECT_TRUE(h.logic->collect->Items().empty());
  h.StepTo(FP::One);
  ASSERT_EQ(h.logic->collect->Items().size(), 2u);
  EXPECT_EQ(h.logic->collect->Items()[0]->GID, 1u);
  EXPECT_EQ(h.logic->collect->Items()[1]->ToAtkActor.Get(), h.logic->players[0]);
  h.Step(15);
  EXPECT_EQ(TotalExp(h), 10);
  EXPECT_EQ(h.logic->collected, (std::vector<uint32_t>{2, 1}));  // the update list is walked from its end
  EXPECT_TRUE(h.logic->collect->Items().empty());
  h.StepTo(FP(5));
  EXPECT_EQ(TotalExp(h), 10);  // a wave fires once
}

TEST_F(LevelCollectItemMgrTest, EachKindDoesItsWorkWhenCollected) {
  LevelTestBattle h(kQuietLevel);
  PlayerEntity& player = *h.logic->players[0];
  const TSVector here = player.Position();
  Drop(h, kBuff, here);
  Drop(h, kTreasure, here);
  Drop(h, kBox, here);
  Drop(h, kOre, here);
  ASSERT_EQ(h.logic->collect->Items().size(), 5u);  // the treasure is one item per drop row
  EXPECT_EQ(player.GetBootyMgr()->Gold, 20);        // paid out when dropped, shown when collected
  EXPECT_EQ(player.GetBootyMgr()->ShowGold, 0);
  h.Step(15);
  EXPECT_TRUE(h.logic->collect->Items().empty());
  ASSERT_NE(player.BuffMgr, nullptr);
  // The recovery buff of its birth (3), then the collected one.
  ASSERT_EQ(player.BuffMgr->Buffs().size(), 2u);
  EXPECT_EQ(player.BuffMgr->Buffs()[0]->BuffID, 3);
  EXPECT_EQ(player.BuffMgr->Buffs()[1]->BuffID, 2);
  EXPECT_EQ(player.GetBootyMgr()->ShowGold, 20);
  EXPECT_EQ(h.logic->boxRequests, (std::vector<std::pair<uint64_t, uint32_t>>{{100, 2}}));
  EXPECT_EQ(player.GetBootyMgr()->ShowKuangShi, 7);
}

TEST_F(LevelCollectItemMgrTest, AMagnetClaimsTheIdleItemsOfItsTypes) {
  LevelTestBattle h(kQuietLevel);
  Drop(h, kExp, kFar);
  Drop(h, kBuff, kFar);
  h.Step(2);  // idle, out of reach
  EXPECT_EQ(TotalExp(h), 0);
  Drop(h, kMagnet, h.logic->players[0]->Position());
  h.Step(15);
  EXPECT_EQ(TotalExp(h), 5);
  ASSERT_EQ(h.logic->collect->Items().size(), 1u);  // the buff item is not of the magnet's types
  EXPECT_EQ(h.logic->collect->Items()[0]->ItemId(), kBuff);
}

TEST_F(LevelCollectItemMgrTest, ItemsAppearClaimThemselvesAndMayBeRefused) {
  LevelTestBattle h(kQuietLevel);
  CollectItemEntity* slow = Drop(h, kSlowExp, kFar);
  EXPECT_EQ(slow->transform->position(), h.logic->players[0]->Position());  // flies in from the owner
  h.StepTo(FP::One);
  EXPECT_EQ(slow->ItemState, static_cast<int32_t>(CollectItemState::Appear));
  h.StepTo(FP(2));
  EXPECT_EQ(slow->ItemState, static_cast<int32_t>(CollectItemState::Idle));
  EXPECT_EQ(slow->transform->position(), kFar);
  CollectItemEntity* self = Drop(h, kAutoExp, kFar);
  h.StepTo(FP(2) + FP(3));
  EXPECT_EQ(self->ItemState, static_cast<int32_t>(CollectItemState::Idle));
  h.Step(6);
  EXPECT_EQ(TotalExp(h), 1);  // claimed for its owner three seconds after it became idle
  h.logic->allowCollect = false;
  CollectItemEntity* refused = Drop(h, kExp, h.logic->players[0]->Position());
  h.Step(10);
  EXPECT_EQ(refused->ItemState, static_cast<int32_t>(CollectItemState::Idle));
  // The refusal waits in the idle item's queue for the presentation.
  EXPECT_GT(refused->VisualEventCache().Count(), 0u);
}

TEST_F(LevelCollectItemMgrTest, ItemsOfOnePlayerAreForThatPlayerAlone) {
  LevelTestBattle h(kQuietLevel, {LevelTestPlayer{}, LevelTestPlayer::At(kFar)});
  Drop(h, kPerPlayer, kFar);  // one for each player, at the drop position
  ASSERT_EQ(h.logic->collect->Items().size(), 2u);
  h.Step(15);
  // The far player takes its own item; the first player's item stays where only the other can reach it.
  ASSERT_EQ(h.logic->collect->Items().size(), 1u);
  EXPECT_EQ(h.logic->collect->Items()[0]->ToAtkActor.Get(), h.logic->players[0]);
}

TEST_F(LevelCollectItemMgrTest, ExperienceMergesOnceTheMapAndTheCellAreFull) {
  LevelTestBattle h(kQuietLevel);
  Drop(h, kBuff, kFar + TSVector(FP(5), FP::Zero, FP::Zero));
  Drop(h, kBuff, kFar + TSVector(FP(6), FP::Zero, FP::Zero));
  for (int i = 0; i < 10; ++i) Drop(h, kExp, kFar);
  h.Step();
  ASSERT_EQ(h.logic->collect->Items().size(), 12u);
  // The cell lists the items as they became idle, the last made first. Its fourth completes a group of five (the
  // new item counts once more), those four leave, and the walk skips the two items that move into their places.
  EXPECT_NE(Drop(h, kExp, kFar), nullptr);
  std::vector<uint32_t> left;
  for (const auto& item : h.logic->collect->Items()) left.push_back(item->GID);
  EXPECT_EQ(left, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 13, 14}));
  EXPECT_EQ(h.logic->collect->Items()[8]->ItemId(), kBigExp);
  // A kind that needs twenty never completes, and the new item is dropped.
  LevelTestBattle rare(kQuietLevel);
  for (int i = 0; i < 12; ++i) Drop(rare, kRareMerge, kFar);
  rare.Step();
  EXPECT_EQ(Drop(rare, kRareMerge, kFar), nullptr);
  EXPECT_EQ(rare.logic->collect->Items().size(), 12u);
}

ActorEntity* DyingMonster(LevelTestBattle& h, uint32_t killer, FP ratio) {
  auto param = std::make_shared<MonsterCreateParam>();
  param->m_dropItemGroupID = 2;
  param->m_dropItemCount = 3;
  param->m_dropItemRatio = ratio;
  ActorEntity* monster = h.AddMonster(kFar, param);
  monster->KillCasterId = killer;
  return monster;
}

std::vector<uint32_t> DropKinds(int32_t seed) {
  LevelTestBattle h(kQuietLevel, {LevelTestPlayer{}}, seed);
  h.logic->collect->OnActorDie(*DyingMonster(h, h.logic->players[0]->ActorID(), FP::One));
  std::vector<uint32_t> kinds;
  for (const auto& item : h.logic->collect->Items()) {
    EXPECT_EQ(item->ToAtkActor.Get(), h.logic->players[0]);
    kinds.push_back(item->ItemId());
  }
  return kinds;
}

TEST_F(LevelCollectItemMgrTest, MonsterDropsAreDrawnFromThePoolForTheKiller) {
  EXPECT_EQ(DropKinds(3).size(), 3u);
  EXPECT_EQ(DropKinds(3), DropKinds(3));
  bool differs = false;
  for (int32_t seed = 4; seed < 12 && !differs; ++seed) differs = DropKinds(seed) != DropKinds(3);
  EXPECT_TRUE(differs);
  // A chance of 0 still draws once; a killer that is not a player or a pet drops nothing.
  LevelTestBattle h(kQuietLevel);
  ActorEntity* noChance = DyingMonster(h, h.logic->players[0]->ActorID(), FP::Zero);
  const TSRandom before = h.context->random;
  h.logic->collect->OnActorDie(*noChance);
  EXPECT_FALSE(h.context->random == before);
  ActorEntity* other = h.AddMonster(kFar);
  h.logic->collect->OnActorDie(*DyingMonster(h, other->ActorID(), FP::One));
  EXPECT_TRUE(h.logic->collect->Items().empty());
}

}  // namespace
}  // namespace BattleCore::test
