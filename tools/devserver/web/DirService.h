#pragma once

// GET /dir?channelname=...&uin=...&loginkey=...: the server directory, with the roles of the account whose login
// key the request carries (refused, 403, for another key); without a uin, with none. World 1 is the game
// connection over TCP; world 2, the same server over a WebSocket, is for the web edition.

#include <cstdint>
#include <functional>

#include "devserver/net/Router.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

class DirService {
 public:
  static constexpr int32_t kWorldId = 1;
  static constexpr int32_t kWebWorldId = 2;
  // Whether the directory lists the world, the only worlds an account logs in on.
  static constexpr bool Lists(int32_t worldId) { return worldId == kWorldId || worldId == kWebWorldId; }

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
