#include "GameLogic/martialarts/WuXueUIController.h"

#include "GameLogic/events/IWuXueUI.h"
#include "GameLogic/martialarts/WuXueRuleUI.h"

namespace LumoGame {

void WuXueUIController::RegUIMessage() {
  AddEventListener(IWuXueUI_Event::ShowRuleUI, this, &WuXueUIController::ShowRuleUI);
  // TODO(martial-arts): the martial-arts page, its detail and book windows open here on their events.
}

void WuXueUIController::ShowRuleUI(const std::string& content) {
  UISys::Mgr().ShowWindowAsync<WuXueRuleUI>([content](WuXueRuleUI* window) {
    if (window != nullptr) window->InitContent(content);
  });
}

}  // namespace LumoGame
