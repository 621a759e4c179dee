/*
 * Serves files over loopback HTTP from one background thread that runs the io_context. Accept
 * starts a Serve coroutine for each connection, and Serve asks Answer for the status and body of
 * one request after another. The request counts and pending failures are shared with the test's
 * thread, so they are touched only under the mutex.
 */
#include "BundleWebServer.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fstream>
#include <sstream>

namespace restest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

// Port 0 lets the system pick a free port. The acceptor is bound before the body runs, so BaseUrl
// can be used as soon as the object exists.
BundleWebServer::BundleWebServer(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_acceptor(m_io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
  // Queued before the thread starts, since run() returns at once when it has no work.
  asio::co_spawn(m_io, Accept(), asio::detached);
  m_thread = std::thread([this] { m_io.run(); });
}

BundleWebServer::~BundleWebServer() {
  m_io.stop();
  if (m_thread.joinable()) m_thread.join();
}

std::string BundleWebServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(m_acceptor.local_endpoint().port()) + "/";
}

int BundleWebServer::Requests(const std::string& name) {
  std::lock_guard lock(m_mutex);
  return m_requests[name];
}

// Replaces the remaining number and does not add to it, so 0 cancels pending failures.
void BundleWebServer::FailNext(const std::string& name, int times) {
  std::lock_guard lock(m_mutex);
  m_failures[name] = times;
}

std::pair<int, std::string> BundleWebServer::Answer(const std::string& name) {
  {
    std::lock_guard lock(m_mutex);
    // Counted before the failure check: after FailNext(name, 2), three requests for an existing
    // file answer 500, 500 and 200, and the count is 3.
    ++m_requests[name];
    if (int& failures = m_failures[name]; failures > 0) {
      --failures;
      return {500, "failing"};
    }
  }
  std::ifstream file(m_folder / name, std::ios::binary);
  if (name.find('/') != std::string::npos || !file) return {404, "missing"};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return {200, bytes.str()};
}

asio::awaitable<void> BundleWebServer::Accept() {
  for (;;) {
    tcp::socket socket = co_await m_acceptor.async_accept(asio::use_awaitable);
    asio::co_spawn(m_io, Serve(std::move(socket)), asio::detached);
  }
}

asio::awaitable<void> BundleWebServer::Serve(tcp::socket socket) {
  // Lives outside the loop because a read may already take in bytes of the next request.
  beast::flat_buffer buffer;
  try {
    for (;;) {
      http::request<http::string_body> request;
      co_await http::async_read(socket, buffer, request, asio::use_awaitable);
      std::string target(request.target());
      auto [status, body] = Answer(target.substr(target.find_first_not_of('/')));
      http::response<http::string_body> response{static_cast<http::status>(status), request.version()};
      response.body() = std::move(body);
      response.keep_alive(request.keep_alive());
      response.prepare_payload();
      co_await http::async_write(socket, response, asio::use_awaitable);
      if (!response.keep_alive()) break;
    }
  } catch (const std::exception&) {
    // The client went away.
  }
}

}  // namespace restest
