/*
 * Turns the IShopUI events into opening and closing shop windows. RegUIMessage ties each event to
 * one handler and must run before any of them is raised. Windows open asynchronously, so handlers
 * with arguments copy what the window needs into a callback that fills it once it exists. Some
 * handlers check first whether the shop may show or whether the item is on quick sale.
 */
#include "GameLogic/commerce/shop/ui/ShopUIController.h"

#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/BuySTMAUI.h"
#include "GameLogic/commerce/shop/ui/QuickBuyUI.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/commerce/shop/ui/ShopOpenBoxUI.h"
#include "GameLogic/commerce/shop/ui/ShopPage.h"
#include "GameLogic/commerce/shop/ui/ShopUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/BuyBox.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

// A login world that is not found counts as allowed; only a known world that forbids the shop
// gives false.
bool ShopUIController::CanShowShop() {
  DataCenterSys& center = DataCenterSys::Instance();
  const WorldInfo* world = center.DirMgr().GetWorldInfo(center.DirMgr().LoginWorldId());
  return world == nullptr || !world->IsNotCanShowShop();
}

// The listeners live for the whole process, across role logouts.
void ShopUIController::RegUIMessage() {
  // Creates nothing yet: it leaves the home window a function that makes the shop page as a child
  // widget of that window, under the given strip. The function captures nothing, so it does not
  // depend on this controller.
  GameMainUI::SetPageMaker(BtnShop, [](GameMainUI& window, engine::Transform& strip) -> HomeChildPage* {
    return window.CreateWidgetByType<ShopPage>(&strip, true);
  });
  AddEventListener(IShopUI_Event::ShowShopUI, this, &ShopUIController::ShowShopUI);
  AddEventListener(IShopUI_Event::ShowBuySTMAUI, this, &ShopUIController::ShowBuySTMAUI);
  AddEventListener(IShopUI_Event::ShowQuickBuyUI, this, &ShopUIController::ShowQuickBuyUI);
  AddEventListener(IShopUI_Event::CloseQuickBuyUI, this, &ShopUIController::CloseQuickBuyUI);
  AddEventListener(IShopUI_Event::ShowQuickBuyUIGold, this, &ShopUIController::ShowQuickBuyUIGold);
  AddEventListener(IShopUI_Event::ShowShopNewBuyGoddsUIById, this, &ShopUIController::ShowShopNewBuyGoddsUIById);
  AddEventListener(IShopUI_Event::ShowShopBuyGoodsUI, this, &ShopUIController::ShowShopBuyGoodsUI);
  AddEventListener(IShopUI_Event::ShowShopBuyGoodsUIById, this, &ShopUIController::ShowShopBuyGoodsUIById);
  AddEventListener(IShopUI_Event::ShowOpenBoxUI, this, &ShopUIController::ShowOpenBoxUI);
  AddEventListener(IShopUI_Event::CloseOpenBoxUI, this, &ShopUIController::CloseOpenBoxUI);
}

void ShopUIController::ShowShopUI() {
  // A refused shop opens nothing and shows no message.
  if (CanShowShop()) UISys::Mgr().ShowWindowAsync<ShopUI>();
}

// Does not ask CanShowShop, unlike ShowShopUI and ShowQuickBuyUI, so the stamina purchase opens on
// every world. ShowQuickBuyUIGold does the same.
void ShopUIController::ShowBuySTMAUI() { UISys::Mgr().ShowWindowAsync<BuySTMAUI>(); }

void ShopUIController::ShowQuickBuyUI() {
  if (CanShowShop()) UISys::Mgr().ShowWindowAsync<QuickBuyUI>();
}

void ShopUIController::CloseQuickBuyUI() { UISys::Mgr().CloseWindow<QuickBuyUI>(); }

void ShopUIController::ShowQuickBuyUIGold() { UISys::Mgr().ShowWindowAsync<QuickBuyUIGold>(); }

void ShopUIController::ShowShopBuyGoodsUI(const net::CSOneShopItemData& svrData, uint32_t shopIndex) {
  // The goods are captured by value: svrData is a reference from whoever raised the event and may
  // be gone when the window is ready.
  UISys::Mgr().ShowWindowAsync<ShopBuyGoodsUI>([svrData, shopIndex](ShopBuyGoodsUI* window) {
    // The callback can be handed null, so each of these openers tests the window before filling
    // it.
    if (window != nullptr) window->InitUI(svrData, shopIndex);
  });
}

void ShopUIController::ShowShopBuyGoodsUIById(int32_t itemId, int32_t itemCnt) {
  // The item must have a quick-buy entry. Otherwise the player gets a tip and no window opens, so
  // InitUI is not reached for an item without one.
  if (ShopDataMgr::Instance().GetQuickBuyItemData(static_cast<uint32_t>(itemId)) == nullptr) {
    return UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_QUICKBUY_ERROR_TIP_NO_GOODS);
  }
  UISys::Mgr().ShowWindowAsync<ShopBuyGoodsUI>([itemId, itemCnt](ShopBuyGoodsUI* window) {
    if (window != nullptr) window->InitUI(itemId, itemCnt);
  });
}

// Applies the same entry check as ShowShopBuyGoodsUIById, but opens the other count window and
// also hands it buyCnt.
void ShopUIController::ShowShopNewBuyGoddsUIById(int32_t itemId, int32_t itemCnt, int32_t buyCnt) {
  if (ShopDataMgr::Instance().GetQuickBuyItemData(static_cast<uint32_t>(itemId)) == nullptr) {
    return UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_QUICKBUY_ERROR_TIP_NO_GOODS);
  }
  UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>([itemId, itemCnt, buyCnt](ShopBuyNewGoodsUI* window) {
    if (window != nullptr) window->InitUI(itemId, itemCnt, buyCnt);
  });
}

void ShopUIController::ShowOpenBoxUI(const net::CSBootyAwardList& awards, const ResDef::BuyBoxConfig& cfg,
                                     int32_t alreadyBuyNum) {
  // The awards are copied into the callback, while the configuration goes along as a pointer. A
  // row built on the caller's stack must therefore not be passed in, as it would be gone before
  // the window reads it.
  const ResDef::BuyBoxConfig* row = &cfg;  // table rows live for the process
  UISys::Mgr().ShowWindowAsync<ShopOpenBoxUI>(
      [awards, row, alreadyBuyNum](ShopOpenBoxUI* window) {
        if (window != nullptr) window->RefreshUI(awards, *row, alreadyBuyNum);
      },
      true);
}

void ShopUIController::CloseOpenBoxUI() { UISys::Mgr().CloseWindow<ShopOpenBoxUI>(); }

}  // namespace LumoGame
