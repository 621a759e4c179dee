#pragma once

// GET /auth?uuid=NAME&passwd=PASSWORD: the account authentication. A new name registers with its password; a
// known one must give its password. The answer carries the login key that the game connection checks.

#include "devserver/net/Router.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

class AuthService {
 public:
  explicit AuthService(AccountStore& accounts) : accounts_(accounts) {}
  void AddRoutes(Router& router) const;

  static constexpr const char* kChannelName = "dev";
  // The refusal of a web request for an account that does not carry the key of the account's present login: the
  // web side acts for an account, and tells of its roles, only on that account's own login.
  static constexpr const char* kNotTheAccountsKey = "the account's login does not hold that key";

 private:
  AccountStore& accounts_;
};

}  // namespace devserver
