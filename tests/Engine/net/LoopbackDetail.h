#pragma once

// What the loopback servers' sources share (LoopbackServers.cpp, LoopbackHttpServer.cpp and
// LoopbackWebSocketServer.cpp, apart so that Beast's HTTP and WebSocket servers build side by side).

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <cstdint>
#include <memory>

#include "Engine/net/LoopbackServers.h"

namespace engine::net::testing::detail {

// A TLS context with the test certificate.
std::unique_ptr<boost::asio::ssl::context> ServerTls();

// An acceptor on 127.0.0.1 and a free port, which it stores in `port`.
boost::asio::ip::tcp::acceptor Listen(boost::asio::io_context& io, std::uint16_t& port);

// Accepts connections for ever, each served by the coroutine that `session` makes of its socket.
template <class Session>
boost::asio::awaitable<void> AcceptLoop(boost::asio::ip::tcp::acceptor& acceptor, Session session) {
  for (;;) {
    boost::asio::ip::tcp::socket socket = co_await acceptor.async_accept(boost::asio::use_awaitable);
    boost::asio::co_spawn(acceptor.get_executor(), session(std::move(socket)), boost::asio::detached);
  }
}

}  // namespace engine::net::testing::detail
