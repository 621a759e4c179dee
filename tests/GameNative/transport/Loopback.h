#pragma once

// Loopback servers for the transport tests, each on threads of its own, and a client-side event recorder.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameNative/transport/NetClient.h"
#include "WebServers.h"

namespace transport_test {

using Bytes = std::vector<uint8_t>;

// The key text both ends use in the tests.
inline const std::string kKey = "0123456789abcdef";

Bytes XxteaFrame(const Bytes& pkg, int16_t seq = 0);
// A package of n bytes whose head carries the command at offset 2 and the length at offset 4.
Bytes Package(uint16_t cmd, int32_t n, uint8_t fill = 0);
// The packages of the whole frames in bytes, deciphered with the test key; the count of bytes used.
std::vector<Bytes> OpenFrames(const Bytes& bytes, std::vector<int16_t>* seqs = nullptr);

// A TCP server that takes one connection at a time and records what it reads.
class TcpTestServer : public ThreadedServer {
 public:
  explicit TcpTestServer(int readDelayMs = 0) : readDelayMs_(readDelayMs) { Start(); }
  ~TcpTestServer() override { Stop(); }
  void Send(const Bytes& bytes);
  void CloseConnection();
  Bytes Received();

 private:
  // A new connection replaces the current one, and what was read starts again.
  void OnAccept(const std::shared_ptr<boost::asio::ip::tcp::socket>& socket) override;
  void Serve(boost::asio::ip::tcp::socket& socket) override;

  int readDelayMs_;
  std::mutex mutex_;
  std::shared_ptr<boost::asio::ip::tcp::socket> current_;
  Bytes received_;
};

// Records the frame layer's events and the packages it hands over.
class Recorder : public IGameClientEventHandle {
 public:
  void OnConnectFail(int errCode, const std::string& err) override {
    events.push_back("fail " + std::to_string(errCode) + " " + err);
  }
  void OnConnected() override { events.push_back("connected"); }
  void OnClosed(int errCode, const std::string& err) override {
    events.push_back("closed " + std::to_string(errCode) + " " + err);
  }
  void OnRecvData(PbReadBuf& data) override {
    packages.emplace_back(data.getBeginPtr() + data.getUsedSize(), data.getBeginPtr() + data.getTotalSize());
    if (onPackage) onPackage();
  }

  std::vector<std::string> events;
  std::vector<Bytes> packages;
  std::function<void()> onPackage;
};

// Polls the network and pumps the client until done holds, however long a loaded machine takes.
bool PumpUntil(NetClient& client, const std::function<bool()>& done);
void PumpFor(NetClient& client, int rounds);
uint16_t ClosedPort();

}  // namespace transport_test
