#pragma once

// The role's own settings on the server: its name, body type and personal signature, gift codes and the red
// nodes a click clears, and the server's check of a signature.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/Task.h"

namespace LumoGame {

class SettingNetMgr : public Singleton<SettingNetMgr>, public NetMgrBase {
 public:
  // Both wait with the waiting indicator; the reply runs only for a whole answer without an error result.
  bool RoleRenameReq(const std::string& roleName, Reply<net::CSRoleRenameRes> onReply);
  bool RoleModifyBodyTypeReq(uint8_t bodyType, Reply<net::CSRoleModifyBodyTypeRes> onReply);
  bool SetPersonalSignReq(const std::string& sign);
  // A good code shows its rewards.
  bool ExchangeGiftReq(const std::string& code);
  bool ClearRedNodeReq(int32_t redNodeType, int32_t redNodeParam);
  // The push of the server's check of a signature; its failure shows as a tip.
  void RegCmdHandle();

 private:
  void OnGiftExchanged(const net::CSGetChannelGiftRes& res);
  void OnCheckResult(const net::CSNotifyCheckResult&) {}
};

}  // namespace LumoGame
