/*
 * Drives an effect system by hand through creation, loading, showing, expiry and freeing. Creation
 * returns an id at once, the model arrives when the test completes the pending loads, and late
 * updates move the clocks that show, follow and free effects. Tests look effects up again by id,
 * since a freed effect's id yields null. Each test has its own system, so ids and cap counts start
 * afresh, while the pool of effect objects is shared by the process. Small fakes stand in for the
 * actor and for the wall that line effects hit.
 */
#include "GameLogic/combat/battle/effect/EffectSys.h"

#include <gtest/gtest.h>

#include "../FxTestSupport.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/effects/LineRenderer.h"
#include "GameLogic/combat/battle/effect/EffectPos.h"
#include "GameLogic/combat/battle/effect/EffectRaycaster.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {
namespace {

using BattleCore::SkillEffectSortlayer;
constexpr auto kTop = SkillEffectSortlayer::SORTLAYER_ACTOR_TOP;

constexpr const char* kTemplates = R"(
template fxt_spark
  m_goCore
template fxt_line +LineRenderer width=0.2,0.2
)";

class EffectSysTest : public testing::FxTest {
 protected:
  EffectSysTest() {
    AddTemplatesOnce(kTemplates, "EffectSysTest");
    sys.OnInit();
  }
  // Creates an effect at (1, 0, 2) facing +z, so tests vary just the timing and the cap. A
  // duration of 0 means it does not expire by itself, and a returned id of 0 means nothing was
  // created.
  uint64_t World(const std::string& path, float duration, float delayDestroy = 0,
                 const EffectNumLimitParam* limit = nullptr, float delayShow = 0) {
    return sys.CreateWorldPosEffect(path, engine::Vec3(1, 0, 2), engine::Vec3(0, 0, 1), 1, duration, kTop, delayDestroy,
                                    limit, delayShow);
  }
  // The clock moves first, so the late update that follows already sees dt.
  void LateFrame(float dt) {
    Advance(dt);
    sys.OnLateUpdate();
  }
  int Count(EffectNumLimitType kind) { return sys.NumLimitCtrl().GetCnt(kind); }

  EffectSys sys;
};

TEST_F(EffectSysTest, TheBattleParametersCapHitAndSkillEffects) {
  auto& params = ParamConfigMgr::Instance();
  EXPECT_GT(params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::HitEffectMaxNum)), 0);
  EXPECT_GT(params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::SkillEffectMaxNum)), 0);
  EXPECT_GT(params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::ShootPointEffectMaxNum)), 0);
  EXPECT_GE(params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::BattleFrameRate)), 60);
  EXPECT_EQ(sys.NumLimitCtrl().GetEffectLimitCnt(EffectNumLimitType::HitEffect),
            params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::HitEffectMaxNum)));
}

TEST_F(EffectSysTest, AnEmptyPathCreatesNothing) {
  EffectNumLimitParam limit{.LimitType = EffectNumLimitType::HitEffect};
  EXPECT_EQ(World("", 1, 0, &limit), 0u);
  EXPECT_EQ(sys.LiveEffectCount(), 0u);
  // A refused creation must leave the count alone, or failed requests would slowly use up the cap.
  EXPECT_EQ(Count(EffectNumLimitType::HitEffect), 0);
}

// This kind is capped at 2. The third unforced request is refused, while the forced one goes
// through and raises the count to 3. Freeing one leaves 2, still at the cap; freeing the second
// leaves 1, so the next request fits and brings the count back to 2.
TEST_F(EffectSysTest, TheCapRefusesUnforcedEffectsAndCountsForcedOnes) {
  EffectNumLimitParam born{.LimitType = EffectNumLimitType::BronEffect};
  uint64_t a = World("Effect/fxt_spark", 0, 0, &born);
  uint64_t b = World("Effect/fxt_spark", 0, 0, &born);
  EXPECT_EQ(World("Effect/fxt_spark", 0, 0, &born), 0u);
  EffectNumLimitParam forced{.ForceCreate = true, .LimitType = EffectNumLimitType::BronEffect};
  EXPECT_NE(World("Effect/fxt_spark", 0, 0, &forced), 0u);
  EXPECT_EQ(Count(EffectNumLimitType::BronEffect), 3);
  sys.DestroyEffect(a, true);
  EXPECT_EQ(World("Effect/fxt_spark", 0, 0, &born), 0u);  // still 2 alive
  sys.DestroyEffect(b, true);
  EXPECT_NE(World("Effect/fxt_spark", 0, 0, &born), 0u);
  EXPECT_EQ(Count(EffectNumLimitType::BronEffect), 2);
}

// Callers may keep an id long after its effect is gone. As numbers are not handed out twice, a
// late destroy with an old id, or with 0, cannot hit a newer effect.
TEST_F(EffectSysTest, IdsStartAtOneAndAreNeverReused) {
  uint64_t first = World("Effect/fxt_spark", 1);
  EXPECT_EQ(first, 1u);
  sys.DestroyEffect(first, true);
  EXPECT_EQ(World("Effect/fxt_spark", 1), 2u);
  EXPECT_EQ(sys.GetEffectObject(first), nullptr);
  sys.DestroyEffect(first, true);  // already freed: nothing happens
  sys.DestroyEffect(0, false);
  EXPECT_EQ(sys.LiveEffectCount(), 1u);
}

// The frame that notices the expiry does not also eat into the delay: 1.1 passes the duration of
// 1, yet the full 0.5 remains. The next frame leaves 0.2, and the one after takes it below zero.
TEST_F(EffectSysTest, AnExpiredEffectCountsDownItsDelayBeforeItIsFreed) {
  uint64_t id = World("Effect/fxt_spark", 1, 0.5f);
  resources->CompleteAll();
  LateFrame(1.1f);  // expired: destruction asked
  ASSERT_NE(sys.GetEffectObject(id), nullptr);
  EXPECT_TRUE(sys.GetEffectObject(id)->IsDelayDestroying());
  LateFrame(0.3f);
  EXPECT_NE(sys.GetEffectObject(id), nullptr);
  LateFrame(0.3f);  // 0.5 - 0.6 < 0
  EXPECT_EQ(sys.GetEffectObject(id), nullptr);
}

// Destroying without force starts the count-down even when the delay is 0, and the effect goes
// once the remainder drops below zero. A frame of 0 leaves it at exactly 0, so the effect
// survives; 0.016 more frees it.
TEST_F(EffectSysTest, AnEffectWithoutDurationWaitsForItsOwnerAndForGameTime) {
  uint64_t id = World("Effect/fxt_spark", 0);
  LateFrame(100);
  ASSERT_NE(sys.GetEffectObject(id), nullptr);
  sys.DestroyEffect(id, false);
  LateFrame(0);  // time stands still: the count-down does not move
  EXPECT_NE(sys.GetEffectObject(id), nullptr);
  LateFrame(0.016f);
  EXPECT_EQ(sys.GetEffectObject(id), nullptr);
}

TEST_F(EffectSysTest, ALoadThatArrivesAfterTheEffectWasFreedIsDropped) {
  uint64_t id = World("Effect/fxt_spark", 0);
  // The holder is fetched while the effect is alive, because the lookup by id gives null
  // afterwards. It outlives the effect, so a model attached too late would show up as its child.
  engine::Transform* holder = sys.GetEffectObject(id)->Holder();
  sys.DestroyEffect(id, true);
  EXPECT_EQ(resources->CompleteAll(), 0);
  EXPECT_EQ(holder->ChildCount(), 0u);
}

TEST_F(EffectSysTest, ADelayedWorldEffectShowsOnceItsDelayHasPassed) {
  uint64_t now = World("Effect/fxt_spark", 0, 0, nullptr, 0.001f);
  uint64_t later = World("Effect/fxt_spark", 0, 0, nullptr, 0.5f);
  resources->CompleteAll();
  // A delay as small as 0.001 counts as none: the effect is active as soon as its model is loaded,
  // before any late update has run.
  EXPECT_TRUE(sys.GetEffectObject(now)->EffectGo()->ActiveSelf());
  EXPECT_FALSE(sys.GetEffectObject(later)->EffectGo()->ActiveSelf());
  LateFrame(0.4f);
  EXPECT_FALSE(sys.GetEffectObject(later)->EffectGo()->ActiveSelf());
  LateFrame(0.1f);
  EXPECT_TRUE(sys.GetEffectObject(later)->EffectGo()->ActiveSelf());
  EXPECT_EQ(sys.GetEffectObject(later)->Holder()->Position(), engine::Vec3(1, 0, 2));
}

// The effects sit in creation order: timed, keeper, timed, delayed. Freeing the first moves the
// last one into its slot, so a pass that simply stepped on to the next slot would skip the delayed
// effect and leave it hidden, although 0.6 is well past its 0.2.
TEST_F(EffectSysTest, EffectsMovedIntoAFreedSlotAreStillUpdatedInThatPass) {
  World("Effect/fxt_spark", 0.5f);
  uint64_t keeper = World("Effect/fxt_spark", 0);
  World("Effect/fxt_spark", 0.5f);
  uint64_t delayed = World("Effect/fxt_spark", 0, 0, nullptr, 0.2f);
  resources->CompleteAll();
  LateFrame(0.6f);  // both timed effects go; the delayed one swaps into a freed slot and must still show
  EXPECT_EQ(sys.LiveEffectCount(), 2u);
  EXPECT_NE(sys.GetEffectObject(keeper), nullptr);
  EXPECT_TRUE(sys.GetEffectObject(delayed)->EffectGo()->ActiveSelf());
}

TEST_F(EffectSysTest, LeavingALevelClearsTimedEffectsOnly) {
  uint64_t timed = World("Effect/fxt_spark", 3);
  uint64_t endless = World("Effect/fxt_spark", 0);
  uint64_t countingDown = World("Effect/fxt_spark", 3, 1);
  // This effect has a duration too, but its count-down of 1 is already running. Clearing must not
  // cut that short, so after 0.016 it is still there.
  sys.DelayDestroyEffect(countingDown);
  sys.ClearDurEffect();
  LateFrame(0.016f);
  EXPECT_EQ(sys.GetEffectObject(timed), nullptr);
  EXPECT_NE(sys.GetEffectObject(endless), nullptr);
  EXPECT_NE(sys.GetEffectObject(countingDown), nullptr);
}

TEST_F(EffectSysTest, HoldersAndEffectObjectsReturnToTheirPoolsAfterAFight) {
  // Earlier tests may have left objects in this shared pool. Starting with 2 free, a wave of 5
  // takes both, creates 3 and returns 5; starting with 8, it ends with 8 again. Hence the larger
  // of the two numbers below.
  size_t poolBefore = GameMemPool<EffectObject>::Instance().FreeCount();
  for (int wave = 0; wave < 3; ++wave) {
    for (int i = 0; i < 5; ++i) World("Effect/fxt_spark", 0.5f);
    resources->CompleteAll();
    LateFrame(1);
  }
  EXPECT_EQ(sys.LiveEffectCount(), 0u);
  EXPECT_EQ(sys.FreeHolderCount(), 5u);  // reused, not recreated
  // Free holders stay under the root, so three waves of five leave 5 children and not 15.
  EXPECT_EQ(sys.EffectRoot()->ChildCount(), 5u);
  EXPECT_EQ(GameMemPool<EffectObject>::Instance().FreeCount(), std::max<size_t>(poolBefore, 5));
  EXPECT_EQ(Count(EffectNumLimitType::NotLimit), 0);
}

// An actor with one attach point, for follow effects.
class TestActor : public lumo::Tracked, public IEffectActor {
 public:
  explicit TestActor(engine::Node& point) : m_point(&point) {}
  bool IsModelVisible() const override { return visible; }
  // Returns the same point whichever dummy is asked for, so tests need not care which one a
  // parameter names.
  engine::Transform* GetDummyPoint(BattleCore::DummyPoint) const override {
    return m_point ? &m_point->GetTransform() : nullptr;
  }
  // Facing +x rather than +z makes a turned offset distinguishable from an unturned one.
  engine::Vec3 KernelForward() const override { return engine::Vec3(1, 0, 0); }
  bool visible = true;

 private:
  lumo::Ref<engine::Node> m_point;
};

// The offset (0, 0, 1) is turned to the actor's facing and becomes (1, 0, 0), so with the point at
// x = 3 the holder lands at 4. The point moves after creation, which shows that the position is
// read again in the late update. Hiding the model or destroying the actor switches the effect off
// without freeing it, and with a duration of 0 the effect pointer stays usable throughout.
TEST_F(EffectSysTest, AFollowEffectTracksItsAttachPointAndHidesWhileTheModelIsHidden) {
  engine::Node& point = engine::CreateNode("DM_ACTOR_S_ROOT");
  auto actor = std::make_unique<TestActor>(point);
  EffectPos pos;
  BattleCore::SkillDummyParam param;
  param.m_posOffset = BattleCore::TSVector(BattleCore::FP(0), BattleCore::FP(0), BattleCore::FP(1));
  pos.Init(actor.get(), param, true);  // the offset turns with the actor's facing (+x)
  uint64_t id =
      sys.CreateFollowingEffect("Effect/fxt_spark", &pos, engine::Vec3(0, 0, 1), 1, 0, 0, false, kTop, nullptr);
  resources->CompleteAll();
  point.GetTransform().SetPosition(engine::Vec3(3, 0, 0));
  LateFrame(0.016f);
  EffectObject* effect = sys.GetEffectObject(id);
  EXPECT_NEAR(effect->Holder()->Position().x, 4, 1e-4);
  EXPECT_TRUE(effect->EffectGo()->ActiveSelf());
  actor->visible = false;
  LateFrame(0.016f);
  EXPECT_FALSE(effect->EffectGo()->ActiveSelf());
  actor->visible = true;
  LateFrame(0.016f);
  EXPECT_TRUE(effect->EffectGo()->ActiveSelf());
  actor.reset();  // a destroyed actor reads as absent
  LateFrame(0.016f);
  EXPECT_FALSE(effect->EffectGo()->ActiveSelf());
}

// The actor offers a point for any dummy, so the empty position can come only from the name not
// being recognised.
TEST_F(EffectSysTest, AnUnknownDummyNameLeavesThePositionEmpty) {
  engine::Node& point = engine::CreateNode("p");
  TestActor actor(point);
  EffectPos pos;
  pos.Init(&actor, "DM_NOPE", 0, 0, 0);
  EXPECT_FALSE(pos.GetWorldPos());
}

// A wall at x = 5 facing -x.
class WallWorld : public IEffectRayWorld {
 public:
  std::optional<EffectRayHit> Raycast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDist,
                                      int32_t) const override {
    if (dir.x <= 0) return std::nullopt;
    // Solves origin.x + t * dir.x = 5; from the origin along +x, t is 5. It is a distance only for
    // a direction of unit length.
    float t = (5 - origin.x) / dir.x;
    // The small lower bound keeps a ray that starts on the wall from hitting it again at once.
    if (t <= 1e-4f || t > maxDist) return std::nullopt;
    return EffectRayHit{origin + dir * t, engine::Vec3(-1, 0, 0)};
  }
};

// Each segment gets the full length of 10. The first stops at the wall after 5; the reflected one
// starts at x = 5, runs the whole 10 and ends at -5, where it hits nothing. The remaining point
// repeats that end, giving four in all. The second effect runs along +z, parallel to the wall, and
// has just a start and an end.
TEST_F(EffectSysTest, ALineEffectReflectsOnWallsAndRepeatsItsEndAfterAMiss) {
  engine::Node& point = engine::CreateNode("p");
  TestActor actor(point);
  EffectPos pos;
  pos.Init(&actor, BattleCore::SkillDummyParam{});
  WallWorld wall;
  EffectRaycaster::SetWorld(&wall);
  uint64_t id = sys.CreateLineRenderEffect("Effect/fxt_line", &pos, engine::rotation::LookRotation({1, 0, 0}), 1, 0, 0,
                                           false, 1, 3, 10, kTop, nullptr);
  uint64_t straight = sys.CreateLineRenderEffect("Effect/fxt_line", &pos, engine::rotation::LookRotation({0, 0, 1}), 1,
                                                 0, 0, false, 0, 3, 0, kTop, nullptr);
  resources->CompleteAll();
  LateFrame(0.016f);
  // The wall is a local object behind a static pointer, so it is unset before the first assertion
  // that could leave the test early.
  EffectRaycaster::SetWorld(nullptr);
  world.Step();  // the controllers start and draw the points they were given
  auto* line = sys.GetEffectObject(id)->EffectGo()->GetComponent<engine::LineRenderer>();
  std::vector<engine::Vec3> expected{{0, 0, 0}, {5, 0, 0}, {-5, 0, 0}, {-5, 0, 0}};
  ASSERT_EQ(line->Positions().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(glm::distance(line->Positions()[i], expected[i]), 0, 1e-4);
  auto* one = sys.GetEffectObject(straight)->EffectGo()->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(one->Positions().size(), 2u);
  EXPECT_NEAR(one->Positions()[1].z, 100, 1e-3);  // a length of 0 draws segments of 100
}

}  // namespace
}  // namespace LumoGame
