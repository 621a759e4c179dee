/*
 * Settles the server's answer to a sweep run: a reward list or a refusal takes one run off the
 * pending count, which never drops below zero, before the window is told to redraw.
 */
#include "GameLogic/homeroad/saodang/SaoDangDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

void SaoDangDataMgr::AddSaoDang(const net::CSBootyAwardList& awards) {
  if (m_pendingRuns > 0) --m_pendingRuns;
  m_saoDangAwardList.push_back(awards);
  if (auto* ui = GameEvent::Get<ICommUI>()) ui->RefreshSaoDang();
}

void SaoDangDataMgr::OnRunRefused() {
  if (m_pendingRuns > 0) --m_pendingRuns;
  if (auto* ui = GameEvent::Get<ICommUI>()) ui->RefreshSaoDang();
}

void SaoDangDataMgr::OnRoleLogout() {
  ClearSaoDang();
  m_pendingRuns = 0;
}

}  // namespace LumoGame
