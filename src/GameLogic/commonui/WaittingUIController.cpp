/*
 * Connects the waiting events of ICommUI to the AsyncWaitingUI window. The records live in that
 * window, not here, so a job must be removed under the same name it was shown with.
 */
#include "GameLogic/commonui/WaittingUIController.h"

#include "GameLogic/commonui/AsyncWaitingUI.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/ui/UIManager.h"

namespace LumoGame {

void WaittingUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowAsyncWaitUI, this, &WaittingUIController::ShowAsyncWaitUI);
  AddEventListener(ICommUI_Event::ShowAsyncWaitUITip, this, &WaittingUIController::ShowAsyncWaitUITip);
  AddEventListener(ICommUI_Event::RemoveAsyncWaitRecord, this, &WaittingUIController::RemoveAsyncWaitRecord);
}

// The plain form is the tip form with an empty tip, so both record the job the same way.
void WaittingUIController::ShowAsyncWaitUI(const std::string& className) { ShowAsyncWaitUITip(className, {}); }

void WaittingUIController::ShowAsyncWaitUITip(const std::string& recordName, const std::string& showTip) {
  if (auto* window = UISys::Mgr().ShowWindow<AsyncWaitingUI>()) {
    window->RecordAsyncUI(recordName, showTip);
  }
}

void WaittingUIController::RemoveAsyncWaitRecord(const std::string& className) {
  // GetWindow rather than ShowWindow: taking a job off must not open the overlay, and without a
  // window there is no record to remove.
  if (auto* window = UISys::Mgr().GetWindow<AsyncWaitingUI>()) {
    window->RemoveRecordName(className);
  }
}

}  // namespace LumoGame
