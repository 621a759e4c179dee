/*
 * Turns four UI events into opening or closing two confirmation dialogs. RegUIMessage ties each
 * event to a handler; a show handler asks UISys for the window and fills it through Init once it
 * arrives, while a close handler closes it by type.
 */
#include "GameLogic/framework/commonui/ConfirmUIContrller.h"

#include "GameLogic/framework/commonui/ButtonConfirmUIMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IShopUI.h"

namespace LumoGame {

void ConfirmUIContrller::RegUIMessage() {
  AddEventListener(IConfirmUI_Event::ShowTipTitleConfirmUI, this, &ConfirmUIContrller::ShowTipTitleConfirmUI);
  AddEventListener(IConfirmUI_Event::CloseTipTitleConfirmUI, this, &ConfirmUIContrller::CloseTipTitleConfirmUI);
  AddEventListener(IShopUI_Event::ShowNotEnoughConfirmUI, this, &ConfirmUIContrller::ShowNotEnoughConfirmUI);
  AddEventListener(IShopUI_Event::CloseNotEnoughConfirmUI, this, &ConfirmUIContrller::CloseNotEnoughConfirmUI);
}

void ConfirmUIContrller::ShowTipTitleConfirmUI(const ButtonTipTitleConfirmUIParam& param) {
  // A true result ends the request here: no window opens, and this handler runs none of the
  // request's callbacks.
  if (ButtonConfirmUIMgr::Instance().CheckSkip(param)) {
    return;
  }
  // The request is captured by value, since the window may arrive after the caller's reference has
  // gone.
  UISys::Mgr().ShowWindowAsync<ButtonTipTitleConfirmUI>([param](ButtonTipTitleConfirmUI* window) {
    if (window != nullptr) {
      window->Init(param);
    }
  });
}

void ConfirmUIContrller::CloseTipTitleConfirmUI() { UISys::Mgr().CloseWindow<ButtonTipTitleConfirmUI>(); }

void ConfirmUIContrller::ShowNotEnoughConfirmUI(const NotEnoughConfirmParam& param) {
  UISys::Mgr().ShowWindowAsync<NotEnoughConfirmUI>([param](NotEnoughConfirmUI* window) {
    if (window != nullptr) {
      // The pointer is to the lambda's own copy, so Init copies what the window keeps.
      window->Init(&param);
    }
  });
}

void ConfirmUIContrller::CloseNotEnoughConfirmUI() { UISys::Mgr().CloseWindow<NotEnoughConfirmUI>(); }

}  // namespace LumoGame
