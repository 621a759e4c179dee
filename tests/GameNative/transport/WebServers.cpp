/*
 * Runs small blocking servers, with one thread that accepts and one more for each connection. A
 * derived class supplies Serve, calls Start at the end of its construction and Stop in its
 * destructor. Stopping wakes every blocked thread by way of its socket and then joins it, so no
 * thread outlives the server object.
 */
#include "WebServers.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>

namespace transport_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

// Port 0 lets the system choose. The acceptor listens from here on, so a client can connect even
// before the accepting thread runs.
ThreadedServer::ThreadedServer() : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
  port_ = acceptor_.local_endpoint().port();
}

ThreadedServer::~ThreadedServer() = default;

// Not called by the base constructor, because the thread makes virtual calls that need the derived
// object.
void ThreadedServer::Start() {
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

// Derived classes stop in their destructors, while their Serve still exists.
void ThreadedServer::Stop() {
  // Set before the wake-up connection, so that the accept it releases sees the flag and returns
  // without counting or serving it.
  stop_ = true;
  boost::system::error_code ec;
  tcp::socket wake(io_);  // a blocked accept does not notice the acceptor closing
  wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ec);
  // After this join no socket or worker is added, which is why workers_ can be walked below
  // without the lock.
  acceptThread_.join();
  acceptor_.close(ec);
  {
    std::lock_guard lock(mutex_);
    // Ends the blocking reads and writes in the workers; joining them first could wait forever on
    // a silent client.
    for (auto& socket : sockets_) socket->shutdown(tcp::socket::shutdown_both, ec);
  }
  for (auto& t : workers_) t.join();
}

void ThreadedServer::AcceptLoop() {
  while (!stop_) {
    auto socket = std::make_shared<tcp::socket>(io_);
    boost::system::error_code ec;
    acceptor_.accept(*socket, ec);
    if (ec || stop_) return;
    socket->set_option(tcp::no_delay(true), ec);
    // Runs before the count goes up, so whoever sees Accepted() rise can rely on OnAccept having
    // finished.
    OnAccept(socket);
    ++accepted_;
    std::lock_guard lock(mutex_);
    sockets_.push_back(socket);
    // The worker holds its own shared pointer to the socket, which stays valid for as long as
    // Serve runs.
    workers_.emplace_back([this, socket] { Serve(*socket); });
  }
}

void WebSocketSplitEchoServer::Serve(tcp::socket& socket) {
  beast::websocket::stream<tcp::socket&> ws(socket);
  boost::system::error_code ec;
  ws.accept(ec);
  if (ec) return;
  ws.binary(true);
  for (int echoed = 0; !Stopping();) {
    beast::flat_buffer buffer;
    ws.read(buffer, ec);
    if (ec) return;
    const auto* data = static_cast<const uint8_t*>(buffer.data().data());
    // An odd length puts the extra byte in the second message: 5 bytes come back as 2 and 3.
    const size_t n = buffer.size(), half = n / 2;
    ws.write(asio::buffer(data, half), ec);
    ws.write(asio::buffer(data + half, n - half), ec);
    if (ec) return;
    // With closeAfter_ at 0 the test stops at its first half and the connection goes on echoing.
    if (closeAfter_ && ++echoed == closeAfter_) {
      ws.close(beast::websocket::close_code::normal, ec);
      return;
    }
  }
}

void HttpTestServer::Serve(tcp::socket& socket) {
  namespace http = beast::http;
  beast::flat_buffer buffer;
  http::request<http::string_body> request;
  boost::system::error_code ec;
  http::read(socket, buffer, request, ec);
  if (ec) return;
  // Counted as soon as the request is read, so tries that get an error or no answer count too.
  ++requests_;
  const std::string target(request.target());
  if (target == "/slow") {
    while (!Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return;
  }
  http::response<http::string_body> response{
      target == "/error" ? http::status::internal_server_error : http::status::ok, request.version()};
  response.body() = target == "/echo"    ? request.body()
                    : target == "/hello" ? "hello"
                    : target == "/long"  ? std::string(200, 'x')
                                         : "no";
  response.keep_alive(false);
  // Sets the Content-Length from the body, so it has to follow the body's assignment.
  response.prepare_payload();
  http::write(socket, response, ec);
  // Returning does not close the connection, because sockets_ still holds the socket; this tells
  // the client that nothing more will come.
  socket.shutdown(tcp::socket::shutdown_send, ec);
}

}  // namespace transport_test
