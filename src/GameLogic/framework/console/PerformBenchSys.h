#pragma once

// A call-cost bench for developers: array and list walks, plain, virtual, static and callback calls, and a
// linked walk, each `m_testCount` times. Not among the logic systems, so its update runs only where one calls it;
// the console word `bt` sets its count.

#include <cstdint>

#include "GameLogic/framework/core/ILogicSys.h"

namespace LumoGame {

class TestActor {};
class ExternClssCall;

class PerformBenchSys : public BaseLogicSys<PerformBenchSys> {
 public:
  using TestFunDef = void (*)(ExternClssCall&);

  void OnUpdate() override;

  void TestArrayLoop(int32_t n);
  void TestListLoop(int32_t n);
  void TestExternCall(int32_t n);
  void TestArrayAndLink(int32_t n);
  void TestFuncCall() {}
  void TestLoop() {}
  void MyFunction() {}

  int32_t m_testCount = 1000;
};

}  // namespace LumoGame
