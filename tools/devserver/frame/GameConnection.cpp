#include "devserver/frame/GameConnection.h"

// The game service's connections: each client's frames over TCP, or over a WebSocket one frame a binary message,
// read as they come and written from a queue, and the watch that closes a connection that does not log in or falls
// silent.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "GameProto/net/Account.h"
#include "ZavProtoBase/SecureFrame.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/GameServicePrivate.h"

namespace devserver {
namespace asio = boost::asio;
using asio::ip::tcp;

namespace websocket = boost::beast::websocket;

namespace {

// The largest frame a logged-in connection may send, on either transport.
constexpr int32_t kRecvLimit = 512000;
// The largest a connection may send before its account login, whose package is some 500 bytes at the most: what a
// connection without an account holds of the server's memory stays small.
constexpr int32_t kLoginFrameLimit = 4096;

using Clock = std::chrono::steady_clock;

// The read array of every TCP connection on the loop: a connection waits until its socket has bytes and reads
// them here at once, so an idle one holds no array of its own.
std::array<uint8_t, 65536>& ReadArray() {
  thread_local std::array<uint8_t, 65536> chunk{};
  return chunk;
}

std::string SecondsText(std::chrono::milliseconds time) {
  const auto ms = time.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// What the TCP and WebSocket connections share. Frames go out from a queue, one write at a time, so that a peer
// that reads slowly holds up nobody but itself; one that falls more than the limit behind is closed as too slow.
// A watch closes the connection that has not logged in in time, and the logged-in one whose client has sent
// nothing for too long: its heartbeats have stopped.
class LoopConnection : public GameConnection {
 public:
  LoopConnection(GameService& service, const asio::any_io_executor& executor)
      : GameConnection(service), watch_(executor), limits_(service.Limits()) {}

  void Start() final {
    heardAt_ = limits_.Now();
    loginBy_ = heardAt_ + limits_.login;
    Watch();
    Begin();
  }
  // What was sent before still goes out, a kick say, unless the peer was too slow for it: once the queue is written
  // the sending side ends, and what the peer still sends is read and dropped until it closes too. A socket closed
  // with bytes unread resets the line, and the reset drops what the peer has not yet taken of the queue. A peer that
  // does not close is cut after the time a silent peer is given.
  void Close() final {
    if (closed_) return;
    closed_ = true;
    service_.Closed(*this);
    if (tooSlow_) return Shut();
    watch_.expires_after(limits_.silence);
    watch_.async_wait([self = Shared<LoopConnection>()](boost::system::error_code error) {
      if (!error) self->Shut();
    });
    if (writing_ == 0) EndSending();
  }

 protected:
  using Frame = std::vector<uint8_t>;
  using Written = std::function<void(boost::system::error_code error)>;

  bool IsOpen() const final { return !closed_ && !tooSlow_ && TransportOpen(); }
  void WriteBytes(const Frame& frame) final {
    // What the socket takes at once leaves at once, as a burst of pushes is made; the rest waits its turn.
    const size_t taken = queue_.empty() ? WriteNow(frame) : 0;
    if (taken == frame.size()) return;
    queue_.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(taken), frame.end());
    queued_ += queue_.back().size();
    if (queued_ > limits_.mostQueued) return TooSlow();
    if (writing_ == 0) WriteNext();
  }
  // Bytes from the peer, which shows that it is alive: heard before they are handled, whose answers may reach the
  // peer before the handling ends.
  void Heard(const uint8_t* data, size_t n) {
    const bool wasIn = uin != 0;
    heardAt_ = limits_.Now();
    OnBytes(data, n);
    // While the connection is logged in, and at its logout, the time to log in starts again: once logged out, it
    // has the whole of it to log in anew.
    if (wasIn || uin != 0) loginBy_ = heardAt_ + limits_.login;
  }
  template <class Self>
  std::shared_ptr<Self> Shared() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }

  // The peer closed or failed: after the service's own close, the transport closes.
  void Ended() {
    if (closed_) return Shut();
    Close();
  }
  // Whether reads go on: while open, and after the close until the peer closes too.
  bool Reading() const { return IsOpen() || (closed_ && TransportOpen()); }

  // The handshake, if any, then the reads.
  virtual void Begin() = 0;
  virtual bool TransportOpen() const = 0;
  virtual void CloseTransport() = 0;
  // Ends the sending side once all is written: the peer reads the end after the last byte.
  virtual void EndTransportSending() = 0;
  // Writes what the transport takes without waiting, and answers how many bytes that was.
  virtual size_t WriteNow(const Frame& frame) = 0;
  // Writes frames from the front of the queue, at least one, and answers how many; `written` follows.
  virtual size_t WriteFront(const std::vector<Frame>& queue, Written written) = 0;

 private:
  void WriteNext() {
    writing_ =
        WriteFront(queue_, [self = Shared<LoopConnection>()](boost::system::error_code error) { self->Sent(error); });
  }
  void Sent(boost::system::error_code error) {
    for (size_t i = 0; i < writing_; ++i) queued_ -= queue_[i].size();
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(writing_));
    writing_ = 0;
    if (error) {
      Close();
      return Shut();
    }
    if (!queue_.empty() && !tooSlow_ && TransportOpen()) return WriteNext();
    if (closed_) EndSending();
  }
  void EndSending() {
    if (tooSlow_ || !TransportOpen()) return Shut();
    EndTransportSending();
  }
  void Shut() {
    watch_.cancel();
    CloseTransport();
  }
  // Called while the service may walk its connections, so the close waits for the loop's next turn.
  void TooSlow() {
    tooSlow_ = true;
    service_.Log("game: connection of uin " + std::to_string(uin) + " closed as too slow, " + std::to_string(queued_) +
                 " bytes waiting for it (at most " + std::to_string(limits_.mostQueued) + ")");
    asio::post(watch_.get_executor(), [self = Shared<LoopConnection>()] { self->Close(); });
  }

  Clock::time_point Due() const { return uin != 0 ? heardAt_ + limits_.silence : loginBy_; }
  // The timer waits out on the machine's clock what is left by the limits' clock, then reads that clock again.
  void Watch() {
    watch_.expires_after(Due() - limits_.Now());
    watch_.async_wait([self = Shared<LoopConnection>()](boost::system::error_code error) {
      if (error || self->closed_) return;
      if (self->limits_.Now() < self->Due()) return self->Watch();
      self->service_.Log(self->uin != 0
                             ? "game: connection of uin " + std::to_string(self->uin) + " closed, nothing heard for " +
                                   SecondsText(self->limits_.silence)
                             : "game: connection closed, no account login within " + SecondsText(self->limits_.login));
      self->Close();
    });
  }

  asio::steady_timer watch_;
  const ConnectionLimits limits_;
  Clock::time_point heardAt_;
  Clock::time_point loginBy_;
  std::vector<Frame> queue_;  // the frames being written come first
  size_t queued_ = 0;         // their bytes
  size_t writing_ = 0;        // how many of them are being written
  bool closed_ = false;
  bool tooSlow_ = false;
};

class TcpGameConnection : public LoopConnection {
 public:
  TcpGameConnection(GameService& service, tcp::socket socket)
      : LoopConnection(service, socket.get_executor()), socket_(std::move(socket)) {}

 protected:
  void Begin() override {
    boost::system::error_code ignored;
    socket_.non_blocking(true, ignored);  // a read after the wait never blocks the loop
    Read();
  }
  bool TransportOpen() const override { return socket_.is_open(); }
  void CloseTransport() override {
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }
  void EndTransportSending() override {
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
  }
  size_t WriteNow(const Frame& frame) override {
    boost::system::error_code error;  // a failure shows again in the queued write, which closes
    const size_t n = socket_.write_some(asio::buffer(frame), error);
    return error ? 0 : n;
  }
  size_t WriteFront(const std::vector<Frame>& queue, Written written) override {
    const size_t count = std::min(queue.size(), kMostGathered);
    std::vector<asio::const_buffer> buffers;
    for (size_t i = 0; i < count; ++i) buffers.push_back(asio::buffer(queue[i]));
    asio::async_write(socket_, buffers,
                      [written = std::move(written)](boost::system::error_code error, size_t) { written(error); });
    return count;
  }

 private:
  static constexpr size_t kMostGathered = 64;

  void Read() {
    socket_.async_wait(tcp::socket::wait_read, [self = Shared<TcpGameConnection>()](boost::system::error_code error) {
      if (error) return self->Ended();
      auto& chunk = ReadArray();
      const size_t n = self->socket_.read_some(asio::buffer(chunk), error);
      if (error == asio::error::would_block) return self->Read();
      if (error) return self->Ended();
      if (self->IsOpen()) self->Heard(chunk.data(), n);
      if (self->Reading()) self->Read();
    });
  }

  tcp::socket socket_;
};

class WsGameConnection : public LoopConnection {
 public:
  WsGameConnection(GameService& service, tcp::socket socket)
      : LoopConnection(service, socket.get_executor()), ws_(std::move(socket)) {}

 protected:
  void Begin() override {
    ws_.binary(true);
    ws_.async_accept([self = Shared<WsGameConnection>()](boost::system::error_code error) {
      if (error) return self->Close();
      self->Read();
    });
  }
  bool TransportOpen() const override { return ws_.is_open(); }
  void CloseTransport() override {
    boost::system::error_code ignored;
    boost::beast::get_lowest_layer(ws_).shutdown(tcp::socket::shutdown_both, ignored);
    boost::beast::get_lowest_layer(ws_).close(ignored);
  }
  void EndTransportSending() override {
    boost::system::error_code ignored;
    boost::beast::get_lowest_layer(ws_).shutdown(tcp::socket::shutdown_send, ignored);
  }
  // The stream writes whole messages only, each one in its turn.
  size_t WriteNow(const Frame&) override { return 0; }
  // One frame a message.
  size_t WriteFront(const std::vector<Frame>& queue, Written written) override {
    ws_.async_write(asio::buffer(queue.front()),
                    [written = std::move(written)](boost::system::error_code error, size_t) { written(error); });
    return 1;
  }

 private:
  // A message is bounded as a frame is: one beyond the bound is refused at its head, before its body is read.
  void Read() {
    ws_.read_message_max(static_cast<size_t>(uin != 0 ? kRecvLimit : kLoginFrameLimit));
    ws_.async_read(buffer_, [self = Shared<WsGameConnection>()](boost::system::error_code error, size_t) {
      if (error) {
        if (error == websocket::error::message_too_big) self->service_.Log("game: WebSocket message too large");
        return self->Ended();
      }
      auto data = self->buffer_.data();
      if (self->IsOpen()) self->Heard(static_cast<const uint8_t*>(data.data()), data.size());
      self->buffer_.consume(self->buffer_.size());
      // An idle connection holds little, whatever it was sent before.
      if (self->buffer_.capacity() > static_cast<size_t>(kLoginFrameLimit)) self->buffer_.shrink_to_fit();
      if (self->Reading()) self->Read();
    });
  }

  websocket::stream<tcp::socket> ws_;
  boost::beast::flat_buffer buffer_;
};

// The fighting value a package carries in the role's base data, if it carries any.
std::optional<uint32_t> FightCarried(const net::CSPkg& pkg) {
  const net::CSRoleData* data = nullptr;
  if (const auto* push = pkg.Body.Get<net::CSNotifyRoleDataDirty>()) data = &push->RoleData;
  if (const auto* login = pkg.Body.Get<net::CSRoleLoginRes>()) data = &login->RoleData;
  if (data == nullptr || !data->BaseData) return std::nullopt;
  return data->BaseData->FightVal;
}

}  // namespace

std::shared_ptr<GameConnection> MakeTcpConnection(GameService& service, tcp::socket socket) {
  return std::make_shared<TcpGameConnection>(service, std::move(socket));
}

std::shared_ptr<GameConnection> MakeWsConnection(GameService& service, tcp::socket socket) {
  return std::make_shared<WsGameConnection>(service, std::move(socket));
}

PbWriteBuf& PackingBuffer() {
  thread_local PbWriteBuf buffer(kRecvLimit);
  buffer.clearUsedData();
  return buffer;
}

uint64_t GameConnection::NextOpened() {
  static std::atomic<uint64_t> count{0};  // connections are made on the loop and, in tests, on their own threads
  return ++count;
}

void GameConnection::OnBytes(const uint8_t* data, size_t n) {
  buffer_.insert(buffer_.end(), data, data + n);
  while (IsOpen()) {
    const int32_t limit = uin != 0 ? kRecvLimit : kLoginFrameLimit;  // the login may come in the same read
    auto opened = SecureFrame::Open(buffer_.data(), static_cast<int32_t>(buffer_.size()), limit, service_.Key(), 0);
    if (opened.outcome == SecureFrame::Outcome::Wait) return;
    if (opened.outcome != SecureFrame::Outcome::Good) {
      service_.Log("game: bad frame, " + SecureFrame::Describe(opened));
      Close();
      return;
    }
    net::CSPkg request;
    PbReadBuf reader(buffer_.data() + SecureFrame::kPrefixSize, opened.pkgLen);
    int result = request.unpack(reader);
    std::vector<uint8_t>(buffer_.begin() + opened.frameLen, buffer_.end()).swap(buffer_);
    if (result != 0 || !request.Complete()) {
      service_.Log("game: undecodable package, result " + std::to_string(result));
      service_.OnUndecodable(*this, request.Head, result);
      continue;
    }
    service_.OnPackage(*this, request);
  }
}

void GameConnection::SendAtOnce(const net::CSPkg& pkg) {
  if (std::optional<uint32_t> fight = FightCarried(pkg)) shownFight = *fight;
  if (!IsOpen()) return;
  PbWriteBuf& buffer = PackingBuffer();
  if (pkg.pack(buffer) != 0) {
    service_.Log("game: cannot pack " + std::to_string(pkg.Head.Cmd));
    return;
  }
  WriteBytes(SecureFrame::BuildXxtea(buffer.used(), seq_++, service_.Key()));
}

}  // namespace devserver
