/*
 * Turns formation window events into opened windows. RegUIMessage ties one handler to each event,
 * and the event's arguments become the handler's parameters. A handler asks UISys for its window
 * asynchronously and, where the window takes parameters, hands them to Init in a callback. The
 * controller has no fields of its own, so handlers don't depend on one another or on the order in
 * which events arrive.
 */
#include "GameLogic/martial/formation/ZhenFaUIController.h"

#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/martial/formation/ZhenFaEnhanceTipUI.h"
#include "GameLogic/martial/formation/ZhenFaEnhanceUI.h"
#include "GameLogic/martial/formation/ZhenFaInlayAndComposeUI.h"
#include "GameLogic/martial/formation/ZhenFaPropertyDetailUI.h"
#include "GameLogic/martial/formation/ZhenFaSelectUI.h"
#include "GameLogic/martial/formation/ZhenFaVolumeDecomposeUI.h"

namespace LumoGame {

// A handler's parameter list has to match what its event carries, so changing one means changing
// the other.
void ZhenFaUIController::RegUIMessage() {
  AddEventListener(IZhenFaUI_Event::ShowZhenFaSelectUI, this, &ZhenFaUIController::ShowZhenFaSelectUI);
  AddEventListener(IZhenFaUI_Event::ShowZhenFaRuleUI, this, &ZhenFaUIController::ShowZhenFaRuleUI);
  AddEventListener(IZhenFaUI_Event::ShowZhenFaEnhanceUI, this, &ZhenFaUIController::ShowZhenFaEnhanceUI);
  AddEventListener(IZhenFaUI_Event::ShowZhenFaPropertyDetailUI, this, &ZhenFaUIController::ShowZhenFaPropertyDetailUI);
  AddEventListener(IZhenFaUI_Event::ShowZhenFaEnhanceTipUI, this, &ZhenFaUIController::ShowZhenFaEnhanceTipUI);
  AddEventListener(IZhenFaUI_Event::ShowZhenFaInlayAndComposeUI, this,
                   &ZhenFaUIController::ShowZhenFaInlayAndComposeUI);
  AddEventListener(IZhenFaUI_Event::ShowZhenFaVolumeDecomposeUI, this,
                   &ZhenFaUIController::ShowZhenFaVolumeDecomposeUI);
}

// There is nothing to pass to Init, so the callback argument is left empty.
void ZhenFaUIController::ShowZhenFaSelectUI() { UISys::Mgr().ShowWindowAsync<ZhenFaSelectUI>({}, true); }

// The window is delivered to the callback later, possibly after this handler has returned, so
// ruleType is captured by value. The callback may receive null, hence the check before Init; the
// other handlers with parameters follow the same pattern.
void ZhenFaUIController::ShowZhenFaRuleUI(uint32_t ruleType) {
  UISys::Mgr().ShowWindowAsync<ZhenFaRuleUI>([ruleType](ZhenFaRuleUI* window) {
    if (window != nullptr) window->Init(ruleType);
  });
}

// An open enhance window is given the new formation, without the entry animation.
void ZhenFaUIController::ShowZhenFaEnhanceUI(uint32_t zhenFaId) {
  UISys::Mgr().ShowWindowAsync<ZhenFaEnhanceUI>([zhenFaId](ZhenFaEnhanceUI* window) {
    if (window != nullptr) window->Init(zhenFaId, false);
  });
}

void ZhenFaUIController::ShowZhenFaPropertyDetailUI(uint32_t zhenFaId) {
  UISys::Mgr().ShowWindowAsync<ZhenFaPropertyDetailUI>([zhenFaId](ZhenFaPropertyDetailUI* window) {
    if (window != nullptr) window->Init(zhenFaId);
  });
}

void ZhenFaUIController::ShowZhenFaEnhanceTipUI(uint32_t zhenFaId) {
  UISys::Mgr().ShowWindowAsync<ZhenFaEnhanceTipUI>([zhenFaId](ZhenFaEnhanceTipUI* window) {
    if (window != nullptr) window->Init(zhenFaId);
  });
}

// All three values go to Init unchanged and unchecked, so any range check on pageType or slot
// belongs to the window.
void ZhenFaUIController::ShowZhenFaInlayAndComposeUI(uint32_t zhenFaId, uint32_t pageType, uint32_t slot) {
  UISys::Mgr().ShowWindowAsync<ZhenFaInlayAndComposeUI>([zhenFaId, pageType, slot](ZhenFaInlayAndComposeUI* window) {
    if (window != nullptr) window->Init(zhenFaId, pageType, slot);
  });
}

// No callback is given, because this window loads its own data when it is created.
void ZhenFaUIController::ShowZhenFaVolumeDecomposeUI() { UISys::Mgr().ShowWindowAsync<ZhenFaVolumeDecomposeUI>(); }

}  // namespace LumoGame
