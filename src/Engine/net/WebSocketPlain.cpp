// The plain WebSocket session, apart from the other kind so that the two build side by side.

#include "Engine/net/detail/WebSocketSession.h"

namespace engine::net::detail {

std::shared_ptr<WebSocketClient::Session> MakePlainWebSocketSession(
    std::shared_ptr<WebSocketClient::Handlers> handlers) {
  return std::make_shared<WebSocketSession<false>>(std::move(handlers));
}

}  // namespace engine::net::detail
