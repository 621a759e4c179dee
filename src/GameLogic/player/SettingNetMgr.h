#pragma once

// The role's own settings on the server: its name and its body type.

#include <cstdint>
#include <string>

#include "GameLogic/core/Singleton.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameProto/net/Account.h"

namespace LumoGame {

class SettingNetMgr : public Singleton<SettingNetMgr>, public NetMgrBase {
 public:
  // Both wait with the waiting indicator; the reply runs only for a whole answer without an error result.
  bool RoleRenameReq(const std::string& roleName, Reply<net::CSRoleRenameRes> onReply);
  bool RoleModifyBodyTypeReq(uint8_t bodyType, Reply<net::CSRoleModifyBodyTypeRes> onReply);
};

}  // namespace LumoGame
