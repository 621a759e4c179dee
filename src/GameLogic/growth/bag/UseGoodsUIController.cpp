/*
 * Answers the show event by opening the window asynchronously and handing it the event's
 * parameters once it exists.
 */
#include "GameLogic/growth/bag/UseGoodsUIController.h"

#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/growth/bag/UseGoodsUI.h"

namespace LumoGame {

void UseGoodsUIController::RegUIMessage() {
  AddEventListener(IEquipUI_Event::ShowUseGoodsUI, this, &UseGoodsUIController::ShowUseGoodsUI);
}

void UseGoodsUIController::ShowUseGoodsUI(const UseGoodsParam& param) {
  // The parameters are captured by value, since the callback can run after the caller's reference
  // has ended.
  UISys::Mgr().ShowWindowAsync<UseGoodsUI>([param](UseGoodsUI* window) {
    if (window != nullptr) window->Init(param);
  });
}

}  // namespace LumoGame
