#pragma once

// HTTP GETs on bare loopback sockets, for the tests that call the web side from threads of their own.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <cstdint>
#include <string>

namespace devserver::testing {

struct HttpAnswer {
  int status = 0;  // 0 when the connection ended without an answer
  std::string body;
};

// A GET sent at once and read when asked, so that a test can see which of several answers came first.
class PendingGet {
 public:
  PendingGet(uint16_t port, const std::string& target) {
    boost::system::error_code error;
    socket_.connect({boost::asio::ip::address_v4::loopback(), port}, error);
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    boost::asio::write(socket_, boost::asio::buffer(request), error);
  }
  // Whether any of the answer has arrived by now.
  bool Answered() {
    boost::system::error_code error;
    return socket_.available(error) > 0;
  }
  // Waits for the whole answer.
  HttpAnswer Answer() {
    boost::system::error_code error;
    std::string reply;
    boost::asio::read(socket_, boost::asio::dynamic_buffer(reply), error);
    const size_t body = reply.find("\r\n\r\n");
    if (reply.size() < 12 || body == std::string::npos) return {};
    return {std::stoi(reply.substr(9, 3)), reply.substr(body + 4)};
  }

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_{io_};
};

inline HttpAnswer HttpGet(uint16_t port, const std::string& target) { return PendingGet(port, target).Answer(); }

}  // namespace devserver::testing
