#pragma once

// The role requests of the login: a random name, creating a role and logging a role in.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"

namespace LumoGame {

class LoginShareData : public Singleton<LoginShareData>, public NetMgrBase {
 public:
  // The callback gets (0, name) on success and (1, "") when the server refused.
  using NameCallback = lumo::Callback<void(int32_t, const std::string&)>;

  void ReqRandomName(uint8_t bodyType, NameCallback callback = {});
  void RequestCreate(uint8_t bodyType, const std::string& roleName);
  void ReqRoleLogin(uint64_t roleId);
};

}  // namespace LumoGame
