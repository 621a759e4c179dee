#pragma once

// The level page's spring festival icon: shown while a festival activity runs or a bought week card lasts, with a
// red point while a wish waits to be received, a day can be signed or a word exchange is ready.

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLvPageSpringActivityBtn : public MainLevelPageBtnBase {
 public:
  static bool ShowCondition();
  static bool RedCondition();
  void CheckFuncOpen() override { ShowWhen(ShowCondition()); }
  void RefreshRedPoint() override;
  void Onclick(MainLevelPageBtnBase&) override;

 protected:
  void OnCreate() override;
  void RegisterEvent() override;

 private:
  void OnSpringDataChange();
};

}  // namespace LumoGame
