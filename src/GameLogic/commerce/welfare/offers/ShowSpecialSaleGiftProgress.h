#pragma once

// The home pop-up step of the special sale: once a local day, while the offer runs unbought, the home screen shows
// its window; the step waits for the window to close.

#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "Support/Ref.h"

namespace LumoGame {

class ShowSpecialSaleGiftProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void StartProgress() override;
  bool ShowsOverBareHomeOnly() const override { return true; }
  static bool CheckIsNewDay();
  void SpecialSaleDataChange();
  void OnSpecialSaleUIClose() { EndProgress(); }
  bool WaitingDailyInfo() const { return m_waitingDailyInfo; }

 private:
  bool m_waitingDailyInfo = false;
};

}  // namespace LumoGame
