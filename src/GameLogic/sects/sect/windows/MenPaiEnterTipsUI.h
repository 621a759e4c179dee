#pragma once

// The banner shown after joining a sect, with its sound; the sect routing closes it after the tips time.

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class MenPaiEnterTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiEnterTipsUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }

 protected:
  void OnCreate() override;
};

}  // namespace LumoGame
