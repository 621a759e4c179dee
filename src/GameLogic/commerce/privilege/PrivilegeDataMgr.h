#pragma once

// The privileges the player has bought, as the server last sent them, turned into the numbers their users need.
// The server scales each value by 10000.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Account.h"

namespace LumoGame {

// A privilege's number and whether the player has the privilege; without it the number is the neutral one.
template <class T>
struct PrivilegeValue {
  bool have = false;
  T value{};
};

class PrivilegeDataMgr : public DataCenterModule<PrivilegeDataMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override { ClearData(); }

  // The first entry of the type (its low 8 bits), or null.
  const net::CSPrivilegeEntry* GetPrivilegeData(uint32_t type) const;
  // 1 - value, never below 0; 1 without the privilege.
  PrivilegeValue<float> GetPrivilegeDiscount(uint32_t type) const;
  // The value; 1 without the privilege.
  PrivilegeValue<float> GetPrivilegeFloatVal(uint32_t type) const;
  // The whole part of the value; 0 without the privilege.
  PrivilegeValue<uint32_t> GetPrivilegeUIntVal(uint32_t type) const;
  void ClearData() { m_svrNotifyPrivilegeData.reset(); }

  void HandleNotifyPrivilegeData(const net::CSNotifyPrivilegeData& notify);

 private:
  std::optional<net::CSNotifyPrivilegeData> m_svrNotifyPrivilegeData;
};

}  // namespace LumoGame
