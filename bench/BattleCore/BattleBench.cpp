// Whole battle frames on the sample content, one frame an iteration: players with their pets, monsters with
// their AI and skills, fly bullets and collectibles, each kept at its count. The targets are a hundred times real
// time for a typical battle (0.33 ms a frame) and ten times for a crowded one (3.3 ms).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/collect/CollectItemCfgMgr.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "Engine/content/ContentLibrary.h"
#include "FixedMath/TSRandom.h"
#include "replay/ReplayHost.h"

namespace {

using namespace BattleCore;

constexpr uint32_t kMelee = 101, kRanged = 102;
constexpr uint32_t kHerb = 3;           // a collectible that waits to be walked over
constexpr uint32_t kArenaLevel = 1011;  // its map's border (20 round the centre) holds the crowd

struct Crowd {
  int32_t players, pets, monsters, bullets, collectibles;
};

// The arena: everything is created by the test's logic and topped up every frame, so the counts hold. It stands on
// the map of a sample level, whose border lays out the collision grid as in a real battle.
class CrowdLogic : public BattleLevelLogic {
 public:
  explicit CrowdLogic(Crowd crowd) : m_crowd(crowd), m_random(11u) {}

  std::unique_ptr<LevelCollectItemMgr> collect;
  std::vector<PlayerEntity*> players;

 protected:
  bool OnStart(uint32_t, const StartLevelParam&) override {
    m_map = std::make_unique<LevelMapCtrl>(Context());
    if (!m_map->Init(kArenaLevel)) return false;
    for (int32_t i = 0; i < m_crowd.players; ++i) AddPlayer(i);
    collect = std::make_unique<LevelCollectItemMgr>(*this);
    m_elem = std::make_shared<SkillElemBullet>();
    m_elem->m_bulletData->m_initMoveSpeed = FP(8);
    m_elem->m_bulletData->m_shootFlyTime = FP(2);
    m_elem->m_impactData->m_ImpactType = SkillImpactType::IMPACT_NONE;
    m_damage.resize(1);
    TopUp();
    return true;
  }
  void OnUpdate() override {
    collect->OnUpdate();
    TopUp();
  }
  void OnDestroy() override {
    if (collect) collect->DestroyAll();
    if (m_map) m_map->Destroy();
  }

 private:
  TSVector Scatter(FP inner, FP outer) {
    const FP angle = m_random.Next(FP::Zero, FP::PiTimes2);
    const FP radius = m_random.Next(inner, outer);
    return TSVector(FP::Cos(angle) * radius, FP::Zero, FP::Sin(angle) * radius);
  }

  void AddPlayer(int32_t i) {
    BattleContext& context = Context();
    auto build = std::make_shared<PlayerCreateParam>();
    build->roleId = 100 + static_cast<uint64_t>(i);
    build->HP = 1 << 30;
    build->m_baseAttrData.MaxHP = 1 << 30;
    build->m_baseAttrData.Damage = FP(10);
    build->m_baseAttrData.MoveSpeed = FP(4);
    build->weaponID = 5001;
    for (int32_t p = 0; p < m_crowd.pets; ++p) {
      auto pet = std::make_shared<PetCreateParam>();
      pet->m_petID = 1;
      pet->m_attrData.MaxHP = 1 << 30;
      pet->m_attrData.MoveSpeed = FP(4);
      build->AddPetParam(pet);
    }
    auto data = ActorEntityCreateData::CreatePlayerCreateData(context, build, ActorEntitySide::SideAtk);
    data->SetBornPos(TSVector(FP(i * 2), FP::Zero, FP::Zero), TSVector::forward);
    auto* player = static_cast<PlayerEntity*>(context.actorMgr->CreateActorEntity(std::move(data), true));
    context.input->CreatePlayerCmdMgr(player->ActorID());
    players.push_back(player);
  }

  // The living monsters of one kind.
  int32_t LiveMonsters(uint32_t kind) const {
    int32_t n = 0;
    for (ActorEntity* actor : Context().actorMgr->Actors())
      n += actor && !actor->IsDied() && actor->ActorType() == ActorEntityType::eMonster && actor->ActorCfgID() == kind;
    return n;
  }

  // A third of the crowd shoots from afar, the rest closes in; the fallen are replaced by their own kind, so the
  // mix, and with it the memory of their AI and skills, stays as it started.
  void TopUp() {
    const int32_t ranged = m_crowd.monsters / 3;
    for (int32_t n = LiveMonsters(kRanged); n < ranged; ++n) AddMonster(kRanged);
    for (int32_t n = LiveMonsters(kMelee); n < m_crowd.monsters - ranged; ++n) AddMonster(kMelee);
    TopUpBullets();
    TopUpCollectibles();
  }

  void AddMonster(uint32_t kind) {
    BattleContext& context = Context();
    auto param = std::make_shared<MonsterCreateParam>();
    param->m_hpAddRate = FP(10000);  // they fight, and stay
    auto data = ActorEntityCreateData::CreateMonsterCreateData(context, param, kind, ActorEntitySide::SideDef);
    data->SetBornPos(Scatter(FP(4), FP(18)), TSVector::forward);
    context.actorMgr->CreateActorEntity(std::move(data), false);
  }

  void TopUpBullets() {
    BattleContext& context = Context();
    BulletMgr& bullets = *context.bulletMgr;
    for (int32_t tries = 0;
         static_cast<int32_t>(bullets.m_listBullet.size()) < m_crowd.bullets && tries < 2 * m_crowd.bullets; ++tries) {
      CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(m_elem, nullptr);
      PlayerEntity* shooter = players[static_cast<size_t>(tries) % players.size()];
      fly.initPos = shooter->Position();
      const FP angle = FP(m_fired++);
      fly.initForward = TSVector(FP::Cos(angle), FP::Zero, FP::Sin(angle));
      bullets.CreateFlyBullet(bullets.CreateBaseParam(shooter, 6001, m_damage), fly);
    }
  }

  void TopUpCollectibles() {
    const CollectItemConfig* herb = CollectItemCfgMgr::Instance().GetItemCfg(kHerb);
    for (auto n = static_cast<int32_t>(collect->Items().size()); herb && n < m_crowd.collectibles; ++n)
      collect->CreateCollectItemEntity(herb, Scatter(FP(10), FP(19)), nullptr, *players.front(), 0);
  }

  Crowd m_crowd;
  std::unique_ptr<LevelMapCtrl> m_map;
  TSRandom m_random;
  std::shared_ptr<SkillElemBullet> m_elem;
  std::vector<SkillAttrDamageData> m_damage;
  int32_t m_fired = 0;
};

struct CrowdBattle {
  explicit CrowdBattle(Crowd crowd) : host(engine::ContentLibrary::DefaultRoot()) {
    BattleCoreMgr::RegDriver(&host);
    context = BattleCoreMgr::CreateContext(30, 5);
    battle = BattleCoreMgr::CreateBattle(*context);
    StartLevelParam param;
    param.LevelType = LevelLogicType::NormalLevelType;
    auto made = std::make_unique<CrowdLogic>(crowd);
    logic = made.get();
    started = battle->StartLevel(param, input, step, std::move(made));
  }
  ~CrowdBattle() {
    BattleCoreMgr::DestroyBattle(battle);
    BattleCoreMgr::RegDriver(nullptr);
  }
  void Frame() {
    step.StepNext();
    step.SchedureFrameJob(true);
    while (step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
  }

  lumo::replay::ReplayHost host;
  BattleRuntimeInput input;
  BattleStep step;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  CrowdLogic* logic = nullptr;
  bool started = false;
};

void RunCrowd(benchmark::State& state, Crowd crowd) {
  CrowdBattle b(crowd);
  if (!b.started) {
    state.SkipWithError("the arena does not start (is the content built?)");
    return;
  }
  for (int32_t i = 0; i < 60; ++i) b.Frame();  // warm the pools
  for (auto _ : state) b.Frame();
  int32_t monsters = 0;
  for (ActorEntity* actor : b.context->actorMgr->Actors())
    monsters += actor && !actor->IsDied() && actor->ActorType() == ActorEntityType::eMonster;
  state.counters["monsters"] = monsters;
  state.counters["bullets"] = static_cast<double>(b.context->bulletMgr->m_listBullet.size());
  state.counters["collectibles"] = static_cast<double>(b.logic->collect->Items().size());
  state.counters["actors"] = static_cast<double>(b.context->actorMgr->Actors().size());
}

void BattleTypical(benchmark::State& state) { RunCrowd(state, {1, 2, 100, 100, 300}); }
BENCHMARK(BattleTypical)->Name("Battle/Typical")->Unit(benchmark::kMillisecond);

void BattleStress(benchmark::State& state) { RunCrowd(state, {3, 2, 500, 500, 2000}); }
BENCHMARK(BattleStress)->Name("Battle/Stress")->Unit(benchmark::kMillisecond);

// Nearly two hours of the typical arena (198,000 frames). The heap in use after the first 30 seconds; its growth
// to frame 18,000 and from there to 72,000, while the containers that keep their capacity (the grid's cells, the
// pools, the listener lists, the search results) reach the most they ever hold at once; then its change from
// 72,000 to 198,000 and the largest growth over any 9,000 frames of that stretch, which stay near zero.
void BattleTypicalMemory(benchmark::State& state) {
  constexpr int32_t kStep = 9000, kSettled = 72000, kEnd = 198000;
  auto heapKB = [] { return static_cast<double>(mallinfo2().uordblks) / 1024; };
  for (auto _ : state) {
    CrowdBattle b({1, 2, 100, 100, 300});
    if (!b.started) {
      state.SkipWithError("the arena does not start (is the content built?)");
      return;
    }
    const auto gridCells = [&b] {
      return static_cast<double>(b.context->levelMapGrid2dMgr->Data().ActorCells().WindowCells());
    };
    auto runTo = [&b, frame = 0](int32_t end) mutable {
      for (; frame < end; ++frame) b.Frame();
    };
    runTo(900);
    const double early = heapKB(), earlyCells = gridCells();
    runTo(18000);
    const double covered = heapKB();
    state.counters["gridCellsGrowthTo18000"] = gridCells() - earlyCells;
    runTo(kSettled);
    const double settled = heapKB();
    double last = settled, largestStep = 0;
    for (int32_t frame = kSettled + kStep; frame <= kEnd; frame += kStep) {
      runTo(frame);
      const double now = heapKB();
      largestStep = std::max(largestStep, now - last);
      last = now;
    }
    state.counters["heapAt900KB"] = early;
    state.counters["growthTo18000KB"] = covered - early;
    state.counters["change18000To72000KB"] = settled - covered;
    state.counters["change72000To198000KB"] = last - settled;
    state.counters["largestGrowthPer9000KB"] = largestStep;
  }
}
BENCHMARK(BattleTypicalMemory)->Name("Battle/TypicalMemory")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
