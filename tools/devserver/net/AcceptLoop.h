#pragma once

// The accept loop of the development server's listeners. Each accepted socket is handed on while the listener has
// room for it, and closed at once when it holds as many connections as it may. An accept that fails (the process
// out of descriptors, say) waits a moment before the next try: the connection that made it still waits in the
// backlog, so trying again at once would only spin.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <string>

#include "devserver/net/Log.h"

namespace devserver {

class AcceptLoop {
 public:
  using Take = std::function<void(boost::asio::ip::tcp::socket socket)>;
  // Whether the listener may hold one connection more, once it has closed one of its own to make room if it would.
  using Room = std::function<bool()>;

  // `name` opens the loop's log lines ("game", "http"). The acceptor must outlive the loop.
  AcceptLoop(boost::asio::ip::tcp::acceptor& acceptor, std::string name, LogSink log, Room room, Take take);
  AcceptLoop(const AcceptLoop&) = delete;
  AcceptLoop& operator=(const AcceptLoop&) = delete;

  // Accepts until the acceptor closes or its loop stops.
  void Start();

 private:
  void Accepted(const boost::system::error_code& error, boost::asio::ip::tcp::socket socket);
  void Refuse(boost::asio::ip::tcp::socket socket);

  boost::asio::ip::tcp::acceptor& acceptor_;
  boost::asio::steady_timer pause_;
  std::string name_;
  LogSink log_;
  Room room_;
  Take take_;
  bool failing_ = false;  // each streak of failed accepts, and of refusals, is logged once
  bool refusing_ = false;
};

}  // namespace devserver
