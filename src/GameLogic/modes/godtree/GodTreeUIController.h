#pragma once

// Opens and closes the god tree's windows on the events of its interface.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

enum class GodTreeBuyTipEnum : int32_t;

class GodTreeUIController : public IUiController {
 public:
  void RegUIMessage() override;

  // Opens the main window, or fills the open one, on a level and difficulty (0, 0 for the first row).
  static void ShowMainUI(uint32_t level, int32_t difficult);

 private:
  void ShowGodTreeMainUI() { ShowMainUI(0, 0); }
  void ShowGodTreeRuleUI();
  void ShowGodTreeAwardUI();
  void ShowGodTreeAchieveUI();
  void ShowGodTreeAchieveLevelAwardUI();
  void ShowGodTreeBuyTipUI(GodTreeBuyTipEnum tipType, uint32_t skillId);
  void ShowGodTreeShenJiSelectUI();
  void CloseGodTreeShenJiSelectUI();
  void ShowGodTreeSkillSelectUI();
  void CloseGodTreeSkillSelectUI();
  void ShowGodTreePauseUI();
};

}  // namespace LumoGame
