#pragma once

// Opens the hero-card windows on their events: the main window at a page, the bond window of a chapter, the draw
// result (unless the draw page skips it), the card tip and the resolve window.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/herocard/QunYingLuType.h"
#include "GameProto/net/HeroCard.h"

namespace LumoGame {

class QunYingLuUIController : public IUiController {
 public:
  void RegUIMessage() override;
  bool JumpAwardUI() const { return isJumpAwardUI; }

 private:
  void ShowQunYingLuUI(QunYingLuType page);
  void ShowQunYingLevelInfoUI(uint32_t chapterId);
  void ShowQunYingWineAwardUI(net::CSTakeCardTakeRes res);
  void ShowCardInfoTipUI(uint32_t cardId, bool showResolve);
  void ShowCardResolveUI(uint32_t cardId);
  void JumpTackCardAnim(bool skip) { isJumpAwardUI = skip; }

  bool isJumpAwardUI = false;
};

}  // namespace LumoGame
