/*
 * Connects the equipment screens to the rest of the interface: it gives the main window a maker
 * for the role page and opens or closes the re-roll and wake-up windows when their events arrive.
 */
#include "GameLogic/growth/equipment/EquipUIController.h"

#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/growth/forge/EquipWakeUpUI.h"
#include "GameLogic/growth/forge/EquipXiLianUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame {

// The listeners live for the whole process, across role logouts.
void EquipUIController::RegUIMessage() {
  // The maker captures nothing and receives the window and strip as arguments, so it holds no
  // pointer to a main window that may since have closed.
  GameMainUI::SetPageMaker(BtnRole, [](GameMainUI& window, engine::Transform& strip) -> HomeChildPage* {
    return window.CreateWidgetByType<EquipPage>(&strip, true);
  });
  AddEventListener(IEquipUI_Event::ShowXiLianUI, this, &EquipUIController::ShowXiLianUI);
  AddEventListener(IEquipUI_Event::CloseXiLianUI, this, &EquipUIController::CloseXiLianUI);
  AddEventListener(IEquipUI_Event::ShowWakeUpUI, this, &EquipUIController::ShowWakeUpUI);
}

// An open re-roll window is drawn again for the new roll.
void EquipUIController::ShowXiLianUI(uint32_t itemGid) {
  // The id is copied into the callback, which can run after this handler has returned.
  UISys::Mgr().ShowWindowAsync<EquipXiLianUI>([itemGid](EquipXiLianUI* window) {
    if (window != nullptr) window->Init(itemGid);
  });
}

void EquipUIController::CloseXiLianUI() { UISys::Mgr().CloseWindow<EquipXiLianUI>(); }

void EquipUIController::ShowWakeUpUI() {
  UISys::Mgr().ShowWindowAsync<EquipWakeUpUI>([](EquipWakeUpUI* window) {
    if (window != nullptr) window->Init();
  });
}

}  // namespace LumoGame
