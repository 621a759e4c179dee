#pragma once

// Opens the ranked boss challenge's windows. The boss window opens only while the mode's activity runs.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class XianYuanController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowXianYuanMainUI();
  void ShowXianYuanRecordUI();
  void ShowXianYuanUI(uint32_t xianYuanId);
  void ShowXianYuanBuyGiftUI();
};

}  // namespace LumoGame
