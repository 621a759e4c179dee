#pragma once

// Opens the batch-use window for the item tips and the decompose window.

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class UseGoodsParam;

class UseGoodsUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowUseGoodsUI(const UseGoodsParam& param);
};

}  // namespace LumoGame
