#pragma once

// Opens the ShenJi windows on the ShenJi events: the main window, the fetters, a refit's star window and the
// activation window.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class ShenJiUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowShenJiMainUI();
  void ShowShenJiJiBanUI();
  void ShowShenJiUpStarUI(uint32_t refitId);
  void ShowShenJiActiveUI(uint32_t refitId, uint32_t star);
};

}  // namespace LumoGame
