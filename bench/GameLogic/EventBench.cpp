// One event sent to eight listeners, against eight direct calls that are not inlined. The send must allocate
// nothing; the "allocs" counter shows allocations per send.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"

#include "GameLogic/framework/core/StringId.h"
#include "GameLogic/framework/core/ZEventDispatcher.h"

namespace {

struct Listener : lumo::Tracked {
  [[gnu::noinline]] void OnChange(int32_t value, uint32_t extra) {
    sum += value + extra;
    benchmark::DoNotOptimize(sum);
  }
  int64_t sum = 0;
};

void Send8(benchmark::State& state) {
  // Sized up front and never grown, because the dispatcher is given the listeners' addresses.
  std::vector<Listener> listeners(8);
  int32_t id = LumoGame::StringId::StringToHash("IBenchUI.OnChange");
  for (Listener& l : listeners) LumoGame::ZEventDispatcher::AddListener(id, &l, &Listener::OnChange);
  // Read after the listeners are added, so what registering them allocates is not charged to the
  // sends.
  int64_t before = AllocationCount();
  int32_t value = 0;
  for (auto _ : state) {
    LumoGame::ZEventDispatcher::Send(id, ++value, uint32_t{3});
  }
  // kAvgIterations divides the difference by the iterations: 8 allocations over 4 sends would show
  // as 2.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  // The library may run this function several times, so each run takes its listeners off before
  // they die.
  for (Listener& l : listeners) LumoGame::ZEventDispatcher::RemoveListener(id, &l, &Listener::OnChange);
}

void Direct8(benchmark::State& state) {
  std::vector<Listener> listeners(8);
  std::vector<Listener*> targets;
  for (Listener& l : listeners) targets.push_back(&l);
  // Hides the pointers from the optimiser, so the loop has to read them like real targets.
  benchmark::DoNotOptimize(targets.data());
  int32_t value = 0;
  for (auto _ : state) {
    ++value;
    for (Listener* l : targets) l->OnChange(value, 3);
  }
}

BENCHMARK(Send8)->Name("Event/Send8");
BENCHMARK(Direct8)->Name("Event/Direct8");

}  // namespace
