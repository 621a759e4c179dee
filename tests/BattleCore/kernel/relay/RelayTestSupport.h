#pragma once

// What the relay tests share: a host driver on a clock the test moves, and a battle socket over the engine's
// datagram socket (the way a host plugs one in).

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/kernel/relay/IBattleSocket.h"
#include "Engine/net/Poll.h"
#include "Engine/net/UdpSocket.h"

namespace BattleCore::testing {

class ClockDriver : public IBattleCoreDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string&) override { return std::nullopt; }
  std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string&) override { return nullptr; }
  std::shared_ptr<LevelData> LoadLevelData(const std::string&) override { return nullptr; }
  float GetEngineTime() override { return realTime; }
  float GetEngineRealTime() override { return realTime; }
  int32_t GetEngineFrameCount() override { return frameCount; }
  // Distinct ids, stable whichever test asks first: the layer ids are cached for the process.
  int32_t NameToLayer(const std::string& name) override {
    return static_cast<int32_t>(std::hash<std::string>{}(name) % 31) + 1;
  }
  void ReportException(const std::string&, const std::string&) override {}
  void OnFatalError(const std::string&) override {}

  float realTime = 100.0f;
  int32_t frameCount = 1;
};

// Installs a driver for the test's lifetime.
class ScopedDriver {
 public:
  ScopedDriver() : m_previous(BattleContext::Driver()) { BattleContext::Driver(&driver); }
  ~ScopedDriver() { BattleContext::Driver(m_previous); }
  ClockDriver driver;

 private:
  IBattleCoreDriver* m_previous;
};

inline BattleEndPoint ToBattle(const engine::net::Endpoint& e) { return {e.address, e.port}; }

// The battle socket over the engine's socket: completions arrive inside the engine's poll and wait in an inbox
// until the client polls.
class EngineBattleSocket : public IBattleSocket, public lumo::Tracked {
 public:
  // Receives up to the largest datagram, so that the client sees an oversized one whole.
  static constexpr std::size_t kMaxDatagram = 65507;

  bool Create(const std::string& server, int32_t localPort, int32_t remotePort,
              BattleSocketOnConnect onConnect) override {
    m_socket.Close();
    m_server = {server, static_cast<uint16_t>(remotePort)};
    engine::net::Endpoint serverAt{server, static_cast<uint16_t>(remotePort)};
    if (m_socket.Bind(serverAt.Family(), static_cast<uint16_t>(localPort))) return false;
    Receive();
    return onConnect ? onConnect() : false;
  }
  void SetHandleRead(OnHandleRead handleRead) override { m_handleRead = std::move(handleRead); }
  void Close() override { m_socket.Close(); }
  void Update() override {
    engine::net::Poll();
    while (!m_inbox.empty()) {
      auto [bytes, sender] = std::move(m_inbox.front());
      m_inbox.pop_front();
      if (m_handleRead) m_handleRead(bytes.data(), static_cast<int32_t>(bytes.size()), sender);
    }
  }
  bool SendTo(const uint8_t* bytes, int32_t offset, int32_t length) override {
    if (!m_socket.IsOpen()) return false;
    m_socket.SendTo({m_server.address, m_server.port}, engine::net::Bytes(bytes + offset, bytes + offset + length),
                    [](const engine::net::NetError&, std::size_t) {});
    return true;
  }
  const BattleEndPoint& ServerEndPoint() const override { return m_server; }

 private:
  void Receive() {
    m_socket.ReceiveFrom(
        kMaxDatagram,
        lumo::Callback<void(const engine::net::NetError&, engine::net::ByteView, const engine::net::Endpoint&)>(
            this, [this](const engine::net::NetError& error, engine::net::ByteView data,
                         const engine::net::Endpoint& sender) {
              if (error) return;
              m_inbox.push_back({engine::net::Bytes(data.begin(), data.end()), ToBattle(sender)});
              Receive();
            }));
  }

  engine::net::UdpSocket m_socket;
  BattleEndPoint m_server;
  OnHandleRead m_handleRead;
  std::deque<std::pair<engine::net::Bytes, BattleEndPoint>> m_inbox;
};

// Polls the engine until the condition holds, however long a loaded machine takes to bring it.
template <class Condition>
bool PollUntil(Condition condition) {
  for (;;) {
    engine::net::Poll();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace BattleCore::testing
