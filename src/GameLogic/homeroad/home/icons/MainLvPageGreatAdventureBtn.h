#pragma once

// The level page's dice-board icon: shown while the board's feature and activity are open, with a red point
// while any of the board's pages has something to do.

#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

class MainLvPageGreatAdventureBtn : public MainLevelPageBtnBase {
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

}  // namespace LumoGame
