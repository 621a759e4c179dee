#pragma once

// A page of the home strip. The home window creates each page once, sets its type right after creating it and
// its strip position after every sort, and tells every page which one became current.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace LumoGame {

// The home pages and their bottom buttons; a page's type equals the value of its button.
enum GameMainButton : int32_t {
  BtnShop = 0,
  BtnRole = 1,
  BtnChallenge = 2,
  BtnWuXue = 3,
  BtnMenPai = 4,
  BtnMax = 5,
};

class HomeChildPage : public UIWindowWidget {
 public:
  // `isSelf` is true for the page that has just become current.
  virtual void OnCenterOn(bool isSelf) {}
  // Every page receives the tab index of a switch, not only the current one.
  virtual void OnChangeViewTab(int32_t index) {}

  int32_t m_type = BtnChallenge;
  int32_t m_idx = 0;
};

}  // namespace LumoGame
