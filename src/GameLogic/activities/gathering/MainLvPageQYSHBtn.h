#pragma once

// The gathering of heroes' icon in the level page's column: shown while the feature and the event are open, with
// a red point while any of its tabs has one.

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLvPageQYSHBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;
};

}  // namespace LumoGame
