/*
 * Checks the ordering of hatred lists and the way a boss turns damage into hatred and a target.
 * The sort tests work on small named entries, so that the order of equal values shows. The
 * component tests book damage first and then tick: booking alone leaves the target unset, and the
 * update computes hatred and chooses. A death event on the current target makes the choice again
 * without waiting for a tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../ActorTestSupport.h"
#include "../kinds/SampleTables.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ai/ActorHatredCmpt.h"
#include "BattleCore/actors/ai/HatredSort.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"

namespace BattleCore::test {
namespace {

// The name marks where an entry came from, which the hatred value alone can't show for ties.
struct Entry {
  char name;
  int32_t hatred;
};

std::string Order(const std::vector<Entry>& entries) {
  std::string names;
  for (const Entry& e : entries) names += e.name;
  return names;
}

void Sort(std::vector<Entry>& entries, int32_t capacity = 64) {
  SortByHatred(entries, capacity, [](const Entry& e) { return e.hatred; });
}

TEST(HatredSortTest, SmallListsFollowTheirExactSwapsAndInsertions) {
  std::vector<Entry> three{{'a', 5}, {'b', 5}, {'c', 7}};
  // A stable sort would give cab here; the result cba shows that a and b changed places although
  // they are equal.
  Sort(three);
  EXPECT_EQ(Order(three), "cba");  // three entries may reorder equal ones
  three = {{'c', 1}, {'b', 9}, {'a', 9}};
  Sort(three);
  EXPECT_EQ(Order(three), "bac");  // the tie at the top goes to the entry that was second

  std::vector<Entry> two{{'a', 3}, {'b', 3}};
  Sort(two);
  EXPECT_EQ(Order(two), "ab");
  std::vector<Entry> five{{'a', 1}, {'b', 4}, {'c', 1}, {'d', 4}, {'e', 2}};
  Sort(five);
  EXPECT_EQ(Order(five), "bdeac");  // insertion keeps equal entries in order
}

TEST(HatredSortTest, LargeListsEndInDescendingOrderByQuickOrHeapSort) {
  for (int32_t capacity : {64, 1}) {  // a capacity of 1 allows no depth: heap sort at once
    for (int32_t size : {17, 33, 100}) {
      std::vector<Entry> entries;
      // The values fall in 0 to 10, so even 17 entries contain ties. Taking i modulo 50 keeps the
      // names within the range of a char.
      for (int32_t i = 0; i < size; ++i) entries.push_back({static_cast<char>('A' + i % 50), (i * 37) % 11});
      std::vector<int32_t> before;
      for (const Entry& e : entries) before.push_back(e.hatred);
      Sort(entries, capacity);
      std::vector<int32_t> after;
      for (const Entry& e : entries) after.push_back(e.hatred);
      // Ascending order read backwards means descending order. Only values are compared, since the
      // order of ties is not fixed for large lists.
      EXPECT_TRUE(std::is_sorted(after.rbegin(), after.rend())) << size;
      // Sorting both copies the same way shows that no value was lost or doubled.
      std::sort(before.begin(), before.end());
      std::sort(after.begin(), after.end());
      EXPECT_EQ(before, after);
    }
  }
}

TEST(HatredSortTest, TheComparisonWrapsLikeA32BitSubtraction) {
  // INT32_MIN − 1 wraps to a positive difference, so 1 counts as greater and goes after INT32_MIN.
  std::vector<Entry> two{{'a', 1}, {'b', INT32_MIN}};
  // A plain comparison would keep 1 in front and give ab.
  Sort(two);
  EXPECT_EQ(Order(two), "ba");
}

class HatredCmptTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tables must be in place before the boss is created from its table row.
    InstallSampleTables();
    boss = world.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreateMonsterCreateData(*world.context, kBossMonster, ActorEntitySide::SideDef), false);
    hatred = boss->GetCmpt<ActorHatredCmpt>();
  }
  PlayerEntity* Attacker(const TSVector& pos) {
    PlayerEntity* player = world.Player(++roleId);
    player->SetPosition(pos);
    return player;
  }
  void Tick(FP time) {
    world.context->time = time;
    hatred->FixedUpdate(FP::One);
  }

  ActorBattle world;
  ActorEntity* boss = nullptr;
  ActorHatredCmpt* hatred = nullptr;
  uint64_t roleId = 0;
};

TEST_F(HatredCmptTest, HatredIsTheLastIntervalsDamageRateTimesTheDistanceFactor) {
  ASSERT_NE(hatred, nullptr);
  EXPECT_EQ(hatred->UpdateDpsTime(), FP::One);
  PlayerEntity* near = Attacker(TSVector::zero);  // squared distance 0: factor 2
  hatred->AddDamage(near, 300);
  EXPECT_EQ(hatred->CurHatredType, HatredType::SelectTotalHatredVal);
  EXPECT_EQ(boss->Target(), nullptr);  // the target waits for the update
  // 300 damage over an interval of 1 is a rate of 300, and the factor 2 makes it 600. The next
  // interval brings no damage, so hatred falls to 0, but the target is kept.
  Tick(FP::One);
  EXPECT_EQ(hatred->HatredList()[0]->Hatred, 600);
  EXPECT_EQ(boss->Target(), near);
  Tick(FP(2));
  EXPECT_EQ(hatred->HatredList()[0]->Hatred, 0);
  EXPECT_EQ(boss->Target(), near);
}

TEST_F(HatredCmptTest, TheDistanceRowsCompareTheirLowerBoundAsAtLeastTheDistance) {
  auto& monsters = MonsterCfgMgr::Instance();  // rows (0, 5, 2), (5, 10, 1), (10, 20, 0.5)
  EXPECT_EQ(monsters.GetHatredDistanceParamByDistance(FP::Zero), FP(2));
  // The argument is a squared distance, so the lower bounds count as 0, 25 and 100. For 4 the
  // first bound that is large enough is 25, giving factor 1; for 30 it is 100, giving one half;
  // 500 exceeds them all.
  EXPECT_EQ(monsters.GetHatredDistanceParamByDistance(FP(4)), FP::One);
  EXPECT_EQ(monsters.GetHatredDistanceParamByDistance(FP(30)), FP::Half);
  EXPECT_EQ(monsters.GetHatredDistanceParamByDistance(FP(500)), FP::One);  // no row: 1
}

TEST_F(HatredCmptTest, IgnoredDamageAndTheDeathOfTheTarget) {
  PlayerEntity* first = Attacker(TSVector::zero);
  PlayerEntity* second = Attacker(TSVector::zero);
  hatred->AddDamage(first, 0);
  hatred->AddDamage(nullptr, 500);  // no caster: nothing to book
  EXPECT_EQ(hatred->CurHatredType, HatredType::None);
  hatred->AddDamage(first, 200);
  hatred->AddDamage(second, 100);
  Tick(FP::One);
  ASSERT_EQ(boss->Target(), first);
  // Both stand at distance 0, so 200 damage against 100 made the first attacker the target. No
  // tick follows its death, yet the second is chosen.
  ActorEntityEventHelper::SendStateEvent(*first, ActorStateEvent::Actor_Die);
  EXPECT_EQ(boss->Target(), second);  // chosen again at once
  // Nobody is left to choose, so the type goes back to None while the target stays unchanged.
  ActorEntityEventHelper::SendStateEvent(*second, ActorStateEvent::Actor_Die);
  EXPECT_EQ(hatred->CurHatredType, HatredType::None);
  EXPECT_EQ(boss->Target(), second);  // left as it was

  ActorEntityEventHelper::SendStateEvent(*boss, ActorStateEvent::Actor_Die);
  hatred->AddDamage(Attacker(TSVector::zero), 100);  // a dead owner books nothing
  EXPECT_TRUE(hatred->HatredList().empty());
}

}  // namespace
}  // namespace BattleCore::test
