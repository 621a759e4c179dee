#pragma once

// Opens the costume pop-ups on the costume events: the activation window, and the up-star window, either with a
// parameter set, a live data handle, or one built here for a costume's next star.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/costume/UpStarParam.h"

namespace LumoGame {

class FashionUIController : public IUiController {
 public:
  void RegUIMessage() override;

  // The star step of the player's costume as the up-star window shows it; empty without a player or costume.
  static UpStarParam FashionUpStarParam(uint32_t fashionId);
  // The up-star button: checks the material and the last star, then asks the server.
  static void FashionUpStarAction(uint32_t fashionId);

 private:
  void ShowFashionActiveUI(uint32_t fashionId);
  void ShowUpStarUI(const UpStarParam& param);
  void ShowUpStarUIEx(const UpStarDataHanlde& dataHanlde);
  void ShowFashionUpStarUI(uint32_t fashionId);
};

}  // namespace LumoGame
