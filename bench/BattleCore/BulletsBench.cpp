/*
 * Times one battle frame full of fly bullets, stepping the battle by hand without starting a
 * level. The fixture creates the battle, a shooter and a field of targets; each frame then tops up
 * the bullets, sets the battle clock and runs the update, in that order. Setup stops early when
 * the monster's config is absent, so the ready flag has to be checked before the first frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "Engine/content/ContentLibrary.h"
#include "FixedMath/TSRandom.h"
#include "replay/ReplayHost.h"

namespace {

using namespace BattleCore;

constexpr uint32_t kMonster = 100;  // the content's training post: no AI, no skills

// A shooter firing through-bullets in every direction among 100 scattered monsters; bullets that end are replaced,
// so 100 stay in flight.
struct BulletField {
  static constexpr size_t kBullets = 100;

  BulletField() : host(engine::ContentLibrary::DefaultRoot()) {
    // Registered before the context and battle are created; the destructor goes the other way,
    // destroying the battle while context and host still exist.
    BattleCoreMgr::RegDriver(&host);
    context = BattleCoreMgr::CreateContext(30, 1);
    battle = BattleCoreMgr::CreateBattle(*context);
    ready = MonsterCfgMgr::Instance().GetMonsterCfg(kMonster) != nullptr;
    if (!ready) return;
    // The shooter is a training post of the players' side.
    caster = context->actorMgr->CreateActorEntity(
        ActorEntityCreateData::CreateMonsterCreateData(*context, kMonster, ActorEntitySide::SideAtk), false);
    TSRandom random(7u);
    for (int32_t i = 0; i < 100; ++i) {
      ActorEntity* monster = context->actorMgr->CreateActorEntity(
          ActorEntityCreateData::CreateMonsterCreateData(*context, kMonster, ActorEntitySide::SideDef), false);
      monster->SetPosition(TSVector(random.Next(FP(-20), FP(20)), FP::Zero, random.Next(FP(-20), FP(20))));
      monster->ConfigData().RuntimeCapusRadius = FP::Half;
      monster->ConfigData().RuntimeCapusHegiht = FP::One;
      monster->transform->EnableGridRecord(TSVector2(FP::One, FP::One), FP::Zero, BattleLayer::ActorDefLayer(), 0);
    }
    elem = std::make_shared<SkillElemBullet>();
    elem->m_bulletData->m_initMoveSpeed = FP(8);
    // Speed 8 for a time of 3 reaches 24 from the centre: past the field's edge at 20, short of
    // its corners at about 28.
    elem->m_bulletData->m_shootFlyTime = FP(3);
    elem->m_bulletData->m_hitActorType = SkillBulletHitActorType::HitThrough;
    elem->m_bulletData->m_hitThroughCount = -1;
    elem->m_impactData->m_ImpactType = SkillImpactType::IMPACT_NONE;
    damage.resize(1);
  }
  ~BulletField() {
    BattleCoreMgr::DestroyBattle(battle);
    BattleCoreMgr::RegDriver(nullptr);
  }

  void Refill() {
    BulletMgr& mgr = *context->bulletMgr;
    // The cap of 200 tries ends the loop even if new bullets never join the list.
    for (size_t tries = 0; mgr.m_listBullet.size() < kBullets && tries < 2 * kBullets; ++tries) {
      CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(elem, nullptr);
      fly.initPos = TSVector::zero;
      // Each shot turns one radian (about 57 degrees) past the last, and the count runs on between
      // frames, so refills keep spreading round the circle.
      fly.initForward = TSVector(FP::Cos(FP(m_fired)), FP::Zero, FP::Sin(FP(m_fired)));
      ++m_fired;
      mgr.CreateFlyBullet(mgr.CreateBaseParam(caster, 1, damage), fly);
    }
  }
  void Frame() {
    Refill();
    ++m_frame;
    // Multiplied from the frame number rather than summed, so fixed-point rounding does not build
    // up frame by frame.
    context->time = context->deltaTime * FP(static_cast<int32_t>(m_frame));
    battle->FixedUpdate(m_frame);
  }

  lumo::replay::ReplayHost host;
  bool ready = false;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  ActorEntity* caster = nullptr;
  std::shared_ptr<SkillElemBullet> elem;
  std::vector<SkillAttrDamageData> damage;
  uint32_t m_frame = 0;
  int32_t m_fired = 0;
};

// One battle frame with 100 fly bullets among 100 monsters.
void BattleBullets(benchmark::State& state) {
  BulletField field;
  if (!field.ready) {
    state.SkipWithError("the content has no training post (monster 100): is the content built?");
    return;
  }
  for (int32_t i = 0; i < 30; ++i) field.Frame();  // warm the pools
  // Without this check a field with no bullets would be timed as a very fast frame.
  if (field.context->bulletMgr->m_listBullet.empty()) {
    state.SkipWithError("no bullet could be fired");
    return;
  }
  for (auto _ : state) field.Frame();
  state.counters["bullets"] = static_cast<double>(field.context->bulletMgr->m_listBullet.size());
}
BENCHMARK(BattleBullets)->Name("Battle/Bullets");

}  // namespace
