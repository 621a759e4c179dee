/*
 * Builds skill rows and display timelines in memory and serves them through a fake driver in place
 * of game files. A gtest environment calls InstallSkillTables before the first test; it registers
 * the host for a moment, looks something up in each table so that it loads, and puts the former
 * driver back. Each SkillBattle then registers the same host again for its own life. The tables
 * load once per process, so a new sample skill must be added to the rows and displays here and
 * can't be added from inside a test.
 */
#include "SkillTestSupport.h"

#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/SampleTables.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"

namespace BattleCore::test {

namespace {

template <class T>
std::vector<uint8_t> Table(const std::vector<T>& rows) {
  return TableFile(rows);
}

// The display id equals the skill id, which ties each row to the entry of the same number in
// Displays. Among the select values used below, 1 picks the nearest enemy, 2 the one with least HP
// and 3 a random one.
SkillBaseConfg Row(uint32_t id, uint8_t type = 0, uint32_t costMp = 0, uint32_t cd = 0, int32_t select = 0) {
  SkillBaseConfg row{};
  row.SkillID = id;
  row.SkillType = type;
  row.SkillDispID = id;
  row.CostMP = costMp;
  row.SkillCD = cd;
  row.SelectTargetType = select;
  // The first slot holds buff 2, which is the one kBuff adds, since its element reads index 0 of
  // this list.
  row.BuffID = {2, 0, 0, 0};
  return row;
}

template <class T>
std::shared_ptr<T> Timed(std::shared_ptr<T> elem, SkillTriggleEvent startType, FP start, SkillTriggleEvent stopType,
                         FP stop) {
  // The triggers are written through without a null check, so an element type used here has to
  // create both of them in its constructor.
  elem->m_triggleStart->m_eventType = startType;
  elem->m_triggleStart->m_eventTime = start;
  elem->m_triggleStop->m_eventType = stopType;
  elem->m_triggleStop->m_eventTime = stop;
  return elem;
}

template <class T>
std::shared_ptr<T> From(FP start, FP stop) {
  // Start and stop may be the same time, as for the sound at 0.5 in kTimeline; such an element
  // still runs for one step before it is stopped.
  return Timed(std::make_shared<T>(), SkillTriggleEvent::TimeEvent, start, SkillTriggleEvent::TimeEvent, stop);
}

std::shared_ptr<SkillElemAnimation> Anim(FP duration, bool aim = false, int32_t animatorId = 7) {
  // The stop trigger at 0 doesn't cut the animation short: its length comes from m_durTime, and
  // the tests see it play for that long.
  auto anim = From<SkillElemAnimation>(FP::Zero, FP::Zero);
  anim->m_animatorTime = std::make_shared<SkillAnimationTime>();
  anim->m_animatorTime->m_durTime = duration;
  anim->m_animatorId = animatorId;
  anim->m_needAimToTargetDir = aim;
  return anim;
}

std::shared_ptr<SkillDispData> Display(std::shared_ptr<SkillElemAnimation> anim) {
  auto disp = std::make_shared<SkillDispData>();
  // A null animation gives a display without a front phase, which is what the attached skills
  // need.
  if (anim) disp->m_allElemAnimation.push_back(std::move(anim));
  return disp;
}

std::map<uint32_t, std::shared_ptr<SkillDispData>> Displays() {
  const FP half = FP::Half;
  std::map<uint32_t, std::shared_ptr<SkillDispData>> displays;
  displays[kPlain] = Display(Anim(FP::One));
  displays[kFree] = Display(Anim(FP::One));
  auto timeline = Display(Anim(FP::One));
  timeline->m_allElemSound.push_back(From<SkillElemSound>(half, half));
  // The time of 0 is not what starts this effect; it waits for the animation to stop. It has no
  // stop trigger either, so it ends after one step.
  timeline->m_allElemEffect.push_back(Timed(std::make_shared<SkillElemEffect>(), SkillTriggleEvent::AnimStopEvent,
                                            FP::Zero, SkillTriggleEvent::NoneEvent, FP::Zero));
  displays[kTimeline] = timeline;
  displays[kNearest] = Display(Anim(FP::One, true));
  auto rotate = Display(Anim(FP(2)));
  // Two seconds at 180 degrees a second allow a full turn, enough to face a target in any
  // direction.
  auto turn = From<SkillElemRotate>(FP::Zero, FP(2));
  turn->m_rotateAimSpeed = FP(180);
  rotate->m_allElemRotate.push_back(turn);
  displays[kRotate] = rotate;
  auto jump = Display(Anim(FP::One));
  auto move = From<SkillElemTranslate>(FP::Zero, FP::One);
  move->m_transParam->m_destType = SkillMoveDestType::SKILL_JUMP_TO_POS;
  move->m_transParam->m_gravity = FP(8);
  jump->m_allElemTranslate.push_back(move);
  displays[kJump] = jump;
  for (auto [id, dest] : {std::pair{kDashForward, SkillMoveDestType::SKILL_MOVE_DEST_FORWARD},
                          std::pair{kDashBack, SkillMoveDestType::SKILL_MOVE_TO_CASTER}}) {
    auto dash = Display(Anim(FP::One));
    // Half a second at a speed of 6 covers 3 units.
    auto run = From<SkillElemTranslate>(FP::Zero, FP::Half);
    run->m_transParam->m_destType = dest;
    run->m_transParam->m_initSpeed = FP(6);
    dash->m_allElemTranslate.push_back(run);
    displays[id] = dash;
  }
  auto summon = Display(Anim(FP::One));
  auto call = From<SkillElemSummonNpc>(FP::Zero, FP::Zero);
  call->m_npcResID = kMeleeMonster;
  call->m_summonNpcCount = 2;
  call->m_range = FP::One;
  summon->m_allElemSummonNpc.push_back(call);
  displays[kSummon] = summon;
  auto attach = Display(nullptr);
  // The stop time lies far beyond what the caster tests run to, so the sound ends only when the
  // skill is stopped.
  attach->m_allElemSound.push_back(Timed(std::make_shared<SkillElemSound>(), SkillTriggleEvent::TimeEvent, FP::Zero,
                                         SkillTriggleEvent::TimeEvent, FP(1000)));
  displays[kAttach] = attach;
  // Both attached skills share one display object, so a change to its timeline affects both; they
  // differ only in the cost and cooldown of their rows.
  displays[kAttachNoCd] = attach;
  auto bad = Display(Anim(FP::One));
  bad->m_allElemTranslate.push_back(From<SkillElemTranslate>(FP::Zero, FP::One));
  displays[kBadElement] = bad;
  auto buff = Display(Anim(FP::One));
  auto give = From<SkillElemBuff>(FP::Zero, FP::Zero);
  // The buff id comes from the skill row and not from the element, so index 0 leads to the 2 that
  // Row puts in the first slot.
  give->m_buffIdSourceType = SKillBuffIdSourceType::FromSkillConfig;
  give->m_buffIndex = 0;
  buff->m_allElemBuff.push_back(give);
  displays[kBuff] = buff;
  displays[kRandom] = Display(Anim(FP::One));
  displays[kLeastHp] = Display(Anim(FP::One));
  auto main = Display(Anim(FP::EN1 * 6));
  // The sound is due after the 0.6 s animation has ended, so the play has to stay alive in its
  // back phase until skill time 1.0.
  main->m_allElemSound.push_back(From<SkillElemSound>(FP::One, FP::One));
  displays[kMain] = main;
  auto waiting = Display(Anim(FP::One));
  waiting->m_allElemSound.push_back(std::make_shared<SkillElemSound>());  // start trigger NoneEvent
  displays[kWaiting] = waiting;
  auto chain = Display(Anim(FP::One));
  auto lightning = From<SkillElemLightChain>(FP::Zero, FP::One);
  lightning->m_chainData->m_seqTimeBulletNum = 2;
  lightning->m_chainData->m_seqTimeBulletInterval = FP::EN1;
  chain->m_allElemLightChain.push_back(lightning);
  displays[kLightChain] = chain;
  return displays;
}

class SkillHost : public FakeDriver {
 public:
  // Paths have the form SkillDisp/1001, with the skill id at the end. An id without a display,
  // such as kNoDisplay, gets null, and the caster then refuses the skill.
  std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string& path) override {
    for (const auto& [id, disp] : displays)
      if (path == "SkillDisp/" + std::to_string(id)) return disp;
    return nullptr;
  }
  std::map<uint32_t, std::shared_ptr<SkillDispData>> displays;
};

class SkillTablesEnvironment : public testing::Environment {
 public:
  void SetUp() override { InstallSkillTables(); }
};

// Initialising this global registers the environment before main runs the tests. gtest takes
// ownership of the object, so it is never deleted here, and nothing else reads the pointer.
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new SkillTablesEnvironment);

}  // namespace

IBattleCoreDriver& InstallSkillTables() {
  static SkillHost host;
  static bool installed = false;
  if (installed) return host;
  installed = true;
  // The arguments after the id are type, mana cost, cooldown and target selection, so kAttach is
  // of type 1, costs 5 MP and cools down for 3 s. Type 1 marks the attached skills.
  host.files["SkillBaseConfg"] = Table(std::vector{
      Row(kPlain, 0, 10, 10), Row(kFree, 0, 0, 10), Row(kTimeline), Row(kNearest, 0, 0, 0, 1), Row(kRotate, 0, 0, 0, 1),
      Row(kJump, 0, 0, 0, 1), Row(kSummon), Row(kAttach, 1, 5, 3), Row(kBadElement), Row(kBuff),
      Row(kRandom, 0, 0, 0, 3), Row(kLeastHp, 0, 0, 0, 2), Row(kMain), Row(kNoDisplay), Row(kWaiting),
      Row(kAttachNoCd, 1), Row(kLightChain, 0, 0, 0, 1), Row(kDashForward), Row(kDashBack)});
  host.files["FaBaoNewUpStarConfig"] =
      Table(std::vector{FaBaoNewUpStarConfig{.FaBaoID = kTreasure, .Star = 2, .SkillID = kTreasureEffect},
                        FaBaoNewUpStarConfig{.FaBaoID = kResonance, .Star = 1, .SkillID = kResonanceEffect},
                        FaBaoNewUpStarConfig{.FaBaoID = kDamageTreasure, .Star = 3, .SkillID = kDamageTreasureEffect}});
  // Each row names an effect, the skill it plays and the buff it adds; a skill of 0 means that
  // only the buff is added.
  host.files["SkillEffectFuncConfg"] = Table(std::vector{SkillEffectFuncConfg{kTreasureEffect, kAttachNoCd, 2},
                                                         SkillEffectFuncConfg{kResonanceEffect, 0, 5},
                                                         SkillEffectFuncConfg{kDamageTreasureEffect, 0, 4}});
  // The shared cooldown group of the cooldown tests; no sample skill is in a group.
  host.files[std::string(GCDConfig::kName)] = Table(std::vector{GCDConfig{.ID = 4, .CD = FP::Half}});
  host.displays = Displays();
  // The former driver is kept and restored at the end, so that tests with a driver of their own
  // are not left with this host.
  IBattleCoreDriver* previous = BattleContext::Driver();
  BattleContext::Driver(&host);
  // The skill rows load now, while they are served; the other skill tables stay for their own tests to serve.
  SkillConfigMgr::Instance().GetSkillBaseConfig(0);
  // The inner call loads the star table and the outer one the effect table. The ids of 0 don't
  // matter, as the results are dropped and only the loading counts.
  SkillConfigMgr::Instance().GetSkillEffectFuncCfgs(SkillConfigMgr::Instance().GetSkillEffectId(0, 0));
  SkillConfigMgr::Instance().GetSkillGCDCfg(0);
  for (const auto& [id, disp] : host.displays)
    SkillDispConfigMgr::Instance().GetSkillDispData(static_cast<int32_t>(id));
  // The layers resolve once per process too; resolved here, every layer gets an id of its own whichever test
  // casts first.
  BattleLayer::WalkerLayer(), BattleLayer::BounderLayer(), BattleLayer::ColliderSceneBoxLayer();
  BattleLayer::ColliderSceneWater(), BattleLayer::ActorAtkLayer(), BattleLayer::ActorDefLayer();
  BattleLayer::ColliderAtkBox(), BattleLayer::ColliderDefBox();
  BattleContext::Driver(previous);
  return host;
}

// The current driver is saved before the body replaces it. InstallSkillTables also swaps drivers
// on its first call, but it has put the old one back by the time it returns.
SkillBattle::HostScope::HostScope() : previous(BattleContext::Driver()) {
  BattleContext::Driver(&InstallSkillTables());
}

// The scope is the first member of SkillBattle, so it is destroyed last and the world is torn down
// while the host is still registered. Nested battles have to end in reverse order for the right
// driver to return.
SkillBattle::HostScope::~HostScope() { BattleContext::Driver(previous); }

SkillBattle::SkillBattle() {
  player = world.Player();
  // Without a player the caster stays null instead of crashing here, and the fixture's SetUp
  // reports it.
  caster = player ? player->GetSkillCaster() : nullptr;
}

ActorEntity* SkillBattle::MonsterAt(const TSVector& pos) {
  ActorEntity* monster = world.Monster();
  // A monster that could not be created is returned as null, which leaves the check to the caller.
  if (monster) monster->SetPosition(pos);
  return monster;
}

void SkillBattle::GiveMp(FP mp, FP maxMp) {
  // The maximum is raised and flagged before the mana is set, so that the new limit is in place
  // when SetMP runs. The player must exist, as it is not checked here.
  player->Data().BaseData().MaxMP = maxMp;
  player->Data().MarkBaseImpactDirty();
  player->Data().SetMP(mp);
}

}  // namespace BattleCore::test
