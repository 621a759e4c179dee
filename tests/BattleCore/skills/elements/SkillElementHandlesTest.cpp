/*
 * Runs skill element handles inside small battles, either through a whole skill play or by
 * building a handle and calling Init, Start and Stop on it directly. For the first way,
 * VisualBattle registers a factory whose PlayVisual hooks callbacks onto a play when the play
 * event arrives; the tests then read the shared log or the exceptions collected by the driver. For
 * the second, the handle borrows the play of a skill that is already running, since Init and Start
 * take one. Time advances as the tests step the world, so expected moments are accurate to whole
 * steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/buff/BuffTables.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "BattleCore/skills/caster/SkillTestSupport.h"
#include "BattleCore/skills/elements/SkillAnimationHandle.h"
#include "BattleCore/skills/elements/SkillBuffHandle.h"
#include "BattleCore/skills/elements/SkillLightChainHandle.h"
#include "BattleCore/skills/elements/SkillRuleEventHandle.h"

namespace BattleCore {
namespace {

using namespace test;

// The presentation of the player: hooks onto every skill play it is told of and records the handle callbacks.
class PlayVisual : public IEntityVisual {
 public:
  PlayVisual(Entity& entity, std::vector<std::string>& log, bool failStart)
      : m_entity(entity), m_log(log), m_failStart(failStart) {}
  void OnEntityEvent(int32_t eventId) override {
    if (eventId != ACTOR_SKILL_PLAY) return;
    // The id check has to come first: std::get throws when the variant holds another type, and the
    // cast below is unchecked.
    const auto& param = std::get<PooledVisualParam>(m_entity.EventParam().GetCurrentParam(eventId));
    // Taken by reference, so the callbacks assigned below land in the play's own data and not in a
    // copy.
    auto& visual = static_cast<const EntityVisualSkillPlayParam*>(param.obj)->m_entityPlayData->VisualInterface;
    visual.OnCreateEffectHandle = [this](uint32_t, const SkillElemEffect&) { m_log.push_back("effect"); };
    visual.OnCreateSoundHandle = [this](uint32_t, const SkillElemSound&) { m_log.push_back("sound"); };
    visual.OnHandleStart = [this](uint32_t) {
      // Logged before the throw, so a failing start still leaves its entry.
      m_log.push_back("start");
      if (m_failStart) throw std::runtime_error("no clip");
    };
    visual.OnHandleStop = [this](uint32_t) { m_log.push_back("stop"); };
    visual.OnHandleDestroy = [this](uint32_t) { m_log.push_back("destroy"); };
  }

 private:
  Entity& m_entity;
  std::vector<std::string>& m_log;
  bool m_failStart;
};

struct VisualBattle {
  explicit VisualBattle(bool failStart) {
    InstallSkillTables();
    BattleContext::Driver(&driver);
    // The factory is in place before the player is asked for below. It hands out a raw pointer
    // while the battle keeps ownership, which is why the release callback is empty. There is a
    // single slot: building a visual for a second hero would destroy the first one.
    world.context->visualFactory.RegVisualFactory(
        static_cast<int32_t>(EntityTypeDefine::EntityHero),
        [this, failStart](int32_t, Entity& entity) -> IEntityVisual* {
          visual = std::make_unique<PlayVisual>(entity, log, failStart);
          return visual.get();
        },
        [](int32_t, IEntityVisual*) {});
    player = world.Player();
  }
  // This body runs before the members are destroyed, so the global pointer is cleared while the
  // driver it points to still exists.
  ~VisualBattle() { BattleContext::Driver(nullptr); }

  FakeDriver driver;
  ActorBattle world;
  std::vector<std::string> log;
  std::unique_ptr<PlayVisual> visual;
  PlayerEntity* player = nullptr;
};

TEST(SkillVisualHandlesTest, PresentationFollowsEachHandleFromCreationToDestruction) {
  VisualBattle b(false);
  b.player->GetSkillCaster()->PlaySkill(kTimeline, false, false, false);
  EXPECT_EQ(b.log, (std::vector<std::string>{"effect", "sound"}));  // made before any handle starts
  uint32_t frame = 0;
  while (b.world.context->time < FP(2)) b.world.Step(++frame);
  // The sound runs at 0.5 for one step, the effect after the animation; both are destroyed with the play.
  EXPECT_EQ(b.log,
            (std::vector<std::string>{"effect", "sound", "start", "stop", "start", "stop", "destroy", "destroy"}));
}

TEST(SkillVisualHandlesTest, FailingCallbackIsReportedAndTheSkillGoesOn) {
  VisualBattle b(true);
  b.player->GetSkillCaster()->PlaySkill(kTimeline, false, false, false);
  uint32_t frame = 0;
  while (b.world.context->time < FP(2)) b.world.Step(++frame);
  // One exception for each of the two handles, sound and effect, whose start callback throws.
  ASSERT_EQ(b.driver.exceptions.size(), 2u);
  // The report names the callback and the skill, then appends the exception's own text after the
  // bar.
  EXPECT_EQ(b.driver.exceptions[0], "[Exception]SkillPlayVisualInterface.OnHandleStart. skillId:1003.|no clip");
  // The play still reached its end and was taken off the list, in spite of both failures.
  EXPECT_TRUE(b.player->GetSkillCaster()->RunPlays().empty());
}

TEST(SkillAnimationHandleTest, ActiveAnimationStopsAtItsStartPlusItsDuration) {
  SkillBattle b;
  auto elem = std::make_shared<SkillElemAnimation>();
  elem->m_triggleStart->m_eventType = SkillTriggleEvent::TimeEvent;
  elem->m_triggleStart->m_eventTime = FP::Half;
  elem->m_animatorTime = std::make_shared<SkillAnimationTime>();
  elem->m_animatorTime->m_durTime = FP::EN1 * 12;
  elem->m_animatorId = 3;
  b.caster->PlaySkill(kWaiting, false, false, false);
  SkillPlayData& play = *b.caster->CurrPlayData();
  // Makes sure the running skill has set an index of its own, so that the 0 expected after Init
  // really shows a clearing.
  ASSERT_EQ(b.player->VisualRuntime()->SkillAnimIndex(), 7);
  SkillAnimationHandle later(elem);
  later.Init(play, {});
  EXPECT_EQ(b.player->VisualRuntime()->SkillAnimIndex(), 0);  // a later animation clears the index at once
  EXPECT_EQ(later.GetStartTriggleParam()->m_eventTime, FP::Half);
  EXPECT_EQ(later.GetStopTriggleParam()->m_eventType, SkillTriggleEvent::TimeEvent);
  // The element sets no stop trigger here; the handle derives it as 0.5 + 12 × 0.1 = 1.7 s.
  EXPECT_EQ(later.GetStopTriggleParam()->m_eventTime, FP::Half + FP::EN1 * 12);
  later.Start(play, SkillTriggleEvent::TimeEvent);
  EXPECT_EQ(b.player->VisualRuntime()->SkillAnimIndex(), 3);
  b.player->VisualRuntime()->SetSkillAnimIndex(9);  // set by another animation meanwhile
  // The index is now 9 and not the 3 this handle wrote, so stopping must leave it alone.
  later.Stop();
  EXPECT_EQ(b.player->VisualRuntime()->SkillAnimIndex(), 9);
}

TEST(SkillBuffHandleTest, BuffFromTheSkillRowGoesOnTheCaster) {
  FakeDriver host;
  InstallBuffTables(host.files);
  BattleContext::Driver(&host);
  // Built while the host driver is registered, because its files hold the buff tables. Being
  // declared before the battle, the tables also outlive it.
  BuffConfigMgr buffTables;
  BattleContext::Driver(nullptr);
  SkillBattle b;
  b.player->BuffMgr->SetTables(buffTables);
  b.caster->PlaySkill(kBuff, false, false, false);
  EXPECT_NE(b.player->BuffMgr->GetBuffItem(2), nullptr);  // index 0 of the row's buffs
}

TEST(SkillElementHandleTest, HandleStatusesOnlyMoveForward) {
  SkillBattle b;
  b.caster->PlaySkill(kWaiting, false, false, false);
  SkillPlayData& play = *b.caster->CurrPlayData();
  SkillBuffHandle handle(std::make_shared<SkillElemBuff>());
  handle.Init(play, {});
  const uint32_t first = handle.m_handleGID;
  SkillBuffHandle next(std::make_shared<SkillElemBuff>());
  next.Init(play, {});
  // Ids are consecutive across handles, so no other handle may be created between the two.
  EXPECT_EQ(next.m_handleGID, first + 1);
  handle.Stop();  // stopped while waiting
  EXPECT_EQ(handle.Status(), SkillElementStatus::ELEM_STATUS_STOP);
  handle.Start(play, SkillTriggleEvent::TimeEvent);  // a handle runs at most once
  EXPECT_EQ(handle.Status(), SkillElementStatus::ELEM_STATUS_STOP);
}

TEST(SkillLightChainHandleTest, OnlyChainsFromTheCasterAreBuilt) {
  auto elem = std::make_shared<SkillElemLightChain>();
  elem->m_chainData->m_position->m_type = SkillElemPositionType::FromTarget;
  SkillLightChainHandle handle(elem);
  std::string field;
  // The check returns a message, here that only the caster type may fire, and writes the path of
  // the offending member to the argument. An empty result means the element is valid.
  EXPECT_EQ(handle.CheckElementConfig(field), "只能caster类型的发射");
  EXPECT_EQ(field, "m_chainData.m_position.m_type");
  // The handle shares this element, so the change takes effect without building a new handle.
  elem->m_chainData->m_position->m_type = SkillElemPositionType::FromCaster;
  EXPECT_EQ(handle.CheckElementConfig(field), "");
}

// The draws of the battle's generator made by one step.
int32_t DrawsOfStep(SkillBattle& b) {
  // A copy of the generator, from which the draws can be replayed without touching the battle.
  TSRandom before = b.world.context->random;
  b.Step();
  // Skips n numbers of the old sequence and compares the next one with what the battle would draw
  // now. After a step with two draws, n = 0 and n = 1 differ and n = 2 matches.
  for (int32_t n = 0; n < 16; ++n) {
    TSRandom probe = before;
    for (int32_t i = 0; i < n; ++i) probe.NextUInt();
    // Draws from a temporary copy, as a draw on the battle's own generator would change the steps
    // that follow.
    if (probe.NextUInt() == TSRandom(b.world.context->random).NextUInt()) return n;
  }
  // More than 15 draws, beyond what the search covers.
  return -1;
}

TEST(SkillRuleEventHandleTest, LoopingSelfTriggerFiresByTheReducedIntervalUntilItsTickCount) {
  SkillBattle b;
  b.player->Data().BaseData().SkillCDReduceRatio = FP::EN2 * 25;
  // The ratio was written directly into the base data, so the derived values have to be marked for
  // recalculation.
  b.player->Data().MarkBaseImpactDirty();
  auto elem = std::make_shared<SkillElemRuleEvent>();
  elem->m_eventType = SkillRuleEventType::RuleSelfTrigger;
  SkillRuleEventSelfTrigger& self = *elem->m_selfTriggerEvent;
  self.m_loopType = SkillSelfTriggerLoopType::Loop;
  self.m_intervalTime = FP(2);
  self.m_tickCount = 3;
  self.m_runWhenTrigger = true;
  self.m_randomRate = FP::One - FP::EN4;  // every trigger makes one draw, which passes
  b.caster->PlaySkill(kWaiting, false, false, false);
  SkillPlayData& play = *b.caster->CurrPlayData();
  ASSERT_EQ(DrawsOfStep(b), 0);  // nothing else in this battle draws
  SkillRuleEventHandle handle(elem);
  handle.Init(play, {});
  TSRandom before = b.world.context->random;
  // The handle gets no further call from the test; later triggers come out of the battle's steps.
  handle.Start(play, SkillTriggleEvent::TimeEvent);
  EXPECT_NE(before.NextUInt(), TSRandom(b.world.context->random).NextUInt());  // the first trigger, at once
  const FP start = b.world.context->time;
  std::vector<FP> triggers;
  // Six seconds leave room for a fourth trigger at 4.5 s, so the count below also proves that the
  // loop ends.
  while (b.world.context->time < start + FP(6)) {
    if (DrawsOfStep(b) == 1) triggers.push_back(b.world.context->time - start);
  }
  // Waits of 2 × (1 − 0.25) s, measured from the step of the previous trigger; three triggers in all.
  ASSERT_EQ(triggers.size(), 2u);
  // The tolerance is a little over one step of 1/30 s, and twice that for the second trigger, as
  // each wait can overrun by a step.
  EXPECT_NEAR(triggers[0].AsDouble(), 1.5, 0.034);
  EXPECT_NEAR(triggers[1].AsDouble(), 3.0, 0.067);
}

}  // namespace
}  // namespace BattleCore
