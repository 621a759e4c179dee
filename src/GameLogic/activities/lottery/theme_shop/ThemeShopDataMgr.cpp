/*
 * Keeps what the server pushed about the theme shop and answers questions from it without
 * contacting the server. Three Dispose methods fill the maps, and the getters and checks read them
 * by id. Only a data push tells the open window to redraw. Logout empties everything, so the
 * pushes must arrive again before a check can succeed.
 */
#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IThemeShopUI.h"

namespace LumoGame {

void ThemeShopDataMgr::OnRoleLogout() {
  m_themeExchangeMallCfgDic.Clear();
  m_themeExchangeMallDataDic.Clear();
  m_ThemeExchangeParamCfgEntryDic.Clear();
  m_Score = 0;
  m_entranceRed = true;
}

// Entries are merged by id: a known id keeps its place, and an entry the push leaves out stays.
void ThemeShopDataMgr::DisposeThemeShopCfg(const net::CSThemeExchangeMallCfgData& cfg) {
  for (const auto& entry : cfg.CfgList) m_themeExchangeMallCfgDic.Set(entry.ExchangeID, entry);
}

void ThemeShopDataMgr::DisposeThemeShopData(const net::CSThemeExchangeMallData& data) {
  m_Score = data.Score;
  // The score is replaced, while counts are merged by goods id, which is the same id as the
  // entry's ExchangeID.
  for (const auto& count : data.ExchangeList) m_themeExchangeMallDataDic.Set(count.GoodsID, count);
  if (auto* ui = GameEvent::Get<IThemeShopUI>()) ui->UpdateThemeShopData();
}

void ThemeShopDataMgr::DisposeThemeShopParam(const net::CSNotifyThemeExchangeParamCfg& param) {
  // Unlike the entries, parameters are replaced as a whole, so one left out of the push reads as 0
  // afterwards.
  m_ThemeExchangeParamCfgEntryDic.Clear();
  for (const auto& entry : param.CfgList) m_ThemeExchangeParamCfgEntryDic.Set(entry.ParamID, entry);
}

std::vector<net::CSThemeExchangeMallEntry> ThemeShopDataMgr::ThemeExchangeMallCfgLst() const {
  std::vector<net::CSThemeExchangeMallEntry> list;
  list.reserve(m_themeExchangeMallCfgDic.Size());
  for (const auto& [id, entry] : m_themeExchangeMallCfgDic) list.push_back(entry);
  return list;
}

// A limit of 0 without a count record allows nothing.
bool ThemeShopDataMgr::CheckCanExchangeById(uint32_t id) const {
  const auto* entry = m_themeExchangeMallCfgDic.Find(id);
  if (entry == nullptr || m_Score < entry->Price) return false;
  const auto* count = m_themeExchangeMallDataDic.Find(id);
  // With score 50, price 30 and limit 2, a count of 1 passes and a count of 2 fails.
  return count != nullptr ? count->Count < entry->LimitBuyCnt : entry->LimitBuyCnt != 0;
}

bool ThemeShopDataMgr::CheckCanExchange() const {
  for (const auto& [id, entry] : m_themeExchangeMallCfgDic) {
    if (CheckCanExchangeById(id)) return true;
  }
  return false;
}

const net::CSThemeExchangeData* ThemeShopDataMgr::GetThemeExchangeDataById(uint32_t id) const {
  return m_themeExchangeMallDataDic.Find(id);
}

uint32_t ThemeShopDataMgr::GetThemeExchangeParamCfgById(uint32_t id) const {
  const auto* entry = m_ThemeExchangeParamCfgEntryDic.Find(id);
  return entry == nullptr ? 0 : entry->ParamValue;
}

}  // namespace LumoGame
