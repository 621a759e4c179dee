#pragma once

// The level page's celebration icon: shown while the feature, the event's pushed times and activity 49 allow,
// hidden by its end watch the second the event ends, with a red dot while any of the four pages has one.

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLvImmortalCelebrationBtn : public MainLevelPageBtnBase {
 public:
  void CheckFuncOpen() override;
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;
  bool WatchRunning() const { return !GameTimer::IsNull(m_timer); }

 protected:
  void OnCreate() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void OnDataChanged();
  void OnFuncOpen(ResDef::FuncType type);
  void OnWatch();

  GameTimerPtr m_timer;
};

}  // namespace LumoGame
