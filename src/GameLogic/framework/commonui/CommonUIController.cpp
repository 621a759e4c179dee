/*
 * Listens for the common interface events and opens or closes the matching windows. Windows are
 * opened asynchronously, so a handler that has data for one passes a callback which fills the
 * window once it is there. The event's arguments are held by value or in a shared copy until then,
 * because references received by the handler need not outlive it. Reward requests are first
 * checked for something to show, and a name change for permission.
 */
#include "GameLogic/framework/commonui/CommonUIController.h"
#include "GameLogic/homeroad/home/GameWorldTip.h"

#include <algorithm>

#include "GameLogic/framework/commonui/ChangeNameUI.h"
#include "GameLogic/framework/commonui/ChangeSexUI.h"
#include "GameLogic/framework/commonui/CommonBuyNumUI.h"
#include "GameLogic/framework/commonui/CommonChooseUI.h"
#include "GameLogic/framework/commonui/reward/GetBigPrizeUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/growth/equipment/EquipPropertyDetailUI.h"
#include "GameLogic/homeroad/saodang/SaoDangUI.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

// Each handler's parameters have to match what the sender of its event passes, so an event
// signature and its handler change together.
void CommonUIController::RegUIMessage() {
  AddEventListener(ICommUI_Event::ShowGetRewardUI, this, &CommonUIController::ShowGetRewardUI);
  AddEventListener(ICommUI_Event::ShowGetRewardUIYongPanJinJi, this, &CommonUIController::ShowGetRewardUIYongPanJinJi);
  AddEventListener(ICommUI_Event::ShowGetBigPrizeUI, this, &CommonUIController::ShowGetBigPrizeUI);
  AddEventListener(ICommUI_Event::ShowSaoDangUI, this, &CommonUIController::ShowSaoDangUI);
  AddEventListener(ICommUI_Event::ShowGameWorldTip, this, &CommonUIController::ShowGameWorldTip);
  AddEventListener(ICommUI_Event::ShowChangeNameUI, this, &CommonUIController::ShowChangeNameUI);
  AddEventListener(ICommUI_Event::CloseChangeNameUI, this, &CommonUIController::CloseChangeNameUI);
  AddEventListener(ICommUI_Event::ShowChangeSexUI, this, &CommonUIController::ShowChangeSexUI);
  AddEventListener(ICommUI_Event::CloseChangeSexUI, this, &CommonUIController::CloseChangeSexUI);
  AddEventListener(ICommUI_Event::ShowCommonChooseUI, this, &CommonUIController::ShowCommonChooseUI);
  AddEventListener(ICommUI_Event::ShowPropertyDetailUI, this, &CommonUIController::ShowPropertyDetailUI);
  AddEventListener(ICommUI_Event::ShowCommonBuyNumUI, this, &CommonUIController::ShowCommonBuyNumUI);
}

void CommonUIController::ShowSaoDangUI() { UISys::Mgr().ShowWindowAsync<SaoDangUI>(); }

void CommonUIController::ShowPropertyDetailUI(EquipPropertyDetailUIType type) {
  // The type is captured by value, as the callback may run after this handler has returned. The
  // switch has no default, so a new type needs its own case here or the window opens without a
  // property page chosen.
  UISys::Mgr().ShowWindowAsync<EquipPropertyDetailUI>([type](EquipPropertyDetailUI* window) {
    if (window == nullptr) return;
    switch (type) {
      case EquipPropertyDetailUIType::player:
        window->ShowProperty();
        break;
      case EquipPropertyDetailUIType::wing:
        window->ShowWingProperty();
        break;
      case EquipPropertyDetailUIType::tianfu:
        window->ShowTianFuProperty();
        break;
      case EquipPropertyDetailUIType::horse:
        window->ShowHorseProperty();
        break;
    }
  });
}

// Counts the entries the reward window would have to show. Of three awards with one of experience,
// the result is 3 with bShowExp and 2 without it.
int32_t CommonUIController::CountShownAwards(const net::CSBootyAwardList& awardList, bool bShowExp) {
  if (bShowExp) {
    return static_cast<int32_t>(awardList.AwardItem.size());
  }
  return static_cast<int32_t>(
      std::count_if(awardList.AwardItem.begin(), awardList.AwardItem.end(), [](const auto& item) {
        return item.AwardItemType != static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP);
      }));
}

void CommonUIController::ShowGetRewardUI(const net::CSBootyAwardList& awardList, bool bShowExp, bool, AdType) {
  // A list holding nothing but experience gives 0 when experience is hidden, so no empty reward
  // window opens.
  if (CountShownAwards(awardList, bShowExp) <= 0) {
    return;
  }
  // One shared copy lives as long as the callback needs it, and copying the callback does not copy
  // the awards again. The whole list goes to the window, with bShowExp telling it how to treat
  // experience.
  auto list = std::make_shared<net::CSBootyAwardList>(awardList);
  UISys::Mgr().ShowWindowAsync<GetRewardUI>([list, bShowExp](GetRewardUI* window) {
    if (window != nullptr) window->Add(*list, bShowExp);
  });
}

// Same steps as ShowGetRewardUI, but for a window class of its own, so a change to the check or
// the copying belongs in both.
void CommonUIController::ShowGetRewardUIYongPanJinJi(const net::CSBootyAwardList& awardList, bool bShowExp, bool,
                                                     AdType) {
  if (CountShownAwards(awardList, bShowExp) <= 0) {
    return;
  }
  auto list = std::make_shared<net::CSBootyAwardList>(awardList);
  UISys::Mgr().ShowWindowAsync<GetRewardUIYongPanJinJi>([list, bShowExp](GetRewardUIYongPanJinJi* window) {
    if (window != nullptr) window->Add(*list, bShowExp);
  });
}

void CommonUIController::ShowGetBigPrizeUI(const net::CSBootyAwardItem& item) {
  // A single award is small enough to be captured directly, without a shared copy.
  UISys::Mgr().ShowWindowAsync<GetBigPrizeUI>([item](GetBigPrizeUI* window) {
    if (window != nullptr) window->SetData(item);
  });
}

// Each request carries its own message, so one sent while the banner is still being made reaches it too.
void CommonUIController::ShowGameWorldTip(const net::CSBroadcastNotifyRes& msg) {
  UISys::Mgr().ShowWindowAsync<GameWorldTip>(lumo::Callback<void(GameWorldTip*)>([msg](GameWorldTip* tip) {
    if (tip != nullptr) tip->AddMessage(msg);
  }));
}

void CommonUIController::ShowChangeNameUI() {
  // Checked before opening, so a player who may not change the name never gets to the input
  // window.
  if (ActorHelper::CheckCanChangeName(true)) {
    UISys::Mgr().ShowWindowAsync<ChangeNameUI>();
  }
}

// Closed by name and not by type, so this string has to follow if the window's name changes.
void CommonUIController::CloseChangeNameUI() { UISys::Mgr().CloseWindow("ChangeNameUI"); }

void CommonUIController::ShowChangeSexUI() { UISys::Mgr().ShowWindowAsync<ChangeSexUI>(); }

void CommonUIController::CloseChangeSexUI() { UISys::Mgr().CloseWindow("ChangeSexUI"); }

void CommonUIController::ShowCommonChooseUI(const CommonChooseParam& param) {
  // The window keeps this pointer as its request for as long as it is open, since the OK button
  // still needs the callback and the tip from it. The copy makes it independent of the sender's
  // object.
  auto shared = std::make_shared<CommonChooseParam>(param);
  UISys::Mgr().ShowWindowAsync<CommonChooseUI>([shared](CommonChooseUI* window) {
    if (window != nullptr) {
      window->Init(shared);
    }
  });
}

void CommonUIController::ShowCommonBuyNumUI(ResDef::FuncType type, uint32_t dailyCanBuyCnt, int32_t singlePrice,
                                            ResDef::CurrencyType priceType) {
  // All four values are copied into the callback. InitCfg writes to the window's texts and icon,
  // so it can only run once the window exists and its nodes are bound.
  UISys::Mgr().ShowWindowAsync<CommonBuyNumUI>([=](CommonBuyNumUI* window) {
    if (window != nullptr) {
      window->InitCfg(type, dailyCanBuyCnt, singlePrice, priceType);
    }
  });
}

}  // namespace LumoGame
