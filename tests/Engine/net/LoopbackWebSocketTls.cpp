// The TLS stream of the WebSocket echo server, apart from the plain one so that the two build side by side; its
// WebSocket handshake builds in LoopbackWebSocketTlsAccept.cpp, beside this source.

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "Engine/net/LoopbackWebSocketEcho.h"
#include "Engine/net/LoopbackWebSocketTls.h"

namespace engine::net::testing::detail {

boost::asio::awaitable<void> EchoWebSocketOverTls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls) {
  TlsWebSocket stream(std::move(socket), tls);
  co_await stream.next_layer().async_handshake(boost::asio::ssl::stream_base::server, boost::asio::use_awaitable);
  co_await AcceptWebSocketOverTls(stream);
  co_await EchoMessages(stream);
}

}  // namespace engine::net::testing::detail
