// Actors in a kernel battle: they appear, move, animate and die where the kernel puts them, carry their weapons,
// mounts and wings on their bones, sort by depth, and are all gone once the battle ends.

#include <gtest/gtest.h>

#include "ActorBattleFixture.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "GameBase/view/ActorViewAgents.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/IBattleLogic.h"

namespace LumoGame::testing {
namespace {

using BattleCore::ActorStateID;

constexpr uint32_t kEliteSlime = 111;
constexpr uint32_t kWorldBoss = 105;  // a boss whose row asks for no bar over its head

// Counts the boss bar's raises, the way the battle HUD receives them.
struct BossBarLog : lumo::Tracked {
  int raised = 0;
  void OnShow(bool show, bool) { raised += show; }
};

class ActorBattle : public ActorBattleTest {
 protected:
  GameActor* ActorOf(BattleCore::Entity* entity) { return actors.GetActorByEntity(entity); }

  void ExpectAt(BattleCore::Entity* entity, float tolerance = 1e-3f) {
    GameActor* actor = ActorOf(entity);
    ASSERT_NE(actor, nullptr);
    const engine::Vec3 want = ToVec3(entity->transform->position());
    const engine::Vec3 got = actor->Position();
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
  }

  BattleCore::PlayerEntity* hero = nullptr;
  BattleCore::ActorEntity* slime = nullptr;
  BattleCore::ActorEntity* boss = nullptr;
};

TEST_F(ActorBattle, ActorsAppearAsTheirKindWhereTheKernelPutsThem) {
  StartBattle([this](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    slime = l.AddMonster(kSlime, Pos(4, 2));
    boss = l.AddMonster(kBoss, Pos(-4, 3));
  });
  Frame();
  ASSERT_EQ(actors.ActorCount(), startActors + 3);
  EXPECT_NE(dynamic_cast<GamePlayer*>(ActorOf(hero)), nullptr);
  auto* slimeActor = dynamic_cast<GameMonster*>(ActorOf(slime));
  ASSERT_NE(slimeActor, nullptr);
  EXPECT_EQ(slimeActor->GetActorConfigId(), kSlime);
  // Frame clips for a body of show type 0, the skeletal animator for the others.
  EXPECT_NE(dynamic_cast<FrameAnimator*>(slimeActor->Animator()), nullptr);
  EXPECT_EQ(dynamic_cast<FrameAnimator*>(ActorOf(boss)->Animator()), nullptr);
  EXPECT_NE(ActorOf(boss)->Animator(), nullptr);
  for (auto* entity : {static_cast<BattleCore::Entity*>(hero), static_cast<BattleCore::Entity*>(slime),
                       static_cast<BattleCore::Entity*>(boss)}) {
    ExpectAt(entity);
    engine::Node* body = ActorOf(entity)->Display()->MainModel();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->ActiveInHierarchy());
    // Born facing along x, the actor still stands upright; its models show which way it faces.
    const engine::Vec3 forward = ActorOf(entity)->Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
  }
  EXPECT_NE(ActorOf(hero)->Display()->Orientation(), ActorOf(slime)->Display()->Orientation());
  EXPECT_NE(ActorOf(hero)->Display()->MainModel()->GetComponent<engine::SkeletonRenderer>(), nullptr);
  EXPECT_NE(ActorOf(slime)->Display()->MainModel()->GetComponent<engine::SpriteRenderer>(), nullptr);
}

// The HUD's boss bar comes up for every boss once it is in sight, whether or not its row puts a bar over its head,
// and for no other monster. Without the battle's view (this fixture has none) a boss is in sight once it is hit.
TEST_F(ActorBattle, EveryBossAndOnlyABossRaisesTheHudsBossBar) {
  if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
  BossBarLog log;
  GameEvent::AddListener(IBattleLogic_Event::ShowBossHpBar.Id(), &log, &BossBarLog::OnShow);
  StartBattle([this](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    slime = l.AddMonster(kSlime, Pos(4, 2));
  });
  Frame();
  EXPECT_EQ(log.raised, 0);
  for (uint32_t id : {kBoss, kWorldBoss}) {
    const int before = log.raised;
    boss = static_cast<ScriptedLevel*>(context->logic)->AddMonster(id, Pos(-4, 3));
    ASSERT_NE(boss, nullptr);
    Frames(5);
    ASSERT_NE(ActorOf(boss), nullptr);
    EXPECT_EQ(log.raised, before) << "monster " << id << " out of sight";
    boss->Data().SetHP(boss->Data().HP() - 1);
    for (int i = 0; i < 30 && log.raised == before; ++i) Frame();
    Frames(5);
    EXPECT_EQ(log.raised, before + 1) << "monster " << id << " hit";
  }
}

TEST_F(ActorBattle, PositionsFollowTheKernelAndAreEasedOnlyOnScreen) {
  StartBattle([this](ScriptedLevel& l) { slime = l.AddMonster(kSlime, Pos(0, 0)); });
  Frame();
  ExpectAt(slime);
  const engine::Vec3 from = ActorOf(slime)->Position();
  // The kernel jumps the monster; the display glides there over the smoothing time and then sits on it.
  slime->transform->position(Pos(2, -1));
  slime->FlushVisualEvent();  // as the kernel delivers at the end of its frame
  PresentationFrame(0.02f);
  const engine::Vec3 between = ActorOf(slime)->Position();
  EXPECT_GT(between.x, from.x);
  EXPECT_LT(between.x, 2.0f);
  EXPECT_EQ(ToVec3(slime->transform->position()).x, 2.0f);  // the kernel's own position is untouched
  for (int i = 0; i < 10; ++i) PresentationFrame(0.02f);
  ExpectAt(slime);
  // An initial placement lands at once.
  slime->transform->SetInitPos(Pos(-3, 5), slime->transform->forward());
  slime->SendVisualEvent(BattleCore::BASE_TRANSFROM_INIT_POS, {}, false, true);
  ExpectAt(slime);
}

TEST_F(ActorBattle, WeaponsWingsAndMountsSitOnTheirBones) {
  BattleCore::PlayerEntity* rider = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0), 0, kWings, kFaBao);
    rider = l.AddPlayer(2, 2, kStaff, Pos(3, 0), kHorse);
  });
  Frames(3);
  for (auto* player : {hero, rider}) {
    ActorDisplayCmpt* display = ActorOf(player)->Display();
    engine::Node* weapon = display->GetModelGo(ModelType::WeaponModelType);
    ASSERT_NE(weapon, nullptr);
    auto* hand = weapon->Parent()->GetComponent<engine::BoneFollower>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->BoneName(), "DM_ACTOR_R_WEAPON");
    EXPECT_EQ(hand->Target(), display->MainModel()->GetComponent<engine::SkeletonRenderer>());
    const engine::Vec3 bone = *hand->Target()->BoneWorldPosition("DM_ACTOR_R_WEAPON");
    const engine::Vec3 grip = weapon->GetTransform().Position();
    EXPECT_NEAR(glm::distance(bone, grip), 0.0f, 1e-3f);
  }
  ActorDisplayCmpt* winged = ActorOf(hero)->Display();
  engine::Node* wings = winged->GetModelGo(ModelType::WingModelType);
  ASSERT_NE(wings, nullptr);
  EXPECT_EQ(wings->Parent()->GetComponent<engine::BoneFollower>()->BoneName(), "DM_ACTOR_WING");
  EXPECT_NE(winged->GetModelGo(ModelType::FaBaoModelTypeLeft), nullptr);
  EXPECT_EQ(winged->GetModelGo(ModelType::HorseModelType), nullptr);
  // The rider sits on a holder under the mount point, which the saddle bone of the horse carries.
  ActorDisplayCmpt* mounted = ActorOf(rider)->Display();
  engine::Node* horse = mounted->GetModelGo(ModelType::HorseModelType);
  ASSERT_NE(horse, nullptr);
  engine::Transform* holder = mounted->MainModel()->GetTransform().Parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetNode().Name(), "Player");
  EXPECT_EQ(holder->Parent()->GetNode().Name(), "DM_ACTOR_S_ROOT_HORSE");
  EXPECT_EQ(horse->GetTransform().Parent(), holder->Parent());
  engine::Transform* saddle = mounted->FindDummyPoint("DM_HORSE_ACTOR");
  ASSERT_NE(saddle, nullptr);
  Frames(2);
  EXPECT_LT(glm::distance(holder->Position(), saddle->Position()), 1e-3f);
  EXPECT_TRUE(ActorOf(rider)->Animator()->MainAnimator()->GetBool(AnimatorParamDefine::Mount()));
}

TEST_F(ActorBattle, AnimationsFollowTheKernelStates) {
  // Monsters without a player to fight stand still unless the kernel's state says otherwise.
  StartBattle([this](ScriptedLevel& l) {
    slime = l.AddMonster(kSlime, Pos(6, 0));
    boss = l.AddMonster(kBoss, Pos(-6, 0));
  });
  Frames(2);
  auto* frames = dynamic_cast<FrameAnimator*>(ActorOf(slime)->Animator());
  ASSERT_NE(frames, nullptr);
  engine::Animator* skeletal = ActorOf(boss)->Animator()->MainAnimator();
  ASSERT_NE(skeletal, nullptr);
  EXPECT_EQ(skeletal->GetCurrentStateInfo(0).name, "idle");

  boss->SetCurrState(ActorStateID::Move);
  slime->SetCurrState(ActorStateID::Move);
  Frames(6);
  EXPECT_EQ(frames->CurAnimationName(), "run");
  EXPECT_EQ(skeletal->GetCurrentStateInfo(0).name, "run");

  // A skill plays its sequence only while standing; a hit plays at once.
  frames->SetInteger(AnimatorParamDefine::SkillIndex(), 1);
  EXPECT_EQ(frames->CurAnimationName(), "run");
  frames->SetBool(AnimatorParamDefine::Moving(), false);
  frames->SetInteger(AnimatorParamDefine::SkillIndex(), 1);
  EXPECT_EQ(frames->CurAnimationName(), "skill1");
  frames->SetInteger(AnimatorParamDefine::ImpactId(), 1);
  EXPECT_EQ(frames->CurAnimationName(), "behit");

  boss->SetCurrState(ActorStateID::Die);
  slime->SetCurrState(ActorStateID::Die);
  Frames(30);
  EXPECT_EQ(frames->CurAnimationName(), "death");
  EXPECT_FALSE(frames->Enabled());  // a dying monster stops on its last frame
  EXPECT_EQ(frames->CurrentFrameIndex(), 2);
  EXPECT_EQ(skeletal->GetCurrentStateInfo(0).name, "death");
}

TEST_F(ActorBattle, ADestroyedEntityTakesItsActorAlong) {
  StartBattle([this](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    slime = l.AddMonster(kSlime, Pos(3, 0));
  });
  Frame();
  GameActor* actor = ActorOf(slime);
  ASSERT_NE(actor, nullptr);
  const uint32_t id = actor->ActorID();
  context->actorMgr->DestroyActor(*slime);
  EXPECT_TRUE(actor->IsDestroyed());
  EXPECT_TRUE(GameActor::Same(actor, nullptr));
  EXPECT_EQ(actors.GetActorByID(id), nullptr);
  EXPECT_EQ(actors.ActorCount(), startActors + 1);
  Frame();  // the freed actor goes at the next frame without a fault
}

size_t SubtreeCount(const engine::Transform& node) {
  size_t count = 1;
  for (size_t i = 0; i < node.ChildCount(); ++i) count += SubtreeCount(*node.GetChild(i));
  return count;
}

size_t EffectNodeCount() {
  engine::Transform* root = EffectSys::HasInstance() ? EffectSys::Instance().EffectRoot() : nullptr;
  return root ? SubtreeCount(*root) : 0;
}

TEST_F(ActorBattle, AfterThreeBattlesActorsTimersAndBindersAreBackToTheirStart) {
  // The first battle also makes the services that outlive battles (the camera the arrows test the screen with).
  size_t nodes = 0;
  const int32_t timers = GameTimerMgr::Instance().GetAllLoopTimerCount();
  for (int round = 0; round < 3; ++round) {
    StartBattle([this](ScriptedLevel& l) {
      hero = l.AddPlayer(1, 1, kSword, Pos(0, 0), kHorse, kWings, kFaBao);
      l.AddMonster(kSlime, Pos(3, 1));
      l.AddMonster(kEliteSlime, Pos(-3, 1));
      l.AddMonster(kBoss, Pos(0, 4));
    });
    // The second battle is left while its actors still wait for their models.
    const bool leaveWhileLoading = round == 1;
    if (!leaveWhileLoading) {
      Frames(2);
      // The suit's glow, with its trail records and its restart timer, rides along.
      ActorOf(hero)->Display()->DisplayInfo().SetEffectID(1);
      Frames(3);
      ASSERT_NE(ActorOf(hero)->Display()->GetModelGo(ModelType::EffectModelType), nullptr);
      EXPECT_GT(GameTimerMgr::Instance().GetAllLoopTimerCount(), timers);
      EXPECT_EQ(ActorBindTransformPool::BindCount(), 1);  // the rider on the saddle
    }
    EXPECT_EQ(actors.ActorCount(), startActors + 4);
    EndBattle();
    PresentationFrame(1.0f / 30);
    EXPECT_EQ(actors.ActorCount(), startActors);
    EXPECT_EQ(ActorCmptPool::Instance().StartedCount() + ActorCmptPool::Instance().WaitingCount(), 0u);
    EXPECT_EQ(GameTimerMgr::Instance().GetAllLoopTimerCount(), timers) << round;
    EXPECT_EQ(EntityTransformBinderPool::Instance().Count(), 0u) << round;
    EXPECT_EQ(ActorBindTransformPool::BindCount(), 0) << round;
    world.Step();
    if (round == 0) nodes = world.NodeCount() - EffectNodeCount();
  }
  // Effects are the effect system's to free (and their holders its pool's), not the actors'.
  EXPECT_EQ(world.NodeCount() - EffectNodeCount(), nodes);
}

}  // namespace
}  // namespace LumoGame::testing
