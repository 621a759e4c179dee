// The TLS WebSocket session's connecting half, apart from the plain kind so that the two build side by side; its
// reads, writes and close build in WebSocketSecureStream.cpp, beside this source.

#include "Engine/net/detail/WebSocketSession.h"

namespace engine::net::detail {

extern template void WebSocketSession<true>::Close(int code, const std::string& reason);
extern template void WebSocketSession<true>::ReadNext();
extern template void WebSocketSession<true>::WriteNext();

std::shared_ptr<WebSocketClient::Session> MakeSecureWebSocketSession(
    std::shared_ptr<WebSocketClient::Handlers> handlers) {
  return std::make_shared<WebSocketSession<true>>(std::move(handlers));
}

}  // namespace engine::net::detail
