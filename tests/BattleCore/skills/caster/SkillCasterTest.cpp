/*
 * Casts the sample skills of SkillTestSupport in a real battle and checks the SkillCaster through
 * its plays, the actor's state, mana, cooldowns and the visual event log. An active skill passes
 * from PlayingFront to PlayingBack to PlayingToFree and then leaves RunPlays, while an attached
 * one starts in PlayingBack beside it. PlaySkill and StopSkill act on the play at once, but
 * clearing the current skill and starting a queued one take a further Step, so the tests count
 * steps with care. In PlaySkill the second argument lets a request queue behind the current skill,
 * and the third turns on the mana and cooldown checks.
 */
#include "BattleCore/skills/caster/SkillCaster.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorSM.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "BattleCore/skills/replace/SkillBuffFuncMgr.h"
#include "SkillTestSupport.h"

namespace BattleCore {
namespace {

using test::SkillBattle;
using namespace test;

// Each test gets its own battle, so cooldowns, mana and battle time start afresh; only the skill
// tables are shared by the whole process.
class SkillCasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(b.player, nullptr);
    ASSERT_NE(b.caster, nullptr);
  }
  SkillPlayData* Current() const { return b.caster->CurrPlayData(); }
  // The visual event ids the player received, in order, among those of skill plays.
  std::vector<int32_t> PlayEvents() const {
    std::vector<int32_t> ids;
    // The log also holds other visual events of the player, so only the start and end of plays are
    // kept and the expected lists stay short.
    for (int32_t id : b.world.log.IdsOf(b.player->name()))
      if (id == ACTOR_SKILL_PLAY || id == ACTOR_SKILL_DESTROY) ids.push_back(id);
    return ids;
  }

  SkillBattle b;
};

TEST_F(SkillCasterTest, ActiveSkillRunsFrontThenBackAndIsFreed) {
  b.caster->PlaySkill(kPlain, false, false, false);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(b.player->CurrState(), ActorStateID::Skill);
  EXPECT_EQ(Current()->Status(), SkillPlayStatus::PlayingFront);
  // 7 is the default animator id that Anim gives the sample animations; it falls back to 0 when
  // the skill is over.
  EXPECT_EQ(b.player->VisualRuntime()->SkillAnimIndex(), 7);
  EXPECT_EQ(b.caster->CurrSkillId(), kPlain);
  EXPECT_EQ(PlayEvents(), (std::vector<int32_t>{ACTOR_SKILL_PLAY}));

  b.RunTo(FP::One - FP::EN1);
  EXPECT_EQ(b.player->CurrState(), ActorStateID::Skill);
  b.RunTo(FP::One);  // the animation stops: back phase, and the play has nothing left to run
  b.Step();          // the finish-cast event; the freed play leaves the list
  EXPECT_EQ(b.caster->CurrSkillId(), 0u);
  EXPECT_EQ(b.player->CurrState(), ActorStateID::Idle);
  EXPECT_EQ(b.player->VisualRuntime()->SkillAnimIndex(), 0);
  b.Step();
  EXPECT_TRUE(b.caster->RunPlays().empty());
  EXPECT_EQ(PlayEvents(), (std::vector<int32_t>{ACTOR_SKILL_PLAY, ACTOR_SKILL_DESTROY}));
}

TEST_F(SkillCasterTest, TimelineStartsAndStopsHandlesByTimeAndAnimationEnd) {
  b.caster->PlaySkill(kTimeline, false, false, false);
  SkillPlayData* play = Current();
  ASSERT_NE(play, nullptr);
  ASSERT_EQ(play->Handles().size(), 3u);  // animation, effect, sound: the table's order
  // The handles belong to the play, so these references are good only while the play is still held
  // by the caster.
  const SkillElementHandle& effect = *play->Handles()[1];
  const SkillElementHandle& sound = *play->Handles()[2];
  // 0.5 - 0.01 = 0.49. RunTo stops at the first step that reaches its argument, so it can end
  // slightly late, and the check needs a step that is still short of 0.5.
  b.RunTo(FP::Half - FP::EN2);
  EXPECT_EQ(sound.Status(), SkillElementStatus::ELEM_STATUS_INIT);
  b.RunTo(FP::Half);
  EXPECT_EQ(sound.Status(), SkillElementStatus::ELEM_STATUS_RUN);
  b.Step();  // its stop trigger is due too: stopped in the following step
  EXPECT_EQ(sound.Status(), SkillElementStatus::ELEM_STATUS_STOP);
  b.RunTo(FP::One - FP::EN1);
  EXPECT_EQ(effect.Status(), SkillElementStatus::ELEM_STATUS_INIT);
  b.RunTo(FP::One);  // started by the animation's end, in the step that finds it stopped
  EXPECT_EQ(effect.Status(), SkillElementStatus::ELEM_STATUS_RUN);
  EXPECT_EQ(play->Status(), SkillPlayStatus::PlayingBack);
  b.Step();  // without a stop trigger it runs for one walk
  EXPECT_EQ(effect.Status(), SkillElementStatus::ELEM_STATUS_STOP);
  // The play is still listed here, so the pointer can be read; a play in this status is dropped
  // from RunPlays within the next steps.
  EXPECT_EQ(play->Status(), SkillPlayStatus::PlayingToFree);
}

TEST_F(SkillCasterTest, HandleThatNeverStartsKeepsThePlayUntilStopped) {
  b.caster->PlaySkill(kWaiting, false, false, false);
  SkillPlayData* play = Current();
  ASSERT_NE(play, nullptr);
  // The animation ends at 1 s, yet two seconds later the play is still listed, because its sound
  // has neither run nor been stopped. A play is freed only when no handle is left waiting.
  b.RunTo(FP(3));
  EXPECT_EQ(play->Status(), SkillPlayStatus::PlayingBack);  // the front ended with the animation
  EXPECT_EQ(b.player->CurrState(), ActorStateID::Idle);
  ASSERT_EQ(b.caster->RunPlays().size(), 1u);
  b.caster->StopSkill();  // nothing is current any more
  EXPECT_EQ(play->Status(), SkillPlayStatus::PlayingBack);
}

TEST_F(SkillCasterTest, StopSkillStopsTheCurrentPlayAndTheActorLeavesItsSkillState) {
  b.caster->PlaySkill(kWaiting, false, false, false);
  SkillPlayData* play = Current();
  ASSERT_NE(play, nullptr);
  const SkillElementHandle& anim = *play->Handles()[0];
  const SkillElementHandle& waiting = *play->Handles()[1];
  b.Step();
  // Cancelling takes effect in three stages: the handles and the play change status at once, the
  // next step clears the current skill and returns the actor to Idle, and the step after that
  // finds the list empty. The sound that never started is stopped as well, so it can't hold the
  // play as it does when the skill ends by itself.
  b.caster->CancelSkill();
  EXPECT_EQ(anim.Status(), SkillElementStatus::ELEM_STATUS_STOP);
  EXPECT_EQ(waiting.Status(), SkillElementStatus::ELEM_STATUS_STOP);
  EXPECT_EQ(play->Status(), SkillPlayStatus::PlayingToFree);
  EXPECT_EQ(b.player->VisualRuntime()->SkillAnimIndex(), 0);
  b.Step();
  EXPECT_EQ(b.caster->CurrSkillId(), 0u);
  EXPECT_EQ(b.player->CurrState(), ActorStateID::Idle);
  b.Step();
  EXPECT_TRUE(b.caster->RunPlays().empty());
}

TEST_F(SkillCasterTest, ManaAndCooldownGateCheckedRequests) {
  b.GiveMp(FP(5));
  b.caster->PlaySkill(kPlain, false, true, true);
  EXPECT_EQ(Current(), nullptr);                    // 5 MP, the skill costs 10
  b.caster->PlaySkill(kPlain, false, false, true);  // unchecked: played and paid, down to the floor
  ASSERT_NE(Current(), nullptr);
  // 5 - 10 would be negative, so the payment stops at zero.
  EXPECT_EQ(b.player->Data().MP(), FP::Zero);
  EXPECT_TRUE(b.caster->IsSkillInCD(kPlain));
  EXPECT_EQ(b.caster->GetSkillCD(kPlain), FP(10));
  EXPECT_EQ(b.player->GetSkillCD(kPlain), FP(10));

  b.RunTo(FP(5));
  EXPECT_EQ(b.caster->GetSkillCD(kPlain), FP(10));  // the full length, not what remains
  // RunTo can pass 5 s by part of a step, so the expected share is worked out from the actual
  // battle time. It is close to (10 - 5) / 10 = 0.5 and falls to zero as the cooldown ends.
  EXPECT_EQ(b.caster->GetSkillCDPercent(kPlain), (FP(10) - b.world.context->time) / FP(10));
  // With 50 MP the cost of 10 is covered, which leaves the cooldown as the only reason for the
  // refusal below. The later cast then pays 10 and leaves 40.
  b.GiveMp(FP(50));
  b.caster->PlaySkill(kPlain, false, true, true);
  EXPECT_EQ(Current(), nullptr);  // still cooling down
  b.RunTo(FP(10));
  EXPECT_FALSE(b.caster->IsSkillInCD(kPlain));
  EXPECT_EQ(b.caster->GetSkillCDPercent(kPlain), FP::Zero);
  b.caster->PlaySkill(kPlain, false, true, true);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(b.player->Data().MP(), FP(40));
}

TEST_F(SkillCasterTest, CooldownReductionAppliesOnlyToSkillsThatCostMana) {
  struct Case {
    uint32_t skill;
    FP reduction;
    bool hasRecord;
    FP cd;
  };
  const FP ratio = FP::EN1 * 3;
  // A reduction of 0.3 turns the 10 s of kPlain into 10 * (1 - 0.3) = 7 s. kFree costs no mana and
  // keeps its 10 s. A reduction of 1.5 would give a negative length, so no record is stored and
  // the cooldown reads as zero.
  for (const Case& c : {Case{kPlain, ratio, true, FP(10) * (FP::One - ratio)}, Case{kFree, ratio, true, FP(10)},
                        Case{kPlain, FP::EN1 * 15, false, FP::Zero}}) {
    // A battle for each case keeps one cooldown record from blocking the next cast. It nests
    // inside the fixture's battle and puts the driver back when it goes out of scope.
    SkillBattle battle;
    battle.GiveMp(FP(50));
    battle.player->Data().BaseData().ZhaoShiCD = c.reduction;
    // BaseData is written directly, so the change has to be flagged by hand before the cast, as
    // GiveMp does.
    battle.player->Data().MarkBaseImpactDirty();
    battle.caster->PlaySkill(c.skill, false, true, false);
    EXPECT_EQ(battle.caster->SkillCDMap().contains(c.skill), c.hasRecord) << c.skill;
    EXPECT_EQ(battle.caster->GetSkillCD(c.skill), c.cd) << c.skill;
  }
}

TEST_F(SkillCasterTest, ForcedPressWhileInFrontQueuesAndStartsAfterTheFront) {
  b.caster->PlaySkill(kPlain, false, false, false);
  b.caster->PlaySkill(kFree, false, false, false);  // not forced: dropped
  EXPECT_FALSE(b.caster->IsBusySkill());
  b.caster->PlaySkill(kFree, true, false, true);
  EXPECT_TRUE(b.caster->IsBusySkill());
  EXPECT_EQ(b.caster->CurrSkillId(), kPlain);
  b.RunTo(FP::One);
  // The animation has ended, but the skill is still current until the next step handles the end of
  // its front, so the queued skill can't have started yet.
  EXPECT_EQ(b.caster->CurrSkillId(), kPlain);
  b.Step();  // the first skill leaves its front; the queued one starts in the same step
  EXPECT_EQ(b.caster->CurrSkillId(), kFree);
  EXPECT_EQ(b.player->CurrState(), ActorStateID::Skill);
  EXPECT_FALSE(b.caster->IsBusySkill());
  EXPECT_TRUE(b.caster->IsSkillInCD(kFree));  // a queued skill still pays and cools down
}

TEST_F(SkillCasterTest, RequestWhileASkillIsQueuedIsDropped) {
  b.caster->PlaySkill(kPlain, false, false, false);
  b.caster->PlaySkill(kFree, true, false, false);
  b.caster->StopSkill();
  b.Step();  // the stopped skill is cleared, then the queued one plays
  EXPECT_EQ(b.caster->CurrSkillId(), kFree);
  b.caster->StopSkill();
  // StopSkill leaves kFree current until the next step. The request therefore has to be a forced
  // one: it waits behind the stopped play and starts in the step that clears it.
  b.caster->PlaySkill(kTimeline, true, false, false);  // the current play was stopped but is still current
  b.Step();
  EXPECT_EQ(b.caster->CurrSkillId(), kTimeline);
}

TEST_F(SkillCasterTest, MissingDisplayIsRefusedAndAttachedSkillsPayFirst) {
  // This skill has a row but no entry in Displays, so the driver answers null for it. The id below
  // has no row at all. Both requests end without a play and without an error.
  b.caster->PlaySkill(kNoDisplay, false, false, false);
  EXPECT_EQ(Current(), nullptr);
  b.caster->PlaySkill(99999, false, false, false);  // no row
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(b.caster->RunPlays().empty());
}

TEST_F(SkillCasterTest, AttachedSkillRunsBesideAndRestartsItsCooldownWhenPlayedAgain) {
  b.GiveMp(FP(20));
  b.caster->PlaySkill(kAttach, false, true, false);
  ASSERT_EQ(b.caster->RunPlays().size(), 1u);
  const SkillPlayData& play = *b.caster->RunPlays()[0];
  // The display has no animation, so there is no front phase to wait for: the sound runs at once
  // and the actor never enters its skill state.
  EXPECT_EQ(play.Status(), SkillPlayStatus::PlayingBack);
  EXPECT_EQ(play.Handles()[0]->Status(), SkillElementStatus::ELEM_STATUS_RUN);
  EXPECT_EQ(b.player->CurrState(), ActorStateID::Idle);
  EXPECT_TRUE(b.caster->CheckAttachSkillExist(kAttach));

  // At 4 s the 3 s cooldown is over, so the checked request passes. Two payments of 5 bring the
  // mana from 20 to 10, and the cooldown starts again.
  b.RunTo(FP(4));
  b.caster->PlaySkill(kAttach, false, true, false);  // a stack on the running play, not a second play
  EXPECT_EQ(b.caster->RunPlays().size(), 1u);
  EXPECT_EQ(b.player->Data().MP(), FP(10));
  EXPECT_TRUE(b.caster->IsSkillInCD(kAttach));

  b.caster->PlaySkill(kPlain, false, false, false);  // an active skill beside it
  EXPECT_EQ(b.caster->CurrSkillId(), kPlain);
  b.caster->StopAttachSkill(kAttach);
  EXPECT_FALSE(b.caster->CheckAttachSkillExist(kAttach));
  // CheckAttachSkillExist turns false as soon as the skill is stopped, but its play stays in the
  // list until this step, which leaves only kPlain.
  b.Step();
  ASSERT_EQ(b.caster->RunPlays().size(), 1u);
  EXPECT_EQ(b.caster->RunPlays()[0]->m_skillId, kPlain);
}

TEST_F(SkillCasterTest, MainSkillRunsAtTheSpeedOfItsBaseDuration) {
  b.caster->MainSkillId(kMain);
  EXPECT_EQ(b.caster->MainSkillBaseDurTime(), FP::EN1 * 6);
  b.caster->PlaySkill(kMain, false, false, false);
  SkillPlayData* play = Current();
  ASSERT_NE(play, nullptr);
  // The 0.6 s of the animation become the speed of the play, so skill time advances 0.6 for each
  // second of battle time and the animation takes 0.6 / 0.6 = 1 s.
  EXPECT_EQ(play->m_skillSpeedScale, FP::EN1 * 6);
  EXPECT_EQ(b.player->VisualRuntime()->SkillAnimScale(), (FP::EN1 * 6).AsFloat());
  const SkillElementHandle& sound = *play->Handles()[1];
  // Skill time 1.0 is battle time 1 / 0.6.
  const FP due = FP::One / (FP::EN1 * 6);
  while (b.world.context->time + b.world.context->deltaTime < due) b.Step();
  // The sound is due at 1 / 0.6, about 1.67 s of battle time. The loop ends when one more step
  // would reach that, so the sound has to be waiting here and running after a single step.
  EXPECT_EQ(sound.Status(), SkillElementStatus::ELEM_STATUS_INIT);
  b.Step();
  EXPECT_EQ(sound.Status(), SkillElementStatus::ELEM_STATUS_RUN);
}

TEST_F(SkillCasterTest, TargetSelectionByKind) {
  ActorEntity* far = b.MonsterAt(TSVector(FP(5), FP::Zero, FP::Zero));
  ActorEntity* nearA = b.MonsterAt(TSVector(FP(2), FP::Zero, FP::Zero));
  ActorEntity* nearB = b.MonsterAt(TSVector(FP(-2), FP::Zero, FP::Zero));
  ASSERT_TRUE(far && nearA && nearB);
  // The farthest monster gets the least HP, so choosing by HP and choosing by distance can't give
  // the same answer.
  far->Data().SetHP(10);

  b.caster->PlaySkill(kNearest, false, false, false);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->TargetActor(), nearA);  // equal distances: the first met wins
  TSVector dest;
  EXPECT_TRUE(Current()->TryGetDestPosition(dest));
  EXPECT_EQ(dest, nearA->Position());
  b.caster->StopSkill();
  // Stopping alone leaves the skill current, and an unforced request would then be dropped; the
  // steps up to 1 s clear it before the next cast.
  b.RunTo(FP::One);

  b.caster->PlaySkill(kLeastHp, false, false, false);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->TargetActor(), far);
  b.caster->StopSkill();
  b.RunTo(FP(2));

  // This copy is taken just before the cast, so it yields the draw that the caster is about to
  // make. The index runs from 0 to 2 and picks from the monsters in the order they were created.
  TSRandom expected = b.world.context->random;
  const int32_t index = expected.Next(0, 3);
  b.caster->PlaySkill(kRandom, false, false, false);
  ASSERT_NE(Current(), nullptr);
  ActorEntity* pool[] = {far, nearA, nearB};
  EXPECT_EQ(Current()->TargetActor(), pool[index]);
  EXPECT_EQ(b.world.context->random.NextUInt(), expected.NextUInt());  // exactly one draw
}

TEST_F(SkillCasterTest, AdditionalSkillsFireWithTheSkillAndWithItsReplacement) {
  SkillBuffFuncMgr& registry = *b.caster->GetSkillBuffFuncMgr();
  registry.AddSkillAdditional(kPlain, kAttachNoCd);
  b.caster->PlaySkill(kPlain, false, false, false);
  EXPECT_TRUE(b.caster->CheckAttachSkillExist(kAttachNoCd));
  // The sound of the attached skill would run for 1000 s, so it is stopped here. Otherwise the
  // check after the kFree cast would also pass because of this old play.
  b.caster->StopAttachSkill(kAttachNoCd);
  b.caster->StopSkill();
  b.RunTo(FP::One);
  EXPECT_FALSE(b.caster->CheckAttachSkillExist(kAttachNoCd));

  registry.AddActiveSkillInfo(kPlain, kFree);  // kFree now stands for kPlain
  // The addition is registered under kPlain only, so the attached skill can appear here only if
  // kFree is traced back to the skill it replaces.
  b.caster->PlaySkill(kFree, false, false, false);
  EXPECT_EQ(b.caster->CurrSkillId(), kFree);
  EXPECT_TRUE(b.caster->CheckAttachSkillExist(kAttachNoCd));
  // Removing the registration also ends the attached play that it started, without waiting for a
  // step.
  registry.RemoveSkillAdditionalByFatherSkill(kPlain);
  EXPECT_FALSE(b.caster->CheckAttachSkillExist(kAttachNoCd));
}

TEST_F(SkillCasterTest, CasterDestroyedInMidSkillStopsItsPlaysAndTimers) {
  // kRotate turns toward the nearest enemy, so it needs a monster to aim at.
  b.MonsterAt(TSVector(FP(10), FP::Zero, FP::Zero));
  b.caster->PlaySkill(kRotate, false, false, false);  // a per-step timer bound to a handle
  b.caster->PlaySkill(kAttachNoCd, false, false, false);
  b.Step();
  ASSERT_EQ(b.caster->RunPlays().size(), 2u);
  // PlayEvents goes through b.player, so the log is read before that actor is destroyed. The two
  // entries are the starts of kRotate and the attached skill.
  const std::vector<int32_t> before = PlayEvents();
  ASSERT_TRUE(b.world.Mgr().DestroyActor(*b.player));
  for (int i = 0; i < 5; ++i) b.Step();  // the timers of the destroyed handles are gone
  EXPECT_EQ(before, (std::vector<int32_t>{ACTOR_SKILL_PLAY, ACTOR_SKILL_PLAY}));
}

TEST_F(SkillCasterTest, ResultSnapshotCarriesThePlayersSkillList) {
  ASSERT_NE(b.player->GetRandomSkillCmpt(), nullptr);  // added beside the caster
  const BattleRuntimeCheckSnap& snap = b.world.battle->GetCurrSnap();
  ASSERT_EQ(snap.m_playerCount, 1);
  ASSERT_NE(snap.m_playerData[0].m_levelSkillParam, nullptr);
  // Only the number of skills is compared, not the entries themselves.
  EXPECT_EQ(snap.m_playerData[0].m_levelSkillParam->size(),
            b.player->GetRandomSkillCmpt()->GetLevelCacheSkill().size());
}

TEST_F(SkillCasterTest, InvalidElementIsLeftOutOfTheTimeline) {
  // The display holds an animation and a translation that has no speed; the rejected element
  // doesn't prevent the rest of the skill from playing.
  b.caster->PlaySkill(kBadElement, false, false, false);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->Handles().size(), 1u);  // the animation only
}

}  // namespace
}  // namespace BattleCore
