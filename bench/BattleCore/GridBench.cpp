#include <benchmark/benchmark.h>

#include <memory>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "FixedMath/TSRandom.h"

namespace {

using namespace BattleCore;

// A level of 200 scattered walls, as a map's obstacles and boundary pieces fill the grid.
struct WalledGrid {
  WalledGrid() {
    context = BattleCoreMgr::CreateContext(30, 1);
    battle = BattleCoreMgr::CreateBattle(*context);
    TSRandom random(7u);
    for (int i = 0; i < 200; ++i) {
      TSVector2 center(random.Next(FP(-20), FP(20)), random.Next(FP(-20), FP(20)));
      TSVector2 size(random.Next(FP::Half, FP(3)), random.Next(FP::Half, FP(3)));
      Grid().AddBoxCollider(center, size, 3, 0, nullptr);
    }
  }
  ~WalledGrid() { BattleCoreMgr::DestroyBattle(battle); }
  LevelMapGrid2dMgr& Grid() { return *context->levelMapGrid2dMgr; }

  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
};

// One movement step's wall test: a short diagonal cast of an actor's radius.
void GridCircleCast(benchmark::State& state) {
  WalledGrid level;
  TSVector2 dir = TSVector2(FP(3), FP(4)).Normalized();
  GridHitInfo hit;
  int32_t i = 0;
  for (auto _ : state) {
    TSVector2 pos(FP(i % 40 - 20), FP((i * 7) % 40 - 20));
    benchmark::DoNotOptimize(level.Grid().CircleCast(pos, FP::Half, dir, FP(2), 1 << 3, hit));
    ++i;
  }
}
BENCHMARK(GridCircleCast);

}  // namespace
