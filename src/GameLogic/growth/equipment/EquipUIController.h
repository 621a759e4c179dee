#pragma once

// Opens the equipment windows that no caller opens itself: the re-roll, wake-up and batch-use windows, each on
// its event. The tips, the property detail and the suit windows are opened directly by their callers.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class EquipUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowXiLianUI(uint32_t itemGid);
  void CloseXiLianUI();
  void ShowWakeUpUI();
};

}  // namespace LumoGame
