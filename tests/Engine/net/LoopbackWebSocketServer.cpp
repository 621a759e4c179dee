// The WebSocket echo server (LoopbackServers.h), over Beast; its TLS stream is in LoopbackWebSocketTls.cpp.

#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <string>

#include "Engine/net/LoopbackDetail.h"
#include "Engine/net/LoopbackServers.h"
#include "Engine/net/LoopbackWebSocketEcho.h"

namespace engine::net::testing {
namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using detail::AcceptLoop;
using detail::Listen;
using detail::ServerTls;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// A null context means a plain connection. In both branches the WebSocket handshake has to finish
// before messages are echoed, and over TLS the TLS handshake comes ahead of it.
awaitable<void> WebSocketSession(tcp::socket socket, asio::ssl::context* tls) {
  if (tls == nullptr) {
    websocket::stream<beast::tcp_stream> stream(std::move(socket));
    co_await detail::AcceptWebSocket(stream);
    co_await detail::EchoMessages(stream);
    co_return;
  }
  co_await detail::EchoWebSocketOverTls(std::move(socket), *tls);
}

}  // namespace

// Listen fills port_ as acceptor_ is built, so Url is right as soon as the constructor returns.
// The TLS context must exist before its pointer is captured for the sessions.
WebSocketEchoServer::WebSocketEchoServer(bool tls) : tls_(tls), acceptor_(Listen(Io(), port_)) {
  if (tls) {
    tlsContext_ = ServerTls();
  }
  asio::ssl::context* context = tlsContext_.get();
  asio::co_spawn(
      Io(),
      AcceptLoop(acceptor_, [context](tcp::socket socket) { return WebSocketSession(std::move(socket), context); }),
      asio::detached);
  // Started after the accept loop is queued, as a context without work would let the thread finish
  // at once.
  Start();
}

// Joins the thread before the acceptor and TLS context it uses are destroyed.
WebSocketEchoServer::~WebSocketEchoServer() { Stop(); }

std::string WebSocketEchoServer::Url() const {
  return std::string(tls_ ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_) + "/echo";
}

}  // namespace engine::net::testing
