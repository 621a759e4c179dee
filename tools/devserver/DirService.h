#pragma once

// GET /dir?channelname=...&uin=...: the server directory, one world on loopback, with the account's roles.

#include <cstdint>
#include <functional>

#include "devserver/AccountStore.h"
#include "devserver/Router.h"

namespace devserver {

class DirService {
 public:
  static constexpr int32_t kWorldId = 1;

  // `gamePort` gives the game connection's port once it listens.
  DirService(AccountStore& accounts, std::function<uint16_t()> gamePort)
      : accounts_(accounts), gamePort_(std::move(gamePort)) {}
  void AddRoutes(Router& router) const;

 private:
  AccountStore& accounts_;
  std::function<uint16_t()> gamePort_;
};

}  // namespace devserver
