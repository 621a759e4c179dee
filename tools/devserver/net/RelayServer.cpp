/*
 * Runs the relay's rooms behind one UDP socket and a mutex. Arriving datagrams and the tick go to
 * the rooms with the time, and what the rooms give back is sent before the mutex is released. The
 * receive handler queues itself again after each datagram, while the tick comes from a timer once
 * started, or from each poll. Closed rooms take another path: the tick collects their ids and
 * tells the hook after unlocking.
 */
#include "devserver/net/RelayServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "devserver/frame/ServerClock.h"

namespace devserver {

namespace asio = boost::asio;
using asio::ip::udp;

namespace {

// How often due frames are looked for, not the frame rate: at 30 frames a second one falls due
// about every 33 ms, and is made at the first tick after that.
constexpr auto kTickInterval = std::chrono::milliseconds(5);

}  // namespace

struct RelayServer::Io {
  explicit Io(uint16_t port)
      : socket(context, udp::endpoint(asio::ip::make_address("127.0.0.1"), port)), tick(context) {}

  // Declared first, so destroyed last: the socket and the timer are built on it and must not
  // outlive it.
  asio::io_context context;
  udp::socket socket;
  asio::steady_timer tick;
  udp::endpoint sender;
};

RelayServer::RelayServer(uint16_t port, Clock clock) : io_(std::make_unique<Io>(port)), clock_(std::move(clock)) {
  // With port 0 the system picks the port, so the number is read back from the bound socket.
  port_ = io_->socket.local_endpoint().port();
  Receive();
}

RelayServer::~RelayServer() { Stop(); }

void RelayServer::Start() {
  if (thread_.joinable()) return;
  ScheduleTick();
  thread_ = std::thread([this] { io_->context.run(); });
}

void RelayServer::Poll() {
  if (thread_.joinable()) return;
  // Clears a stopped state, in which poll would return without running a handler.
  io_->context.restart();
  io_->context.poll();
  Tick();
}

void RelayServer::Stop() {
  io_->context.stop();
  if (thread_.joinable()) thread_.join();
}

double RelayServer::Now() const {
  // The given clock is called with the mutex held, so it must not call a method that locks it.
  if (clock_) return clock_();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::vector<uint32_t> RelayServer::OpenRoom(const RelayRoomSetup& setup) {
  std::lock_guard lock(mutex_);
  return rooms_.Open(setup, Now());
}

void RelayServer::CloseRoom(uint32_t roomId) {
  std::vector<RelayDatagram> out;
  std::lock_guard lock(mutex_);
  rooms_.Close(roomId, out);
  SendAll(out);
}

void RelayServer::FinishRoom(uint32_t roomId, uint64_t roleId) {
  std::vector<RelayDatagram> out;
  std::lock_guard lock(mutex_);
  rooms_.Finish(roomId, roleId, MachineSeconds(), out);
  SendAll(out);
}

void RelayServer::DisconnectFromRoom(uint32_t roomId, uint64_t roleId) {
  std::vector<RelayDatagram> out;
  std::lock_guard lock(mutex_);
  rooms_.Disconnect(roomId, roleId, MachineSeconds(), out);
  SendAll(out);
}

void RelayServer::ReturnToRoom(uint32_t roomId, uint64_t roleId) {
  std::lock_guard lock(mutex_);
  rooms_.Return(roomId, roleId);
}

void RelayServer::RoleLeftGame(uint64_t roleId) {
  std::vector<RelayDatagram> out;
  std::lock_guard lock(mutex_);
  rooms_.LeaveGame(roleId, MachineSeconds(), out);
  SendAll(out);
}

void RelayServer::RoleInGame(uint64_t roleId) {
  std::lock_guard lock(mutex_);
  rooms_.BackInGame(roleId);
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

std::optional<RelayRoomRecord> RelayServer::RoomRecord(uint32_t roomId) {
  std::lock_guard lock(mutex_);
  return rooms_.Record(roomId);
}

void RelayServer::SetLinkHook(LinkHook hook) {
  std::lock_guard lock(mutex_);
  hook_ = std::move(hook);
}

void RelayServer::OnRoomClosed(RoomClosed hook) {
  std::lock_guard lock(mutex_);
  roomClosed_ = std::move(hook);
}

void RelayServer::Receive() {
  io_->socket.async_receive_from(
      asio::buffer(inbox_), io_->sender, [this](boost::system::error_code error, size_t length) {
        if (error == asio::error::operation_aborted) return;
        if (!error) {
          std::vector<RelayDatagram> out;
          BattleCore::BattleEndPoint from{io_->sender.address().to_string(), io_->sender.port()};
          std::lock_guard lock(mutex_);
          rooms_.OnDatagram(inbox_.data(), length, from, Now(), out);
          SendAll(out);
        }
        // Queued again only now, so one receive at a time uses the inbox and the sender. Other
        // errors come here too and do not end the serving.
        Receive();
      });
}

void RelayServer::ScheduleTick() {
  io_->tick.expires_after(kTickInterval);
  io_->tick.async_wait([this](boost::system::error_code error) {
    if (error) return;
    Tick();
    ScheduleTick();
  });
}

void RelayServer::Tick() {
  {
    std::vector<RelayDatagram> out;
    std::lock_guard lock(mutex_);
    rooms_.Tick(Now(), out);
    rooms_.CloseAbandoned(MachineSeconds(), out);
    SendAll(out);
  }
  TellClosed();
}

// Every closed room is told of at the next tick, wherever it closed: the hook never runs within a call of the game
// server's, which may hold its own locks.
void RelayServer::TellClosed() {
  std::vector<uint32_t> closed;
  RoomClosed hook;
  {
    std::lock_guard lock(mutex_);
    closed = rooms_.TakeClosed();
    hook = roomClosed_;
  }
  // The ids are taken by now, so rooms closed while no hook is set are never told of.
  if (!hook) return;
  for (uint32_t roomId : closed) hook(roomId);
}

// Called with the mutex held.
void RelayServer::SendAll(std::vector<RelayDatagram>& out) {
  for (RelayDatagram& datagram : out) {
    // Say the hook holds back A and sends B and C: they go out as B, A, C. A dropped datagram
    // releases nothing, so A waits, even into a later call, until one is sent.
    const RelayLinkAction action = hook_ ? hook_(datagram) : RelayLinkAction::Send;
    if (action == RelayLinkAction::Drop) continue;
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
  // With the error argument a failed send does not throw; the datagram is just lost, as UDP
  // allows.
  io_->socket.send_to(asio::buffer(datagram.bytes), to, 0, error);
}

}  // namespace devserver
