#pragma once

// The engine's one I/O context, for the network sources only; nothing outside net/ includes this.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>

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

// A client TLS context that verifies peers against the system's and the extra CA file's certificates.
boost::asio::ssl::context MakeClientTlsContext();

}  // namespace engine::net::detail
