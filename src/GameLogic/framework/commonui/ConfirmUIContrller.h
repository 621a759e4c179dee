#pragma once

// Opens and closes the two confirmation dialogs on the events of their UI interfaces.

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class ButtonTipTitleConfirmUIParam;
class NotEnoughConfirmParam;

class ConfirmUIContrller : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowTipTitleConfirmUI(const ButtonTipTitleConfirmUIParam& param);
  void CloseTipTitleConfirmUI();
  void ShowNotEnoughConfirmUI(const NotEnoughConfirmParam& param);
  void CloseNotEnoughConfirmUI();
};

}  // namespace LumoGame
