// What the server pays for a rise of several levels at once: each level left behind pays its own level-up reward
// of the level table, as the level-up window lists them added up. On the sample table only levels 1 and 2 carry
// one (5 ore and 500 gold each).

#include <gtest/gtest.h>

#include <cstdint>

#include "devserver/rules/StageProgress.h"
#include "devserver/store/AccountStore.h"

namespace {

constexpr uint32_t kLevelUpOre = 2001;

uint32_t OreOf(const devserver::StoredRole& role) {
  uint32_t count = 0;
  for (const auto& item : role.items) {
    if (item.itemId == kLevelUpOre) count += item.count;
  }
  return count;
}

TEST(LevelRewardsTest, ARiseOfSeveralLevelsPaysTheRewardOfEachLevelLeftBehind) {
  const struct {
    uint32_t from;
    uint32_t exp;  // the experience of the levels from `from` to `to` on the sample table
    uint32_t to;
    uint32_t gold;
    uint32_t ore;
  } cases[] = {{1, 100 + 250, 3, 1000, 10}, {2, 250, 3, 500, 5}, {2, 275800, 37, 500, 5}, {3, 450 + 650, 5, 0, 0}};
  for (const auto& c : cases) {
    devserver::StoredRole role;
    role.level = c.from;
    devserver::AddExp(role, c.exp);
    EXPECT_EQ(role.level, c.to) << c.from;
    EXPECT_EQ(role.exp, 0u) << c.from;
    EXPECT_EQ(role.gold, c.gold) << c.from;
    EXPECT_EQ(OreOf(role), c.ore) << c.from;
  }
}

}  // namespace
