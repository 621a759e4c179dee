/*
 * Turns hero-card interface events into windows. Windows open asynchronously, so each handler
 * passes its arguments on in a callback that runs once the window is there. The only state kept is
 * the skip flag, which JumpTackCardAnim sets and the draw result handler reads.
 */
#include "GameLogic/growth/herocard/QunYingLuUIController.h"

#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/growth/herocard/CardInfoTipUI.h"
#include "GameLogic/growth/herocard/QunYingAwardUI.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingLevelInfoUI.h"
#include "GameLogic/growth/herocard/QunYingLuUI.h"

namespace LumoGame {

void QunYingLuUIController::RegUIMessage() {
  using Ev = IQunYingLuUI_Event;
  AddEventListener(Ev::ShowQunYingLuUI, this, &QunYingLuUIController::ShowQunYingLuUI);
  AddEventListener(Ev::ShowQunYingLevelInfoUI, this, &QunYingLuUIController::ShowQunYingLevelInfoUI);
  AddEventListener(Ev::ShowQunYingWineAwardUI, this, &QunYingLuUIController::ShowQunYingWineAwardUI);
  AddEventListener(Ev::ShowCardInfoTipUI, this, &QunYingLuUIController::ShowCardInfoTipUI);
  AddEventListener(Ev::ShowCardResolveUI, this, &QunYingLuUIController::ShowCardResolveUI);
  AddEventListener(Ev::JumpTackCardAnim, this, &QunYingLuUIController::JumpTackCardAnim);
}

void QunYingLuUIController::ShowQunYingLuUI(QunYingLuType page) {
  // The handler may have returned before the callback runs, so the page is captured by value. The
  // window can come back null, and then nothing is filled.
  UISys::Mgr().ShowWindowAsync<QunYingLuUI>([page](QunYingLuUI* window) {
    if (window != nullptr) window->Init(page);
  });
}

void QunYingLuUIController::ShowQunYingLevelInfoUI(uint32_t chapterId) {
  // Checked before opening, so an unknown chapter id never brings up an empty bond window.
  if (QunYingDataMgr::Instance().GetQunyingChapterDataById(chapterId) == nullptr) return;
  UISys::Mgr().ShowWindowAsync<QunYingLevelInfoUI>([chapterId](QunYingLevelInfoUI* window) {
    if (window != nullptr) window->Init(chapterId);
  });
}

void QunYingLuUIController::ShowQunYingWineAwardUI(net::CSTakeCardTakeRes res) {
  // The flag is read when the result arrives, not when the draw was sent, so flipping the toggle
  // in between still counts.
  if (isJumpAwardUI) return;
  UISys::Mgr().ShowWindowAsync<QunYingAwardUI>([res](QunYingAwardUI* window) {
    if (window != nullptr) window->Init(res);
  });
}

void QunYingLuUIController::ShowCardInfoTipUI(uint32_t cardId, bool showResolve) {
  UISys::Mgr().ShowWindowAsync<CardInfoTipUI>([cardId, showResolve](CardInfoTipUI* window) {
    if (window == nullptr) return;
    // Init goes first, so the choice about the resolve button is applied to a tip already set up
    // for its card.
    window->Init(cardId);
    window->IsVisibleBtnResolve(showResolve);
  });
}

void QunYingLuUIController::ShowCardResolveUI(uint32_t cardId) {
  UISys::Mgr().ShowWindowAsync<CardResolveUI>([cardId](CardResolveUI* window) {
    if (window != nullptr) window->Init(cardId);
  });
}

}  // namespace LumoGame
