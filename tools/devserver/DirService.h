#pragma once

// GET /dir?channelname=...&uin=...: the server directory, with the account's roles. World 1 is the game
// connection over TCP; world 2, the same server over a WebSocket, is for the web edition.

#include <cstdint>
#include <functional>

#include "devserver/AccountStore.h"
#include "devserver/Router.h"

namespace devserver {

class DirService {
 public:
  static constexpr int32_t kWorldId = 1;
  static constexpr int32_t kWebWorldId = 2;

  // The ports of the game connection once it listens.
  DirService(AccountStore& accounts, std::function<uint16_t()> gamePort, std::function<uint16_t()> webSocketPort)
      : accounts_(accounts), gamePort_(std::move(gamePort)), webSocketPort_(std::move(webSocketPort)) {}
  void AddRoutes(Router& router) const;

 private:
  AccountStore& accounts_;
  std::function<uint16_t()> gamePort_;
  std::function<uint16_t()> webSocketPort_;
};

}  // namespace devserver
