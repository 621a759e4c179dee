/*
 * Holds the latest copy of each server message, replaced whole and never merged, and then raises
 * the matching UI event. The events carry no data, so windows read the new state back through the
 * getters. Lookups scan the stored lists and give null when nothing matches.
 */
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXianYuanMainUI.h"

namespace LumoGame {

namespace {

// With no event interface to call, the event is dropped, but the data is already stored.
template <class... A>
void Raise(void (IXianYuanMainUI::*event)(A...), const A&... args) {
  if (auto* ui = GameEvent::Get<IXianYuanMainUI>()) (ui->*event)(args...);
}

}  // namespace

void XianYuanDataMgr::OnRoleLogout() {
  m_xianYuanData = {};
  m_xianYuanGiftCfg = {};
  m_xianYuanGiftData = {};
  m_xianYuanRankData.clear();
  m_xianYuanID = 0;
  m_challangeXianYuanID = 0;
}

void XianYuanDataMgr::UpdateXianYuanData(const net::CSNotifyXianYuanData& push) {
  // Storing comes before raising, since a handler that reads the getters during the event would
  // otherwise see the old data.
  m_xianYuanData = push;
  Raise(&IXianYuanMainUI::UpdateXianYuanData);
}

void XianYuanDataMgr::UpdateXianYuanGiftCfg(const net::CSNotifyXianYuanGiftCfg& push) {
  m_xianYuanGiftCfg = push;
  Raise(&IXianYuanMainUI::UpdateXianYuanGiftCfg);
}

void XianYuanDataMgr::UpdateXianYuanGiftData(const net::CSNotifyXianYuanGiftData& push) {
  m_xianYuanGiftData = push;
  Raise(&IXianYuanMainUI::UpdateXianYuanGiftData);
}

void XianYuanDataMgr::UpdateGlobalXianYuanData(const net::CSNotifyGlobalXianYuanData& res) {
  // The boss id and the list change together, so RankListXianYuanID tells whose places RankData
  // holds.
  m_xianYuanID = res.XianYuanID;
  m_xianYuanRankData = res.DataList;
  Raise(&IXianYuanMainUI::UpdateGlobalXianYuanData);
}

const net::CSXianYuanGlobalDataEntry* XianYuanDataMgr::GetXianYuanGlobalDataEntry(uint32_t rank) const {
  auto found = std::find_if(m_xianYuanRankData.begin(), m_xianYuanRankData.end(),
                            [rank](const auto& entry) { return entry.XianYuanRank == rank; });
  // The pointer leads into the stored list; the next rank answer or a logout invalidates it, so it
  // must not be kept.
  return found == m_xianYuanRankData.end() ? nullptr : &*found;
}

const net::CSXianYuanGiftCfgEntry* XianYuanDataMgr::GetXianYuanGiftCfgEntry(uint32_t giftId) const {
  const auto& list = m_xianYuanGiftCfg.CfgList;
  auto found = std::find_if(list.begin(), list.end(), [giftId](const auto& entry) { return entry.GiftID == giftId; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace LumoGame
