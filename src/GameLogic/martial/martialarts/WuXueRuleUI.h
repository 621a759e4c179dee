#pragma once

// The rules window of the martial arts, which many features' help buttons also open: the shared rules window
// under its own name and template.

#include "GameLogic/framework/commonui/CommonRuleUI.h"

namespace LumoGame {

class WuXueRuleUI : public CommonRuleUI {
 public:
  static constexpr const char* kName = "WuXueRuleUI";
};

}  // namespace LumoGame
