#pragma once

// The development server's one HTTP server. It listens on loopback only: 127.0.0.1 and, where the machine has
// IPv6, ::1, both on one port. No option binds another address, so nothing off this machine can reach it.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/Log.h"
#include "devserver/Router.h"

namespace devserver {

class HttpServer {
 public:
  // Binds at once; `port` 0 picks a free port. Throws when the port cannot be bound.
  HttpServer(Router router, std::uint16_t port = 0, LogSink log = LogToStdout);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  std::uint16_t Port() const { return port_; }
  std::vector<boost::asio::ip::tcp::endpoint> Endpoints() const;
  std::string BaseUrl() const;  // on 127.0.0.1

  void Run();            // serves on this thread until Stop
  void StopOnSignals();  // Ctrl-C and SIGTERM end Run
  void Start();          // serves on a thread of its own until Stop or destruction
  void Stop();

 private:
  void Listen(std::uint16_t port);
  bool TryListen(std::uint16_t port);
  void Accept(boost::asio::ip::tcp::acceptor& acceptor);

  boost::asio::io_context io_;
  Router router_;
  LogSink log_;
  std::uint16_t port_ = 0;
  std::vector<std::unique_ptr<boost::asio::ip::tcp::acceptor>> acceptors_;
  std::unique_ptr<boost::asio::signal_set> signals_;
  std::thread thread_;
};

}  // namespace devserver
