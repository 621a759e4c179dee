/*
 * Spends a fixed amount of loop and call work in each update, so that the cost of each style can
 * be compared from outside; nothing here measures time or returns a result. OnUpdate runs the four
 * tests in turn with the same count, and each builds its own data and drops it on return.
 */
#include "GameLogic/framework/console/PerformBenchSys.h"

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/CallProbes.h"

namespace LumoGame {

namespace {

// Keeps the optimiser from dropping a loop whose body does nothing.
template <class T>
void Keep(T& value) {
  // The empty assembly takes the address as input and declares memory changed, so the compiler
  // must assume the value is used.
  asm volatile("" : : "r"(&value) : "memory");
}

}  // namespace

void PerformBenchSys::OnUpdate() {
  TestArrayLoop(m_testCount);
  TestListLoop(m_testCount);
  TestExternCall(m_testCount);
  TestArrayAndLink(m_testCount);
}

void PerformBenchSys::TestArrayLoop(int32_t n) {
  // A negative count becomes 0 here, since -1 cast to size_t would ask for a huge vector.
  std::vector<TestActor*> actors(static_cast<size_t>(std::max(n, 0)));
  for (int32_t i = 0; i < n; ++i) Keep(actors[static_cast<size_t>(i)]);
}

void PerformBenchSys::TestListLoop(int32_t n) {
  std::vector<std::unique_ptr<TestActor>> actors;
  // One heap allocation per actor, so 1000 actors add 1000 allocations to the cost of the walk.
  for (int32_t i = 0; i < n; ++i) actors.push_back(std::make_unique<TestActor>());
  for (size_t i = 0; i < actors.size(); ++i) Keep(actors[i]);
}

void PerformBenchSys::TestExternCall(int32_t n) {
  ExternClssCall plain;
  for (int32_t i = 0; i < n; ++i) plain.Test();
  auto child = std::make_unique<ChildExternClssCall>();
  ExternClssCall* base = child.get();
  for (int32_t i = 0; i < n; ++i) base->TestVir();
  for (int32_t i = 0; i < n; ++i) StateClassCall::Test(*child);
  std::function<void(ExternClssCall&)> call = TestFunDef(&StateClassCall::Test);
  for (int32_t i = 0; i < n; ++i) call(*child);
}

void PerformBenchSys::TestArrayAndLink(int32_t n) {
  std::list<TestActor> links;
  for (int32_t i = 0; i < n; ++i) links.emplace_back();
  for (auto& link : links) Keep(link);
}

}  // namespace LumoGame
