#pragma once

// The level page's lottery-event icons: the theme shop, shown while its feature and activity are open, the
// tribal carnival, shown while its activity is open, choose-your-pool, the layered wheel, and the three-day
// event, named and drawn by its configuration.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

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

// Choose-your-pool: shown while its feature is open and its activity open or in grace; lit by a free draw or a
// claimable stage.
class MainLvPageTimeLuckBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;

 private:
  void OnFuncOpen(ResDef::FuncType type);
};

// The layered wheel: shown while its activity is open or in grace; lit by a claimable round box, or once the
// free draw's countdown has run out.
class MainLvPageYongPanBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;

 private:
  void OnDataChanged();
  void TickFree();

  int64_t m_freeLeft = 0;
  GameTimerPtr m_freeTimer;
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
