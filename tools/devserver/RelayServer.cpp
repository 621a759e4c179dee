/*
 * Runs the relay's UDP socket around the room state: datagrams and ticks go into the rooms under
 * one mutex, and what the rooms return is sent before the lock is released. Either Start drives it
 * from a thread of its own, or the caller drives it step by step with Poll, which does nothing
 * while that thread is joinable. Room calls from other threads take the same mutex.
 */
#include "devserver/RelayServer.h"

#include <boost/asio/post.hpp>

namespace devserver {

namespace asio = boost::asio;
using asio::ip::udp;

namespace {

constexpr auto kTickInterval = std::chrono::milliseconds(5);

}  // namespace

RelayServer::RelayServer(uint16_t port, Clock clock)
    : socket_(io_, udp::endpoint(asio::ip::make_address("127.0.0.1"), port)), tick_(io_), clock_(std::move(clock)) {
  // Port 0 lets the system choose, so the port is read back from the bound socket.
  port_ = socket_.local_endpoint().port();
  Receive();
}

// The thread uses the members, so it must be joined before they are destroyed.
RelayServer::~RelayServer() { Stop(); }

void RelayServer::Start() {
  if (thread_.joinable()) return;
  ScheduleTick();
  thread_ = std::thread([this] { io_.run(); });
}

void RelayServer::Poll() {
  if (thread_.joinable()) return;
  // A stopped io_context would run nothing until restarted. Poll calls the tick itself, because
  // only Start arms the timer.
  io_.restart();
  io_.poll();
  Tick();
}

void RelayServer::Stop() {
  io_.stop();
  if (thread_.joinable()) thread_.join();
}

double RelayServer::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RelayServer::OpenRoom(const RelayRoomSetup& setup) {
  std::lock_guard lock(mutex_);
  rooms_.Open(setup, Now());
}

void RelayServer::CloseRoom(uint32_t roomId) {
  std::vector<RelayDatagram> out;
  std::lock_guard lock(mutex_);
  rooms_.Close(roomId, out);
  SendAll(out);
}

bool RelayServer::IsRoomOpen(uint32_t roomId) {
  std::lock_guard lock(mutex_);
  return rooms_.IsOpen(roomId);
}

size_t RelayServer::OpenRoomCount() {
  std::lock_guard lock(mutex_);
  return rooms_.OpenCount();
}

uint32_t RelayServer::ServerFrame(uint32_t roomId) {
  std::lock_guard lock(mutex_);
  return rooms_.ServerFrame(roomId);
}

void RelayServer::SetLinkHook(LinkHook hook) {
  std::lock_guard lock(mutex_);
  hook_ = std::move(hook);
}

void RelayServer::Receive() {
  socket_.async_receive_from(asio::buffer(inbox_), sender_, [this](boost::system::error_code error, size_t length) {
    if (error == asio::error::operation_aborted) return;
    if (!error) {
      std::vector<RelayDatagram> out;
      BattleCore::BattleEndPoint from{sender_.address().to_string(), sender_.port()};
      std::lock_guard lock(mutex_);
      rooms_.OnDatagram(inbox_.data(), length, from, Now(), out);
      SendAll(out);
    }
    // Reached after other errors too, so one failed receive does not end the listening. The lock
    // is already released here.
    Receive();
  });
}

void RelayServer::ScheduleTick() {
  tick_.expires_after(kTickInterval);
  tick_.async_wait([this](boost::system::error_code error) {
    if (error) return;
    Tick();
    ScheduleTick();
  });
}

void RelayServer::Tick() {
  std::vector<RelayDatagram> out;
  std::lock_guard lock(mutex_);
  rooms_.Tick(Now(), out);
  SendAll(out);
}

// Called with the mutex held.
void RelayServer::SendAll(std::vector<RelayDatagram>& out) {
  for (RelayDatagram& datagram : out) {
    const RelayLinkAction action = hook_ ? hook_(datagram) : RelayLinkAction::Send;
    if (action == RelayLinkAction::Drop) continue;
    // A held datagram waits until a later one is sent and then follows it: with A held and B sent,
    // the order is B, A. A dropped one releases nothing.
    if (action == RelayLinkAction::HoldBack) {
      heldBack_.push_back(std::move(datagram));
      continue;
    }
    SendOne(datagram);
    for (const RelayDatagram& held : heldBack_) SendOne(held);
    heldBack_.clear();
  }
}

void RelayServer::SendOne(const RelayDatagram& datagram) {
  boost::system::error_code error;
  udp::endpoint to(asio::ip::make_address(datagram.to.address, error), datagram.to.port);
  if (error) return;
  socket_.send_to(asio::buffer(datagram.bytes), to, 0, error);
}

}  // namespace devserver
