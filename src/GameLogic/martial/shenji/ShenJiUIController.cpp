/*
 * Connects the ShenJi interface events to the windows they open. RegUIMessage has to run before
 * such an event is sent, or nothing here answers it; after that each handler asks UISys to open
 * its window asynchronously.
 */
#include "GameLogic/martial/shenji/ShenJiUIController.h"

#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/martial/shenji/ShenJiActiveUI.h"
#include "GameLogic/martial/shenji/ShenJiJiBanUI.h"
#include "GameLogic/martial/shenji/ShenJiMainUI.h"
#include "GameLogic/martial/shenji/ShenJiUpStarUI.h"

namespace LumoGame {

void ShenJiUIController::RegUIMessage() {
  AddEventListener(IShenJiUI_Event::ShowShenJiMainUI, this, &ShenJiUIController::ShowShenJiMainUI);
  AddEventListener(IShenJiUI_Event::ShowShenJiJiBanUI, this, &ShenJiUIController::ShowShenJiJiBanUI);
  AddEventListener(IShenJiUI_Event::ShowShenJiUpStarUI, this, &ShenJiUIController::ShowShenJiUpStarUI);
  AddEventListener(IShenJiUI_Event::ShowShenJiActiveUI, this, &ShenJiUIController::ShowShenJiActiveUI);
}

void ShenJiUIController::ShowShenJiMainUI() { UISys::Mgr().ShowWindowAsync<ShenJiMainUI>({}, false); }

void ShenJiUIController::ShowShenJiJiBanUI() { UISys::Mgr().ShowWindowAsync<ShenJiJiBanUI>({}, false); }

void ShenJiUIController::ShowShenJiUpStarUI(uint32_t refitId) {
  // The window arrives later through the callback, so refitId is captured by value: the parameter
  // is gone by then. A null window is skipped.
  UISys::Mgr().ShowWindowAsync<ShenJiUpStarUI>([refitId](ShenJiUpStarUI* window) {
    if (window != nullptr) window->Init(refitId);
  });
}

void ShenJiUIController::ShowShenJiActiveUI(uint32_t refitId, uint32_t star) {
  // Both values are copied into the callback for the same reason, and InitUI runs only on a window
  // that exists.
  UISys::Mgr().ShowWindowAsync<ShenJiActiveUI>([refitId, star](ShenJiActiveUI* window) {
    if (window != nullptr) window->InitUI(refitId, star);
  });
}

}  // namespace LumoGame
