#pragma once

// The VIP customer-service page's data: the server's switch for the player and the page's texts and pictures,
// both pushed and kept until logout, and the device's choice to hide the page's home-screen entrance.

#include <cstdint>
#include <optional>
#include <string>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityVipService.h"

namespace LumoGame {

// Kept per device, shared by every role on it. A record saved before the set mark existed never hides the entrance.
class SVIPSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "SVIPSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;
  // Marks the record as set and saves it.
  void Store() {
    m_isSet = 1;
    Save();
  }

  int32_t m_isSet = 0;
  int32_t m_isBlock = 0;
  int32_t m_lastClickTime = 0;
};

class SVIPDataMgr : public BaseLogicSys<SVIPDataMgr> {
 public:
  static constexpr int32_t kActivityType = 94;

  std::string SystemName() const override { return "SVIPDataMgr"; }
  void OnRoleLogout() override;

  void UpdateSuperVIPConfig(const net::CSSpuerVIPConfigNotify& cfg);
  void UpdateSuperVIPData(const net::CSSpuerVIPDataNotify& data);
  const net::CSSpuerVIPConfigNotify* GetVIPBaseConfig() const {
    return m_superVIPBaseConfig ? &*m_superVIPBaseConfig : nullptr;
  }
  bool IsOpen() const { return m_isOpen; }
  // Once a server-local day until the page has been looked at, while the activity runs and the page is open.
  bool CheckSVIPRedPoint() const;
  // Whether the home screen's own entrance shows: the function, the activity (or its delay), the switch and the
  // device's choice.
  bool IsEntranceShown() const;

 private:
  std::optional<net::CSSpuerVIPConfigNotify> m_superVIPBaseConfig;
  bool m_isOpen = false;
};

class SVIPNetMgr : public DataCenterModule<SVIPNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void OnConfig(const net::CSSpuerVIPConfigNotify& push) { SVIPDataMgr::Instance().UpdateSuperVIPConfig(push); }
  void OnData(const net::CSSpuerVIPDataNotify& push) { SVIPDataMgr::Instance().UpdateSuperVIPData(push); }
};

// True when a page last seen at `seenSeconds` (server seconds) should show its red point again: the two are
// compared as server-local calendar dates.
bool IsSeenOnAnotherDay(int32_t seenSeconds);

}  // namespace LumoGame
