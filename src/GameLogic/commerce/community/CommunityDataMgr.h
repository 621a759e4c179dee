#pragma once

// The community entries the server pushed (pages of the game on social networks, each with a logo, a name and
// an address), and the net module that receives them. The entries belong to the role that received them: its
// logout forgets them.

#include <optional>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventCommunity.h"

namespace LumoGame {

// The kinds of community, by entry id.
enum class CommunityName : int32_t { None = 0, FaceBook = 1, Discord = 2 };

// Cleared at logout by its net module, which the data center lists.
class CommunityDataMgr : public Singleton<CommunityDataMgr> {
 public:
  void OnRoleLogout() { m_communityConfigData = {}; }

  void UpdateCommunityCfg(const net::CSConmunityConfigData& cfg) { m_communityConfigData = cfg; }
  // The first entry, while there is one: the information window shows its community button then.
  std::optional<net::CSCommunityConfig> GetFbCommunityCfg() const;
  const net::CSConmunityConfigData& GetCommunityConfigData() const { return m_communityConfigData; }

 private:
  net::CSConmunityConfigData m_communityConfigData;
};

class CommunityNetMgr : public DataCenterModule<CommunityNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override { CommunityDataMgr::Instance().OnRoleLogout(); }

 private:
  void NotifyCommunityCfg(const net::CSConmunityConfigData& push);
};

}  // namespace LumoGame
