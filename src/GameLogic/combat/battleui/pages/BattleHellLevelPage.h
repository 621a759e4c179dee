#pragma once

// The hell level's page: the battle screen makes it, hidden, under its hell node; it has no behaviour of its own.

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace LumoGame {

class BattleHellLevelPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleHellLevelPage";
};

}  // namespace LumoGame
