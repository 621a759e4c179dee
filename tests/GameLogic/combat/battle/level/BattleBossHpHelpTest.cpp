/*
 * Checks the arithmetic of a boss's segmented HP bar and the history of hits kept for each boss.
 * The first test feeds a bar size and an HP to the data object and reads back what Calculate
 * derives. The second drives the static helper through hits, a heal and removal while listening
 * for the event that hides the bar. That history is shared by the whole process, so the test
 * clears it first.
 */
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"

namespace LumoGame {
namespace {

TEST(BattleBossHpDataTest, TheBarFloorHeadAndFillFollowTheHp) {
  struct Case {
    // 12000 HP in bars of 5000 lies in bar 3, which starts at head 10000 and is filled by 2000 /
    // 5000 = 0.4. An exact multiple such as 10000 counts as a full bar 2, not an empty bar 3.
    int64_t barSize, hp, floor, head;
    float progress;
  };
  // A bar size of 0 (a world boss without maximum HP) shows an empty bar instead of dividing by zero, as does
  // an HP of 0.
  const Case cases[] = {{5000, 12000, 3, 10000, 0.4f},
                        {5000, 10000, 2, 5000, 1.0f},
                        {5000, 1, 1, 0, 0.0002f},
                        {5000, 0, 0, 0, 0.0f},
                        {0, 12000, 0, 0, 0.0f}};
  for (const Case& c : cases) {
    BattleBossHpData data;
    data.m_singlebarHp = c.barSize;
    data.m_curHp = c.hp;
    data.Calculate();
    EXPECT_EQ(data.m_floor, c.floor) << c.hp;
    EXPECT_EQ(data.m_head, c.head) << c.hp;
    EXPECT_FALSE(std::isnan(data.m_curProgress)) << c.hp;
    EXPECT_NEAR(data.m_curProgress, c.progress, 1e-6) << c.hp;
  }
  BattleBossHpData dead;
  dead.m_singlebarHp = 5000;
  dead.m_curHp = 0;
  dead.Calculate();
  EXPECT_TRUE(dead.IsEnd());
}

TEST(BattleBossHpHelpTest, HitsMergeUntilTheLimitOrASignChangeAndRemoveHidesTheBar) {
  // The event manager is shared by all tests in the process, so it is set up only when still
  // empty.
  if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
  BattleBossHpHelp::Clear();
  const BossHpActor boss{.actorId = 7, .isMonster = true, .isBoss = true};
  const BossHpActor minion{.actorId = 8, .isMonster = true};
  BattleBossHpHelp::Add(minion, {.damage = 10}, 100);
  EXPECT_EQ(BattleBossHpHelp::GetBattleBossHpDatas(8), nullptr);

  int64_t hp = 100000;
  // Each call passes the HP left after its hit: 99900 first, 98900 after the eleventh.
  for (int i = 0; i < 11; ++i) BattleBossHpHelp::Add(boss, {.damage = 100}, hp -= 100);
  const auto* list = BattleBossHpHelp::GetBattleBossHpDatas(7);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);  // the merge limit of 10
  EXPECT_TRUE((*list)[0]->m_first);
  EXPECT_EQ((*list)[0]->m_totalDamage, 1000);
  EXPECT_EQ((*list)[1]->m_mergerCount, 1);
  BattleBossHpHelp::Add(boss, {.damage = -50}, hp += 50);  // a heal starts its own segment
  // The pointer fetched before the heal is read again, so Add has to keep the boss's list in
  // place.
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ(list->back()->m_curHp, hp);
  // The heal leaves 98950 HP; in bars of 5000 that is 19.79 bars, rounded up to 20.
  EXPECT_EQ(list->back()->m_floor, 20);

  struct Listener : lumo::Tracked {
    void OnHide() { ++hidden; }
    int hidden = 0;
  } listener;
  AddEventListener(IBattleLogic_Event::HideBossHpNode, &listener, &Listener::OnHide);
  BattleBossHpHelp::Remove(7);
  BattleBossHpHelp::Remove(99);  // a boss without history hides the bar too
  EXPECT_EQ(listener.hidden, 2);
  EXPECT_EQ(BattleBossHpHelp::GetBattleBossHpDatas(7), nullptr);
}

}  // namespace
}  // namespace LumoGame
