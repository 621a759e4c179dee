#pragma once

// The theme shop's entries, the role's theme score and exchange counts, and the display parameters, as the server
// pushed them. It answers whether an entry can be exchanged, which lights the home button's red point together
// with the entrance flag (set at every login until the shop is opened).

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class ThemeShopDataMgr : public BaseLogicSys<ThemeShopDataMgr> {
 public:
  // A role's score and counts are its own: the next role sees none of them.
  void OnRoleLogout() override;

  void DisposeThemeShopCfg(const net::CSThemeExchangeMallCfgData& cfg);
  void DisposeThemeShopData(const net::CSThemeExchangeMallData& data);
  void DisposeThemeShopParam(const net::CSNotifyThemeExchangeParamCfg& param);

  // The entries in the order their ids were first pushed.
  std::vector<net::CSThemeExchangeMallEntry> ThemeExchangeMallCfgLst() const;
  uint32_t Score() const { return m_Score; }
  bool EntranceRed() const { return m_entranceRed; }
  void SetEntranceRed(bool value) { m_entranceRed = value; }

  bool CheckCanExchangeById(uint32_t id) const;
  bool CheckCanExchange() const;
  const net::CSThemeExchangeData* GetThemeExchangeDataById(uint32_t id) const;
  uint32_t GetThemeExchangeParamCfgById(uint32_t id) const;

 private:
  lumo::OrderedMap<uint32_t, net::CSThemeExchangeMallEntry> m_themeExchangeMallCfgDic;
  lumo::OrderedMap<uint32_t, net::CSThemeExchangeData> m_themeExchangeMallDataDic;
  lumo::OrderedMap<uint32_t, net::CSThemeExchangeParamCfgEntry> m_ThemeExchangeParamCfgEntryDic;
  uint32_t m_Score = 0;
  bool m_entranceRed = true;
};

}  // namespace LumoGame
