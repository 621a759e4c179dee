/*
 * Keeps the latest spirit pool state the server pushed. LingGenNetMgr registers for two pushes and
 * passes each to LingGenSysMgr, which stores the values first and raises the ILingGenUI event
 * afterwards, so listeners that call the getters read the new state.
 */
#include "GameLogic/growth/linggen/LingGenSysMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ILingGenUI.h"

namespace LumoGame {

// Clears every cached field, so the next role to log in does not start with this one's pool.
void LingGenSysMgr::OnRoleLogout() {
  m_chiFiveEleEntries.clear();
  m_lingChiLevel = 0;
  m_lingQiCount = 0;
  m_getLingQiTime = 0;
}

void LingGenSysMgr::HandLingChiData(const net::CSNotifyPlayerLingChiData& data) {
  m_chiFiveEleEntries = data.FiveEleList;
  m_lingQiCount = data.LingQi;
  m_lingChiLevel = data.Level;
  if (auto* ui = GameEvent::Get<ILingGenUI>()) ui->UpdateLingGenData();
}

void LingGenSysMgr::HandLingQiCount(const net::CSNotifyPlayerLingQiData& data) {
  m_lingQiCount = data.LingQi;
  // Only this push carries the time; the pool push leaves it unchanged.
  m_getLingQiTime = static_cast<int32_t>(data.LastGenLingQiTime);
  if (auto* ui = GameEvent::Get<ILingGenUI>()) {
    ui->HandLingQi(static_cast<int32_t>(data.GenLingQi));
    ui->UpdataLingQi();
  }
}

void LingGenNetMgr::Init() {
  OnPush<net::CSNotifyPlayerLingChiData>(&LingGenNetMgr::NotifyPlayerLingChiData);
  OnPush<net::CSNotifyPlayerLingQiData>(&LingGenNetMgr::NotifyPlayerLingQiData);
}

void LingGenNetMgr::NotifyPlayerLingChiData(const net::CSNotifyPlayerLingChiData& push) {
  LingGenSysMgr::Instance().HandLingChiData(push);
}

void LingGenNetMgr::NotifyPlayerLingQiData(const net::CSNotifyPlayerLingQiData& push) {
  LingGenSysMgr::Instance().HandLingQiCount(push);
}

}  // namespace LumoGame
