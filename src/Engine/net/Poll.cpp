/*
 * Drives the engine's network work from one Asio context that is polled and never blocks. Poll
 * runs the ready socket and look-up handlers, then the HTTP transfers, then the handlers those
 * callbacks made ready. NetPump calls it from a world hook once a frame. The remaining functions
 * translate addresses and error codes between Asio and the engine's own types.
 */
#include "Engine/net/Poll.h"

#include "Engine/scene/World.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/error.hpp>
#include <memory>

#include "Engine/net/detail/Io.h"

namespace engine::net {
namespace asio = boost::asio;

std::string Endpoint::ToString() const {
  return IsV6() ? "[" + address + "]:" + std::to_string(port) : address + ":" + std::to_string(port);
}

namespace detail {

// The 1 is a concurrency hint telling Asio that a single thread runs this context.
asio::io_context& Io() {
  static asio::io_context io(1);
  return io;
}

NetError ToNetError(const boost::system::error_code& error) {
  if (!error) {
    return {};
  }
  NetErrorKind kind = NetErrorKind::Other;
  if (error == asio::error::connection_refused) {
    kind = NetErrorKind::Refused;
  } else if (error == asio::error::timed_out) {
    kind = NetErrorKind::TimedOut;
  } else if (error == asio::error::host_not_found || error == asio::error::host_not_found_try_again ||
             error == asio::error::no_data) {
    kind = NetErrorKind::Resolve;
  } else if (error == asio::error::eof || error == asio::error::connection_reset ||
             error == asio::ssl::error::stream_truncated) {
    kind = NetErrorKind::Closed;
  } else if (error == asio::error::operation_aborted) {
    // Asio reports this for operations cut off by a cancel or by closing the socket on our side.
    kind = NetErrorKind::Aborted;
  } else if (error.category() == asio::error::get_ssl_category()) {
    kind = NetErrorKind::Tls;
  } else if (error == asio::error::not_connected || error == asio::error::bad_descriptor) {
    kind = NetErrorKind::NotConnected;
  }
  return {kind, error.value(), error.message()};
}

Endpoint FromAsio(const asio::ip::tcp::endpoint& endpoint) { return {endpoint.address().to_string(), endpoint.port()}; }

Endpoint FromAsio(const asio::ip::udp::endpoint& endpoint) { return {endpoint.address().to_string(), endpoint.port()}; }

// The address must be numeric; make_address throws on anything else.
asio::ip::udp::endpoint ToUdp(const Endpoint& endpoint) {
  return {asio::ip::make_address(endpoint.address), endpoint.port};
}

asio::ip::tcp::endpoint ToTcp(const Endpoint& endpoint) {
  return {asio::ip::make_address(endpoint.address), endpoint.port};
}

}  // namespace detail

std::size_t Poll() {
  asio::io_context& io = detail::Io();
  // A context that runs out of work stops, and poll would then return at once without running
  // anything, so each poll needs a restart before it.
  io.restart();
  std::size_t ran = io.poll();
  ran += detail::PollHttp();
  io.restart();
  // The second pass runs what HTTP callbacks have just posted, in this frame rather than the next.
  return ran + io.poll();
}

void Resolve(const std::string& host, std::uint16_t port,
             lumo::Callback<void(const NetError&, const std::vector<Endpoint>&)> done) {
  // The handler holds the resolver, since destroying it would cancel the look-up.
  auto resolver = std::make_shared<asio::ip::tcp::resolver>(detail::Io());
  resolver->async_resolve(host, std::to_string(port),
                          [resolver, done = std::move(done)](const boost::system::error_code& error,
                                                             const asio::ip::tcp::resolver::results_type& results) {
                            std::vector<Endpoint> endpoints;
                            for (const auto& entry : results) {
                              endpoints.push_back(detail::FromAsio(entry.endpoint()));
                            }
                            // On failure the results are empty, so done gets the error with an
                            // empty list.
                            done(detail::ToNetError(error), endpoints);
                          });
}

}  // namespace engine::net

namespace engine::net {

// Runs after the event pump, so that input of this frame and replies of this frame are both seen by the updates.
NetPump::NetPump(World& world)
    : world_(&world), hook_(world.AddHook(Phase::BeginFrame, lumo::Callback<void()>(this, &NetPump::OnFrame), -500)) {}

// The world may have been destroyed or replaced first, so the pointer is compared with the current
// world before it is used.
NetPump::~NetPump() {
  if (World::Exists() && &World::Current() == world_) {
    world_->RemoveHook(hook_);
  }
}

void NetPump::OnFrame() { Poll(); }

}  // namespace engine::net
