// One event raised through a generated interface proxy to eight listeners, the road every sender takes. Compare
// with Event/Direct8; "allocs" shows allocations per send.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"

namespace {

struct GoldListener : lumo::Tracked {
  [[gnu::noinline]] void OnGold(uint32_t oldVal, uint32_t newVal) {
    // Adds 3 per event even when the sender's value wraps: from 4294967295 the new value is 2, and
    // the unsigned difference is still 3.
    sum += newVal - oldVal;
    benchmark::DoNotOptimize(sum);
  }
  int64_t sum = 0;
};

void ProxySend8(benchmark::State& state) {
  LumoGame::ZEventMgr mgr;
  // Has to come before GetInterface, which looks up the proxy in this same manager.
  LumoGame::RegisterEventInterface_Logic::Register(mgr);
  LumoGame::IActorLogicEvent* proxy = mgr.GetInterface<LumoGame::IActorLogicEvent>();
  const auto& id = LumoGame::IActorLogicEvent_Event::OnMainPlayerGoldChange;
  std::vector<GoldListener> listeners(8);
  for (GoldListener& l : listeners) LumoGame::AddEventListener(id, &l, &GoldListener::OnGold);
  // Registration and proxy set-up are over by now, so the count covers the raising of events
  // alone.
  int64_t before = AllocationCount();
  uint32_t value = 0;
  for (auto _ : state) {
    proxy->OnMainPlayerGoldChange(value, value + 3);
    ++value;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  // The listeners die with this function, so they are taken off first, with the same id and method
  // they were added with.
  for (GoldListener& l : listeners) LumoGame::RemoveEventListener(id, &l, &GoldListener::OnGold);
}

BENCHMARK(ProxySend8)->Name("Event/ProxySend8");

}  // namespace
