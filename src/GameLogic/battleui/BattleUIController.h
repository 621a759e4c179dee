#pragma once

// Opens, refreshes and closes the battle windows on the battle's events. Battle-side code never opens a battle
// window itself: it raises an IBattleUI event and this controller picks the window. It keeps no state.

#include <cstdint>

#include "GameLogic/ui/UISys.h"
#include "Support/Ref.h"

namespace net {
struct CSFinLevelRes;
}

namespace LumoGame {

class BattleUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

  // The result window's class name for a chapter type; empty when the type shows none (god tree, skill editor).
  static const char* ResultWindowOfChapterType(int32_t chapterType);

 private:
  void ShowBattleMainUI();
  void CloseAllBattleUI(bool leaveBattle);
  void ShowBattleResultUI(const net::CSFinLevelRes& res);
  void CloseBattleResultUI();
  void ShowPauseUI();
  void ShowReliveUI(bool isPvp);
  void CloseReliveUI();
  void OnStartLevel(int32_t progress);
};

}  // namespace LumoGame
