#pragma once

// Loopback servers for the transport tests, each on threads of its own, and a client-side event recorder.

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameNative/transport/NetClient.h"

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
class TcpTestServer {
 public:
  explicit TcpTestServer(int readDelayMs = 0);
  ~TcpTestServer();
  uint16_t Port() const { return port_; }
  int Accepted() const { return accepted_; }
  void Send(const Bytes& bytes);
  void CloseConnection();
  Bytes Received();

 private:
  void AcceptLoop();
  void ReadLoop(std::shared_ptr<boost::asio::ip::tcp::socket> socket);

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  int readDelayMs_;
  std::atomic<int> accepted_ = 0;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::shared_ptr<boost::asio::ip::tcp::socket> current_;
  std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> all_;
  Bytes received_;
  std::thread acceptThread_;
  std::vector<std::thread> readers_;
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

// Polls the network and pumps the client until done holds, at most about two seconds.
bool PumpUntil(NetClient& client, const std::function<bool()>& done);
void PumpFor(NetClient& client, int rounds);
uint16_t ClosedPort();

}  // namespace transport_test
