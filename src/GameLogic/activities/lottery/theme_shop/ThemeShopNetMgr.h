#pragma once

// The theme shop's link to the game server: the entry, score and parameter pushes, handed to ThemeShopDataMgr,
// and the exchange request, whose reply shows the items received.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityThemeMall.h"

namespace LumoGame {

class ThemeShopNetMgr : public DataCenterModule<ThemeShopNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  // The home button shows its red point again at the next login.
  void OnRoleLogout() override;

  void ThemeExchangeReq(uint32_t id, int32_t count);

 private:
  void NotifyThemeExchangeCfg(const net::CSThemeExchangeMallCfgData& cfg);
  void NotifyThemeExchangeData(const net::CSThemeExchangeMallData& data);
  void NotifyThemeExchangeParam(const net::CSNotifyThemeExchangeParamCfg& param);
};

}  // namespace LumoGame
