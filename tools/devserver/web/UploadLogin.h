#pragma once

// The login that a role's uploads carry as query parameters, uin=U&worldid=W&loginkey=K: the account's number, the
// world of its role and the account's login key from /auth. The services that keep files for a role take them only
// so, each in the role's own folder.

#include <optional>

#include "devserver/net/Http.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

inline constexpr const char* kNoUploadLogin = "the upload does not carry the login key of a role's account";

// The role whose account's own login key the request carries, or none.
std::optional<StoredRole> UploaderRole(const AccountStore& accounts, const Request& request);

}  // namespace devserver
