/*
 * Turns a request's query into a stored role, looking the role up only after both numbers parse
 * and the login key passes.
 */
#include "devserver/web/UploadLogin.h"

#include <cstdint>

namespace devserver {

std::optional<StoredRole> UploaderRole(const AccountStore& accounts, const Request& request) {
  uint32_t uin = 0;
  int32_t worldId = 0;
  if (!ParseNumber(QueryText(request, "uin"), uin) || !ParseNumber(QueryText(request, "worldid"), worldId) ||
      !accounts.CheckLoginKey(uin, QueryText(request, "loginkey"))) {
    return std::nullopt;
  }
  return accounts.RoleOf(uin, worldId);
}

}  // namespace devserver
