/*
 * Keeps one accept pending on a listener: Start arms it, and Accepted handles the outcome and arms
 * the next, at once after a socket or through the pause timer after an error. A closed acceptor or
 * an aborted accept ends the chain. The handlers hold a bare `this`, so the loop must outlive
 * them. DescriptorShare turns the process's descriptor limit into a listener's connection cap.
 */
#include "devserver/net/AcceptLoop.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "devserver/net/ConnectionLimits.h"

namespace devserver {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(200);
// Descriptors that no listener's share takes: the stores, the content, the relay and the loops' own.
constexpr std::size_t kKeptDescriptors = 64;
constexpr std::size_t kFewestShare = 16;

}  // namespace

AcceptLoop::AcceptLoop(tcp::acceptor& acceptor, std::string name, LogSink log, Room room, Take take)
    : acceptor_(acceptor),
      pause_(acceptor.get_executor()),
      name_(std::move(name)),
      log_(std::move(log)),
      room_(std::move(room)),
      take_(std::move(take)) {}

void AcceptLoop::Start() {
  acceptor_.async_accept(
      [this](const boost::system::error_code& error, tcp::socket socket) { Accepted(error, std::move(socket)); });
}

void AcceptLoop::Accepted(const boost::system::error_code& error, tcp::socket socket) {
  if (error == asio::error::operation_aborted || !acceptor_.is_open()) return;
  if (error) {
    if (!failing_) log_(name_ + ": cannot accept (" + error.message() + "), trying again every 0.2 s");
    failing_ = true;
    pause_.expires_after(kRetryPause);
    pause_.async_wait([this](const boost::system::error_code& stopped) {
      if (!stopped) Start();
    });
    return;
  }
  if (failing_) log_(name_ + ": accepting again");
  failing_ = false;
  // Asked just once per socket, since the call may itself close a connection to make room.
  if (room_()) {
    refusing_ = false;
    take_(std::move(socket));
  } else {
    Refuse(std::move(socket));
  }
  Start();
}

void AcceptLoop::Refuse(tcp::socket socket) {
  if (!refusing_) log_(name_ + ": as many connections as it may hold, so new ones are closed at once");
  refusing_ = true;
  boost::system::error_code ignored;
  socket.close(ignored);
}

std::size_t DescriptorShare(double share) {
  rlimit limit{};
  // Stands in when the limit cannot be read or is infinite.
  std::size_t most = 1 << 20;
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    most = static_cast<std::size_t>(limit.rlim_cur);
  }
  // With a limit of 1024 and a share of 0.5, 960 are free and the result is 480; a limit of 64 or
  // less gives kFewestShare.
  const std::size_t free = most > kKeptDescriptors ? most - kKeptDescriptors : 0;
  return std::max(kFewestShare, static_cast<std::size_t>(static_cast<double>(free) * share));
}

}  // namespace devserver
