/*
 * Runs real kernel bullets in a small test battle and checks what the engine shows for them: node
 * positions, mirroring, line end points, effect counts and finally pixels. A bullet made through
 * the bullet manager also gets a visual, because the fixture registers the visual factories with
 * the battle's context. A kernel step then moves the bullet, held resource loads are completed,
 * and the binder pool glides the art after the kernel position over the view frames. Timers,
 * effect counters and the visual registry are singletons, so the tests that count compare with a
 * value taken beforehand.
 */
#include "GameLogic/combat/battle/visual/BulletVisual.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../FxTestSupport.h"
#include "BattleCore/skills/bullet/BulletTestSupport.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/LightChainBullet.h"
#include "BattleCore/skills/bullet/RayBullet.h"
#include "BattleCore/skills/bullet/ShootPointBullet.h"
#include "Engine/effects/LineRenderer.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SortingLayers.h"
#include "Engine/testing/UiDriver.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/LightChainBulletVisual.h"

namespace LumoGame {
namespace {

using namespace BattleCore;
using BattleCore::test::D;
using BattleCore::test::XZ;

constexpr const char* kTemplates = R"(
template fxt_orb +ParticleSystem looping=yes lifetime=0.4,0.4 speed=0,0 size=0.8,0.8 color=#f0c040 rate=60 seed=3
template fxt_beam +LineRenderer width=0.3,0.3 color=#60d0ff
template fxt_bolt +LineRenderer width=0.15,0.15 color=#c080ff
)";

class BulletVisualTest : public testing::FxTest {
 protected:
  // The factories have to be registered before a test creates a bullet, since its visual comes
  // from them. The frame rate is taken from the battle's own context so that view code and kernel
  // agree on it.
  BulletVisualTest() {
    AddTemplatesOnce(kTemplates, "BulletVisualTest");
    BulletVisualRegistry::Instance().RegFactories(bullets.battle.context->visualFactory);
    SetLogicFrameRate(bullets.battle.context->fps);
    EffectSys::Instance().OnInit();
  }
  // The binder pool is a singleton that outlives the test. This last update still runs with
  // bullets alive, because members are destroyed only after the destructor's body.
  ~BulletVisualTest() override { EntityTransformBinderPool::Instance().Update(); }

  // One kernel frame, then the view frames that fit into it, with every held load completed.
  void Frame(int views = 2) {
    // The step comes first so that loads it requests are completed before the views advance;
    // otherwise new art would miss this frame.
    bullets.Step();
    resources->CompleteAll();
    // With two views each advances half of deltaTime, so view time keeps pace with kernel time.
    float dt = bullets.battle.context->deltaTime.AsFloat() / static_cast<float>(views);
    for (int i = 0; i < views; ++i) {
      Advance(dt);
      EntityTransformBinderPool::Instance().Update();
    }
  }
  // Fires from the origin, to the right unless told otherwise. The new bullet is fetched as the
  // last one listed, so it is read back straight after its creation.
  FlyBullet* Fly(const char* path, const TSVector& dir = TSVector::right) {
    auto elem = BattleCore::test::FlyElem("6");
    elem->m_layerMask->m_maskActor = false;
    elem->m_bulletData->m_bulletEffect->m_templatePath = path;
    CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
    fly.initPos = TSVector::zero;
    fly.initForward = dir;
    bullets.Mgr().CreateFlyBullet(bullets.Base(), fly);
    return bullets.BulletsOf<FlyBullet>().back();
  }
  // A sample monster whose 1 x 1 body is centred on pos.
  ActorEntity* MonsterAt(const TSVector& pos) {
    auto& context = *bullets.battle.context;
    ActorEntity* monster = bullets.battle.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreateMonsterCreateData(context, 101, ActorEntitySide::SideDef), false);
    // The entity stands half a unit below the body's centre in z: a centre of (2, 0) puts it at z
    // = -0.5, and the body reaches from -0.5 to 0.5. The grid record is made anew after the move,
    // so that it holds the 1 x 1 size at the new place.
    monster->SetPosition(pos - TSVector(FP::Zero, FP::Zero, FP::Half));
    monster->transform->DisableGridRecord();
    monster->transform->EnableGridRecord(TSVector2(FP::One, FP::One), FP::Zero,
                                         ActorEntityHelper::SideGridLayer(ActorEntitySide::SideDef), 0);
    return monster;
  }
  // View frames without a kernel step: the views finish their glide.
  void Settle() {
    // Four steps of 0.02 give 0.08 of view time. With no kernel step the targets stand still, so a
    // glide can end on them and be compared closely.
    for (int i = 0; i < 4; ++i) {
      Advance(0.02f);
      EntityTransformBinderPool::Instance().Update();
    }
  }
  // Height is folded into depth, as the battle is seen from above: (2, 1, 3) becomes (2, 0, 4).
  static engine::Vec3 Ground(const TSVector& p) { return {p.x.AsFloat(), 0, p.y.AsFloat() + p.z.AsFloat()}; }

  BattleCore::test::BulletWorld bullets;
};

TEST_F(BulletVisualTest, AFlyBulletsArtGlidesOntoTheKernelPosition) {
  FlyBullet* bullet = Fly("Effect/fxt_orb");
  auto* visual = dynamic_cast<FlyBulletVisual*>(bullet->visual);
  ASSERT_NE(visual, nullptr);
  for (int i = 0; i < 5; ++i) Frame();
  Settle();
  ASSERT_EQ(visual->GetListGoCnt(), 1u);
  engine::Node* art = visual->ListGo()[0].Get();
  EXPECT_NEAR(glm::distance(art->GetTransform().Position(), Ground(bullet->transform->position())), 0, 1e-3);
  // The bullet starts at the origin, so this shows that the art has travelled and does not merely
  // agree with a bullet that stood still.
  EXPECT_GT(art->GetTransform().Position().x, 0.5f);
}

// Art that keeps to its caster's side is mirrored by the side the caster faced when it fired: the art is drawn
// facing the caster's left.
TEST_F(BulletVisualTest, ArtThatKeepsToTheCastersSideIsMirroredByTheCastersFacing) {
  struct Case {
    TSVector casterForward;
    float scaleX;
  };
  for (const Case& c : {Case{TSVector::left, 1.0f}, Case{TSVector::right, -1.0f}}) {
    bullets.caster->SetForward(c.casterForward);
    auto elem = BattleCore::test::FlyElem("6");
    elem->m_layerMask->m_maskActor = false;
    elem->m_bulletData->m_bulletEffect->m_templatePath = "Effect/fxt_orb";
    elem->m_bulletData->m_isSameCasterForward = true;
    CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
    // The shot goes forward, neither left nor right, so the sign of the scale has to come from the
    // caster's facing.
    fly.initForward = TSVector::forward;
    bullets.Mgr().CreateFlyBullet(bullets.Base(), fly);
    auto* visual = dynamic_cast<FlyBulletVisual*>(bullets.BulletsOf<FlyBullet>().back()->visual);
    ASSERT_NE(visual, nullptr);
    bullets.caster->SetForward(TSVector::forward);  // a later turn of the caster changes nothing
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_EQ(visual->GetListGoCnt(), 1u);
    EXPECT_FLOAT_EQ(visual->ListGo()[0]->GetTransform().LocalScale().x, c.scaleX) << c.scaleX;
  }
}

TEST_F(BulletVisualTest, ABulletWithoutArtFollowsEventsAndFreesCleanly) {
  size_t before = BulletVisualRegistry::Instance().LiveCount();
  FlyBullet* bullet = Fly("");
  auto* visual = dynamic_cast<FlyBulletVisual*>(bullet->visual);
  ASSERT_NE(visual, nullptr);
  Frame();
  EXPECT_EQ(visual->GetListGoCnt(), 0u);
  bullet->MarkWaitDestroy();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(BulletVisualRegistry::Instance().LiveCount(), before);
}

TEST_F(BulletVisualTest, ABulletFreedBeforeItShowsLeavesNoTimerAndNoArt) {
  int32_t timers = GameTimerMgr::Instance().GetAllLoopTimerCount();
  auto elem = BattleCore::test::FlyElem("6");
  elem->m_bulletData->m_bulletEffect->m_templatePath = "Effect/fxt_orb";
  elem->m_bulletData->m_delayShowBullet = D("5");
  CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
  fly.initForward = TSVector::right;
  bullets.Mgr().CreateFlyBullet(bullets.Base(), fly);
  FlyBullet* bullet = bullets.BulletsOf<FlyBullet>().back();
  auto* visual = dynamic_cast<FlyBulletVisual*>(bullet->visual);
  Frame();
  ASSERT_EQ(visual->GetListGoCnt(), 1u);
  // The Ref tests false once its node is destroyed, which lets the test ask about the art after
  // the visual is gone.
  lumo::Ref<engine::Node> art = visual->ListGo()[0];
  EXPECT_FALSE(art->ActiveSelf());
  bullet->MarkWaitDestroy();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(art);
  EXPECT_EQ(GameTimerMgr::Instance().GetAllLoopTimerCount(), timers);
  // Six passes the show delay of 5, so a timer that was still alive would fire here.
  Advance(6);  // the show timer was killed with the visual
}

TEST_F(BulletVisualTest, ARayLineRunsFromTheSourceToTheHead) {
  auto elem = std::make_shared<SkillElemBullet>();
  elem->m_bulletData->m_bulletType = SkillBulletType::RayBullet;
  elem->m_bulletData->m_initMoveSpeed = D("12");
  elem->m_bulletData->m_bulletEffect->m_templatePath = "Effect/fxt_beam";
  CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
  fly.initPos = TSVector::zero;
  fly.initForward = TSVector::right;
  bullets.Mgr().CreateRayBullet(bullets.Base(), CreateRayBulletParam::CreateParam(fly));
  RayBullet* ray = bullets.BulletsOf<RayBullet>().back();
  for (int i = 0; i < 6; ++i) Frame();
  Settle();
  world.Step();
  auto* visual = dynamic_cast<RayBulletVisual*>(ray->visual);
  ASSERT_EQ(visual->GetListGoCnt(), 1u);
  auto* line = visual->ListGo()[0]->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->PositionCount(), 2);
  EXPECT_NEAR(glm::distance(line->GetPosition(0), TsToVec(ray->transform->SourcePosition())), 0, 1e-3);
  EXPECT_NEAR(glm::distance(line->GetPosition(1), TsToVec(ray->transform->position())), 0, 1e-3);
  // The ray is fired from the origin to the right, so a head beyond x = 1 rules out a line of no
  // length, which the two checks above could accept.
  EXPECT_GT(line->GetPosition(1).x, 1.f);
}

TEST_F(BulletVisualTest, AShootPointSpawnsOnTheGroundAndGivesItsCountBack) {
  auto elem = std::make_shared<SkillElemShootPoint>();
  elem->m_position->m_type = SkillElemPositionType::FromHitPoint;
  elem->m_shootFireCount->m_fireCount = 1;
  elem->m_effectInfo->m_templatePath = "Effect/fxt_orb";
  elem->m_effectInfo->m_scale = D("2");
  int32_t before = ShootPointEffectNumCtrl::Instance().Count();
  ShootPointBullet* point = bullets.Mgr().CreateShootPointBullet(bullets.Base(), elem, TSVector(FP(2), FP(1), FP(3)),
                                                                 TSVector::forward, nullptr);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(ShootPointEffectNumCtrl::Instance().Count(), before + 1);  // counted while it loads
  // The load is held until CompleteAll, so the requested placement can be read first. The shot at
  // (2, 1, 3) is placed at (2, 0, 4): its height of 1 is added to z, as in Ground.
  ASSERT_EQ(resources->pending.size(), 1u);
  EXPECT_EQ(resources->pending[0].placement->localPos, engine::Vec3(2, 0, 4));
  resources->CompleteAll();
  auto* visual = dynamic_cast<ShootPointBulletVisual*>(point->visual);
  EXPECT_NEAR(visual->ListGo()[0]->GetTransform().LocalScale().x, 2, 1e-4);
  // The bullet ends by itself; the cap of 40 frames turns one that never ends into a failed check
  // rather than an endless loop.
  for (int i = 0; i < 40 && !bullets.BulletsOf<ShootPointBullet>().empty(); ++i) Frame();
  EXPECT_TRUE(bullets.BulletsOf<ShootPointBullet>().empty());
  EXPECT_EQ(ShootPointEffectNumCtrl::Instance().Count(), before);
}

class LightChainVisualTest : public BulletVisualTest {
 protected:
  // The link count goes into m_reflectCount, so "2" with two monsters in reach gives two jumps. A
  // jump takes 0.2 and the chain lives for 2, which leaves time to look at the finished lines
  // before they go.
  LightChainBullet* Chain(const char* links, ActorEntity* first, const char* effect = "Effect/fxt_bolt") {
    auto elem = std::make_shared<SkillElemLightChain>();
    elem->m_chainData->m_reflectCount = D(links);
    elem->m_chainData->m_moveNodeTime = D("0.2");
    elem->m_chainData->m_lifeTime = D("2");
    elem->m_chainData->m_lightingEffect->m_templatePath = effect;
    CreatLightChainBulletParam param = CreatLightChainBulletParam::CreateParam(elem);
    param.target = first;
    bullets.Mgr().CreateLightChainBullet(bullets.Base(), param);
    return bullets.BulletsOf<LightChainBullet>().back();
  }
  int Lines() { return EffectSys::Instance().NumLimitCtrl().GetCnt(EffectNumLimitType::LineSkillEffect); }
};

TEST_F(LightChainVisualTest, EachJumpIsALineThatStretchesToItsTarget) {
  ActorEntity* a = MonsterAt(XZ("2", "0"));
  MonsterAt(XZ("2", "3"));
  int before = Lines();
  LightChainBullet* chain = Chain("2", a);
  for (int i = 0; i < 20; ++i) Frame();
  Settle();
  world.Step();
  auto* visual = dynamic_cast<LightChainBulletVisual*>(chain->visual);
  ASSERT_EQ(visual->NodeCount(), 2u);
  EXPECT_EQ(Lines(), before + 2);
  // Node ids start at 1 and the kernel's chain at index 0, so node 2 is compared with the link at
  // index 1.
  for (uint32_t id = 1; id <= 2; ++id) {
    LightChainNodeVisual* node = visual->FindNode(id);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->Go()->ActiveSelf());
    const auto& link = *chain->Chain()[id - 1];
    auto* line = node->Go()->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_NEAR(glm::distance(line->GetPosition(0), TsToVec(link.m_startPos)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(line->GetPosition(1), TsToVec(link.m_endPos)), 0, 1e-3);
  }
  for (int i = 0; i < 80 && !bullets.BulletsOf<LightChainBullet>().empty(); ++i) Frame();
  EXPECT_TRUE(bullets.BulletsOf<LightChainBullet>().empty());
  EXPECT_EQ(Lines(), before);
}

TEST_F(LightChainVisualTest, OverTheLineCapAJumpShowsNothing) {
  EffectNumLimitCtrl& limit = EffectSys::Instance().NumLimitCtrl();
  // Fills the counter to its limit: were the limit 10 with 3 lines counted, room would be 7. This
  // is done before the chain is made, so its first jump already finds no place.
  int room = limit.GetEffectLimitCnt(EffectNumLimitType::LineSkillEffect) - Lines();
  for (int i = 0; i < room; ++i) limit.AddCnt(EffectNumLimitType::LineSkillEffect);
  ActorEntity* a = MonsterAt(XZ("2", "0"));
  LightChainBullet* chain = Chain("1", a);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(dynamic_cast<LightChainBulletVisual*>(chain->visual)->NodeCount(), 0u);
  // The counter belongs to a singleton, so the places taken by hand are given back for later
  // tests.
  for (int i = 0; i < room; ++i) limit.DecCnt(EffectNumLimitType::LineSkillEffect);
}

TEST_F(LightChainVisualTest, BulletsAndChainsAreDrawnWhereTheKernelPutsThem) {
  engine::SortingLayers::Set({"MapBackground", "Shadow", "Exp_1", "Exp_2", "Exp_3", "Exp_other", "Actor", "Default"});
  engine::Node& camNode = engine::CreateNode("Camera");
  auto& cam = camNode.AddComponent<engine::Camera>();
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(5);
  cam.SetBackgroundColor(engine::ColorFromRgb(0x20302c));
  // The camera stands 10 above the ground and is pitched by 90 degrees, so it looks straight down
  // on the plane that Ground maps to.
  camNode.GetTransform().SetPosition(engine::Vec3(2, 10, 1));
  camNode.GetTransform().SetEulerAngles(engine::Vec3(90, 0, 0));
  ActorEntity* a = MonsterAt(XZ("3", "2"));
  MonsterAt(XZ("4", "-1"));
  // The game's own effects, so that the sheet shows what a battle shows.
  LightChainBullet* chain = Chain("2", a, "Effect/Battle/eff_chain_lightning");
  Fly("Effect/Battle/eff_bullet_orb", TSVector::forward);
  for (int i = 0; i < 8; ++i) Frame();
  Settle();
  world.Step(10);  // the orb's particles fill in
  engine::testing::UiDriver driver{world};
  auto shot = driver.Screenshot("battle-bullets-and-chains", {400, 400});
  ASSERT_NE(shot, nullptr);
  // The orb flies up the screen from the caster at the origin; the chain's first link runs to the first monster.
  auto at = [&](const engine::Vec3& p) {
    engine::Vec3 s = cam.WorldToScreenPoint(p, {400, 400});
    return shot->Pixel(static_cast<int>(s.x), 399 - static_cast<int>(s.y));  // screen y runs up, rows down
  };
  // The orb's soft lights drift round its centre, so the brightest green near it counts.
  auto greenNear = [&](const engine::Vec3& p) {
    engine::Vec3 s = cam.WorldToScreenPoint(p, {400, 400});
    int best = 0;
    for (int dy = -12; dy <= 12; ++dy)
      for (int dx = -12; dx <= 12; ++dx)
        best = std::max<int>(best, shot->Pixel(static_cast<int>(s.x) + dx, 399 - static_cast<int>(s.y) + dy).g);
    return best;
  };
  FlyBullet* orb = bullets.BulletsOf<FlyBullet>().back();
  EXPECT_GT(greenNear(Ground(orb->transform->position())), 150);
  const auto& link = *chain->Chain()[0];
  EXPECT_GT(at((TsToVec(link.m_startPos) + TsToVec(link.m_endPos)) * 0.5f).b, 150);  // halfway along the first link
  // The red of the camera's background colour is 0x20, that is 32, so a limit of 80 leaves some
  // margin but still catches a bright effect drawn here.
  EXPECT_LT(at(engine::Vec3(-3, 0, -3)).r, 80);                                      // background
}

}  // namespace
}  // namespace LumoGame
