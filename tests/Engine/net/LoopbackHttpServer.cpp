// The HTTP and HTTPS test server (LoopbackServers.h), over Beast.

#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <string>

#include "Engine/net/LoopbackDetail.h"
#include "Engine/net/LoopbackServers.h"

namespace engine::net::testing {
namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using detail::AcceptLoop;
using detail::Listen;
using detail::ServerTls;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Picks the reply by the request's target; /echo also reads the method, a header and the body. A
// count that is not a number makes std::stoi or std::stoul throw, which leaves ServeHttp before
// any reply is written.
http::response<http::string_body> Answer(const http::request<http::string_body>& request, const std::string& base) {
  http::response<http::string_body> response(http::status::ok, request.version());
  std::string target(request.target());
  response.set(http::field::content_type, "text/plain");
  if (target == "/hello") {
    response.body() = "hello";
  } else if (target.rfind("/redirect/", 0) == 0) {
    // The prefix is 10 characters long, so "/redirect/2" gives 2 and points to "/redirect/1"; at 0
    // the chain ends with a plain 200.
    int left = std::stoi(target.substr(10));
    if (left > 0) {
      response.result(http::status::found);
      response.set(http::field::location, base + "/redirect/" + std::to_string(left - 1));
    } else {
      response.body() = "arrived";
    }
  } else if (target == "/to-scheme") {
    response.result(http::status::found);
    response.set(http::field::location, "file:///etc/passwd");
  } else if (target.rfind("/big/", 0) == 0) {
    response.body() = std::string(std::stoul(target.substr(5)), 'x');
  } else if (target.rfind("/chunked/", 0) == 0) {
    response.body() = std::string(std::stoul(target.substr(9)), 'x');
    response.chunked(true);
    // Returns ahead of prepare_payload, which would set a Content-Length for the string body and
    // take the chunked encoding off again.
    return response;
  } else if (target == "/echo") {
    response.body() =
        std::string(request.method_string()) + "|" + std::string(request["X-Test"]) + "|" + request.body();
  } else {
    response.result(http::status::not_found);
  }
  response.prepare_payload();
  return response;
}

template <class Stream>
awaitable<void> ServeHttp(Stream& stream, std::string base) {
  // Kept across requests, because a read may already take in bytes of the next one on a kept-alive
  // connection.
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> request;
    // A closed or broken connection throws here, as use_awaitable turns errors into exceptions,
    // and so ends the loop for a client that just leaves.
    co_await http::async_read(stream, buffer, request, use_awaitable);
    if (request.target() == "/slow") {
      asio::steady_timer never(co_await asio::this_coro::executor, std::chrono::hours(1));
      co_await never.async_wait(use_awaitable);
      co_return;
    }
    http::response<http::string_body> response = Answer(request, base);
    co_await http::async_write(stream, response, use_awaitable);
    if (!request.keep_alive()) {
      co_return;
    }
  }
}

awaitable<void> HttpSession(tcp::socket socket, asio::ssl::context* tls, std::string base) {
  if (tls == nullptr) {
    co_await ServeHttp(socket, base);
    co_return;
  }
  asio::ssl::stream<tcp::socket> stream(std::move(socket), *tls);
  co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
  co_await ServeHttp(stream, base);
}

}  // namespace

// port_ is declared before acceptor_, so its initial 0 is set first and Listen then overwrites it
// with the real port.
HttpTestServer::HttpTestServer(bool tls) : tls_(tls), acceptor_(Listen(Io(), port_)) {
  if (tls) {
    tlsContext_ = ServerTls();
  }
  // Stays null for plain HTTP, which is what HttpSession tests to choose the stream.
  asio::ssl::context* context = tlsContext_.get();
  std::string base = Url("");
  asio::co_spawn(
      Io(),
      AcceptLoop(acceptor_,
                 [context, base](tcp::socket socket) { return HttpSession(std::move(socket), context, base); }),
      asio::detached);
  // Comes last: the accept loop must be queued first, since io_context::run returns at once when
  // it has no work.
  Start();
}

// Stopping here joins the thread while acceptor_ and tlsContext_ still exist; the base destructor
// runs after they are gone.
HttpTestServer::~HttpTestServer() { Stop(); }

std::string HttpTestServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace engine::net::testing
