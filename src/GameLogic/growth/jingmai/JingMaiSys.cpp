/*
 * Keeps the latest pushed meridian state and tells the windows to redraw after each push. Both
 * handlers store first and raise the refresh last, because the listeners read the new values back
 * from here.
 */
#include "GameLogic/growth/jingmai/JingMaiSys.h"

#include "GameLogic/framework/events/IJingMaiUI.h"
#include "GameLogic/growth/jingmai/JingMaiCfgMgr.h"

namespace LumoGame {

namespace {

void SendRefresh() {
  if (auto* ui = GameEvent::Get<IJingMaiUI>()) ui->RefreshJingMaiData();
}

}  // namespace

void JingMaiSys::OnRoleLogout() {
  m_jingmaiDic.clear();
  CurMaiLuo = 0;
  CurJingMaiScore = 0;
}

void JingMaiSys::HandJingMaiData(const net::CSNotifyJingMaiData& push) {
  CurJingMaiScore = push.Score;
  // A Total of 1 marks a full list that replaces the map; otherwise the entries are merged,
  // overwriting equal ids and keeping the rest.
  if (push.Total == 1) m_jingmaiDic.clear();
  for (const net::CSJingMaiEntry& entry : push.JingMaiList) m_jingmaiDic[entry.JingMaiID] = entry;
  SendRefresh();
}

void JingMaiSys::HandNotifyMaiLuo(const net::CSNotifyMaiLuo& push) {
  CurMaiLuo = push.MaiLuo;
  SendRefresh();
}

// The pointer is into the map, so it must not be kept across a full push or a logout.
const net::CSJingMaiEntry* JingMaiSys::GetJingMaiById(uint32_t id) const {
  auto found = m_jingmaiDic.find(id);
  return found == m_jingmaiDic.end() ? nullptr : &found->second;
}

net::CSJingMaiEntry JingMaiSys::GetCurJingMai() const {
  return m_jingmaiDic.empty() ? DefaultEntry() : m_jingmaiDic.rbegin()->second;
}

std::vector<net::CSJingMaiEntry> JingMaiSys::GetJingMaiList() const {
  std::vector<net::CSJingMaiEntry> list;
  for (const auto& [id, entry] : m_jingmaiDic) list.push_back(entry);
  if (list.empty()) list.push_back(DefaultEntry());
  return list;
}

const ResDef::JingMaiChengHaoConfig* JingMaiSys::GetCurChengHao() const {
  return JingMaiCfgMgr::Instance().GetCurChengHao(CurJingMaiScore);
}

}  // namespace LumoGame
