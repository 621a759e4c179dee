#include "devserver/net/HttpServer.h"

#include <array>
#include <atomic>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "devserver/net/AcceptLoop.h"
#include "devserver/net/ConnectionLimits.h"
#include "devserver/web/VoiceClipService.h"

namespace devserver {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;

namespace {

// The largest body a route takes: a minute of voice clip on the voice upload, with room for the rest of the
// request, and a megabyte anywhere else; each route checks its own limit within it.
constexpr std::size_t kMaxRequestBody = 1024 * 1024;
constexpr std::size_t kMaxVoiceRequestBody = 3 * 1024 * 1024;
// The request line and the header fields together, and the request target alone.
constexpr std::size_t kMaxRequestHead = 64 * 1024;
constexpr std::size_t kMaxTarget = 8 * 1024;
// After a refusal, what is read of the rest of the request before the connection closes.
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr std::size_t kMostDrained = 16 * 1024 * 1024;
constexpr auto kIdleTimeout = std::chrono::seconds(60);
constexpr int kBindAttempts = 20;

std::string HostText(const tcp::endpoint& endpoint) {
  auto address = endpoint.address();
  return address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
}

Request ToRequest(const http::request<http::string_body>& wire, const tcp::endpoint& local, bool& valid) {
  Request request;
  request.method = std::string(wire.method_string());
  request.body = wire.body();
  request.baseUrl = "http://" + HostText(local) + ":" + std::to_string(local.port());
  valid = ParseTarget(std::string(wire.target()), request.path, request.query);
  return request;
}

http::response<http::string_body> ToWire(const Response& response, const http::request<http::string_body>& wire) {
  http::response<http::string_body> out(static_cast<http::status>(response.status), wire.version());
  out.set(http::field::server, "lumo-devserver");
  out.set(http::field::content_type, response.contentType);
  out.keep_alive(wire.keep_alive());
  out.body() = response.body;
  out.prepare_payload();
  return out;
}

// Work handed to the loop from other threads while the server runs; what comes once it has stopped is dropped with
// the loop that would have run it.
class LoopPost {
 public:
  explicit LoopPost(asio::io_context& io) : io_(&io) {}
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (io_ != nullptr) asio::post(*io_, std::move(work));
  }
  void Close() {
    std::lock_guard lock(mutex_);
    io_ = nullptr;
  }

 private:
  std::mutex mutex_;
  asio::io_context* io_;
};

// A session waiting on the loop for the answer that its route gives later.
struct Awaited {
  std::optional<Response> response;
  asio::steady_timer* wake = nullptr;  // while the session waits
};

// The answer that a waiting route gives later, from any thread: it goes to the loop, once. A route that drops it
// unanswered is answered as failed, so that no connection waits for ever.
class LaterAnswer {
 public:
  LaterAnswer(std::shared_ptr<LoopPost> loop, std::shared_ptr<Awaited> awaited)
      : loop_(std::move(loop)), awaited_(std::move(awaited)) {}
  ~LaterAnswer() { Give(Response::Text(500, "internal error")); }
  LaterAnswer(const LaterAnswer&) = delete;
  LaterAnswer& operator=(const LaterAnswer&) = delete;

  void Give(Response response) {
    if (given_.exchange(true)) return;
    loop_->Post([awaited = awaited_, response = std::move(response)]() mutable {
      awaited->response = std::move(response);
      if (awaited->wake != nullptr) awaited->wake->cancel();
    });
  }
  // The route answered at once: nothing is given later.
  void Drop() { given_ = true; }

 private:
  std::shared_ptr<LoopPost> loop_;
  std::shared_ptr<Awaited> awaited_;
  std::atomic<bool> given_ = false;
};

// The route's answer: at once, or once a waiting route gives it; meanwhile the loop serves every other request.
awaitable<Response> Answer(const Router& router, const Request& request, bool valid, const LogSink& log,
                           std::shared_ptr<LoopPost> loop) {
  if (!valid) co_return Response::Text(400, "malformed request target");
  auto awaited = std::make_shared<Awaited>();
  auto later = std::make_shared<LaterAnswer>(std::move(loop), awaited);
  try {
    std::optional<Response> now =
        router.Dispatch(request, [later](Response response) { later->Give(std::move(response)); });
    if (now) {
      later->Drop();
      co_return std::move(*now);
    }
  } catch (const std::exception& e) {
    later->Drop();
    log("error in " + request.method + " " + request.path + ": " + e.what());
    co_return Response::Text(500, "internal error");
  }
  later.reset();
  asio::steady_timer wake(co_await asio::this_coro::executor, asio::steady_timer::time_point::max());
  awaited->wake = &wake;
  while (!awaited->response) co_await wake.async_wait(asio::as_tuple(use_awaitable));
  awaited->wake = nullptr;
  co_return std::move(*awaited->response);
}

// One line a request, with the path as it came (still escaped, so a decoded line break cannot split the line).
// The query is left out: later services take credentials in it.
std::string LogLine(const tcp::endpoint& peer, const http::request<http::string_body>& wire, const Response& response) {
  std::string target(wire.target());
  return peer.address().to_string() + " " + std::string(wire.method_string()) + " " +
         target.substr(0, target.find('?')) + " " + std::to_string(response.status) + " " +
         std::to_string(response.body.size());
}

// The answer to a request that could not be read whole, or nothing when the peer only went away or fell silent.
// `target` is the request target once the request line has been read.
std::optional<Response> Unreadable(const beast::error_code& error, std::string_view target) {
  if (error == http::error::body_limit) return Response::Text(413, "request body too large");
  if (error == http::error::header_limit) {
    // A request line that has not ended within the limit is a target too long; else the fields are too large.
    if (target.empty() || target.size() > kMaxTarget) return Response::Text(414, "request target too long");
    return Response::Text(431, "request header fields too large");
  }
  if (error.category() == http::make_error_code(http::error::bad_target).category() &&
      error != http::error::end_of_stream && error != http::error::partial_message) {
    return Response::Text(400, "malformed request");
  }
  return std::nullopt;
}

// Sets the route's own limit on the body still to read, and refuses a declared length over it.
beast::error_code LimitBody(http::request_parser<http::string_body>& parser) {
  const bool voice = parser.get().target().starts_with(VoiceClipService::kUploadRoute);
  const std::size_t limit = voice ? kMaxVoiceRequestBody : kMaxRequestBody;
  if (parser.content_length().value_or(0) > limit) return http::error::body_limit;
  parser.body_limit(limit);
  return {};
}

awaitable<void> AnswerAndClose(beast::tcp_stream& stream, const Response& response) {
  http::response<http::string_body> out(static_cast<http::status>(response.status), 11);
  out.set(http::field::server, "lumo-devserver");
  out.set(http::field::content_type, response.contentType);
  out.keep_alive(false);
  out.body() = response.body;
  out.prepare_payload();
  co_await http::async_write(stream, out, asio::as_tuple(use_awaitable));  // a peer gone needs no answer
  beast::error_code closing;
  stream.socket().shutdown(tcp::socket::shutdown_send, closing);
  // What the peer still sends is read and dropped for a moment: closing with it unread would reset the
  // connection, and the peer could lose the answer.
  stream.expires_after(kDrainTime);
  std::array<char, 64 * 1024> sink{};
  for (std::size_t drained = 0; drained < kMostDrained;) {
    auto [error, n] = co_await stream.async_read_some(asio::buffer(sink), asio::as_tuple(use_awaitable));
    if (error) break;
    drained += n;
  }
}

// The places of the server's sessions, on its loop only. A session holds its place while it answers; while it waits
// for a request (its first, or the next on a kept connection, and until that request has come whole) it holds it
// only until the place is needed: at the most sessions, the one that has waited longest is closed for a new
// connection, so that requests left half-sent keep nobody out.
class SessionPlaces {
 public:
  struct Place {
    beast::tcp_stream* stream = nullptr;  // the session's, while it waits
    std::optional<uint64_t> waiting;      // the turn it took when it began to wait
    bool given = false;                   // to a newer connection
  };
  using Held = std::shared_ptr<Place>;

  // Whether a new connection may have a place, once the longest waiting session has given up its own if it must.
  bool Room(std::size_t most, const LogSink& log) {
    if (held_ < most) {
      giving_ = false;
      return true;
    }
    while (held_ >= most) {
      if (waiting_.empty()) return false;
      if (!giving_) log("http: as many connections as it may hold, so those waiting longest for a request make room");
      giving_ = true;
      Held oldest = waiting_.begin()->second;
      waiting_.erase(waiting_.begin());
      oldest->given = true;
      --held_;
      oldest->stream->close();  // its read ends at once, and so does its session
    }
    return true;
  }
  Held Take() {
    ++held_;
    return std::make_shared<Place>();
  }
  void Wait(const Held& place, beast::tcp_stream& stream) {
    place->stream = &stream;
    place->waiting = ++turns_;
    waiting_.emplace(*place->waiting, place);
  }
  void Busy(const Held& place) {
    if (place->waiting) waiting_.erase(*place->waiting);
    place->waiting.reset();
    place->stream = nullptr;
  }
  void Leave(const Held& place) {
    Busy(place);
    if (!place->given) --held_;
  }

 private:
  std::size_t held_ = 0;
  uint64_t turns_ = 0;
  std::map<uint64_t, Held> waiting_;  // oldest first
  bool giving_ = false;               // each streak of places given is logged once
};

awaitable<void> ServeSession(beast::tcp_stream stream, const Router& router, const LogSink& log, SessionPlaces& places,
                             SessionPlaces::Held place, std::shared_ptr<LoopPost> loop) {
  tcp::endpoint local = stream.socket().local_endpoint();
  tcp::endpoint peer = stream.socket().remote_endpoint();
  beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(kMaxRequestHead);
    // A declared length is checked against the limit as the header ends, before the route is known: the largest
    // limit first, then the route's own.
    parser.body_limit(kMaxVoiceRequestBody);
    stream.expires_after(kIdleTimeout);
    places.Wait(place, stream);
    auto [error, read] = co_await http::async_read_header(stream, buffer, parser, asio::as_tuple(use_awaitable));
    if (!error) error = LimitBody(parser);
    if (!error) {
      std::tie(error, read) = co_await http::async_read(stream, buffer, parser, asio::as_tuple(use_awaitable));
    }
    places.Busy(place);
    if (place->given) co_return;
    if (error) {
      if (auto refusal = Unreadable(error, parser.get().target())) {
        log(peer.address().to_string() + " unreadable request (" + error.message() + ") " +
            std::to_string(refusal->status));
        co_await AnswerAndClose(stream, *refusal);
      }
      co_return;
    }
    const auto& wire = parser.get();
    if (wire.target().size() > kMaxTarget) {
      co_await AnswerAndClose(stream, Response::Text(414, "request target too long"));
      co_return;
    }
    bool valid = false;
    Request request = ToRequest(wire, local, valid);
    // A kept connection's next request is read once this one is answered, so its answers keep their order.
    Response response = co_await Answer(router, request, valid, log, loop);
    log(LogLine(peer, wire, response));
    auto out = ToWire(response, wire);
    if (wire.method() == http::verb::head) {
      http::response_serializer<http::string_body> head(out);
      co_await http::async_write_header(stream, head, use_awaitable);
    } else {
      co_await http::async_write(stream, out, use_awaitable);
    }
    if (!wire.keep_alive()) {
      stream.socket().shutdown(tcp::socket::shutdown_send);
      co_return;
    }
  }
}

}  // namespace

void LogToStdout(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

struct HttpServer::Impl {
  explicit Impl(LogSink log) : log(std::move(log)) {}

  void Listen(std::uint16_t port);
  bool TryListen(std::uint16_t port);
  void Accept(tcp::acceptor& acceptor);
  void Stop();

  asio::io_context io;
  Router router;
  LogSink log;
  std::uint16_t port = 0;
  std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
  std::vector<std::unique_ptr<AcceptLoop>> accepting;
  // A quarter of the descriptors: with the game connections' half, whatever piles up leaves the other a share.
  std::atomic<std::size_t> mostSessions = DescriptorShare(0.25);
  SessionPlaces places;
  std::shared_ptr<LoopPost> loopPost = std::make_shared<LoopPost>(io);
  std::unique_ptr<asio::signal_set> signals;
  std::thread thread;
};

// A free port is taken on 127.0.0.1 first; ::1 then needs the same port, which another program may hold, so a
// few free ports are tried.
void HttpServer::Impl::Listen(std::uint16_t wanted) {
  for (int attempt = 0; attempt < (wanted == 0 ? kBindAttempts : 1); ++attempt) {
    if (TryListen(wanted)) {
      return;
    }
  }
  throw std::runtime_error("cannot listen on loopback port " + std::to_string(wanted));
}

bool HttpServer::Impl::TryListen(std::uint16_t wanted) {
  acceptors.clear();
  beast::error_code error;
  auto v4 = std::make_unique<tcp::acceptor>(io);
  tcp::endpoint v4End(asio::ip::address_v4::loopback(), wanted);
  v4->open(v4End.protocol(), error);
  if (!error) v4->set_option(asio::socket_base::reuse_address(true), error);
  if (!error) v4->bind(v4End, error);
  if (!error) v4->listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    return false;
  }
  port = v4->local_endpoint().port();
  acceptors.push_back(std::move(v4));

  auto v6 = std::make_unique<tcp::acceptor>(io);
  tcp::endpoint v6End(asio::ip::address_v6::loopback(), port);
  v6->open(v6End.protocol(), error);
  if (error) {
    return true;  // no IPv6 on this machine: 127.0.0.1 alone
  }
  v6->set_option(asio::ip::v6_only(true), error);
  v6->set_option(asio::socket_base::reuse_address(true), error);
  v6->bind(v6End, error);
  if (error == boost::system::errc::address_not_available) {
    return true;  // IPv6 without a loopback address
  }
  if (!error) v6->listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    return false;
  }
  acceptors.push_back(std::move(v6));
  return true;
}

void HttpServer::Impl::Accept(tcp::acceptor& acceptor) {
  auto loop = std::make_unique<AcceptLoop>(
      acceptor, "http", log, [this] { return places.Room(mostSessions, log); },
      [this](tcp::socket socket) {
        SessionPlaces::Held place = places.Take();
        asio::co_spawn(io, ServeSession(beast::tcp_stream(std::move(socket)), router, log, places, place, loopPost),
                       [this, place](const std::exception_ptr&) { places.Leave(place); });
      });
  loop->Start();
  accepting.push_back(std::move(loop));
}

void HttpServer::Impl::Stop() {
  io.stop();
  if (thread.joinable()) {
    thread.join();
  }
  loopPost->Close();  // an answer that a route gives from now on has no loop to go to
}

HttpServer::HttpServer(Router router, std::uint16_t port, LogSink log) : HttpServer(port, std::move(log)) {
  Serve(std::move(router));
}

HttpServer::HttpServer(std::uint16_t port, LogSink log) : impl_(std::make_unique<Impl>(std::move(log))) {
  impl_->Listen(port);
}

void HttpServer::Serve(Router router) {
  impl_->router = std::move(router);
  for (auto& acceptor : impl_->acceptors) {
    impl_->Accept(*acceptor);
  }
}

HttpServer::~HttpServer() { impl_->Stop(); }

std::uint16_t HttpServer::Port() const { return impl_->port; }

std::vector<HttpServer::Endpoint> HttpServer::Endpoints() const {
  std::vector<Endpoint> result;
  for (const auto& acceptor : impl_->acceptors) {
    tcp::endpoint local = acceptor->local_endpoint();
    result.push_back({local.address().to_string(), local.port()});
  }
  return result;
}

std::string HttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void HttpServer::SetMostSessions(std::size_t most) { impl_->mostSessions = most; }

void HttpServer::Run() { impl_->io.run(); }

void HttpServer::StopOnSignals() {
  impl_->signals = std::make_unique<asio::signal_set>(impl_->io, SIGINT, SIGTERM);
  impl_->signals->async_wait([io = &impl_->io](beast::error_code error, int) {
    if (!error) {
      io->stop();
    }
  });
}

void HttpServer::Start() {
  impl_->thread = std::thread([io = &impl_->io] { io->run(); });
}

void HttpServer::Stop() { impl_->Stop(); }

}  // namespace devserver
