#pragma once

// Sharing to social platforms: the pushed share configuration and the count of shares made, and the share
// bridge's outcome, where a successful share asks the server for its reward. Created on first use, initialised
// once at logic start, cleared when the role's data is.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventShare.h"

namespace LumoGame {

class ShareDataMgr {
 public:
  enum class PlatformType : int32_t { FaceBook = 1 };

  static ShareDataMgr& Instance();
  ShareDataMgr();
  ~ShareDataMgr();

  // Makes this manager the share bridge's callback.
  void Init();
  void OnRoleLogout();

  void UpdateShareData(const net::CSSharedData& data);
  void UpdateSharePlatformCfg(const net::CSSharePlantformConfigData& record) { m_sharePlatformConfigData = record; }
  void UpdateShareTextConfigData(const net::CSShareTextConfigData& record) { m_shareTextConfigData = record; }
  bool CheckHaveShareCount() const;
  std::optional<net::CSPlatformEntry> GetPlatformEntry(PlatformType type) const;
  const net::CSSharedData* CurShareActData() const { return m_curShareActData ? &*m_curShareActData : nullptr; }

  // The share bridge's outcome.
  void OnError(int errCode, const std::string& error);
  void OnSuccess();

 private:
  class Callbacks;

  std::optional<net::CSShareTextConfigData> m_shareTextConfigData;
  std::optional<net::CSSharePlantformConfigData> m_sharePlatformConfigData;
  std::optional<net::CSSharedData> m_curShareActData;
  std::shared_ptr<Callbacks> m_callbacks;
};

class ShareNetMgr : public DataCenterModule<ShareNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void ShareSucceedRewardReq(int32_t activeId);

 private:
  void OnTextConfig(const net::CSShareTextConfigData& push);
  void OnPlatformConfig(const net::CSSharePlantformConfigData& push);
  void OnShareData(const net::CSSharedData& push);
};

}  // namespace LumoGame
