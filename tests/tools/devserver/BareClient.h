#pragma once

// A client of the development server's game connection on a bare socket, which frames packages as the game's
// transport does and reads only when told, so that a test can misbehave as no real client does, or time answers.

#include <poll.h>

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameProto/CSPkg.h"
#include "GameProto/net/Heartbeat.h"
#include "ZavProtoBase/FastXXTEA.h"
#include "ZavProtoBase/SecureFrame.h"

namespace devserver::testing {

namespace asio = boost::asio;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

inline constexpr const char* kKey = "LumoDevFrameKey!";
// A bound for a check that the server is not stalled, such as a heartbeat answered while another player's write
// waits: never for an answer that merely has to come, whose time hangs on the machine's speed.
inline constexpr milliseconds kLongWait{10000};
// A wait that ends with the answer or with the connection's close, however long the server takes: for every answer
// or close that has to come, such as a login's or the last of hundreds of requests. The test's own time limit is
// what bounds it when none comes.
inline constexpr milliseconds kUntilAnswered = milliseconds::max();

// The time a wait ends; none for a wait until the answer.
inline Clock::time_point Deadline(milliseconds wait) {
  return wait == kUntilAnswered ? Clock::time_point::max() : Clock::now() + wait;
}

// The head of a binary WebSocket message of `length` bytes from a client, masked with a key of zeros, so that the
// bytes after it go as they stand.
inline std::string WebSocketHead(uint64_t length) {
  std::string head(1, '\x82');
  if (length < 126) {
    head += static_cast<char>(0x80 | length);
  } else if (length < 65536) {
    head += static_cast<char>(0x80 | 126);
    for (int shift = 8; shift >= 0; shift -= 8) head += static_cast<char>((length >> shift) & 0xff);
  } else {
    head += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) head += static_cast<char>((length >> shift) & 0xff);
  }
  return head + std::string(4, '\0');
}

// A client on a bare socket, which frames packages as the game's transport does and reads only when told.
class BareClient {
 public:
  // A socket that is opened now and connected later, by Connect.
  BareClient() { socket_.open(tcp::v4()); }
  // A socket whose receive buffer is made small first, so that what the server sends it soon fills it.
  explicit BareClient(uint16_t port, int receiveBuffer = 0) {
    socket_.open(tcp::v4());
    if (receiveBuffer > 0) socket_.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    Connect(port);
  }

  void Connect(uint16_t port) { socket_.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port)); }
  void Write(std::string_view bytes) {
    boost::system::error_code ignored;
    asio::write(socket_, asio::buffer(bytes.data(), bytes.size()), ignored);
  }
  template <class T>
  void Send(T record) {
    SendPackage(net::BuildCSMsg(std::move(record), 0));
  }
  // Sends the package under the next echo number, which it answers.
  uint32_t SendPackage(net::CSPkg&& pkg) {
    pkg.Head.Echo = ++echo_;
    PbWriteBuf packed(4096);
    EXPECT_EQ(pkg.pack(packed), 0) << pkg.Head.Cmd;
    const auto frame = SecureFrame::BuildXxtea(packed.used(), seq_++, FastXXTEA::KeyFromText(kKey));
    const std::string bytes(frame.begin(), frame.end());
    Write(webSocket_ ? WebSocketHead(bytes.size()) + bytes : bytes);
    return echo_;
  }
  // From now on, each frame goes in a WebSocket message of its own, and the messages that come are unwrapped.
  void SpeakWebSocket() { webSocket_ = true; }
  // Reads until a package of the record arrives, dropping the others; none when the wait ends or the server
  // closes the connection first.
  template <class T>
  std::optional<T> Await(milliseconds wait) {
    const auto until = Deadline(wait);
    do {
      while (std::optional<net::CSPkg> pkg = NextPackage()) {
        if (const T* record = pkg->Body.Get<T>()) return *record;
      }
    } while (ReadSome(until));
    return std::nullopt;
  }
  // Every package that arrives until one of the record has, that one last; none when the wait ends or the server
  // closes the connection first.
  template <class T>
  std::vector<net::CSPkg> AwaitAllUntil(milliseconds wait) {
    const auto until = Deadline(wait);
    std::vector<net::CSPkg> arrived;
    do {
      while (std::optional<net::CSPkg> pkg = NextPackage()) {
        const bool last = pkg->Body.Get<T>() != nullptr;
        arrived.push_back(std::move(*pkg));
        if (last) return arrived;
      }
    } while (ReadSome(until));
    return {};
  }
  // A heartbeat, answered within the wait.
  bool Beats(milliseconds wait = kLongWait) {
    Send(net::CSHeatBeatReq{.HeatEchoTime = 1});
    return Await<net::CSHeatBeatRes>(wait).has_value();
  }
  // The text that arrives until it holds `ending`, or all that came within the wait; it is taken from what the
  // client has read, so that the next wait reads the next answer.
  std::string AwaitText(std::string_view ending, milliseconds wait = kLongWait) {
    const auto until = Deadline(wait);
    auto text = [this] { return std::string(inbox_.begin(), inbox_.end()); };
    while (text().find(ending) == std::string::npos && ReadSome(until)) {
    }
    std::string taken = text();
    inbox_.clear();
    return taken;
  }
  // Whether the server closes the connection within the wait; what it sends meanwhile is dropped.
  bool ClosedWithin(milliseconds wait) {
    const auto until = Deadline(wait);
    while (ReadSome(until)) inbox_.clear();
    return closed_;
  }
  void Close() {
    boost::system::error_code ignored;
    socket_.close(ignored);
  }

 private:
  // Takes in what arrives before `until`; false once the time is up or the connection has closed.
  bool ReadSome(Clock::time_point until) {
    if (closed_) return false;
    const bool endless = until == Clock::time_point::max();
    const auto left = endless ? -1 : std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
    pollfd ready{.fd = socket_.native_handle(), .events = POLLIN, .revents = 0};
    if ((!endless && left <= 0) || ::poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
    std::vector<uint8_t> chunk(65536);
    boost::system::error_code error;
    const size_t n = socket_.read_some(asio::buffer(chunk), error);
    if (error) {
      closed_ = true;
      return false;
    }
    std::vector<uint8_t>& into = webSocket_ ? messages_ : inbox_;
    into.insert(into.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    if (webSocket_) Unwrap();
    return true;
  }
  // Moves the payload of each whole message from the server, unmasked, into the inbox.
  void Unwrap() {
    for (;;) {
      if (messages_.size() < 2) return;
      size_t headSize = 2;
      uint64_t length = messages_[1] & 0x7f;
      const size_t extended = length == 126 ? 2 : length == 127 ? 8 : 0;
      if (messages_.size() < headSize + extended) return;
      if (extended > 0) length = 0;
      for (size_t i = 0; i < extended; ++i) length = length << 8 | messages_[headSize + i];
      headSize += extended;
      if (messages_.size() < headSize + length) return;
      const auto begin = messages_.begin() + static_cast<std::ptrdiff_t>(headSize);
      const auto end = begin + static_cast<std::ptrdiff_t>(length);
      if ((messages_[0] & 0x0f) != 0x8) inbox_.insert(inbox_.end(), begin, end);  // a closing message carries none
      messages_.erase(messages_.begin(), end);
    }
  }
  std::optional<net::CSPkg> NextPackage() {
    const auto opened =
        SecureFrame::Open(inbox_.data(), static_cast<int32_t>(inbox_.size()), 1 << 20, FastXXTEA::KeyFromText(kKey), 0);
    if (opened.outcome != SecureFrame::Outcome::Good) return std::nullopt;
    net::CSPkg pkg;
    PbReadBuf reader(inbox_.data() + SecureFrame::kPrefixSize, opened.pkgLen);
    const bool read = pkg.unpack(reader) == 0;
    inbox_.erase(inbox_.begin(), inbox_.begin() + opened.frameLen);
    return read ? std::optional(std::move(pkg)) : std::nullopt;
  }

  std::unique_ptr<asio::io_context> io_ = std::make_unique<asio::io_context>();
  tcp::socket socket_{*io_};
  std::vector<uint8_t> inbox_;
  std::vector<uint8_t> messages_;  // WebSocket messages not yet whole
  bool webSocket_ = false;
  bool closed_ = false;
  uint32_t echo_ = 0;
  int16_t seq_ = 0;
};

}  // namespace devserver::testing
