// The WebSocket handshake of the WebSocket-over-TLS echo (LoopbackWebSocketTls.h), apart from its echo so that
// the two build side by side.

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "Engine/net/LoopbackWebSocketEcho.h"
#include "Engine/net/LoopbackWebSocketTls.h"

namespace engine::net::testing::detail {

boost::asio::awaitable<void> AcceptWebSocketOverTls(TlsWebSocket& stream) { co_await AcceptWebSocket(stream); }

}  // namespace engine::net::testing::detail
