/*
 * Checks that the comparison of two battles names the difference between them. Each test builds
 * battles from the same seed, brings two of them to a state that counts as equal, then plants
 * differences one at a time and expects the result code of each.
 */
#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/kernel/BattleDebugerCheck.h"
#include "BattleCore/kernel/BattleHarness.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/bullet/FlyBullet.h"

namespace BattleCore {
namespace {

using test::BattleHarness;
using R = BattleDebugerCheckResult;

ActorEntity& AddMonster(BattleContext& context, uint32_t monsterId) {
  return *context.actorMgr->CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(context, monsterId, ActorEntitySide::SideDef), false);
}

TEST(BattleDebugerCheck, TwinBattlesAgreeUntilADifferenceIsPlanted) {
  BattleHarness<> a(5), b(5);
  for (int f = 0; f < 10; ++f) {
    a.step.StepNext();
    b.step.StepNext();
  }
  AddMonster(*a.context, 1);
  AddMonster(*b.context, 1);
  EXPECT_EQ(BattleDebugerCheck::CheckBattleSync(*a.battle, *b.battle), R::CheckOK);

  b.logic->player->transform->position(TSVector(FP(1), FP(0), FP(0)));
  EXPECT_EQ(BattleDebugerCheck::CheckBattleSync(*a.battle, *b.battle), R::ActorPos);
  // Put back first, since the position would otherwise still be reported in place of the damage
  // count.
  b.logic->player->transform->position(TSVector::zero);
  // Not through the damage total, whose first write would load the parameter table before its own test does.
  b.logic->player->RealTotalDamageCnt = 1;
  EXPECT_EQ(BattleDebugerCheck::CheckBattleSync(*a.battle, *b.battle), R::PlayerDamageCnt);
}

TEST(BattleDebugerCheck, ActorsAreComparedByPositionAndDeadTwinsAgree) {
  BattleHarness<> a(5), b(5);
  AddMonster(*a.context, 1);
  AddMonster(*a.context, 2);
  auto& m1 = AddMonster(*b.context, 1);
  AddMonster(*b.context, 2);
  ActorEntityEventHelper::SendStateEvent(m1, ActorStateEvent::Actor_Die);
  // Index 0 is the level's own player, so index 1 is the first monster, the twin of m1.
  ActorEntityEventHelper::SendStateEvent(*a.context->actorMgr->Actors()[1], ActorStateEvent::Actor_Die);
  // Health is changed on the dead monster of one battle only, and the check must still pass.
  a.context->actorMgr->Actors()[1]->Data().SetHP(5);
  EXPECT_EQ(BattleDebugerCheck::CheckActorMgr(*a.context->actorMgr, *b.context->actorMgr), R::CheckOK);

  BattleHarness<> c(5);
  AddMonster(*c.context, 1);
  c.context->actorMgr->Actors()[1]->SetBaseData(4, ActorEntitySide::SideDef);  // the same actors in another order
  EXPECT_EQ(BattleDebugerCheck::CheckActorMgr(*a.context->actorMgr, *c.context->actorMgr), R::ActorMgrActorCnt);
  // Now both sides hold three actors, a player and two monsters, so the count agrees and the
  // changed id is what differs.
  AddMonster(*c.context, 2);
  EXPECT_EQ(BattleDebugerCheck::CheckActorMgr(*a.context->actorMgr, *c.context->actorMgr), R::ActorMgrActorId);
}

TEST(BattleDebugerCheck, BulletsDifferingOnlyInFacingAreFound) {
  BattleHarness<> a(5), b(5);
  for (auto* h : {&a, &b}) {
    auto bullet = BulletFactory::CreateFlyBulletObejct(*h->context);
    bullet->m_skillId = 7;
    // The bullets go straight into the list, without a skill being cast, so the two are alike
    // until one is turned.
    h->context->bulletMgr->m_listBullet.push_back(std::move(bullet));
  }
  EXPECT_EQ(BattleDebugerCheck::CheckBulletMgr(*a.context->bulletMgr, *b.context->bulletMgr), R::CheckOK);
  b.context->bulletMgr->m_listBullet[0]->transform->SetForwardNormal(TSVector::right);
  EXPECT_EQ(BattleDebugerCheck::CheckBattleSync(*a.battle, *b.battle), R::BulletForward);
  // The list is emptied in one battle only, so 0 stands against 1 and the count is reported.
  b.context->bulletMgr->m_listBullet.clear();
  EXPECT_EQ(BattleDebugerCheck::CheckBattleSync(*a.battle, *b.battle), R::BulletCnt);
}

}  // namespace
}  // namespace BattleCore
