/*
 * Turns pet UI events into windows. RegUIMessage has to run before such events are raised, since
 * it adds the listeners; each listener then opens its window asynchronously and passes the event's
 * argument on once the window arrives. The catch result is the exception, as it can reuse a window
 * that is already open.
 */
#include "GameLogic/growth/pet/ChongWuUIController.h"

#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/growth/pet/ChongWuCatchResultUI.h"
#include "GameLogic/growth/pet/ChongWuDevelopUI.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/growth/pet/ResetChongWuLvUI.h"
#include "GameLogic/growth/pet/SelectChongWuFightUI.h"

namespace LumoGame {

namespace {

// Works for windows whose Init takes a single argument. arg is captured by value, because the
// event is over by the time the window is ready.
template <class Window, class Arg>
void ShowPetWindow(Arg arg, bool wait) {
  UISys::Mgr().ShowWindowAsync<Window>(
      [arg](Window* window) {
        if (window != nullptr) window->Init(arg);
      },
      wait);
}

}  // namespace

void ChongWuUIController::RegUIMessage() {
  AddEventListener(IChongWuUI_Event::ShowChongWuDefailedUI, this,
                   [](uint32_t petId) { ShowPetWindow<ChongWuDevelopUI>(petId, false); });
  AddEventListener(IChongWuUI_Event::ShowResetChongWuLvUI, this,
                   [](uint32_t petId) { ShowPetWindow<ResetChongWuLvUI>(petId, false); });
  // The slot is widened to uint32_t, so Arg becomes the same type as in the calls for pet and
  // skill IDs.
  AddEventListener(IChongWuUI_Event::ShowChongWuFightUI, this,
                   [](uint8_t slot) { ShowPetWindow<SelectChongWuFightUI>(static_cast<uint32_t>(slot), false); });
  // Does not use ShowPetWindow, because this window is filled through InitByPetID and not Init.
  AddEventListener(IChongWuUI_Event::ShowChongWuCatchUIByPetID, this, [](uint32_t petId) {
    UISys::Mgr().ShowWindowAsync<ChongWuCatchResultUI>(
        [petId](ChongWuCatchResultUI* window) {
          if (window != nullptr) window->InitByPetID(petId);
        },
        true);
  });
  AddEventListener(IChongWuUI_Event::ShowChongWuCatchUI, this, &ChongWuUIController::ShowChongWuCatchUI);
  AddEventListener(IChongWuUI_Event::ShowChongWuSkillTipsUI, this,
                   [](uint32_t skillId) { ShowPetWindow<ChongWuSkillDetailUI>(skillId, true); });
}

// An open result window takes the new pets into its queue.
void ChongWuUIController::ShowChongWuCatchUI(const net::CSBootyAwardList& rewards, int32_t count) {
  if (auto* open = UISys::Mgr().GetWindow<ChongWuCatchResultUI>()) {
    open->Init(rewards, count);
    return;
  }
  // The reward list is copied into the callback, as the reference from the event may no longer be
  // valid when the window opens.
  UISys::Mgr().ShowWindowAsync<ChongWuCatchResultUI>(
      [rewards, count](ChongWuCatchResultUI* window) {
        if (window != nullptr) window->Init(rewards, count);
      },
      true);
}

}  // namespace LumoGame
