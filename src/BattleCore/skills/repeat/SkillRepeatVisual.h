#pragma once

// Calls into the presentation from follow-up code: a failure is reported to the host and logged, never passed on.

#include <exception>
#include <string>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

template <class F>
void GuardRepeatVisual(const std::string& title, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    if (IBattleCoreDriver* driver = BattleContext::Driver()) driver->ReportException(title, e.what());
    BLogger::Warning("{0}||{1}", title, e.what());
  }
}

}  // namespace BattleCore
