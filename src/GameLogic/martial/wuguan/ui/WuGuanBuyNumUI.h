#pragma once

// Buying extra ladder battles for today, each at the flat price of the ladder's parameters; the shared count
// window with the ladder's purchase.

#include "GameLogic/framework/commonui/CommonBuyNumUI.h"

namespace LumoGame {

class WuGuanBuyNumUI : public CommonBuyNumUI {
 public:
  static constexpr const char* kName = "WuGuanBuyNumUI";

 protected:
  void OnCreate() override;
  void OnClickUse() override;
};

}  // namespace LumoGame
