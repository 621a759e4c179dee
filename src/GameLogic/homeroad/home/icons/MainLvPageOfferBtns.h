#pragma once

// The level page's icons of the paid cards and the timed offers: the super month card and the seven-day
// carnival.

#include <cstdint>

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

// Shown while the card's entrance is open; a tap reports the first click and opens the card once the goods list
// is known, asking for it first otherwise.
class MainLvPageSuperMonthCardBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(368); }
  void RegisterEvent() override;
};

// Shown while its function and activity are open and the carnival runs; from its first showing a one-second
// watch hides it at the tick that reaches the carnival's end.
class MainLvPageSevenDayBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;

 private:
  void CheckEnd();

  GameTimerPtr m_timer;  // the end watch, from the first showing
};

// Shown while its function and activity are open and a gift is configured; opens the diamond DIY window.
class MainLvPageDiamondDiyBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(337); }
  void RegisterEvent() override;
};

// Shown while its function and activity are open; opens the rice-full board.
class MainLvPageFullRiceActBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(367); }
  void RegisterEvent() override;
};

// Shown while its function and activity are open and a gift is configured; opens the personal DIY window.
class MainLvPagePersonalDiyBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override { Init(331); }
  void RegisterEvent() override;
};

}  // namespace LumoGame
