#pragma once

// The level page's season-pass icon, first in the right column: shown while the pass is open and the world may
// sell; its red point lights while an award is left to claim; a tap opens the pass window.

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLvXiaKeXingBtn : public MainLevelPageBtnBase {
 public:
  static constexpr int32_t kFuncType = 313;

  static bool ShowCondition();
  void CheckFuncOpen() override { ShowWhen(ShowCondition()); }
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;
};

}  // namespace LumoGame
