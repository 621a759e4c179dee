#include "GameLogic/skillmap/SkillMapController.h"

#include "GameLogic/events/ISkillMapUI.h"
#include "GameLogic/skillmap/SkillMapUI.h"
#include "GameLogic/ui/UIManager.h"

namespace LumoGame {

void SkillMapController::RegUIMessage() {
  AddEventListener(ISkillMapUI_Event::ShowSkillMapUI, this, &SkillMapController::ShowSkillMapUI);
  // TODO(battle-screens): ShowUnlockSkillUI opens UnlockSkillUI and calls its Init with the group id; the window
  // lays out the battle's ItemBigSkill and ItemSkill cards, and until they exist the unlock step finds no listener
  // and ends at once.
  AddEventListener(ISkillMapUI_Event::ShowSkillMapDetailsUI, this, &SkillMapController::ShowSkillMapDetailsUI);
  AddEventListener(ISkillMapUI_Event::ShowSkillMapTipUI, this, &SkillMapController::ShowSkillMapTipUI);
}

void SkillMapController::ShowSkillMapUI() { UISys::Mgr().ShowWindowAsync<SkillMapUI>(); }

void SkillMapController::ShowSkillMapDetailsUI(uint32_t skillId, uint32_t type) {
  UISys::Mgr().ShowWindowAsync<SkillMapDetailsUI>([skillId, type](SkillMapDetailsUI* window) {
    if (window != nullptr) window->Init(skillId, type);
  });
}

void SkillMapController::ShowSkillMapTipUI() { UISys::Mgr().ShowWindowAsync<SkillMapTipUI>(); }

}  // namespace LumoGame
