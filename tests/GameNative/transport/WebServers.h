#pragma once

// WebSocket and HTTP servers on loopback for the transport tests, each with threads of its own.

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace transport_test {

// A connection-per-thread server that shuts every connection down when it is destroyed.
class ThreadedServer {
 public:
  ThreadedServer();
  virtual ~ThreadedServer();
  uint16_t Port() const { return port_; }
  int Accepted() const { return accepted_; }

 protected:
  void Start();
  void Stop();
  // Runs on the accepting thread, before the connection is counted and served.
  virtual void OnAccept(const std::shared_ptr<boost::asio::ip::tcp::socket>& socket) {}
  virtual void Serve(boost::asio::ip::tcp::socket& socket) = 0;
  bool Stopping() const { return stop_; }

 private:
  void AcceptLoop();

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  std::atomic<int> accepted_ = 0;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> sockets_;
  std::thread acceptThread_;
  std::vector<std::thread> workers_;
};

// Echoes each binary message back as two messages, split in the middle; after `closeAfter` messages (0: never)
// it closes the connection at once.
class WebSocketSplitEchoServer : public ThreadedServer {
 public:
  explicit WebSocketSplitEchoServer(int closeAfter = 0) : closeAfter_(closeAfter) { Start(); }
  ~WebSocketSplitEchoServer() override { Stop(); }
  std::string Host() const { return "ws://127.0.0.1"; }

 private:
  void Serve(boost::asio::ip::tcp::socket& socket) override;
  int closeAfter_;
};

// Serves /hello (200 "hello"), /error (500), /echo (200 with the request's body) and /slow (never answers);
// `Requests` counts the requests read.
class HttpTestServer : public ThreadedServer {
 public:
  HttpTestServer() { Start(); }
  ~HttpTestServer() override { Stop(); }
  std::string Url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(Port()) + target; }
  int Requests() const { return requests_; }

 private:
  void Serve(boost::asio::ip::tcp::socket& socket) override;
  std::atomic<int> requests_ = 0;
};

}  // namespace transport_test
