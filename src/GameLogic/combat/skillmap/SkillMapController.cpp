/*
 * Turns the catalogue's events into windows: RegUIMessage ties the events to handlers, and the
 * handlers ask the UI system to open the windows asynchronously. A window that needs arguments
 * gets them through Init in the callback, once it exists.
 */
#include "GameLogic/combat/skillmap/SkillMapController.h"

#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/ui/UIManager.h"

namespace LumoGame {

void SkillMapController::RegUIMessage() {
  // A handler's parameters have to fit the arguments its event carries.
  AddEventListener(ISkillMapUI_Event::ShowSkillMapUI, this, &SkillMapController::ShowSkillMapUI);
  AddEventListener(ISkillMapUI_Event::ShowUnlockSkillUI, this, &SkillMapController::ShowUnlockSkillUI);
  AddEventListener(ISkillMapUI_Event::ShowSkillMapDetailsUI, this, &SkillMapController::ShowSkillMapDetailsUI);
  AddEventListener(ISkillMapUI_Event::ShowSkillMapTipUI, this, &SkillMapController::ShowSkillMapTipUI);
}

void SkillMapController::ShowSkillMapUI() { UISys::Mgr().ShowWindowAsync<SkillMapUI>(); }

void SkillMapController::ShowSkillMapDetailsUI(uint32_t skillId, uint32_t type) {
  // skillId and type are captured by value, since the callback can run after this method has
  // returned. Without a window the request simply ends here.
  UISys::Mgr().ShowWindowAsync<SkillMapDetailsUI>([skillId, type](SkillMapDetailsUI* window) {
    if (window != nullptr) window->Init(skillId, type);
  });
}

void SkillMapController::ShowUnlockSkillUI(uint32_t groupId) {
  UISys::Mgr().ShowWindowAsync<UnlockSkillUI>([groupId](UnlockSkillUI* window) {
    if (window != nullptr) {
      window->Init(groupId);
    } else if (auto* ui = GameEvent::Get<ISkillMapUI>()) {
      ui->OnUnlockSkillUIClose();  // a window that never opened must not hold the home pop-ups back
    }
  });
}

void SkillMapController::ShowSkillMapTipUI() { UISys::Mgr().ShowWindowAsync<SkillMapTipUI>(); }

}  // namespace LumoGame
