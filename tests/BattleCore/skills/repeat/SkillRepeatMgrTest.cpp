/*
 * Feeds hand-built skill data and raised events to a SkillRepeatMgr and checks which follow-up
 * handles answer. Follow makes an element with its trigger, Build registers the elements under a
 * skill id, and the manager's Trigger calls then raise shots, kills, hits or plays. Answers show
 * up as lines in calls, written by the VisualInter callbacks, or as buffs, summoned actors and
 * moves in the world. A skill needs its record before its shots are raised, since a shot for a
 * skill without one reaches nothing.
 */
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/buff/BuffTables.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/caster/SkillPlayData.h"
#include "BattleCore/skills/repeat/SkillRepeatTranslateHandle.h"

namespace BattleCore {
namespace {

using E = SkillRepeatTriggleEvent;

// kSkill carries the follow-ups, kMain plays the part of the manager's main skill, and kOther is
// never given a record.
constexpr uint32_t kSkill = 700;
constexpr uint32_t kMain = 701;
constexpr uint32_t kOther = 702;

// Works for any element type that has m_triggerType and m_triggleRepeat. Events matched by a
// translate id or a self id leave shootId at 0 and set their own field on the returned element.
template <class T>
std::shared_ptr<T> Follow(E eventType, int32_t shootId = 0,
                          SkillElemTriggerType type = SkillElemTriggerType::TriggerTypeRepeat) {
  auto elem = std::make_shared<T>();
  elem->m_triggerType = type;
  elem->m_triggleRepeat->m_eventType = eventType;
  elem->m_triggleRepeat->m_shootId = shootId;
  return elem;
}

// The braces zero every other column, so a test depends on nothing but the ids passed in.
SkillBaseConfg Row(uint32_t id, uint32_t gcd = 0) {
  SkillBaseConfg row{};
  row.SkillID = id;
  row.GCDID = gcd;
  return row;
}

// Follow-ups observed through the presentation's callbacks and the buffs they add.
class SkillRepeatMgrTest : public ::testing::Test {
 protected:
  // BuffConfigMgr takes no argument, so the table files and the registered driver are in place
  // before it is made. The callbacks come last, as they belong to the manager of an actor that
  // must exist first.
  SkillRepeatMgrTest() {
    test::InstallBuffTables(driver.files);
    BattleCoreMgr::RegDriver(&driver);
    tables = std::make_unique<BuffConfigMgr>();
    owner = world.Monster(ActorEntitySide::SideAtk);
    enemy = world.Monster(ActorEntitySide::SideDef);
    for (ActorEntity* actor : {owner, enemy}) actor->BuffMgr->SetTables(*tables);
    enemy->SetPosition(TSVector(FP(3), FP::Zero, FP::Zero));
    // The caster's own manager: rule events raise their events there.
    mgr = owner->GetSkillCaster()->RepeatTriggerMgr();
    mgr->VisualInter.OnShootTarget = [this](uint32_t, uint32_t skill, const SkillShootTargetData& t) {
      calls.push_back("shoot " + std::to_string(skill) + (t.m_isMiss ? " miss" : ""));
    };
    mgr->VisualInter.OnHitScene = [this](uint32_t, uint32_t, const HitWallTriggerData& hit) {
      calls.push_back("scene " + std::to_string(hit.wallLayer));
    };
    mgr->VisualInter.OnTranslateStart = [this](uint32_t, uint32_t) { calls.push_back("move start"); };
    mgr->VisualInter.OnTranslateFinish = [this](uint32_t, uint32_t) { calls.push_back("move end"); };
    mgr->VisualInter.OnSelfTrigger = [this](uint32_t, uint32_t) { calls.push_back("self"); };
  }
  // The driver is a member and dies with the fixture, so the global registration is cleared first.
  // This body runs before any member is destroyed.
  ~SkillRepeatMgrTest() override { BattleCoreMgr::RegDriver(nullptr); }

  // A shot at one target, the enemy; the miss flag travels in the damage info. Shots at several
  // targets are filled by Reset and AddTarget instead.
  SkillTriggleShootData Shot(int32_t shootId, bool miss = false) {
    DamageInfo damage;
    damage.isMiss = miss;
    return SkillTriggleShootData(enemy, shootId, TSVector::forward, &damage);
  }
  void Build(uint32_t skill, const SkillDispData& disp, uint32_t gcd = 0) {
    mgr->CreateRepeatSkill(skill, static_cast<int32_t>(skill), disp, Row(skill, gcd));
  }

  // Members are destroyed in reverse order, so the world and its actors go before the tables
  // handed to their buff managers, and the driver goes last of these.
  test::FakeDriver driver;
  std::unique_ptr<BuffConfigMgr> tables;
  test::ActorBattle world;
  ActorEntity* owner = nullptr;
  ActorEntity* enemy = nullptr;
  SkillRepeatMgr* mgr = nullptr;
  std::vector<std::string> calls;
};

TEST_F(SkillRepeatMgrTest, ShotsReachTheFollowUpsOfTheirSkillAndShootId) {
  SkillDispData disp;
  disp.m_allElemEffect.push_back(Follow<SkillElemEffect>(E::ShootEvent, 7));
  auto missed = Follow<SkillElemEffect>(E::ShootEvent, 8);
  // Misses don't trigger this one, while the effect on id 7 keeps the default.
  missed->m_triggleRepeat->m_isMissTriggle = false;
  disp.m_allElemEffect.push_back(missed);
  Build(kSkill, disp);
  ASSERT_EQ(mgr->FindRepeatPlayData(kSkill)->m_listShootHandle.size(), 2u);

  auto seven = Shot(7);
  mgr->TriggerShootEvent(kSkill, seven);
  mgr->TriggerShootEvent(kOther, seven);  // no record for that skill
  auto missedEight = Shot(8, true);
  mgr->TriggerShootEvent(kSkill, missedEight);
  auto hitEight = Shot(8);
  mgr->TriggerShootEvent(kSkill, hitEight);
  // Four shots, two answers: 7 passes and so does the hit on 8, while the shot of kOther finds no
  // record and the miss on 8 is filtered out.
  EXPECT_EQ(calls, (std::vector<std::string>{"shoot 700", "shoot 700"}));
}

TEST_F(SkillRepeatMgrTest, EachEventKindReachesItsOwnList) {
  SkillDispData disp;
  auto start = Follow<SkillElemEffect>(E::TranslateStartEvent);
  start->m_triggleRepeat->m_translateId = 3;
  auto finish = Follow<SkillElemEffect>(E::TranslateFinishEvent);
  finish->m_triggleRepeat->m_translateId = 3;
  auto self = Follow<SkillElemEffect>(E::TriggerSelf);
  self->m_triggleRepeat->m_triggerSelfId = 5;
  auto scene = Follow<SkillElemEffect>(E::HitSceneEvent, 2);
  // With this flag off, a hit on the bounder layer is dropped unless that layer shares the
  // ground's id. The ground and the scene box still pass.
  scene->m_triggleRepeat->m_maskWall = false;
  disp.m_allElemEffect = {start, finish, self, scene};
  // Built and listed, but no entry calls them.
  disp.m_allElemSound.push_back(Follow<SkillElemSound>(E::PlaySkill));
  Build(kSkill, disp);

  mgr->TriggerTranslateStartEvent(kSkill, 3);
  // No handle has translate id 4, so this adds no line; the next call with 3 does.
  mgr->TriggerTranslateFinEvent(kSkill, 4);
  mgr->TriggerTranslateFinEvent(kSkill, 3);
  mgr->TriggerSelfEvent(kSkill, 5);
  mgr->TriggerSelfEvent(kSkill, 6);
  mgr->TriggerHitSceneEvent(kSkill, 2, TSVector::zero);  // a ground hit always passes
  mgr->TriggerHitSceneEvent(kSkill, 2, TSVector::forward, TSVector::zero, TSVector::up, BattleLayer::BounderLayer());
  mgr->TriggerHitSceneEvent(kSkill, 2, TSVector::forward, TSVector::zero, TSVector::up, 99);  // no known layer
  mgr->TriggerHitSceneEvent(kSkill, 2, TSVector::forward, TSVector::zero, TSVector::up,
                            BattleLayer::ColliderSceneBoxLayer());
  // Layer ids come from the host once per process; a wall passes only where it shares the ground's id.
  std::vector<std::string> expected = {"move start", "move end", "self",
                                       "scene " + std::to_string(BattleLayer::WalkerLayer())};
  if (BattleLayer::BounderLayer() == BattleLayer::WalkerLayer())
    expected.push_back("scene " + std::to_string(BattleLayer::BounderLayer()));
  expected.push_back("scene " + std::to_string(BattleLayer::ColliderSceneBoxLayer()));
  EXPECT_EQ(calls, expected);
  // Four effects and the sound: the general list holds a handle even if none of the events raised
  // here calls it.
  EXPECT_EQ(mgr->FindRepeatPlayData(kSkill)->m_listHandle.size(), 5u);
}

TEST_F(SkillRepeatMgrTest, KillsPassAnyShootIdToANegativeTrigger) {
  SkillDispData disp;
  // A trigger id below zero switches the id filter off, so the kills by shoot ids 9 and -3 both
  // pass.
  auto rule = Follow<SkillElemRuleEvent>(E::KillTarget, -1);
  // A rule has no callback of its own to watch, so it raises self event 5, and the effect
  // listening to 5 writes the line.
  rule->m_eventType = SkillRuleEventType::RuleSelfTrigger;
  rule->m_selfTriggerEvent->m_triggerSelfId = 5;
  disp.m_allRuleEvent.push_back(rule);
  auto effect = Follow<SkillElemEffect>(E::TriggerSelf);
  effect->m_triggleRepeat->m_triggerSelfId = 5;
  disp.m_allElemEffect.push_back(effect);
  Build(kSkill, disp);
  mgr->TriggerKillTargetEvent(kSkill, 9, nullptr);  // a killed actor already gone: skipped
  EXPECT_TRUE(calls.empty());
  mgr->TriggerKillTargetEvent(kSkill, 9, enemy);
  mgr->TriggerKillTargetEvent(kSkill, -3, enemy);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "self"}));
}

TEST_F(SkillRepeatMgrTest, GlobalHandlesHearTheMainSkillOnceItHasARecord) {
  SkillDispData attached;
  // Id 99 matches no shot in this test, so an answer proves that a global handle isn't filtered by
  // shoot id.
  attached.m_allElemEffect.push_back(
      Follow<SkillElemEffect>(E::ShootEvent, 99, SkillElemTriggerType::TriggerGlobalRepeat));
  Build(kSkill, attached);
  mgr->m_mainSkillId = kMain;
  auto shot = Shot(1);
  mgr->TriggerShootEvent(kMain, shot);  // the main skill has no record yet
  EXPECT_TRUE(calls.empty());
  // An empty record is enough: the main skill needs no follow-ups of its own for the global
  // handles to hear it.
  Build(kMain, SkillDispData{});
  mgr->TriggerShootEvent(kMain, shot);   // no shoot-id filter for global handles
  mgr->TriggerShootEvent(kSkill, shot);  // only the main skill's shots
  EXPECT_EQ(calls, (std::vector<std::string>{"shoot 700"}));

  // Global handles are kept in a list outside the skill's record, so destroying the skill has to
  // take them out there too. Otherwise the next shot of the main skill would still call this one.
  mgr->DestroyRepeatSkill(kSkill);
  EXPECT_TRUE(mgr->m_listGlobaOnShootHandle.empty());
  mgr->TriggerShootEvent(kMain, shot);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SkillRepeatMgrTest, HitsTakenHonourTheMissAndHealFlags) {
  SkillDispData disp;
  // Two rules that differ in the heal flag alone: the one raising 5 ignores heals, the one raising
  // 6 accepts them. Both ignore misses.
  for (auto [selfId, heals] : {std::pair{5, false}, std::pair{6, true}}) {
    auto rule = Follow<SkillElemRuleEvent>(E::TriggerHitted, 0, SkillElemTriggerType::TriggerGlobalRepeat);
    rule->m_eventType = SkillRuleEventType::RuleSelfTrigger;
    rule->m_triggleRepeat->m_isMissTriggle = false;
    rule->m_triggleRepeat->m_addHpTriggle = heals;
    rule->m_selfTriggerEvent->m_triggerSelfId = selfId;
    disp.m_allRuleEvent.push_back(rule);
    auto effect = Follow<SkillElemEffect>(E::TriggerSelf);
    effect->m_triggleRepeat->m_triggerSelfId = selfId;
    disp.m_allElemEffect.push_back(effect);
  }
  Build(kSkill, disp);
  DamageInfo missed;
  missed.isMiss = true;
  mgr->TriggerOnHittedEvent(missed);
  EXPECT_TRUE(calls.empty());
  DamageInfo hit;
  hit.damage = 10;
  mgr->TriggerOnHittedEvent(hit);
  // Ordinary damage of 10 reaches both rules, whatever their heal flag says.
  EXPECT_EQ(calls.size(), 2u);
  DamageInfo heal;
  // Negative damage is a heal, so just the rule raising 6 answers and the count goes from 2 to 3.
  heal.damage = -5;
  mgr->TriggerOnHittedEvent(heal);
  EXPECT_EQ(calls.size(), 3u);
}

// Rules that raise a self event, one per trigger, so that the effect on that self id shows which were called.
SkillDispData SelfRaisers(std::initializer_list<std::pair<std::shared_ptr<SkillElemRuleEvent>, int32_t>> rules) {
  SkillDispData disp;
  for (const auto& [rule, selfId] : rules) {
    rule->m_eventType = SkillRuleEventType::RuleSelfTrigger;
    rule->m_selfTriggerEvent->m_triggerSelfId = selfId;
    disp.m_allRuleEvent.push_back(rule);
    auto effect = Follow<SkillElemEffect>(E::TriggerSelf);
    effect->m_triggleRepeat->m_triggerSelfId = selfId;
    disp.m_allElemEffect.push_back(effect);
  }
  return disp;
}

TEST_F(SkillRepeatMgrTest, PlaysOfTheMainSkillAndOfOthersReachDifferentHandles) {
  constexpr auto kGlobal = SkillElemTriggerType::TriggerGlobalRepeat;
  auto onMain = Follow<SkillElemRuleEvent>(E::PlaySkill, 0, kGlobal);
  auto onOthers = Follow<SkillElemRuleEvent>(E::PlaySkill, 0, kGlobal);
  // With this flag set the handle hears plays of skills other than the main one; left off, it
  // hears the main skill's plays.
  onOthers->m_triggleRepeat->m_useSkillTrigger = true;
  Build(kSkill, SelfRaisers({{onMain, 1}, {onOthers, 2}}));
  std::vector<int32_t> selfIds;
  // Replaces the fixture's callback, which writes the same "self" for every effect. The handle ids
  // tell the two apart.
  mgr->VisualInter.OnSelfTrigger = [&](uint32_t handleId, uint32_t) {
    selfIds.push_back(static_cast<int32_t>(handleId));
  };
  // The two rules come first in the list and their effects after them, so index 2 is the effect on
  // self id 1 and index 3 the one on self id 2.
  const auto& handles = mgr->FindRepeatPlayData(kSkill)->m_listHandle;
  const uint32_t mainEffect = handles[2]->m_handleGID;
  const uint32_t otherEffect = handles[3]->m_handleGID;
  mgr->m_mainSkillId = kMain;
  SkillPlayData play;
  mgr->TriggerPlaySkillEvent(kMain, play);
  mgr->TriggerPlaySkillEvent(kOther, play);
  mgr->TriggerPlaySkillEvent(kSkill, play);  // a handle never hears its own skill
  // Three plays, two answers. Neither kMain nor kOther has a record here, so for global handles a
  // play doesn't need one, unlike a shot.
  EXPECT_EQ(selfIds, (std::vector<int32_t>{static_cast<int32_t>(mainEffect), static_cast<int32_t>(otherEffect)}));
}

TEST_F(SkillRepeatMgrTest, TheDyingOwnerStillHearsItsDeath) {
  auto onDeath = Follow<SkillElemRuleEvent>(E::KilledByOther, 0, SkillElemTriggerType::TriggerGlobalRepeat);
  // Of its own skill only: such a handle is listed nowhere and never called.
  auto never = Follow<SkillElemRuleEvent>(E::KilledByOther);
  Build(kSkill, SelfRaisers({{onDeath, 1}, {never, 2}}));
  // The health is taken to zero before the death is announced, so the rule runs while its owner is
  // already dying.
  owner->Data().SetHP(0);
  ActorEntityEventHelper::SendStateEvent(*owner, ActorStateEvent::Actor_Die);
  ASSERT_TRUE(owner->IsDied());
  // One line, from onDeath. Had the second rule been called, its effect on self id 2 would have
  // added another.
  EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
}

TEST_F(SkillRepeatMgrTest, AFailingCallbackIsReportedAndTheOtherTargetsStillHear) {
  SkillDispData disp;
  disp.m_allElemEffect.push_back(Follow<SkillElemEffect>(E::ShootEvent, 1));
  Build(kSkill, disp);
  int32_t heard = 0;
  // Counts before it throws, so heard also includes the call that failed.
  mgr->VisualInter.OnShootTarget = [&](uint32_t, uint32_t, const SkillShootTargetData&) {
    if (++heard == 1) throw std::runtime_error("no effect");
  };
  SkillTriggleShootData shot;
  shot.Reset(1);
  shot.AddTarget(enemy, false, false, TSVector::forward, FP::One, FP::One);
  shot.AddTarget(owner, false, false, TSVector::forward, FP::One, FP::One);
  mgr->TriggerShootEvent(kSkill, shot);
  EXPECT_EQ(heard, 2);
  // One report for one failure: it names the callback and the skill, and the text of the exception
  // follows the bar.
  EXPECT_EQ(driver.exceptions,
            (std::vector<std::string>{"[Exception]SkillRepeatVisualInterface.OnShootTarget. skillId:700.|no effect"}));
}

TEST_F(SkillRepeatMgrTest, SummonsComeAroundEachTargetOfTheirShootId) {
  SkillDispData disp;
  auto summon = Follow<SkillElemSummonNpc>(E::ShootEvent, 2);
  // The element has a shoot id of its own besides the trigger's, and both are set to 2 here, the
  // id of the shot.
  summon->m_shootID = FP(2);
  summon->m_npcResID = 101;  // the sample melee monster
  summon->m_summonNpcCount = 1;
  summon->m_range = FP::One;
  disp.m_allElemSummonNpc.push_back(summon);
  Build(kSkill, disp);
  const size_t before = world.Mgr().Actors().size();
  SkillTriggleShootData shot;
  shot.Reset(2);
  shot.AddTarget(enemy, false, false, TSVector::forward, FP::One, FP::One);
  shot.AddTarget(enemy, true, false, TSVector::forward, FP::One, FP::One);  // no trigger filter
  mgr->TriggerShootEvent(kSkill, shot);
  // One summon for each target entry: the enemy is listed twice, once as a miss, and 2 x 1 new
  // actors appear. Entries for the same actor aren't merged.
  ASSERT_EQ(world.Mgr().Actors().size(), before + 2);
  EXPECT_EQ(world.Mgr().Actors().back()->Side(), owner->Side());
}

TEST_F(SkillRepeatMgrTest, BuffFollowUpsStackAsOftenAsTheAttachedSkillWasPlayed) {
  SkillDispData disp;
  auto stack = Follow<SkillElemBuff>(E::ShootEvent, 1);
  stack->m_objectType = SkillBufferObjetType::SKILL_BUFF_OBJECT_TARGET;
  stack->m_buffId = 4;
  disp.m_allElemBuff.push_back(stack);
  Build(kSkill, disp);
  // The build counts as the first play, so two more make a stack count of 3, and a single shot
  // then adds three stacks of buff 4.
  mgr->AddRepeatSkillStack(kSkill);
  mgr->AddRepeatSkillStack(kSkill);
  EXPECT_EQ(mgr->FindRepeatPlayData(kSkill)->m_stackCount, 3);
  auto shot = Shot(1);
  mgr->TriggerShootEvent(kSkill, shot);
  EXPECT_EQ(enemy->BuffMgr->GetBuffStackNum(4), 3);

  // A later build keeps the first record.
  Build(kSkill, SkillDispData{});
  // Had the second build replaced the record, its empty data would have left no handle.
  EXPECT_EQ(mgr->FindRepeatPlayData(kSkill)->m_listHandle.size(), 1u);
}

TEST_F(SkillRepeatMgrTest, ARuleThatReRaisesItsOwnShootIdIsRefused) {
  SkillDispData disp;
  // Listens to shoot id 4 and would raise shoot id 4, so each answer would call for the next one.
  auto self = Follow<SkillElemRuleEvent>(E::ShootEvent, 4);
  self->m_eventType = SkillRuleEventType::RuleHitRandomTriggerHit;
  self->m_hitRandomTriggerHit->m_shootId = 4;
  disp.m_allRuleEvent.push_back(self);
  // The check isn't limited to shoot events: this chain waits for kills by id 6 and would itself
  // hit with id 6.
  auto chain = Follow<SkillElemLightChain>(E::KillTarget, 6);
  chain->m_impactData->m_shootId = 6;
  disp.m_allElemLightChain.push_back(chain);
  Build(kSkill, disp);
  EXPECT_TRUE(mgr->FindRepeatPlayData(kSkill)->m_listHandle.empty());
}

// Two rules that re-raise each other's shoot id close a cycle that the rules' chances do not end.
TEST_F(SkillRepeatMgrTest, ACycleOfReRaisedShotsIsCutAtAFixedDepth) {
  SkillDispData disp;
  // The first rule turns id 1 into 2 and the second turns 2 back into 1. Neither re-raises its own
  // id, so both are built and the depth limit alone ends the chain.
  for (auto [from, to] : {std::pair{1, 2}, std::pair{2, 1}}) {
    auto rule = Follow<SkillElemRuleEvent>(E::ShootEvent, from);
    rule->m_eventType = SkillRuleEventType::RuleHitRandomTriggerHit;
    // A chance of 2 lies above whatever a draw between 0 and 1 can give, so the rule passes each
    // time.
    rule->m_hitRandomTriggerHit->m_random = FP(2);
    rule->m_hitRandomTriggerHit->m_shootId = static_cast<uint8_t>(to);
    disp.m_allRuleEvent.push_back(rule);
  }
  disp.m_allElemEffect.push_back(Follow<SkillElemEffect>(E::ShootEvent, 1));
  Build(kSkill, disp);
  // A copy of the generator's state, taken before the event, so that the draws can be replayed on
  // it below.
  const TSRandom before = world.context->random;
  auto shot = Shot(1);
  mgr->TriggerShootEvent(kSkill, shot);
  // Depths 1 to 16 are dispatched: the effect hears the odd ones, each rule drew once per depth but the last.
  EXPECT_EQ(calls.size(), 8u);
  // Moves the copy on by the expected number of draws. Equal states then show that the battle drew
  // neither more nor fewer, which matters because other code shares the generator.
  TSRandom expected = before;
  for (int i = 0; i < SkillRepeatMgrList::kMaxNestedEvents; ++i) expected.Next01();
  EXPECT_TRUE(expected == world.context->random);
  // Back to 0, or later events would start part of the way to the limit.
  EXPECT_EQ(world.context->RepeatMgrs().m_eventDepth, 0);
}

TEST_F(SkillRepeatMgrTest, TheManagerOutlivesItsActorUntilItsLastBullet) {
  // Copied before mgr is pointed at the new manager, which has none of the fixture's callbacks.
  SkillRepeatVisualInterface visual = mgr->VisualInter;
  mgr = SkillRepeatMgr::Create(*owner);  // apart from the caster's, which the caster itself takes down
  mgr->VisualInter = visual;
  SkillDispData disp;
  disp.m_allElemEffect.push_back(Follow<SkillElemEffect>(E::ShootEvent, 1));
  Build(kSkill, disp);
  // Three bullets in flight keep the manager alive: the actor's farewell puts it on the waiting
  // list and doesn't destroy it.
  for (int i = 0; i < 3; ++i) mgr->AddBulletCnt();
  mgr->DestoryFromActor();
  EXPECT_FALSE(mgr->IsDestroyed());
  ASSERT_EQ(world.context->RepeatMgrs().m_listWaitFree.size(), 1u);
  auto shot = Shot(1);
  mgr->TriggerShootEvent(kSkill, shot);  // bullets in flight still trigger
  EXPECT_EQ(calls.size(), 1u);
  // The last decrement doesn't destroy the manager either; that happens in the next step of the
  // world, which also takes it off the list.
  for (int i = 0; i < 3; ++i) mgr->DecBulletCnt();
  EXPECT_FALSE(mgr->IsDestroyed());
  world.Step(1);
  EXPECT_TRUE(mgr->IsDestroyed());
  EXPECT_TRUE(world.context->RepeatMgrs().m_listWaitFree.empty());
  mgr->TriggerShootEvent(kSkill, shot);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SkillRepeatMgrTest, DestroyingTheBattleForcesWaitingManagersDown) {
  // Two managers of different actors wait in the same list of the battle. Their bullet counts
  // never fall to zero, so Clear has to take them down regardless.
  mgr = SkillRepeatMgr::Create(*owner);
  mgr->AddBulletCnt();
  mgr->DestoryFromActor();
  SkillRepeatMgr* other = SkillRepeatMgr::Create(*enemy);
  other->AddBulletCnt();
  other->DestoryFromActor();
  EXPECT_EQ(world.context->RepeatMgrs().m_listWaitFree.size(), 2u);
  SkillRepeatMgr::Clear(*world.context);
  EXPECT_TRUE(world.context->RepeatMgrs().m_listWaitFree.empty());
}

TEST(SkillRepeatMgrBattles, HandleIdsBelongToTheirBattle) {
  test::ActorBattle first;
  test::ActorBattle second;
  SkillDispData disp;
  disp.m_allElemSound.push_back(Follow<SkillElemSound>(E::ShootEvent, 1));
  std::vector<uint32_t> ids;
  // The first battle comes twice with a new manager each time. Its ids run on from 1 to 2, so the
  // counter isn't the manager's, and the second battle starts at 1 again.
  for (test::ActorBattle* world : {&first, &first, &second}) {
    SkillRepeatMgr* mgr = SkillRepeatMgr::Create(*world->Monster());
    mgr->CreateRepeatSkill(kSkill, 0, disp, Row(kSkill));
    ids.push_back(mgr->FindRepeatPlayData(kSkill)->m_listHandle[0]->m_handleGID);
  }
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 1}));
}

TEST_F(SkillRepeatMgrTest, PushesOnlyTargetsAndEachOnce) {
  SkillDispData disp;
  auto push = Follow<SkillElemTranslate>(E::ShootEvent, 1);
  // The push moves those who were hit, not the caster.
  push->m_transParam->m_actorType = SkillMoveActorType::SKILL_MOVE_TARGET;
  push->m_transParam->m_initSpeed = FP(6);
  push->m_transParam->m_maxDis = FP(3);
  disp.m_allElemTranslate.push_back(push);
  Build(kSkill, disp);
  // The push is the sole element of the skill, so handle 0 must be its translate handle and the
  // cast holds.
  auto* handle = static_cast<SkillRepeatTranslateHandle*>(mgr->FindRepeatPlayData(kSkill)->m_listHandle[0].get());
  auto shot = Shot(1);
  mgr->TriggerShootEvent(kSkill, shot);
  // The enemy is already being pushed, so the second shot adds no second move.
  mgr->TriggerShootEvent(kSkill, shot);
  EXPECT_EQ(handle->MovingCount(), 1u);
  // The target's move component carries it away from the owner until the push has covered its distance.
  ASSERT_NE(enemy->MoveCmpt, nullptr);
  // Kept by value, as the distance is measured against it after the enemy has moved.
  const TSVector start = enemy->Position();
  world.Step(1);
  EXPECT_EQ(handle->MovingCount(), 1u);
  EXPECT_GT((enemy->Position() - start).Magnitude(), FP::Zero);
  for (uint32_t frame = 2; frame <= 30; ++frame) world.Step(frame);
  EXPECT_EQ(handle->MovingCount(), 0u);
  // The distance limit of 3 ends the push, not the number of frames: the enemy stops within
  // FP::EN2 of it.
  EXPECT_LE(FP::Abs((enemy->Position() - start).Magnitude() - FP(3)), FP::EN2);
}

}  // namespace
}  // namespace BattleCore
