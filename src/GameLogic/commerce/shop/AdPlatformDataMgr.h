#pragma once

// The advertisement platform's video tasks as the server pushes them: the award of each watch by sub type, the
// progress awards, and the role's progress and watch data.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/OfferAdvert.h"

namespace LumoGame {

class AdPlatformDataMgr : public BaseLogicSys<AdPlatformDataMgr> {
 public:
  void OnRoleLogout() override;

  // A sub type already held keeps its entry.
  void UpdateWatchAwardCfg(const net::CSNotifyAdVideoWatchAwardCfg& cfg);
  void UpdateProgressAwardCfg(const net::CSNotifyAdVideoProgressAwardCfg& cfg);
  void UpdateVideoData(const net::CSNotifyAdVideoData& data);

  const std::map<uint8_t, net::CSAdVideoWatchAwardCfgEntry>& WatchAwardCfgs() const { return m_adPlatformConfigDict; }
  const std::vector<net::CSAdVideoProgressAwardCfgEntry>& ProgressAwardCfgs() const {
    return m_adPlaAwardProConfigList;
  }
  // Null until the first push, and after a logout.
  const net::CSNotifyAdVideoData* VideoData() const { return m_adVideoData ? &*m_adVideoData : nullptr; }

 private:
  std::map<uint8_t, net::CSAdVideoWatchAwardCfgEntry> m_adPlatformConfigDict;
  std::vector<net::CSAdVideoProgressAwardCfgEntry> m_adPlaAwardProConfigList;
  std::optional<net::CSNotifyAdVideoData> m_adVideoData;
};

// The pushes of the advertisement platform, handed to AdPlatformDataMgr.
class AdPlatformNetMgr : public DataCenterModule<AdPlatformNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void OnWatchAwardCfg(const net::CSNotifyAdVideoWatchAwardCfg& cfg);
  void OnProgressAwardCfg(const net::CSNotifyAdVideoProgressAwardCfg& cfg);
  void OnVideoData(const net::CSNotifyAdVideoData& data);
};

}  // namespace LumoGame
