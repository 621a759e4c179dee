/*
 * Passes messages between the server and the theme shop. Each push goes straight to
 * ThemeShopDataMgr, and this class keeps no shop data itself. An exchange request comes from the
 * count window, and its reply only opens the reward display.
 */
#include "GameLogic/activities/lottery/theme_shop/ThemeShopNetMgr.h"

#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

void ThemeShopNetMgr::Init() {
  OnPush<net::CSThemeExchangeMallCfgData>(&ThemeShopNetMgr::NotifyThemeExchangeCfg);
  OnPush<net::CSThemeExchangeMallData>(&ThemeShopNetMgr::NotifyThemeExchangeData);
  OnPush<net::CSNotifyThemeExchangeParamCfg>(&ThemeShopNetMgr::NotifyThemeExchangeParam);
}

// Scores and counts are cleared by ThemeShopDataMgr's own logout, which sets this flag too, so the
// order of the two does not matter.
void ThemeShopNetMgr::OnRoleLogout() { ThemeShopDataMgr::Instance().SetEntranceRed(true); }

void ThemeShopNetMgr::NotifyThemeExchangeCfg(const net::CSThemeExchangeMallCfgData& cfg) {
  ThemeShopDataMgr::Instance().DisposeThemeShopCfg(cfg);
}

void ThemeShopNetMgr::NotifyThemeExchangeData(const net::CSThemeExchangeMallData& data) {
  // Of the three pushes, this one also makes an open shop window redraw.
  ThemeShopDataMgr::Instance().DisposeThemeShopData(data);
}

void ThemeShopNetMgr::NotifyThemeExchangeParam(const net::CSNotifyThemeExchangeParamCfg& param) {
  ThemeShopDataMgr::Instance().DisposeThemeShopParam(param);
}

// The new score and counts come with the server's next data push.
void ThemeShopNetMgr::ThemeExchangeReq(uint32_t id, int32_t count) {
  // Id and count are sent as given; the count window got its maximum from
  // ThemeShopItem::MaxExchange.
  Request<net::CSThemeExchangeRes>(net::CSThemeExchangeReq{.ExchangeID = id, .ExchangeCount = count},
                                   {this, [](const net::CSThemeExchangeRes& res) {
                                      GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyList, false, false,
                                                                                 AdType::AD_TYPE_SIGN);
                                    }});
}

}  // namespace LumoGame
