/*
 * Checks the snapshot a battle reports about its players and monsters, and the reading of reward
 * rows by index. The snapshot depends on the actors of the battle, so the tests add and kill
 * actors, picking them by their place in the actor list.
 */
#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/kernel/BattleHarness.h"

namespace BattleCore {
namespace {

using test::BattleHarness;

// No HP is set in the build, so these players start dead, yet the snapshot reports them.
ActorEntity& AddPlayer(BattleContext& context, uint64_t roleId) {
  auto build = std::make_shared<PlayerCreateParam>();
  build->roleId = roleId;
  return *context.actorMgr->CreateActorEntity(
      ActorEntityCreateData::CreatePlayerCreateData(context, build, ActorEntitySide::SideAtk), false);
}

ActorEntity& AddMonster(BattleContext& context, ActorEntitySide side) {
  return *context.actorMgr->CreateActorEntity(ActorEntityCreateData::CreateMonsterCreateData(context, 1, side), false);
}

TEST(BattleRuntimeCheckSnap, ReportsTheFirstSixPlayersAndTheLivingDefenders) {
  BattleHarness<> h(1);
  // With the level's own player that makes seven, one more than the snapshot reports, so role 6
  // drops out and role 5 takes the last place.
  for (uint64_t role = 1; role <= 6; ++role) AddPlayer(*h.context, role);
  AddMonster(*h.context, ActorEntitySide::SideDef);
  ActorEntitySide sides[] = {ActorEntitySide::SideDef, ActorEntitySide::SideAtk};
  for (auto side : sides) AddMonster(*h.context, side);
  // Players fill indexes 0 to 6 and monsters 7 to 9. The attacker at 9 and the defender at 7 die,
  // which leaves the defender at 8 to be counted.
  ActorEntityEventHelper::SendStateEvent(*h.context->actorMgr->Actors().back(), ActorStateEvent::Actor_Die);
  ActorEntityEventHelper::SendStateEvent(*h.context->actorMgr->Actors()[7], ActorStateEvent::Actor_Die);

  const BattleRuntimeCheckSnap& snap = h.battle->GetCurrSnap();
  ASSERT_EQ(snap.m_playerCount, 6);
  EXPECT_EQ(snap.m_playerData[0].m_roleID, 2011u);  // the level's own player comes first
  EXPECT_EQ(snap.m_playerData[5].m_roleID, 5u);
  EXPECT_EQ(snap.m_monsterCount, 1);
}

TEST(BattleRuntimeCheckSnap, AfterTheEndTheSnapshotStaysAsItWas) {
  BattleHarness<> h(1);
  h.logic->finishFrame = 1;
  h.step.StepNext();
  ASSERT_TRUE(h.battle->HasProcessBattleFin());
  // In a running battle this monster would count; it is added after the end, so the snapshot must
  // still say 0.
  AddMonster(*h.context, ActorEntitySide::SideDef);
  EXPECT_EQ(h.battle->GetCurrSnap().m_monsterCount, 0);
}

TEST(BattleRuntimeCheckSnap, BootyRowsAreReadByIndexAndNothingOutsideTheList) {
  BattlePlayRuntimeData result;
  EXPECT_EQ(result.GetBootyCnt(), 0);
  EXPECT_FALSE(result.GetBootyInfo(0));
  BootyConfig gold{.ItemType = 2, .ItemID = 1, .ItemCnt = 50, .ItemParam = {7, 8, 9}};
  result.m_bootAwardCfgs = std::make_shared<std::vector<BootyConfig>>(std::vector{BootyConfig{}, gold});
  auto info = result.GetBootyInfo(1);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->itemId, 1);
  EXPECT_EQ(info->count, 50);
  EXPECT_EQ(info->type, 2);
  EXPECT_EQ(info->param, (std::array<int32_t, 3>{7, 8, 9}));
  EXPECT_FALSE(result.GetBootyInfo(-1));
  EXPECT_FALSE(result.GetBootyInfo(2));
}

}  // namespace
}  // namespace BattleCore
