#include <gtest/gtest.h>

#include "BattleCore/skills/SkillElemData.h"
#include "Engine/EngineTest.h"
#include "GameLogic/combat/battle/skill/SkillCasterVisualCmpt.h"

namespace LumoGame {
namespace {

using BattleCore::SkillElementStatus;

// Records which steps of a handle ran.
class ProbeHandle : public SkillHandleVisual {
 public:
  using SkillHandleVisual::SkillHandleVisual;
  std::string steps;

 protected:
  void OnStart(SkillPlayDataVisual&) override { steps += "start;"; }
  void OnStop() override { steps += "stop;"; }
  void OnDestroy() override { steps += "destroy;"; }
};

class SkillHandleVisualTest : public engine::testing::EngineTest {
 protected:
  ProbeHandle& Add(uint32_t id) {
    auto handle = std::make_unique<ProbeHandle>(id);
    ProbeHandle& ref = *handle;
    play.AddHandle(std::move(handle));
    return ref;
  }
  SkillPlayDataVisual play;
};

TEST_F(SkillHandleVisualTest, HandlesRunOnceAndStopOnlyWhatRan) {
  ProbeHandle& neverStarted = Add(1);
  ProbeHandle& running = Add(2);
  play.OnHandleStart(2);
  play.OnHandleStart(2);
  play.OnHandleStop(1);
  EXPECT_EQ(neverStarted.Status, SkillElementStatus::ELEM_STATUS_STOP);
  EXPECT_EQ(neverStarted.steps, "");
  play.OnHandleStart(1);  // a stopped handle never runs again
  EXPECT_EQ(neverStarted.steps, "");
  EXPECT_EQ(running.steps, "start;");
  play.OnHandleStart(99);  // ids that are not listed are ignored
  play.OnHandleDestroy(2);
  EXPECT_EQ(play.HandleCount(), 1u);
  EXPECT_EQ(play.FindHandle(2), nullptr);
  play.OnHandleDestroy(1);
  EXPECT_EQ(play.HandleCount(), 0u);
}

TEST_F(SkillHandleVisualTest, DestroyingARunningHandleStopsItFirst) {
  ProbeHandle handle(3);
  handle.Init(play);
  handle.Start();
  handle.Destroy();
  EXPECT_EQ(handle.steps, "start;stop;destroy;");
  EXPECT_EQ(handle.Status, SkillElementStatus::ELEM_STATUS_STOP);
}

// Only variants with a template are picked; an element without any shows nothing instead of reading past an
// empty list.
TEST(SkillEffectHandleCommTest, PicksOnlyConfiguredVariantsAndNothingFromNone) {
  BattleCore::SkillElemEffect elem;
  SkillEffectHandleComm none;
  none.Init(elem, 0);
  EXPECT_EQ(none.SelectEffectInfo(), nullptr);
  EXPECT_EQ(none.CreateWorldEffect(engine::Vec3(0), engine::Vec3(0, 1, 0), true), 0u);

  elem.m_effectInfo->m_templatePath = "Effect/Battle/a";
  elem.m_effectInfo3->m_templatePath = "Effect/Battle/c";
  SkillEffectHandleComm two;
  two.Init(elem, 5);
  EXPECT_EQ(two.EffectInfoCount(), 2u);
  int picksOfA = 0;
  for (int i = 0; i < 400; ++i) {
    const BattleCore::SkillEffectInfo* picked = two.SelectEffectInfo();
    ASSERT_TRUE(picked == elem.m_effectInfo.get() || picked == elem.m_effectInfo3.get());
    picksOfA += picked == elem.m_effectInfo.get();
  }
  EXPECT_GT(picksOfA, 120);
  EXPECT_LT(picksOfA, 280);
  // Without a life time of its own a variant lasts the handle's default: 0 on the timeline, 5 s as a follow-up.
  EXPECT_EQ(two.GetEffectTime(*elem.m_effectInfo), 5.0f);
  elem.m_effectInfo->m_lifeTime = 2;
  EXPECT_EQ(two.GetEffectTime(*elem.m_effectInfo), 2.0f);
  EXPECT_EQ(none.GetEffectTime(*elem.m_effectInfo2), 0.0f);
}

}  // namespace
}  // namespace LumoGame
