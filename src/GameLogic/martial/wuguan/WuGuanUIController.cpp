/*
 * Connects the hall's window events to the window system. RegUIMessage is the single place where
 * the listeners are added; each one opens its window asynchronously, so an event returns before
 * its window is there. Windows that need nothing from the event go through Show, the others
 * through ShowThen, which fills the window once it has arrived. Event arguments therefore travel
 * inside the callback as copies.
 */
#include "GameLogic/martial/wuguan/WuGuanUIController.h"

#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleStartUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanBattleUnitUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanBuyNumUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeTipUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanExchangeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanLineupUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanUnitInfoUI.h"
#include "GameProto/res/ExchangeShop.h"

namespace LumoGame {

namespace {

// For windows that need no call after opening; whatever they show they must fetch by themselves.
template <class Window>
void Show() {
  UISys::Mgr().ShowWindowAsync<Window>();
}

// Opens the window and then runs `then` on it.
template <class Window, class Then>
void ShowThen(Then then) {
  // The window arrives later and may be null, in which case `then` is skipped. `then` is held by
  // value in a lambda that is not mutable, so it must be callable as const.
  UISys::Mgr().ShowWindowAsync<Window>([then](Window* window) {
    if (window != nullptr) then(*window);
  });
}

}  // namespace

void WuGuanUIController::RegUIMessage() {
  using Ev = IWuGuanUI_Event;
  AddEventListener(Ev::ShowWuGuanMainUI, this, [] { Show<WuGuanMainUI>(); });
  AddEventListener(Ev::ShowWuGuanRuleUI, this,
                   [] { ShowThen<CommonRuleUI>([](CommonRuleUI& ui) { ui.InitWuGuanRule(); }); });
  // The parameter comes by reference and may be gone when the window opens, so the inner lambda
  // captures a copy; a reference capture here would dangle.
  AddEventListener(Ev::ShowWuGuanBattleStartUI, this, [](const BattleCore::BattleRollSkillEventParam& param) {
    ShowThen<WuGuanBattleStartUI>([param](WuGuanBattleStartUI& ui) { ui.RefreshUI(param); });
  });
  AddEventListener(Ev::ShowWuGuanChallengeUI, this,
                   [] { ShowThen<WuGuanChallengeUI>([](WuGuanChallengeUI& ui) { ui.RefreshUI(); }); });
  // The interface has no sender of this one; its id is heard all the same.
  ZEventDispatcher::AddListener(Ev::CloseWuGuanChallengeUI.Id(),
                                ZEventHandler<>(this, [] { UISys::Mgr().CloseWindow<WuGuanChallengeUI>(); }));
  // Only the field is set, with no refresh call, so the window has to read m_roleId after this
  // point and not while it is being created.
  AddEventListener(Ev::ShowWuGuanChallengeTipUI, this, [](uint64_t roleId) {
    ShowThen<WuGuanChallengeTipUI>([roleId](WuGuanChallengeTipUI& ui) { ui.m_roleId = roleId; });
  });
  // The whole record is copied, show data included, so the line-up window does not depend on the
  // sender's record staying alive or unchanged.
  AddEventListener(Ev::ShowWuGuanLineupUI, this, [](const WuGuanInfoData& data) {
    ShowThen<WuGuanLineupUI>([data](WuGuanLineupUI& ui) { ui.Init(data); });
  });
  AddEventListener(Ev::ShowWuGuanBuyNumUI, this, [] { Show<WuGuanBuyNumUI>(); });
  AddEventListener(Ev::ShowWuGuanExchangeUI, this, [] {
    // The exchange window is told which shop to show; the hall's shop type is fixed here, so the
    // event needs no argument.
    ShowThen<WuGuanExchangeUI>(
        [](WuGuanExchangeUI& ui) { ui.Init(static_cast<int32_t>(ResDef::ExchangeShopType::EXCHANGE_SHOP_WUGUAN)); });
  });
  AddEventListener(Ev::ShowWuGuanRecordUI, this, [] { Show<WuGuanRecordUI>(); });
  AddEventListener(Ev::ShowWuGuanBattleUnitUI, this, [] { Show<WuGuanBattleUnitUI>(); });
  // Both values are passed on together in one RefreshUI call, so the window is not drawn with the
  // id alone.
  AddEventListener(Ev::ShowWuGuanUnitInfoUI, this, [](int32_t unitId, bool isForceHide) {
    ShowThen<WuGuanUnitInfoUI>([unitId, isForceHide](WuGuanUnitInfoUI& ui) { ui.RefreshUI(unitId, isForceHide); });
  });
  AddEventListener(Ev::ShowWuGuanUnitChangeUI, this, [] { Show<WuGuanUnitChangeUI>(); });
  AddEventListener(Ev::ShowWuGuanBuySlotUI, this, [](int32_t slotId) {
    ShowThen<WuGuanBuySlotUI>([slotId](WuGuanBuySlotUI& ui) { ui.RefreshUI(slotId); });
  });
  AddEventListener(Ev::ShowWuGuanTopShowUI, this, [] { Show<WuGuanTopShowUI>(); });
}

}  // namespace LumoGame
