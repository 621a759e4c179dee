/*
 * A TCP client whose operations start at once and report through callbacks run by Poll. The
 * socket, the resolver and the connection state sit in a shared Impl, and handlers are bound to it
 * through WhileCurrent. Connecting begins by dropping whatever the client had, so one client holds
 * at most one connection and can be used again after Close.
 */
#include "Engine/net/TcpClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "Engine/net/detail/Io.h"

namespace engine::net {
namespace asio = boost::asio;
using asio::ip::tcp;

struct TcpClient::Impl {
  tcp::socket socket{detail::Io()};
  tcp::resolver resolver{detail::Io()};
  std::uint64_t generation = 0;
  bool connected = false;
  Bytes receiveBuffer;

  // Ends the current connection or attempt: it counts up generation, stops a look-up and closes
  // the socket, which cancels its pending operations. It does no harm when nothing is open, which
  // is why the close error is ignored.
  void Drop() {
    ++generation;
    connected = false;
    resolver.cancel();
    boost::system::error_code ignored;
    socket.close(ignored);
  }
};

using detail::WhileCurrent;

namespace {

// One address that is not numeric rejects the whole list, with the reason in error. An empty input
// gives an empty list and no error, and Connect tells the two cases apart by that.
std::vector<tcp::endpoint> ToTcpList(const std::vector<Endpoint>& endpoints, NetError& error) {
  std::vector<tcp::endpoint> list;
  for (const Endpoint& endpoint : endpoints) {
    boost::system::error_code code;
    auto address = asio::ip::make_address(endpoint.address, code);
    if (code) {
      error = {NetErrorKind::BadUrl, code.value(), "not a numeric address: " + endpoint.address};
      return {};
    }
    list.emplace_back(address, endpoint.port);
  }
  return list;
}

}  // namespace

TcpClient::TcpClient() : impl_(std::make_shared<Impl>()) {}

TcpClient::~TcpClient() { impl_->Drop(); }

void TcpClient::Connect(const std::string& host, std::uint16_t port, ConnectDone done) {
  impl_->Drop();
  // The outer handler receives only an Impl&, but wrapping the connect step takes the shared
  // pointer, so it is captured here. The capture also keeps Impl alive during the look-up.
  auto self = impl_;
  impl_->resolver.async_resolve(
      host, std::to_string(port),
      WhileCurrent(impl_, [self, done](Impl& impl, const boost::system::error_code& error,
                                       const tcp::resolver::results_type& results) mutable {
        if (error) {
          done(detail::ToNetError(error));
          return;
        }
        // Tries the resolved addresses in turn until one connects.
        asio::async_connect(impl.socket, results,
                            WhileCurrent(self, [done](Impl& impl, const boost::system::error_code& error, const auto&) {
                              impl.connected = !error;
                              done(detail::ToNetError(error));
                            }));
      }));
}

void TcpClient::Connect(std::vector<Endpoint> endpoints, ConnectDone done) {
  impl_->Drop();
  NetError bad;
  std::vector<tcp::endpoint> list = ToTcpList(endpoints, bad);
  if (list.empty() && !bad) {
    bad = {NetErrorKind::Resolve, 0, "no address to connect to"};
  }
  if (bad) {
    // Posted rather than called, so done does not run inside Connect but in a poll, as it does for
    // a real attempt.
    asio::post(detail::Io(), WhileCurrent(impl_, [done, bad](Impl&) { done(bad); }));
    return;
  }
  asio::async_connect(impl_->socket, list,
                      WhileCurrent(impl_, [done](Impl& impl, const boost::system::error_code& error, const auto&) {
                        impl.connected = !error;
                        done(detail::ToNetError(error));
                      }));
}

void TcpClient::Send(Bytes bytes, SendDone done) {
  // async_write does not copy the bytes, so the handler shares ownership of them until the write
  // is over. It finishes when everything is sent or an error occurs, and Asio requires that before
  // the next write on this socket starts.
  auto buffer = std::make_shared<Bytes>(std::move(bytes));
  asio::async_write(impl_->socket, asio::buffer(*buffer),
                    WhileCurrent(impl_, [buffer, done](Impl&, const boost::system::error_code& error,
                                                       std::size_t sent) { done(detail::ToNetError(error), sent); }));
}

void TcpClient::Receive(std::size_t maxBytes, ReceiveDone done) {
  // At least one byte is asked for, because a read into an empty buffer completes at once with
  // nothing.
  auto buffer = std::make_shared<Bytes>(std::max<std::size_t>(maxBytes, 1));
  impl_->socket.async_read_some(
      asio::buffer(*buffer),
      WhileCurrent(impl_, [buffer, done](Impl& impl, const boost::system::error_code& error, std::size_t count) {
        if (error) {
          impl.connected = false;
        }
        // Delivers what one read brought, which may be less than maxBytes. The view points into a
        // buffer owned by the handler, so done must copy what it wants to keep. The peer's orderly
        // close arrives as an error of kind Closed with an empty view.
        done(detail::ToNetError(error), ByteView(buffer->data(), error ? 0 : count));
      }));
}

// Ends both directions but leaves the socket open, so IsOpen stays true while IsConnected turns
// false.
void TcpClient::Shutdown() {
  boost::system::error_code ignored;
  impl_->socket.shutdown(tcp::socket::shutdown_both, ignored);
  impl_->connected = false;
}

void TcpClient::Close() { impl_->Drop(); }

bool TcpClient::IsOpen() const { return impl_->socket.is_open(); }

// The flag follows completed operations: a close by the peer shows here once a Receive has
// reported it.
bool TcpClient::IsConnected() const { return impl_->connected && impl_->socket.is_open(); }

std::optional<Endpoint> TcpClient::RemoteEndpoint() const {
  boost::system::error_code error;
  auto endpoint = impl_->socket.remote_endpoint(error);
  // An unconnected socket makes the query fail, which gives no endpoint instead of an exception.
  return error ? std::nullopt : std::optional(detail::FromAsio(endpoint));
}

std::optional<Endpoint> TcpClient::LocalEndpoint() const {
  boost::system::error_code error;
  auto endpoint = impl_->socket.local_endpoint(error);
  return error ? std::nullopt : std::optional(detail::FromAsio(endpoint));
}

}  // namespace engine::net
