#pragma once

// The account-binding event: the reward and the claim time the server pushes, whether the platform reported a
// binding, and the claim. All of it belongs to the role and goes at its logout.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventStoreReview.h"

namespace LumoGame {

class BindAccountActNetMgr : public DataCenterModule<BindAccountActNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;

  void ReqGetBindActAward();

  void HandleBindActCfg(const net::CSNotifyAccountBindActCfg& cfg);
  void HandleBindActData(const net::CSNotifyAccountBindActData& data);
  void HandleGetBindActAwardRes(const net::CSGetAccountBindActAwardRes& res);
  void OnBindAccountSuccess();

  const std::vector<net::CSBootyAwardItem>& BindActAwardList() const { return m_BindActAwardList; }
  int32_t GetAwardTime() const { return m_getAwardTime; }
  bool BindSuccess() const { return m_bindSuccess; }

 private:
  std::vector<net::CSBootyAwardItem> m_BindActAwardList;
  int32_t m_getAwardTime = 0;
  bool m_bindSuccess = false;
};

}  // namespace LumoGame
