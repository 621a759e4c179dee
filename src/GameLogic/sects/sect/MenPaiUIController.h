#pragma once

// Opens, fills and closes the sect windows on the events of IMenPaiUI, and gives the home screen its sect page.
// No sect window opens another directly.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/ExchangeShop.h"
#include "Support/Ref.h"

namespace LumoGame {

class MenPaiUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowMenPaiDonateUI();
  void ShowMenPaiFengluUI();
  void CloseMenPaiFengluUI();
  void ShowMenPaiTaskUI();
  void ShowMenPaiXiulianUI();
  void ShowMenPaiNpcUI(uint32_t npcId);
  void ShowXiulianTeachUI();
  void ShowMenPaiGongFaUI(uint32_t menpaiId);
  void ShowMenPaiExchangeUI(ResDef::ExchangeShopType type);
  void ShowMenPaiUpOfficeUI();
  void CloseMenPaiUpOfficeUI();
  void ShowNpcGiftUI(uint32_t npcId, bool isCheckGift);
  void ShowEnterTipsUI();
  void CloseEnterTipsUI();
  void ShowMenPaiEncouterUI();
  void ShowMenPaiYourenluUI();
  void ShowMenpaiYourenluAttrUI(uint32_t npcId);

  GameTimerPtr m_timer;
};

}  // namespace LumoGame
