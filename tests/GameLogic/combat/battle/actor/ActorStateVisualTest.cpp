// The state visuals in a kernel battle: moving, dying and reviving set the animation parameters, the rider's
// mount and the camp layers; the appear sound; and the layers of actor sides.

#include "GameLogic/combat/battle/actor/ActorStateVisual.h"

#include <gtest/gtest.h>

#include "ActorBattleFixture.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/render/Renderer.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorSorting.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/ui/GameLayer.h"

namespace LumoGame::testing {
namespace {

using BattleCore::ActorStateID;

// A state set on the kernel entity reaches the screen a frame later: the actor's visual state
// machine takes it over, and the tests read the result from the animator, the layer of the actor's
// node and the number of loop timers. So each SetCurrState is followed by Frame before anything is
// checked. The sorting tests work the other way round: they move the actor's transform directly
// and call ResetOrder themselves, with no frame between. The last test needs no battle, since it
// checks pure mappings to layers.
constexpr uint32_t kStaff = 5002;
constexpr uint32_t kHorse = 7001;
constexpr uint32_t kIronHornOgre = 105;

class ActorStateVisualTest : public ActorBattleTest {
 protected:
  GameActor* ActorOf(BattleCore::Entity* entity) { return actors.GetActorByEntity(entity); }
  bool MainBool(GameActor* actor, int32_t id) { return actor->Animator()->MainAnimator()->GetBool(id); }
};

TEST_F(ActorStateVisualTest, ARiderWhoDiesLosesTheMountAndTheCampLayerAndGetsThemBackWhenRevived) {
  BattleCore::PlayerEntity* rider = nullptr;
  StartBattle([&](ScriptedLevel& l) { rider = l.AddPlayer(2, 2, kStaff, Pos(3, 0), kHorse); });
  Frames(3);
  GameActor* actor = ActorOf(rider);
  ASSERT_NE(actor, nullptr);
  auto* sm = actor->GetCmpt<ActorSMVisual>();
  ASSERT_NE(sm, nullptr);
  // The layer and the mount are checked while the rider is alive, to have a known state that the
  // revival must bring back.
  EXPECT_EQ(actor->LogicObj()->Layer(), GameLayer::ActorAtkLayer());
  EXPECT_TRUE(MainBool(actor, AnimatorParamDefine::Mount()));

  // Moving comes first so that the death has a moving flag to clear.
  rider->SetCurrState(ActorStateID::Move);
  Frame();
  EXPECT_EQ(sm->CurrStateId(), static_cast<int32_t>(ActorStateID::Move));
  EXPECT_TRUE(MainBool(actor, AnimatorParamDefine::Moving()));

  rider->SetCurrState(ActorStateID::Die);
  Frame();
  EXPECT_FALSE(MainBool(actor, AnimatorParamDefine::Moving()));
  EXPECT_TRUE(MainBool(actor, AnimatorParamDefine::Death()));
  EXPECT_FALSE(MainBool(actor, AnimatorParamDefine::Mount()));
  // A dead actor leaves its camp's layer for the one that belongs to no camp.
  EXPECT_EQ(actor->LogicObj()->Layer(), GameLayer::ActorNoneLayer());

  rider->SetCurrState(ActorStateID::Idle);
  Frame();
  EXPECT_EQ(sm->CurrVisual(), nullptr);  // Idle has no visual
  EXPECT_FALSE(MainBool(actor, AnimatorParamDefine::Death()));
  // Idle brings no visual that could set these, so the mount and the camp layer come back with the
  // end of Die. A change to how Die ends must keep both.
  EXPECT_TRUE(MainBool(actor, AnimatorParamDefine::Mount()));
  EXPECT_EQ(actor->LogicObj()->Layer(), GameLayer::ActorAtkLayer());
}

TEST_F(ActorStateVisualTest, TheAppearSoundFollowsTheAppearStateAndDiesWithTheActor) {
  BattleCore::PlayerEntity* hero = nullptr;
  StartBattle([&](ScriptedLevel& l) { hero = l.AddPlayer(1, 1, kStaff, Pos(0, 0)); });
  Frames(2);
  GameActor* actor = ActorOf(hero);
  ASSERT_NE(actor, nullptr);
  // Other loop timers may be running already, so the test counts from this number and not from 0.
  const int32_t timers = GameTimerMgr::Instance().GetAllLoopTimerCount();
  hero->SetCurrState(ActorStateID::Appear);
  Frame();
  EXPECT_TRUE(MainBool(actor, AnimatorParamDefine::Appear()));
  // The one extra timer stands for the appear sound, which is why the count is watched instead of
  // any audio.
  EXPECT_EQ(GameTimerMgr::Instance().GetAllLoopTimerCount(), timers + 1);
  hero->SetCurrState(ActorStateID::Idle);
  Frame();
  EXPECT_FALSE(MainBool(actor, AnimatorParamDefine::Appear()));
  EXPECT_EQ(GameTimerMgr::Instance().GetAllLoopTimerCount(),
            timers + 1);  // the sound still plays after a short appearance
  // Enough frames for the sound to run out by itself; its timer must then be gone, or each
  // appearance would leave one behind.
  Frames(60);
  EXPECT_EQ(GameTimerMgr::Instance().GetAllLoopTimerCount(), timers);
}

TEST_F(ActorStateVisualTest, AnOrderAtTheLimitRenumbersEveryActorOnce) {
  BattleCore::PlayerEntity* hero = nullptr;
  StartBattle([&](ScriptedLevel& l) { hero = l.AddPlayer(1, 1, kStaff, Pos(0, 0)); });
  Frames(2);
  GameActor* actor = ActorOf(hero);
  ASSERT_NE(actor, nullptr);
  // 10000 units below the root: the order reaches the limit of 100000.
  actor->LogicTrans()->SetPosition(engine::Vec3(1, 0, -10000));
  // An order step is a tenth of a unit, so 10000 units make 10000 * 10 = 100000. Reaching the
  // limit moves the base position to this actor, and orders are counted from there.
  actor->ResetOrder();
  EXPECT_EQ(ActorSortingMgr::Instance().CurBasePos().z, -10000);
  EXPECT_EQ(ActorSortingHelper::GetBeginOrder(actor->Position()), ActorSortingMgr::Instance().MaxSortOrderLimit());
}

// A world boss is drawn by depth as every actor is: the hero standing in front of it (lower on the field) is drawn
// over it, and one standing behind it under it.
TEST_F(ActorStateVisualTest, AWorldBossIsDrawnByDepthAgainstTheHero) {
  BattleCore::PlayerEntity* hero = nullptr;
  BattleCore::ActorEntity* boss = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kStaff, Pos(0, 0));
    boss = l.AddMonster(kIronHornOgre, Pos(0, 1));
  });
  Frames(2);
  GameActor* heroActor = ActorOf(hero);
  GameActor* bossActor = ActorOf(boss);
  ASSERT_TRUE(heroActor != nullptr && bossActor != nullptr);
  // Without this check the test could pass with an ordinary monster and say nothing about world
  // bosses.
  ASSERT_TRUE(bossActor->IsWorldBoss());
  const auto order = [](GameActor& actor) {
    // The order is worked out again from the present position, because the hero is moved below
    // without a frame that would do it.
    actor.ResetOrder();
    const engine::SortingGroup* group = actor.Display()->SortingGroup();
    EXPECT_TRUE(group != nullptr && group->Enabled()) << "the actor's parts sort as one";
    // The expectation above does not stop the lambda, so a missing group yields 0 here instead of
    // being dereferenced.
    return group != nullptr ? group->SortingOrder() : 0;
  };
  // The hero at z 0 is lower than the boss at z 1, and the lower one gets the higher order.
  EXPECT_GT(order(*heroActor), order(*bossActor)) << "the hero in front of the boss";
  // At z 2 the hero is past the boss at z 1, so the comparison must turn round.
  heroActor->LogicTrans()->SetPosition(engine::Vec3(0, 0, 2));
  EXPECT_LT(order(*heroActor), order(*bossActor)) << "the hero behind the boss";
}

TEST(ActorLayerTest, SidesMapToCampLayersAndHitMasksToSceneLayers) {
  struct Case {
    int32_t side;
    int layer;
  } cases[] = {{0, GameLayer::ActorNoneLayer()},
               {1, GameLayer::ActorAtkLayer()},
               {3, GameLayer::ActorAtkLayer()},
               {18, GameLayer::ActorAtkLayer()},
               {2, GameLayer::ActorDefLayer()}};
  // Sides 1, 3 and 18 share the attack layer, 2 goes to the defence layer and 0 to neither; the
  // side is printed because the cases differ in little else.
  for (const Case& c : cases) EXPECT_EQ(ActorLayer::GetActorLayerBySide(c.side), c.layer) << c.side;

  BattleCore::SkillBulletHitLayerMask mask;
  mask.m_maskItem = false;
  const uint32_t bits = ActorLayer::GetSceneColliderLayerMask(mask);
  // Each layer number becomes one bit. The exact comparison also fails if the mask lets in a
  // further layer while m_maskItem is off.
  EXPECT_EQ(bits, (1u << GameLayer::WalkerLayer()) | (1u << GameLayer::BounderLayer()));
}

}  // namespace
}  // namespace LumoGame::testing
