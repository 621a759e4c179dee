/*
 * Holds what the loopback servers share: a certificate made on first use, the listening socket,
 * the thread that runs the I/O context, and the TCP echo server itself. A server's constructor
 * listens, queues its accept loop on the context and then starts the thread; its destructor stops
 * the context and joins. Sessions run as coroutines on that thread, while tests wait on their own
 * thread through PollUntil.
 */
#include "Engine/net/LoopbackServers.h"

#include "Engine/platform/TempFolder.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <unistd.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "Engine/net/LoopbackDetail.h"

namespace engine::net::testing {
namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using detail::AcceptLoop;
using detail::Listen;
using detail::ServerTls;

namespace {

// Throws when the file cannot be opened or when the writer returns anything but 1, the success
// value of OpenSSL's PEM functions.
void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr || write(file) != 1) {
    throw std::runtime_error("cannot write " + path.string());
  }
  std::fclose(file);
}

// Parses the value from OpenSSL's configuration syntax, where a leading "critical," marks the
// extension as critical. The certificate is passed as both issuer and subject because it signs
// itself. X509_add_ext stores a copy, so the extension is freed here.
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
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from an hour ago, which leaves room for clocks that differ a little, until 24 hours from
  // now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509_set_pubkey(cert, key);
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // Signing has to follow all the other settings, since the signature covers them; a later change
  // would make it invalid.
  X509_sign(cert, key, EVP_sha256());
  WritePem(result.certFile, [&](FILE* file) { return PEM_write_X509(file, cert); });
  WritePem(result.keyFile,
           [&](FILE* file) { return PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr); });
  X509_free(cert);
  EVP_PKEY_free(key);
  return result;
}

// Has no exit of its own: when the peer closes or the socket fails, the read or write throws and
// the coroutine ends, closing the socket it owns.
awaitable<void> EchoSession(tcp::socket socket) {
  char data[4096];
  for (;;) {
    std::size_t count = co_await socket.async_read_some(asio::buffer(data), use_awaitable);
    co_await asio::async_write(socket, asio::buffer(data, count), use_awaitable);
  }
}

}  // namespace

namespace detail {

std::unique_ptr<asio::ssl::context> ServerTls() {
  auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  context->use_certificate_chain_file(TestCertificate::Get().certFile.string());
  context->use_private_key_file(TestCertificate::Get().keyFile.string(), asio::ssl::context::pem);
  return context;
}

tcp::acceptor Listen(asio::io_context& io, std::uint16_t& port) {
  // Port 0 lets the system choose a free port, which is then read back from the bound socket.
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  port = acceptor.local_endpoint().port();
  return acceptor;
}

}  // namespace detail

const TestCertificate& TestCertificate::Get() {
  static const TestCertificate certificate = MakeCertificate();
  // Being constructed after the certificate, it is destroyed before it at exit, so the folder path
  // is still valid when the files are removed. The error code overload keeps the destructor from
  // throwing.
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

// May run twice, from a derived destructor and again from the base one: a stopped context stays
// stopped, and a joined thread is no longer joinable.
void ServerThread::Stop() {
  io_.stop();
  if (thread_.joinable()) {
    thread_.join();
  }
}

TcpEchoServer::TcpEchoServer() : acceptor_(Listen(Io(), port_)) {
  asio::co_spawn(Io(),
                 AcceptLoop(acceptor_,
                            [this](tcp::socket socket) {
                              // Runs on the server's thread while tests read the count from
                              // theirs, hence the atomic.
                              ++accepted_;
                              return EchoSession(std::move(socket));
                            }),
                 asio::detached);
  Start();
}

TcpEchoServer::~TcpEchoServer() { Stop(); }

// Polls before the first test of the condition, so a report that is already waiting is seen
// without a sleep. It returns only once the condition holds.
bool PollUntil(const std::function<bool()>& done) {
  for (;;) {
    Poll();
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::uint16_t ClosedPort() {
  asio::io_context io;
  std::uint16_t port = 0;
  Listen(io, port);  // closed again as it goes out of scope
  return port;
}

}  // namespace engine::net::testing
