#pragma once

// The engine's one I/O context, for the network sources only; nothing outside net/ includes this.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>
#include <memory>
#include <utility>

#include "Engine/net/NetTypes.h"

namespace engine::net::detail {

boost::asio::io_context& Io();

// Polls pending HTTP transfers; defined with the HTTP client.
std::size_t PollHttp();

NetError ToNetError(const boost::system::error_code& error);

Endpoint FromAsio(const boost::asio::ip::tcp::endpoint& endpoint);
Endpoint FromAsio(const boost::asio::ip::udp::endpoint& endpoint);
// Throws boost::system::system_error on an address that is not numeric.
boost::asio::ip::udp::endpoint ToUdp(const Endpoint& endpoint);
boost::asio::ip::tcp::endpoint ToTcp(const Endpoint& endpoint);

// Wraps a completion handler of a client's state so that it runs only while the operation's generation is current:
// closing a client bumps the generation, and what was in flight then reports nothing. The handler gets the state
// first; holding it keeps the state alive while the handler runs, even when the client itself is destroyed there.
template <class State, class Fn>
auto WhileCurrent(std::shared_ptr<State> state, Fn fn) {
  return [state, generation = state->generation, fn = std::move(fn)](auto&&... args) mutable {
    if (state->generation == generation) {
      fn(*state, std::forward<decltype(args)>(args)...);
    }
  };
}

// A client TLS context that verifies peers against the system's and the extra CA file's certificates.
boost::asio::ssl::context MakeClientTlsContext();

}  // namespace engine::net::detail
