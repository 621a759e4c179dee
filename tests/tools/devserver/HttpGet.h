#pragma once

// A blocking HTTP GET on a bare loopback socket, for the tests that call the web side from threads of their own.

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

inline HttpAnswer HttpGet(uint16_t port, const std::string& target) {
  namespace asio = boost::asio;
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  boost::system::error_code error;
  socket.connect({asio::ip::address_v4::loopback(), port}, error);
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  asio::write(socket, asio::buffer(request), error);
  std::string reply;
  asio::read(socket, asio::dynamic_buffer(reply), error);
  const size_t body = reply.find("\r\n\r\n");
  if (reply.size() < 12 || body == std::string::npos) return {};
  return {std::stoi(reply.substr(9, 3)), reply.substr(body + 4)};
}

}  // namespace devserver::testing
