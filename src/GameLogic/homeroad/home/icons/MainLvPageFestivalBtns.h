#pragma once

// The level page's festival icons: the festival charge activities, whose picture and caption come from the
// festival's theme, and the fireworks lottery.

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLvPageHolidayActBtn : public MainLevelPageBtnBase {
 public:
  static bool ShowCondition();
  static bool RedCondition();
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;
  void UpdateImg();

 protected:
  void OnCreate() override;
  void RegisterEvent() override;
};

class MainLvPageFireworksBtn : public MainLevelPageBtnBase {
 public:
  static bool ShowCondition();
  void CheckFuncOpen() override { ShowWhen(ShowCondition()); }
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(320); }
  void RegisterEvent() override;
};

}  // namespace LumoGame
