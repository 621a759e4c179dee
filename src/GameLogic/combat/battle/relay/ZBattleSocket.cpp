/*
 * Carries relay datagrams between the kernel and one server over UDP. Create binds the socket and
 * arms the first receive; each arrival is then queued and arms the next. Update drains the queue
 * into the read handler, while SendTo writes straight to the socket.
 */
#include "GameLogic/combat/battle/relay/ZBattleSocket.h"

#include "Engine/net/Poll.h"

namespace LumoGame {

using engine::net::ByteView;
using engine::net::Endpoint;
using engine::net::NetError;

bool ZBattleSocket::Create(const std::string& server, int32_t localPort, int32_t remotePort,
                           BattleCore::BattleSocketOnConnect onConnect) {
  m_socket.Close();
  m_inbox.clear();
  // The range check comes before the cast to uint16_t, which would turn port 65536 into 0.
  if (server.empty() || remotePort <= 0 || remotePort > 65535) return false;
  m_server = {server, static_cast<uint16_t>(remotePort)};
  const Endpoint serverAt{server, static_cast<uint16_t>(remotePort)};
  if (m_socket.Bind(serverAt.Family(), static_cast<uint16_t>(localPort))) return false;
  Receive();
  return onConnect ? onConnect() : false;
}

void ZBattleSocket::Close() {
  m_socket.Close();
  m_inbox.clear();
}

void ZBattleSocket::Update() {
  engine::net::Poll();
  while (!m_inbox.empty()) {
    // The datagram leaves the inbox before the handler runs, so a handler that calls Close or
    // Create can clear the queue without touching these bytes.
    auto [bytes, sender] = std::move(m_inbox.front());
    m_inbox.pop_front();
    if (m_handleRead) m_handleRead(bytes.data(), static_cast<int32_t>(bytes.size()), sender);
  }
}

bool ZBattleSocket::SendTo(const uint8_t* bytes, int32_t offset, int32_t length) {
  if (!m_socket.IsOpen() || offset < 0 || length < 0) return false;
  // Send errors are dropped here: true means handed to the socket, not delivered.
  m_socket.SendTo({m_server.address, m_server.port}, engine::net::Bytes(bytes + offset, bytes + offset + length),
                  [](const NetError&, std::size_t) {});
  return true;
}

void ZBattleSocket::Receive() {
  m_socket.ReceiveFrom(
      kMaxDatagram, {this, [this](const NetError& error, ByteView data, const Endpoint& sender) {
                       if (error) return;
                       m_inbox.push_back({engine::net::Bytes(data.begin(), data.end()), {sender.address, sender.port}});
                       Receive();
                     }});
}

void ZBattleSocket::Install() {
  BattleCore::BattleSockectFactory::SetCreateFunc([] { return std::make_unique<ZBattleSocket>(); });
}

}  // namespace LumoGame
