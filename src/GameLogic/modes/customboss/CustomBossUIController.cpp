/*
 * Subscribes to the three ICustomBossUI events, and each one opens its own window asynchronously
 * through UISys. The listeners take no arguments and capture nothing, so a window gets no data
 * from the event that opens it. Until RegUIMessage has run, these events open nothing here.
 */
#include "GameLogic/modes/customboss/CustomBossUIController.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/modes/customboss/CustomBossAwardUI.h"
#include "GameLogic/modes/customboss/CustomBossHistoryUI.h"
#include "GameLogic/modes/customboss/CustomBossMainUI.h"

namespace LumoGame {

void CustomBossUIController::RegUIMessage() {
  AddEventListener(ICustomBossUI_Event::ShowCustomBossUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<CustomBossMainUI>(); });
  AddEventListener(ICustomBossUI_Event::ShowCustomBossAwardUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<CustomBossAwardUI>(); });
  AddEventListener(ICustomBossUI_Event::ShowCustomBossHistoyUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<CustomBossHistoryUI>(); });
}

}  // namespace LumoGame
