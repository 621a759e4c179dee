#pragma once

// The WebSocket-over-TLS stream of the echo server, whose WebSocket handshake (LoopbackWebSocketTlsAccept.cpp) and
// echo (LoopbackWebSocketTls.cpp) build side by side.

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace engine::net::testing::detail {

using TlsWebSocket = boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

// The server's WebSocket handshake, once the TLS one is done.
boost::asio::awaitable<void> AcceptWebSocketOverTls(TlsWebSocket& stream);

}  // namespace engine::net::testing::detail
