#pragma once

// Opens, refreshes and closes the battle windows on the battle's events. Battle-side code never opens a battle
// window itself: it raises an IBattleUI event and this controller picks the window. It keeps no state.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"
#include "Support/Ref.h"

namespace net {
struct CSFinLevelRes;
}

namespace LumoGame {

class BattleUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

  // The result window's class name for a chapter type; null when the type shows none (the skill editor).
  static const char* ResultWindowOfChapterType(int32_t chapterType);
  // The result window of a finished level. A level or chapter missing from the tables still gets the common
  // result window, whose closing is what leaves the battle.
  static const char* ResultWindowOfLevel(uint32_t levelId);

 private:
  void RegElementTeamMessages();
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
