/*
 * Turns the events of IMenPaiUI into window calls, so code that raises an event needs to know
 * neither the window class nor how it is filled. RegUIMessage connects each event to its handler
 * and must run before the first event is raised. Windows without arguments go through Open, while
 * the others receive their data in the callback of the asynchronous show. A few handlers test a
 * rule first and may show a tip in place of the window. The one piece of state is the timer that
 * closes the enter tips.
 */
#include "GameLogic/sects/sect/MenPaiUIController.h"

#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameLogic/sects/sect/npc/MenPaiNpcGiftUI.h"
#include "GameLogic/sects/sect/npc/MenPaiNpcTalkUI.h"
#include "GameLogic/sects/sect/npc/MenPaiYourenlu.h"
#include "GameLogic/sects/sect/windows/MenPaiDonateUI.h"
#include "GameLogic/sects/sect/windows/MenPaiEncouterUI.h"
#include "GameLogic/sects/sect/windows/MenPaiEnterTipsUI.h"
#include "GameLogic/sects/sect/windows/MenPaiFengluUI.h"
#include "GameLogic/sects/sect/windows/MenPaiGongFaUI.h"
#include "GameLogic/sects/sect/windows/MenPaiPage.h"
#include "GameLogic/sects/sect/windows/MenPaiTaskUI.h"
#include "GameLogic/sects/sect/windows/MenPaiUpOfficeUI.h"
#include "GameLogic/sects/sect/windows/MenPaiXiuLianUI.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// For windows that need nothing from the caller, hence the empty callback. A window with an InitUI
// or Init to run must use ShowWindowAsync directly, or it would open unfilled.
template <class T>
void Open() {
  UISys::Mgr().ShowWindowAsync<T>([](T*) {});
}

}  // namespace

// The listeners live for the whole process, across role logouts.
void MenPaiUIController::RegUIMessage() {
  // Hands the home screen a factory instead of a page, so the sect page is created only when the
  // home screen calls it, with its own window and strip.
  GameMainUI::SetPageMaker(BtnMenPai, [](GameMainUI& window, engine::Transform& strip) -> HomeChildPage* {
    return window.CreateWidgetByType<MenPaiPage>(&strip, true);
  });
  using E = IMenPaiUI_Event;
  // A handler's parameters have to match what its event carries. A new event of the interface
  // needs a line here as well, or raising it reaches no handler of this controller.
  AddEventListener(E::ShowMenPaiDonateUI, this, &MenPaiUIController::ShowMenPaiDonateUI);
  AddEventListener(E::ShowMenPaiFengluUI, this, &MenPaiUIController::ShowMenPaiFengluUI);
  AddEventListener(E::CloseMenPaiFengluUI, this, &MenPaiUIController::CloseMenPaiFengluUI);
  AddEventListener(E::ShowMenPaiTaskUI, this, &MenPaiUIController::ShowMenPaiTaskUI);
  AddEventListener(E::ShowMenPaiXiulianUI, this, &MenPaiUIController::ShowMenPaiXiulianUI);
  AddEventListener(E::ShowMenPaiNpcUI, this, &MenPaiUIController::ShowMenPaiNpcUI);
  AddEventListener(E::ShowXiulianTeachUI, this, &MenPaiUIController::ShowXiulianTeachUI);
  AddEventListener(E::ShowMenPaiGongFaUI, this, &MenPaiUIController::ShowMenPaiGongFaUI);
  AddEventListener(E::ShowMenPaiExchangeUI, this, &MenPaiUIController::ShowMenPaiExchangeUI);
  AddEventListener(E::ShowMenPaiUpOfficeUI, this, &MenPaiUIController::ShowMenPaiUpOfficeUI);
  AddEventListener(E::CloseMenPaiUpOfficeUI, this, &MenPaiUIController::CloseMenPaiUpOfficeUI);
  AddEventListener(E::ShowNpcGiftUI, this, &MenPaiUIController::ShowNpcGiftUI);
  AddEventListener(E::ShowEnterTipsUI, this, &MenPaiUIController::ShowEnterTipsUI);
  GameEvent::AddListener(E::CloseEnterTipsUI.Id(), this, &MenPaiUIController::CloseEnterTipsUI);
  AddEventListener(E::ShowMenPaiEncouterUI, this, &MenPaiUIController::ShowMenPaiEncouterUI);
  AddEventListener(E::ShowMenPaiYourenluUI, this, &MenPaiUIController::ShowMenPaiYourenluUI);
  AddEventListener(E::ShowMenpaiYourenluAttrUI, this, &MenPaiUIController::ShowMenpaiYourenluAttrUI);
}

void MenPaiUIController::ShowMenPaiDonateUI() { Open<MenPaiDonateUI>(); }
void MenPaiUIController::ShowMenPaiFengluUI() { Open<MenPaiFengluUI>(); }
void MenPaiUIController::CloseMenPaiFengluUI() { UISys::Mgr().CloseWindow<MenPaiFengluUI>(); }
void MenPaiUIController::ShowMenPaiTaskUI() { Open<MenPaiTaskUI>(); }
void MenPaiUIController::ShowMenPaiXiulianUI() { Open<MenPaiXiuLianUI>(); }
void MenPaiUIController::ShowXiulianTeachUI() { Open<MenPaiNpcTeachUI>(); }

void MenPaiUIController::ShowMenPaiNpcUI(uint32_t npcId) {
  // The id is captured by value because the callback may run after this method has returned. The
  // window pointer is tested since the show can end without a window.
  UISys::Mgr().ShowWindowAsync<MenPaiNpcTalkUI>([npcId](MenPaiNpcTalkUI* window) {
    if (window != nullptr) window->InitUI(npcId);
  });
}

void MenPaiUIController::ShowMenPaiGongFaUI(uint32_t menpaiId) {
  UISys::Mgr().ShowWindowAsync<MenPaiGongFaUI>([menpaiId](MenPaiGongFaUI* window) {
    if (window != nullptr) window->InitUI(menpaiId);
  });
}

void MenPaiUIController::ShowMenPaiExchangeUI(ResDef::ExchangeShopType type) {
  UISys::Mgr().ShowWindowAsync<MenPaiExchangeUI>([type](MenPaiExchangeUI* window) {
    // The window belongs to the shop code and takes the shop type as a plain integer, so the same
    // class can be told which shop to show.
    if (window != nullptr) window->Init(static_cast<int32_t>(type));
  });
}

void MenPaiUIController::ShowMenPaiUpOfficeUI() {
  // Tested here so that every caller of the event gets the same rule: at the highest office there
  // is nothing to rise to, and the player sees a tip instead.
  if (MenPaiSys::Instance().IsSelfMaxOffLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_UP_OFFICE_LV_MAX);
    return;
  }
  Open<MenPaiUpOfficeUI>();
}

void MenPaiUIController::CloseMenPaiUpOfficeUI() { UISys::Mgr().CloseWindow<MenPaiUpOfficeUI>(); }

// With the gift check and no gift held, the first gift's quick buy opens when it can still be bought.
void MenPaiUIController::ShowNpcGiftUI(uint32_t npcId, bool isCheckGift) {
  // With isCheckGift false the window opens even when the player holds no gift, and none of the
  // purchase logic runs.
  if (isCheckGift && !MenPaiSys::Instance().CheckHaveNpcGift()) {
    const auto gifts = MenPaiCfgMgr::Instance().GetAllNpcGiftCfgs();
    // An empty gift table leaves the pointer null, which leads to the tip below. The later use of
    // the first gift is therefore reached only when there is one.
    const QuickBuyItemData* quick =
        gifts.empty() ? nullptr : ShopDataMgr::Instance().GetQuickBuyItemData(gifts.front()->ItemID);
    if (quick != nullptr && quick->GetCanBuyCnt(1) != 0) {
      // Reached with none of the checked gifts in the bag. A false result ends the method here, so
      // the gift window does not open behind the purchase; the player has to ask for it again
      // after buying.
      if (!ActorHelper::CheckItemEnough(gifts.front()->ItemID, 1, true, false)) return;
    } else {
      UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_NO_GIFT);
      return;
    }
  }
  UISys::Mgr().ShowWindowAsync<MenPaiNpcGiftUI>([npcId](MenPaiNpcGiftUI* window) {
    if (window != nullptr) window->InitUI(npcId);
  });
}

void MenPaiUIController::ShowEnterTipsUI() {
  Open<MenPaiEnterTipsUI>();
  // The timer of an earlier show has to go first, or it would close the new tips too soon. With a
  // time of 3 seconds and shows at 0 and 2, the window closes at 5 and not at 3.
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  const float seconds =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::MenPaiEnterTipsTime));
  // Closing the tips by event does not stop this timer. It then runs out and calls the same close
  // again, unless another show replaces it first.
  m_timer = GameTimerMgr::Instance().CreateOnceTimer("MenPaiEnterTipsUI", seconds,
                                                     {this, &MenPaiUIController::CloseEnterTipsUI});
}

void MenPaiUIController::CloseEnterTipsUI() { UISys::Mgr().CloseWindow<MenPaiEnterTipsUI>(); }

void MenPaiUIController::ShowMenPaiEncouterUI() {
  UISys::Mgr().ShowWindowAsync<MenPaiEncouterUI>([](MenPaiEncouterUI* window) {
    // Opening alone does not start the encounter; the window is told to show it once it exists.
    if (window != nullptr) window->ShowEncouter();
  });
}

void MenPaiUIController::ShowMenPaiYourenluUI() {
  // The feature lock sits in the handler, so each caller of the event is held to it. While the
  // feature is locked no window opens.
  if (FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_MEN_PAI_YOURENLU)) Open<MenPaiYourenlu>();
}

void MenPaiUIController::ShowMenpaiYourenluAttrUI(uint32_t npcId) {
  UISys::Mgr().ShowWindowAsync<MenpaiYourenluAttrUI>([npcId](MenpaiYourenluAttrUI* window) {
    if (window != nullptr) window->Init(npcId);
  });
}

}  // namespace LumoGame
