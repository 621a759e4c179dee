#pragma once

// Servers that the network tests start on loopback, each on its own thread and a free port.

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Engine/net/Poll.h"

namespace engine::net::testing {

// A self-signed certificate for 127.0.0.1 and localhost, made with OpenSSL at test time.
struct TestCertificate {
  std::filesystem::path folder;
  std::filesystem::path certFile;
  std::filesystem::path keyFile;

  static const TestCertificate& Get();
};

// An I/O context running on a thread of its own until the server is destroyed.
class ServerThread {
 public:
  ServerThread();
  ~ServerThread();
  boost::asio::io_context& Io() { return io_; }

 protected:
  void Start();
  void Stop();

 private:
  boost::asio::io_context io_;
  std::thread thread_;
};

// Serves, over HTTP or HTTPS:
//   /hello           200 "hello"
//   /redirect/N      302 to /redirect/N-1; /redirect/0 answers "arrived"
//   /to-scheme       302 to a non-http scheme
//   /slow            never answers
//   /big/N           200 with N bytes and their length
//   /chunked/N       200 with N bytes in chunks, without a length ahead
//   /echo            200 with the request's method, its X-Test header and its body, as "METHOD|header|body"
class HttpTestServer : public ServerThread {
 public:
  explicit HttpTestServer(bool tls);
  ~HttpTestServer();
  std::uint16_t Port() const { return port_; }
  std::string Url(const std::string& path) const;

 private:
  bool tls_;
  std::uint16_t port_ = 0;
  std::unique_ptr<boost::asio::ssl::context> tlsContext_;
  boost::asio::ip::tcp::acceptor acceptor_;
};

// Echoes every byte back; `Accepted` counts connections.
class TcpEchoServer : public ServerThread {
 public:
  TcpEchoServer();
  ~TcpEchoServer();
  std::uint16_t Port() const { return port_; }
  int Accepted() const { return accepted_; }

 private:
  std::uint16_t port_ = 0;
  std::atomic<int> accepted_ = 0;
  boost::asio::ip::tcp::acceptor acceptor_;
};

// Echoes every message with its kind (text or binary); a text message "close" makes the server close the
// connection with code 4001 and reason "bye".
class WebSocketEchoServer : public ServerThread {
 public:
  explicit WebSocketEchoServer(bool tls);
  ~WebSocketEchoServer();
  std::string Url() const;

 private:
  bool tls_;
  std::uint16_t port_ = 0;
  std::unique_ptr<boost::asio::ssl::context> tlsContext_;
  boost::asio::ip::tcp::acceptor acceptor_;
};

// Polls the engine until `done` holds, with a short sleep between, however long a loaded machine takes to bring it:
// the test's own time limit ends a wait for what never comes.
bool PollUntil(const std::function<bool()>& done);

// A free loopback port that nothing listens on.
std::uint16_t ClosedPort();

}  // namespace engine::net::testing
