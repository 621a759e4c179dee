/*
 * Builds and opens test frames, records what a TCP client sends, and pumps a client by hand. The
 * server's accepting thread, its serving threads and the test thread share the current socket and
 * the received bytes under one mutex. A test typically pumps until Received() is long enough and
 * then passes the bytes to OpenFrames.
 */
#include "Loopback.h"

#include <boost/asio/write.hpp>
#include <chrono>

#include "Engine/net/Poll.h"
#include "ZavProtoBase/SecureFrame.h"

namespace transport_test {

namespace asio = boost::asio;
using asio::ip::tcp;

Bytes XxteaFrame(const Bytes& pkg, int16_t seq) {
  return SecureFrame::BuildXxtea(pkg, seq, FastXXTEA::KeyFromText(kKey));
}

// n must be at least 8, since the head fills bytes 0 to 7. Numbers are written high byte first:
// command 2010 (0x07DA) becomes 07 DA, and length 40 becomes 00 00 00 28.
Bytes Package(uint16_t cmd, int32_t n, uint8_t fill) {
  Bytes pkg(static_cast<size_t>(n), fill);
  pkg[0] = 0x32, pkg[1] = 0x43;  // 12867
  pkg[2] = static_cast<uint8_t>(cmd >> 8), pkg[3] = static_cast<uint8_t>(cmd);
  for (int i = 0; i < 4; ++i) pkg[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (24 - 8 * i));
  return pkg;
}

std::vector<Bytes> OpenFrames(const Bytes& bytes, std::vector<int16_t>* seqs) {
  // Open is given a pointer it may write through, so it works on a copy and the caller's bytes
  // stay as they were.
  Bytes copy = bytes;
  std::vector<Bytes> out;
  const auto key = FastXXTEA::KeyFromText(kKey);
  int32_t at = 0;
  while (at < static_cast<int32_t>(copy.size())) {
    const int32_t left = static_cast<int32_t>(copy.size()) - at;
    auto opened = SecureFrame::Open(copy.data() + at, left, 1 << 24, key, 0);
    // A frame that is cut off or damaged ends the walk; the packages opened before it are still
    // returned.
    if (opened.outcome != SecureFrame::Outcome::Good) break;
    // The package starts 12 bytes into the frame. The two bytes before it hold the sequence
    // number, high byte first: 00 01 is frame 1.
    out.emplace_back(copy.begin() + at + 12, copy.begin() + at + 12 + opened.pkgLen);
    if (seqs) seqs->push_back(static_cast<int16_t>((copy[at + 10] << 8) | copy[at + 11]));
    at += opened.frameLen;
  }
  return out;
}

void TcpTestServer::OnAccept(const std::shared_ptr<tcp::socket>& socket) {
  std::lock_guard lock(mutex_);
  boost::system::error_code ec;
  // Shutting the old socket down ends the blocking read of the thread that serves it.
  if (current_) current_->shutdown(tcp::socket::shutdown_both, ec);
  current_ = socket;
  received_.clear();
}

void TcpTestServer::Serve(tcp::socket& socket) {
  uint8_t buf[4096];
  for (;;) {
    boost::system::error_code ec;
    // With a delay set, each read takes at most 1024 bytes, which together with the sleep below
    // limits the reader's speed.
    const size_t n = socket.read_some(asio::buffer(buf, readDelayMs_ ? 1024 : sizeof buf), ec);
    if (ec) return;
    {
      std::lock_guard lock(mutex_);
      // A replaced connection may still deliver bytes to its own thread; the comparison keeps them
      // out of the new connection's record.
      if (&socket == current_.get()) received_.insert(received_.end(), buf, buf + n);
    }
    if (readDelayMs_) std::this_thread::sleep_for(std::chrono::milliseconds(readDelayMs_));
  }
}

void TcpTestServer::Send(const Bytes& bytes) {
  std::shared_ptr<tcp::socket> socket;
  {
    std::lock_guard lock(mutex_);
    // The shared pointer is copied so that the write runs without the lock. A write that blocks
    // then does not stop Serve from recording, and the socket lives until it ends.
    socket = current_;
  }
  boost::system::error_code ec;
  if (socket) asio::write(*socket, asio::buffer(bytes), ec);
}

void TcpTestServer::CloseConnection() {
  std::lock_guard lock(mutex_);
  boost::system::error_code ec;
  if (current_) {
    current_->shutdown(tcp::socket::shutdown_both, ec);
  }
}

Bytes TcpTestServer::Received() {
  std::lock_guard lock(mutex_);
  return received_;
}

void PumpFor(NetClient& client, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    engine::net::Poll();
    client.Update();
    client.LateUpdate();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool PumpUntil(NetClient& client, const std::function<bool()>& done) {
  while (!done()) PumpFor(client, 1);
  return true;
}

uint16_t ClosedPort() {
  asio::io_context io;
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  // Port 0 lets the system choose a free port. The acceptor is closed on return, so nothing
  // listens there and a connection is refused.
  return acceptor.local_endpoint().port();
}

}  // namespace transport_test
