/*
 * Passes each pushed community list to the shared store, where it replaces the previous one, and
 * hands out a copy of the first entry.
 */
#include "GameLogic/commerce/community/CommunityDataMgr.h"

namespace LumoGame {

// The entry is picked by its position; its ID is not looked at.
std::optional<net::CSCommunityConfig> CommunityDataMgr::GetFbCommunityCfg() const {
  if (m_communityConfigData.ConmunityConfigList.empty()) return std::nullopt;
  return m_communityConfigData.ConmunityConfigList.front();
}

void CommunityNetMgr::Init() { OnPush<net::CSConmunityConfigData>(&CommunityNetMgr::NotifyCommunityCfg); }

void CommunityNetMgr::NotifyCommunityCfg(const net::CSConmunityConfigData& push) {
  CommunityDataMgr::Instance().UpdateCommunityCfg(push);
}

}  // namespace LumoGame
