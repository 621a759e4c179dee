#pragma once

// Opens the pet windows on the pet events and hands them the event's argument.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

class ChongWuUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowChongWuCatchUI(const net::CSBootyAwardList& rewards, int32_t count);
};

}  // namespace LumoGame
