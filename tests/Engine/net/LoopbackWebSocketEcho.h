#pragma once

// The WebSocket echo of the loopback servers, for its plain stream (LoopbackWebSocketServer.cpp) and its TLS
// stream (LoopbackWebSocketTls.cpp, whose WebSocket handshake builds beside it in LoopbackWebSocketTlsAccept.cpp).

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <string>

namespace engine::net::testing::detail {

// The server's side of the WebSocket handshake.
template <class Stream>
boost::asio::awaitable<void> AcceptWebSocket(Stream& stream) {
  co_await stream.async_accept(boost::asio::use_awaitable);
}

// Echoes every message of an accepted stream with its kind; a text message "close" closes with code 4001 and
// reason "bye".
template <class Stream>
boost::asio::awaitable<void> EchoMessages(Stream& stream) {
  boost::beast::flat_buffer buffer;
  for (;;) {
    co_await stream.async_read(buffer, boost::asio::use_awaitable);
    std::string text = boost::beast::buffers_to_string(buffer.data());
    if (stream.got_text() && text == "close") {
      boost::beast::websocket::close_reason reason(static_cast<boost::beast::websocket::close_code>(4001));
      reason.reason = "bye";
      co_await stream.async_close(reason, boost::asio::use_awaitable);
      co_return;
    }
    stream.text(stream.got_text());
    co_await stream.async_write(buffer.data(), boost::asio::use_awaitable);
    buffer.consume(buffer.size());
  }
}

// In LoopbackWebSocketTls.cpp: the TLS handshake, then the echo.
boost::asio::awaitable<void> EchoWebSocketOverTls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls);

}  // namespace engine::net::testing::detail
