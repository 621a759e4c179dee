#pragma once

// Shows the waiting overlay for named jobs and takes them off it again.

#include <string>

#include "GameLogic/ui/UISys.h"

namespace LumoGame {

class WaittingUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowAsyncWaitUI(const std::string& className);
  void ShowAsyncWaitUITip(const std::string& recordName, const std::string& showTip);
  void RemoveAsyncWaitRecord(const std::string& className);
};

}  // namespace LumoGame
