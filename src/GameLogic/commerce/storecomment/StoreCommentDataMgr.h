#pragma once

// The store review guide as the server last pushed it: the texts and reward of its configuration, the role's
// state (open, reviewed, rewarded), and the rules that offer the guide and its reward.

#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/EventShare.h"

namespace LumoGame {

class StoreCommentDataMgr : public BaseLogicSys<StoreCommentDataMgr> {
 public:
  void OnRoleLogout() override;

  void UpdateStoreCommentConfig(const net::CSStoreCommentGuideConfigNotify& config);
  void UpdateStoreCommentData(const net::CSStoreCommentGuideDataNotify& data);

  const net::CSStoreCommentGuideConfigNotify* GetConfig() const { return m_config ? &*m_config : nullptr; }
  const net::CSStoreCommentGuideDataNotify* GetData() const { return m_data ? &*m_data : nullptr; }
  // The reward of the last configuration; kept over a logout until the next configuration replaces it.
  const std::vector<net::CSBootyAwardItem>& GetBootyAwardList() const { return m_bootyList; }
  bool IsOpen() const { return m_data && m_data->IsOpen == 1; }
  bool IsCommented() const { return m_data && m_data->IsCommented == 1; }
  // Never on iOS, where reviews are not rewarded.
  bool HaveAwardToGet() const;
  // Whether the guide is offered now: its feature and activity open, the server's guide open, and something
  // left to do on this platform.
  bool CheckFuncOpen() const;

 private:
  std::optional<net::CSStoreCommentGuideConfigNotify> m_config;
  std::optional<net::CSStoreCommentGuideDataNotify> m_data;
  std::vector<net::CSBootyAwardItem> m_bootyList;
};

}  // namespace LumoGame
