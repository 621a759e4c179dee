/*
 * Opens the activity's windows in answer to IDiyTreasuryUI events, so the code raising an event
 * needs no knowledge of the window classes. RegUIMessage ties each event to a handler, and each
 * handler asks UISys to show its window asynchronously.
 */
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryUIController.h"

#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryInfoUIs.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasurySelectUI.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryUI.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

// Until this has run, the events have no listener here and raising them opens nothing through this
// class.
void DiyTreasuryUIController::RegUIMessage() {
  AddEventListener(IDiyTreasuryUI_Event::ShowDiyTreasuryUI, this, &DiyTreasuryUIController::ShowDiyTreasuryUI);
  AddEventListener(IDiyTreasuryUI_Event::ShowDiyTreasurySelectUI, this,
                   &DiyTreasuryUIController::ShowDiyTreasurySelectUI);
  AddEventListener(IDiyTreasuryUI_Event::ShowDiyTreasuryRuleUI, this, &DiyTreasuryUIController::ShowDiyTreasuryRuleUI);
  AddEventListener(IDiyTreasuryUI_Event::ShowDiyTreasuryRecordUI, this,
                   &DiyTreasuryUIController::ShowDiyTreasuryRecordUI);
  AddEventListener(IDiyTreasuryUI_Event::ShowDiyTreasuryGetAwardUI, this,
                   &DiyTreasuryUIController::ShowDiyTreasuryGetAwardUI);
}

void DiyTreasuryUIController::ShowDiyTreasuryUI() { UISys::Mgr().ShowWindowAsync<DiyTreasuryUI>(); }
void DiyTreasuryUIController::ShowDiyTreasurySelectUI() { UISys::Mgr().ShowWindowAsync<DiyTreasurySelectUI>(); }
void DiyTreasuryUIController::ShowDiyTreasuryRuleUI() { UISys::Mgr().ShowWindowAsync<DiyTreasuryRuleUI>(); }
void DiyTreasuryUIController::ShowDiyTreasuryRecordUI() { UISys::Mgr().ShowWindowAsync<DiyTreasuryRecordUI>(); }

void DiyTreasuryUIController::ShowDiyTreasuryGetAwardUI(const std::vector<net::CSBootyAwardItem>& awards) {
  // The window opens later, when the caller's list may be gone, so the callback keeps its own
  // copy. It checks for a null window before handing the awards over.
  UISys::Mgr().ShowWindowAsync<DiyTreasuryGetAwardUI>({[awards](DiyTreasuryGetAwardUI* window) {
    if (window != nullptr) window->RefreshUI(awards);
  }});
}

}  // namespace LumoGame
