#pragma once

// Opens the shop's windows on the IShopUI events that any screen raises: the stamina purchase, the diamond and
// gold top-ups, the count window of a quick-buy item and the box opening; and makes the home screen's shop page.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace net {
struct CSBootyAwardList;
struct CSOneShopItemData;
}  // namespace net
namespace ResDef {
struct BuyBoxConfig;
}  // namespace ResDef

namespace LumoGame {

class ShopUIController : public IUiController {
 public:
  void RegUIMessage() override;
  // False on a login world that may not show the shop (a review world in the browser edition on iOS).
  static bool CanShowShop();

 private:
  void ShowShopUI();
  void ShowBuySTMAUI();
  void ShowQuickBuyUI();
  void CloseQuickBuyUI();
  void ShowQuickBuyUIGold();
  void ShowShopBuyGoodsUI(const net::CSOneShopItemData& svrData, uint32_t shopIndex);
  void ShowShopBuyGoodsUIById(int32_t itemId, int32_t itemCnt);
  void ShowShopNewBuyGoddsUIById(int32_t itemId, int32_t itemCnt, int32_t buyCnt);
  void ShowOpenBoxUI(const net::CSBootyAwardList& awards, const ResDef::BuyBoxConfig& cfg, int32_t alreadyBuyNum);
  void CloseOpenBoxUI();
};

}  // namespace LumoGame
