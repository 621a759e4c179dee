/*
 * Serves one connection at a time on a background thread, while the test's thread sets routes and
 * reads counts. The two share the route and hit maps, which a mutex guards, and an atomic stop
 * flag. The constructor opens the port and starts the thread, so addresses are valid at once; the
 * destructor stops the thread and waits for it.
 */
#pragma once

// A loopback HTTP server for the image tests: fixed answers by path, a path that never answers, and a count of
// the requests each path received.

#include <boost/asio.hpp>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace LumoGame::testing {

class ImageServer {
 public:
  // Port 0 lets the system pick a free port, so several test processes can run together.
  ImageServer() : acceptor_(io_, {boost::asio::ip::address_v4::loopback(), 0}) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { Serve(); });
  }

  ~ImageServer() {
    // The flag must be set before the connection below: accept blocks and does not watch the flag,
    // so the connection wakes it and Serve then finds the flag set.
    stop_ = true;
    boost::system::error_code ignored;
    boost::asio::ip::tcp::socket wake(io_);
    wake.connect({boost::asio::ip::address_v4::loopback(), port_}, ignored);
    thread_.join();
  }

  void Route(const std::string& path, int status, std::string body) {
    std::lock_guard lock(mutex_);
    routes_[path] = {status, std::move(body)};
  }

  // A request for this path is read and never answered.
  void Hang(const std::string& path) { Route(path, 0, {}); }

  // A path that was never requested reads as 0, because the lookup creates its entry.
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  struct Answer {
    // An Answer left at its defaults is the reply for a path without a route.
    int status = 404;
    std::string body;
  };

  void Serve() {
    // Keeps unanswered sockets open until the server stops; closing one would end the client's
    // wait.
    std::vector<boost::asio::ip::tcp::socket> hung;
    while (!stop_) {
      boost::asio::ip::tcp::socket socket(io_);
      boost::system::error_code ec;
      acceptor_.accept(socket, ec);
      if (ec || stop_) break;
      Answer answer = Read(socket);
      // Status 0 is the mark set by Hang and is not sent.
      if (answer.status == 0) {
        hung.push_back(std::move(socket));
        continue;
      }
      std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                          " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + answer.body;
      boost::asio::write(socket, boost::asio::buffer(reply), ec);
      socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
    }
  }

  Answer Read(boost::asio::ip::tcp::socket& socket) {
    std::string request;
    boost::system::error_code ec;
    boost::asio::read_until(socket, boost::asio::dynamic_buffer(request), "\r\n\r\n", ec);
    // In "GET /a.png HTTP/1.1" the first space is at 3 and the next at 10, so the path is the 6
    // characters from 4.
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    std::lock_guard lock(mutex_);
    ++hits_[path];
    auto found = routes_.find(path);
    // Returns a copy, so the lock is released before the reply is written.
    return found == routes_.end() ? Answer{} : found->second;
  }

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::map<std::string, int> hits_;
  std::thread thread_;
};

}  // namespace LumoGame::testing
