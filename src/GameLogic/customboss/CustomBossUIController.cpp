/*
 * Ties three custom boss events to three windows, each opened asynchronously through the window
 * manager.
 */
#include "GameLogic/customboss/CustomBossUIController.h"

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/customboss/CustomBossAwardUI.h"
#include "GameLogic/customboss/CustomBossHistoryUI.h"
#include "GameLogic/customboss/CustomBossMainUI.h"
#include "GameLogic/events/ICustomBossUI.h"

namespace LumoGame {

void CustomBossUIController::RegUIMessage() {
  // The three lambdas capture nothing and so use no state of the controller, which is passed as
  // the owner of the listeners.
  AddEventListener(ICustomBossUI_Event::ShowCustomBossUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<CustomBossMainUI>(); });
  AddEventListener(ICustomBossUI_Event::ShowCustomBossAwardUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<CustomBossAwardUI>(); });
  AddEventListener(ICustomBossUI_Event::ShowCustomBossHistoyUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<CustomBossHistoryUI>(); });
}

}  // namespace LumoGame
