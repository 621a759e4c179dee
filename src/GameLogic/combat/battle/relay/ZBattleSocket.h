#pragma once

// The relay battle's datagram socket over the engine's UDP socket. Datagrams arrive inside the engine's poll and
// wait in an inbox until the relay client pumps the socket, so the client only ever hears them from its own pump.

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "BattleCore/kernel/relay/IBattleSocket.h"
#include "Engine/net/UdpSocket.h"
#include "Support/Ref.h"

namespace LumoGame {

class ZBattleSocket : public BattleCore::IBattleSocket, public lumo::Tracked {
 public:
  // The largest datagram; a longer one than the client's buffer reaches the client whole, so that it refuses it.
  static constexpr std::size_t kMaxDatagram = 65507;

  bool Create(const std::string& server, int32_t localPort, int32_t remotePort,
              BattleCore::BattleSocketOnConnect onConnect) override;
  void SetHandleRead(BattleCore::OnHandleRead handleRead) override { m_handleRead = std::move(handleRead); }
  void Close() override;
  void Update() override;
  bool SendTo(const uint8_t* bytes, int32_t offset, int32_t length) override;
  const BattleCore::BattleEndPoint& ServerEndPoint() const override { return m_server; }

  // Installs this socket as the kernel's relay socket.
  static void Install();

 private:
  void Receive();

  engine::net::UdpSocket m_socket;
  BattleCore::BattleEndPoint m_server;
  BattleCore::OnHandleRead m_handleRead;
  std::deque<std::pair<engine::net::Bytes, BattleCore::BattleEndPoint>> m_inbox;
};

}  // namespace LumoGame
