#pragma once

// The level page's lottery-event icons: the theme shop, shown while its feature and activity are open, the
// tribal carnival, shown while its activity is open, and the three-day event, named and drawn by its
// configuration.

#include <cstdint>

#include "GameLogic/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLevelPageThemeShopBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  // Once per login until the shop is opened, then while something can be exchanged.
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;

 private:
  void OnFuncOpen(ResDef::FuncType type);
};

class MainLvPageTribalCarnivalBtn : public MainLevelPageBtnBase {
 public:
  // The icon's picture and caption row; the carnival has no feature of its own to open.
  static constexpr int32_t kIconRow = 8701;
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;
};

class MainLvPageThreeDayActBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;

 private:
  void UpdateIconAndName();
  void OnFuncOpen(ResDef::FuncType type);
};

}  // namespace LumoGame
