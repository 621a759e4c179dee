/*
 * Runs datagram traffic on the shared I/O context, keeping the socket and a generation counter in
 * a shared state that pending handlers hold as well. A bind opens the socket, so it has to come
 * before sending or receiving. Bind, Close and the destructor all pass through Drop, which makes
 * every handler wrapped earlier by WhileCurrent outdated. The buffers of an operation belong to
 * its handler, so they outlast the call that started it.
 */
#include "Engine/net/UdpSocket.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>

#include "Engine/net/detail/Io.h"

namespace engine::net {
namespace asio = boost::asio;
using asio::ip::udp;

struct UdpSocket::Impl {
  udp::socket socket{detail::Io()};
  std::uint64_t generation = 0;

  // Closing makes pending operations complete with an error, and the raised counter keeps those
  // from being reported: a receive started at generation 3 finds 4 and does nothing.
  void Drop() {
    ++generation;
    boost::system::error_code ignored;
    socket.close(ignored);
  }
};

using detail::WhileCurrent;

namespace {

NetError BindTo(udp::socket& socket, const udp::endpoint& local) {
  boost::system::error_code error;
  socket.open(local.protocol(), error);
  // Keeping an IPv6 socket to IPv6 traffic lets an IPv4 socket use the same port beside it. The
  // option has to be set before the bind.
  if (!error && local.address().is_v6()) {
    socket.set_option(asio::ip::v6_only(true), error);
  }
  if (!error) {
    socket.bind(local, error);
  }
  if (error) {
    // A separate error code keeps the first failure for the return value, and the close makes
    // IsOpen false after a failed bind.
    boost::system::error_code ignored;
    socket.close(ignored);
  }
  return detail::ToNetError(error);
}

}  // namespace

UdpSocket::UdpSocket() : impl_(std::make_shared<Impl>()) {}

UdpSocket::~UdpSocket() { impl_->Drop(); }

NetError UdpSocket::Bind(const Endpoint& local) {
  // The old socket goes before the address is parsed, so even a refused address leaves this one
  // closed.
  impl_->Drop();
  boost::system::error_code error;
  auto address = asio::ip::make_address(local.address, error);
  if (error) {
    return {NetErrorKind::BadUrl, error.value(), "not a numeric address: " + local.address};
  }
  return BindTo(impl_->socket, udp::endpoint(address, local.port));
}

NetError UdpSocket::Bind(AddressFamily family, std::uint16_t port) {
  impl_->Drop();
  return BindTo(impl_->socket, udp::endpoint(family == AddressFamily::V6 ? udp::v6() : udp::v4(), port));
}

void UdpSocket::SendTo(const Endpoint& target, Bytes bytes, SendDone done) {
  boost::system::error_code error;
  auto address = asio::ip::make_address(target.address, error);
  if (error || !impl_->socket.is_open()) {
    NetError bad = error ? NetError{NetErrorKind::BadUrl, error.value(), "not a numeric address: " + target.address}
                         : NetError{NetErrorKind::NotConnected, 0, "the socket is not open"};
    // Posted, so that the callback does not run inside SendTo, and wrapped, so that a Close before
    // the next poll silences it.
    asio::post(detail::Io(), WhileCurrent(impl_, [done, bad](Impl&) { done(bad, 0); }));
    return;
  }
  auto buffer = std::make_shared<Bytes>(std::move(bytes));
  impl_->socket.async_send_to(
      asio::buffer(*buffer), udp::endpoint(address, target.port),
      WhileCurrent(impl_, [buffer, done](Impl&, const boost::system::error_code& error, std::size_t sent) {
        done(detail::ToNetError(error), sent);
      }));
}

void UdpSocket::ReceiveFrom(std::size_t maxBytes, ReceiveDone done) {
  auto buffer = std::make_shared<Bytes>(std::max<std::size_t>(maxBytes, 1));
  auto sender = std::make_shared<udp::endpoint>();
  impl_->socket.async_receive_from(
      asio::buffer(*buffer), *sender,
      WhileCurrent(impl_, [buffer, sender, done](Impl&, const boost::system::error_code& error, std::size_t count) {
        // The view points into the handler's own buffer and is good only during the callback; on
        // an error it is empty.
        done(detail::ToNetError(error), ByteView(buffer->data(), error ? 0 : count), detail::FromAsio(*sender));
      }));
}

void UdpSocket::Close() { impl_->Drop(); }

bool UdpSocket::IsOpen() const { return impl_->socket.is_open(); }

std::optional<Endpoint> UdpSocket::LocalEndpoint() const {
  boost::system::error_code error;
  auto endpoint = impl_->socket.local_endpoint(error);
  return error ? std::nullopt : std::optional(detail::FromAsio(endpoint));
}

}  // namespace engine::net
