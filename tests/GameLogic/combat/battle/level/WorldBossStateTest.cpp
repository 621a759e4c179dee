/*
 * Feeds boss pushes into the world boss state and reads back the running stage, its boss and the
 * level that follows. Stages count from 1, and 0 means no push has arrived.
 */
#include "GameLogic/combat/battle/level/WorldBossState.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/core/GameEvent.h"

namespace LumoGame {
namespace {

net::CSNotifyWorldBossData Push(int32_t stage, std::vector<std::pair<uint32_t, int32_t>> bosses) {
  net::CSNotifyWorldBossData push{.Status = 1, .CurrStage = stage};
  // Ids are incremented before use, so three bosses get 901, 902 and 903.
  uint32_t monster = 900;
  for (auto [level, hp] : bosses) push.BossList.push_back({.LevelID = level, .MonsterID = ++monster, .BossHp = hp});
  return push;
}

TEST(WorldBossStateTest, AStagePastTheListIsTheLastAndTheNextLevelFollowsTheRunningOne) {
  if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
  WorldBossState state;
  EXPECT_EQ(state.CurWorldBossStage(), 0);
  EXPECT_EQ(state.CurWorldBossData(), nullptr);

  state.HandWorldBossData(Push(4, {{3001, 10}, {3002, 20}, {3003, 0}}), 0);
  EXPECT_EQ(state.CurWorldBossDataRaw().CurrStage, 3);
  EXPECT_EQ(state.CurWorldBossStage(), 3);
  ASSERT_NE(state.CurWorldBossData(), nullptr);
  EXPECT_EQ(state.CurWorldBossID(), 903u);
  // Only the running third boss is at 0 hp here; the entries with 10 and 20 left do not prevent
  // the verdict.
  EXPECT_TRUE(state.IsKillAllBoss());
  EXPECT_EQ(state.GetNextLevelByCur(3001), 3002u);
  EXPECT_EQ(state.GetNextLevelByCur(7777), 3001u);  // a level not in the list: the first entry's
  EXPECT_EQ(state.GetNextLevelByCur(3003), 0u);

  state.HandWorldBossData(Push(1, {{3001, 10}}), 0);
  EXPECT_FALSE(state.IsKillAllBoss());
}

}  // namespace
}  // namespace LumoGame
