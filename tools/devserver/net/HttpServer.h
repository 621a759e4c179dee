#pragma once

// The development server's one HTTP server. It listens on loopback only: 127.0.0.1 and, where the machine has
// IPv6, ::1, both on one port. No option binds another address, so nothing off this machine can reach it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devserver/net/Log.h"
#include "devserver/net/Router.h"

namespace devserver {

class HttpServer {
 public:
  // An address the server listens on, as text ("127.0.0.1", "::1").
  struct Endpoint {
    std::string address;
    std::uint16_t port = 0;
  };

  // Binds at once; `port` 0 picks a free port. Throws when the port cannot be bound.
  HttpServer(Router router, std::uint16_t port = 0, LogSink log = LogToStdout);
  // Binds at once as well, and serves once Serve gives it its routes: a server whose services listen on ports of
  // their own binds its web port first, so that the port it was given is its own.
  explicit HttpServer(std::uint16_t port, LogSink log = LogToStdout);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  std::uint16_t Port() const;
  std::vector<Endpoint> Endpoints() const;
  std::string BaseUrl() const;  // on 127.0.0.1
  // The connections served at once. At the most, a new one takes the place of the one that has waited longest for
  // a request, and is closed at once while every one is answering. A quarter of the process's descriptors unless
  // set.
  void SetMostSessions(std::size_t most);

  void Serve(Router router);  // once, before Run or Start
  void Run();                 // serves on this thread until Stop
  void StopOnSignals();       // Ctrl-C and SIGTERM end Run
  void Start();               // serves on a thread of its own until Stop or destruction
  void Stop();

 private:
  // The sockets and their loop, kept in the source so that includers need not parse the network library.
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
