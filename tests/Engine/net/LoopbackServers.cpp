#include "Engine/net/LoopbackServers.h"

#include "Engine/platform/TempFolder.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <unistd.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace engine::net::testing {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;

namespace {

void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr || write(file) != 1) {
    throw std::runtime_error("cannot write " + path.string());
  }
  std::fclose(file);
}

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

TestCertificate MakeCertificate() {
  TestCertificate result;
  result.folder = engine::testing::MakeTempFolder("lumo-cert");
  result.certFile = result.folder / "cert.pem";
  result.keyFile = result.folder / "key.pem";
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509_set_pubkey(cert, key);
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  X509_sign(cert, key, EVP_sha256());
  WritePem(result.certFile, [&](FILE* file) { return PEM_write_X509(file, cert); });
  WritePem(result.keyFile,
           [&](FILE* file) { return PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr); });
  X509_free(cert);
  EVP_PKEY_free(key);
  return result;
}

std::unique_ptr<asio::ssl::context> ServerTls() {
  auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  context->use_certificate_chain_file(TestCertificate::Get().certFile.string());
  context->use_private_key_file(TestCertificate::Get().keyFile.string(), asio::ssl::context::pem);
  return context;
}

tcp::acceptor Listen(asio::io_context& io, std::uint16_t& port) {
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  port = acceptor.local_endpoint().port();
  return acceptor;
}

http::response<http::string_body> Answer(const http::request<http::string_body>& request, const std::string& base) {
  http::response<http::string_body> response(http::status::ok, request.version());
  std::string target(request.target());
  response.set(http::field::content_type, "text/plain");
  if (target == "/hello") {
    response.body() = "hello";
  } else if (target.rfind("/redirect/", 0) == 0) {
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
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> request;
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

template <class Session>
awaitable<void> AcceptLoop(tcp::acceptor& acceptor, Session session) {
  for (;;) {
    tcp::socket socket = co_await acceptor.async_accept(use_awaitable);
    asio::co_spawn(acceptor.get_executor(), session(std::move(socket)), asio::detached);
  }
}

awaitable<void> EchoSession(tcp::socket socket) {
  char data[4096];
  for (;;) {
    std::size_t count = co_await socket.async_read_some(asio::buffer(data), use_awaitable);
    co_await asio::async_write(socket, asio::buffer(data, count), use_awaitable);
  }
}

template <class Stream>
awaitable<void> EchoWebSocket(Stream& stream) {
  co_await stream.async_accept(use_awaitable);
  beast::flat_buffer buffer;
  for (;;) {
    co_await stream.async_read(buffer, use_awaitable);
    std::string text = beast::buffers_to_string(buffer.data());
    if (stream.got_text() && text == "close") {
      websocket::close_reason reason(static_cast<websocket::close_code>(4001));
      reason.reason = "bye";
      co_await stream.async_close(reason, use_awaitable);
      co_return;
    }
    stream.text(stream.got_text());
    co_await stream.async_write(buffer.data(), use_awaitable);
    buffer.consume(buffer.size());
  }
}

awaitable<void> WebSocketSession(tcp::socket socket, asio::ssl::context* tls) {
  if (tls == nullptr) {
    websocket::stream<beast::tcp_stream> stream(std::move(socket));
    co_await EchoWebSocket(stream);
    co_return;
  }
  websocket::stream<beast::ssl_stream<beast::tcp_stream>> stream(std::move(socket), *tls);
  co_await stream.next_layer().async_handshake(asio::ssl::stream_base::server, use_awaitable);
  co_await EchoWebSocket(stream);
}

}  // namespace

const TestCertificate& TestCertificate::Get() {
  static const TestCertificate certificate = MakeCertificate();
  static const struct Cleanup {
    ~Cleanup() {
      std::error_code ignored;
      std::filesystem::remove_all(certificate.folder, ignored);
    }
  } cleanup;
  return certificate;
}

ServerThread::ServerThread() = default;

ServerThread::~ServerThread() { Stop(); }

void ServerThread::Start() {
  thread_ = std::thread([this] { io_.run(); });
}

void ServerThread::Stop() {
  io_.stop();
  if (thread_.joinable()) {
    thread_.join();
  }
}

HttpTestServer::HttpTestServer(bool tls) : tls_(tls), acceptor_(Listen(Io(), port_)) {
  if (tls) {
    tlsContext_ = ServerTls();
  }
  asio::ssl::context* context = tlsContext_.get();
  std::string base = Url("");
  asio::co_spawn(
      Io(),
      AcceptLoop(acceptor_,
                 [context, base](tcp::socket socket) { return HttpSession(std::move(socket), context, base); }),
      asio::detached);
  Start();
}

HttpTestServer::~HttpTestServer() { Stop(); }

std::string HttpTestServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

TcpEchoServer::TcpEchoServer() : acceptor_(Listen(Io(), port_)) {
  asio::co_spawn(Io(),
                 AcceptLoop(acceptor_,
                            [this](tcp::socket socket) {
                              ++accepted_;
                              return EchoSession(std::move(socket));
                            }),
                 asio::detached);
  Start();
}

TcpEchoServer::~TcpEchoServer() { Stop(); }

WebSocketEchoServer::WebSocketEchoServer(bool tls) : tls_(tls), acceptor_(Listen(Io(), port_)) {
  if (tls) {
    tlsContext_ = ServerTls();
  }
  asio::ssl::context* context = tlsContext_.get();
  asio::co_spawn(
      Io(),
      AcceptLoop(acceptor_, [context](tcp::socket socket) { return WebSocketSession(std::move(socket), context); }),
      asio::detached);
  Start();
}

WebSocketEchoServer::~WebSocketEchoServer() { Stop(); }

std::string WebSocketEchoServer::Url() const {
  return std::string(tls_ ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_) + "/echo";
}

bool PollUntil(const std::function<bool()>& done, int maxPolls) {
  for (int i = 0; i < maxPolls; ++i) {
    Poll();
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

std::uint16_t ClosedPort() {
  asio::io_context io;
  std::uint16_t port = 0;
  Listen(io, port);  // closed again as it goes out of scope
  return port;
}

}  // namespace engine::net::testing
