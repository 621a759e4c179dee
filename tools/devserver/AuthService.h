#pragma once

// GET /auth?uuid=NAME&passwd=PASSWORD: the account authentication. A new name registers with its password; a
// known one must give its password. The answer carries the login key that the game connection checks.

#include "devserver/AccountStore.h"
#include "devserver/Router.h"

namespace devserver {

class AuthService {
 public:
  explicit AuthService(AccountStore& accounts) : accounts_(accounts) {}
  void AddRoutes(Router& router) const;

  static constexpr const char* kChannelName = "dev";

 private:
  AccountStore& accounts_;
};

}  // namespace devserver
