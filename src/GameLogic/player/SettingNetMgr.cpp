/*
 * Wraps each setting change in its typed request, passes the caller's reply on to the shared
 * Request and returns the bool that Request gives.
 */
#include "GameLogic/player/SettingNetMgr.h"

namespace LumoGame {

bool SettingNetMgr::RoleRenameReq(const std::string& roleName, Reply<net::CSRoleRenameRes> onReply) {
  return Request<net::CSRoleRenameRes>(net::CSRoleRenameReq{.RoleName = roleName}, std::move(onReply));
}

bool SettingNetMgr::RoleModifyBodyTypeReq(uint8_t bodyType, Reply<net::CSRoleModifyBodyTypeRes> onReply) {
  return Request<net::CSRoleModifyBodyTypeRes>(net::CSRoleModifyBodyTypeReq{.BodyType = bodyType}, std::move(onReply));
}

}  // namespace LumoGame
