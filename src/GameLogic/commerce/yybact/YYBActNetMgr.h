#pragma once

// The app-store channel's privilege activity: its reward, page and residence time (asked at each role login on
// that channel), the role's progress (0 not visited, 1 visited, 2 claimed; only the push sets it) and the two
// player actions, the visit and the claim. All of it belongs to the role and goes at its logout.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventStoreReview.h"

namespace LumoGame {

class YYBActNetMgr : public DataCenterModule<YYBActNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;
  void OnLoginData();

  void ReqGetYYBCfg();
  void ReqGetYYBAward(uint8_t opType);

  const std::vector<net::CSBootyAwardItem>& YYBActAwardList() const { return m_YYBActAwardList; }
  uint8_t ActState() const { return m_actState; }
  const std::string& Url() const { return m_url; }
  uint32_t DelayTime() const { return m_delayTime; }
  bool IsYYBActOpen() const { return m_isYYBActOpen; }

  // The push of the role's progress and the replies to the two requests.
  void HandleYYBActData(const net::CSYYBPrivilegeData& push);
  void HandleYYBActCfg(const net::CSYYBPrivilegeConfigRes& res);
  void HandleGetYYBAwardRes(const net::CSYYBPrivilegeOpRes& res);

 private:
  std::vector<net::CSBootyAwardItem> m_YYBActAwardList;
  uint8_t m_actState = 0;
  std::string m_url;
  uint32_t m_delayTime = 0;
  bool m_isYYBActOpen = false;
};

}  // namespace LumoGame
