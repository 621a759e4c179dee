#pragma once

// A request's answer held back on its way, as from a server that stalls: the server does what was asked when the
// request comes, and what it sends is kept here until the test lets it go, after the client's time-out.

#include <cstdint>
#include <memory>
#include <mutex>

#include "devserver/frame/GameService.h"
#include "tools/devserver/RecordingConnection.h"

namespace LumoGame::testing {

struct HeldAnswer {
  std::mutex mutex;
  // What the server sent for the last request held, and that request's echo number.
  std::shared_ptr<devserver::testing::RecordingConnection> sent;
  uint32_t echo = 0;

  bool Held() {
    std::lock_guard lock(mutex);
    return sent != nullptr;
  }
};

// From now on every request of `cmd` is served by its own handler into a connection that keeps what it sends,
// until the service's scripts are cleared.
inline std::shared_ptr<HeldAnswer> HoldAnswers(devserver::GameService& service, uint16_t cmd) {
  auto held = std::make_shared<HeldAnswer>();
  service.Script(cmd, [held, &service, cmd](devserver::GameContext& context) {
    auto sent = std::make_shared<devserver::testing::RecordingConnection>(service);
    sent->uin = context.connection.uin;
    sent->worldId = context.connection.worldId;
    sent->roleId = context.connection.roleId;
    devserver::GameContext answered{*sent, context.accounts, context.request};
    service.HandlerOf(cmd)(answered);
    std::lock_guard lock(held->mutex);
    held->sent = sent;
    held->echo = context.request.Head.Echo;
  });
  return held;
}

}  // namespace LumoGame::testing
