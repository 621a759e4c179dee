#pragma once

// The rewards of the sweep runs of one sweep, one list per run in the order the server answered them; the sweep
// window reveals them one after another. Emptied at logout.

#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

class SaoDangDataMgr : public Singleton<SaoDangDataMgr> {
 public:
  const std::vector<net::CSBootyAwardList>& SaoDangAwardList() const { return m_saoDangAwardList; }
  void AddSaoDang(const net::CSBootyAwardList& awards);
  void ClearSaoDang() { m_saoDangAwardList.clear(); }
  void OnRoleLogout();

  // Runs asked of the server and not yet answered or refused.
  int32_t PendingRuns() const { return m_pendingRuns; }
  void OnRunSent() { ++m_pendingRuns; }
  void OnRunRefused();

 private:
  std::vector<net::CSBootyAwardList> m_saoDangAwardList;
  int32_t m_pendingRuns = 0;
};

}  // namespace LumoGame
