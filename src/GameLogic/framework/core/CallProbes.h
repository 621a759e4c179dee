#pragma once

// The targets of the developer console's call-cost probe, which compares plain, overridden, static and indirect
// calls; and the memory dump entry of its "snap" command. All of them do nothing.

#include <string>

namespace LumoGame {

class ExternClssCall {
 public:
  virtual ~ExternClssCall() = default;
  void Test() {}
  virtual void TestVir() {}
};

class ChildExternClssCall : public ExternClssCall {
 public:
  void TestVir() override {}
};

class StateClassCall {
 public:
  static void Test(ExternClssCall&) {}
};

class ScriptMemoryUtil {
 public:
  static void DumpMemory(const std::string&) {}
};

}  // namespace LumoGame
