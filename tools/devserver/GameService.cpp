#include "devserver/GameService.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "ZavProtoBase/SecureFrame.h"
#include "devserver/AcceptLoop.h"
#include "devserver/ElementModes.h"
#include "devserver/FeatureOpening.h"
#include "devserver/GodTreeHandlers.h"
#include "devserver/GrottoHandlers.h"
#include "devserver/GrowthRules.h"
#include "devserver/HellHandlers.h"
#include "devserver/PveModes.h"
#include "devserver/RoadModes.h"
#include "devserver/TeamModes.h"
#include "devserver/WuGuanHandlers.h"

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

// The buffer that packages are packed into on this thread, kept from one package to the next: a fresh buffer of
// the largest package's size, zeroed for every package, cost more than the packing itself.
PbWriteBuf& PackingBuffer() {
  thread_local PbWriteBuf buffer(kRecvLimit);
  buffer.clearUsedData();
  return buffer;
}

// A package kept for later as its packed bytes, as a package is not copied, and read back each time it is used.
class LaterPackage {
 public:
  explicit LaterPackage(const net::CSPkg& pkg) {
    PbWriteBuf& buffer = PackingBuffer();
    packed_ = pkg.pack(buffer) == 0;
    if (packed_) bytes_.assign(buffer.used().begin(), buffer.used().end());
  }
  bool Packed() const { return packed_; }
  template <class Act>
  void Use(Act use) const {
    if (!packed_) return;
    net::CSPkg again;
    PbReadBuf reader(bytes_);
    if (again.unpack(reader) == 0) use(again);
  }

 private:
  std::vector<uint8_t> bytes_;
  bool packed_ = false;
};

tcp::endpoint Loopback() { return tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0); }

void Listen(tcp::acceptor& acceptor) {
  acceptor.open(Loopback().protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  acceptor.bind(Loopback());
  acceptor.listen();
}

using Clock = std::chrono::steady_clock;

// The read array of every TCP connection on the loop: a connection waits until its socket has bytes and reads
// them here at once, so an idle one holds no array of its own.
std::array<uint8_t, 65536>& ReadArray() {
  thread_local std::array<uint8_t, 65536> chunk{};
  return chunk;
}

// Runs `act`; what it throws is caught, so that it ends no thread, and described.
std::optional<std::string> FailureOf(const std::function<void()>& act) {
  try {
    act();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of unknown type";
  }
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
    heardAt_ = Clock::now();
    loginBy_ = heardAt_ + limits_.login;
    Watch();
    Begin();
  }
  // What was sent before still goes out, a kick say, unless the peer was too slow for it: the transport closes once
  // the queue is written, or after a moment at most.
  void Close() final {
    if (closed_) return;
    closed_ = true;
    service_.Closed(*this);
    if (writing_ == 0 || tooSlow_) return Shut();
    watch_.expires_after(kLinger);
    watch_.async_wait([self = Shared<LoopConnection>()](boost::system::error_code error) {
      if (!error) self->Shut();
    });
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
  // Bytes from the peer, which shows that it is alive.
  void Heard(const uint8_t* data, size_t n) {
    const bool wasIn = uin != 0;
    OnBytes(data, n);
    heardAt_ = Clock::now();
    // While the connection is logged in, and at its logout, the time to log in starts again: once logged out, it
    // has the whole of it to log in anew.
    if (wasIn || uin != 0) loginBy_ = heardAt_ + limits_.login;
  }
  template <class Self>
  std::shared_ptr<Self> Shared() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }

  // The handshake, if any, then the reads.
  virtual void Begin() = 0;
  virtual bool TransportOpen() const = 0;
  virtual void CloseTransport() = 0;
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
    if (closed_) Shut();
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

  static constexpr auto kLinger = std::chrono::seconds(2);

  Clock::time_point Due() const { return uin != 0 ? heardAt_ + limits_.silence : loginBy_; }
  void Watch() {
    watch_.expires_at(Due());
    watch_.async_wait([self = Shared<LoopConnection>()](boost::system::error_code error) {
      if (error || self->closed_) return;
      if (Clock::now() < self->Due()) return self->Watch();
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
      if (error) return self->Close();
      auto& chunk = ReadArray();
      const size_t n = self->socket_.read_some(asio::buffer(chunk), error);
      if (error == asio::error::would_block) return self->Read();
      if (error) return self->Close();
      self->Heard(chunk.data(), n);
      if (self->IsOpen()) self->Read();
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
        return self->Close();
      }
      auto data = self->buffer_.data();
      self->Heard(static_cast<const uint8_t*>(data.data()), data.size());
      self->buffer_.consume(self->buffer_.size());
      // An idle connection holds little, whatever it was sent before.
      if (self->buffer_.capacity() > static_cast<size_t>(kLoginFrameLimit)) self->buffer_.shrink_to_fit();
      if (self->IsOpen()) self->Read();
    });
  }

  websocket::stream<tcp::socket> ws_;
  boost::beast::flat_buffer buffer_;
};

}  // namespace

struct GameService::Io {
  asio::io_context context;
  tcp::acceptor acceptor{context};
  tcp::acceptor wsAcceptor{context};
  std::unique_ptr<AcceptLoop> accepting;
  std::unique_ptr<AcceptLoop> wsAccepting;
  asio::steady_timer dayWatch{context};
  asio::thread_pool worker{1};  // one re-run at a time, as the battle kernel's tables are shared
};

GameService::GameService(AccountStore& accounts, std::string encKey, LogSink log)
    : accounts_(accounts),
      key_(FastXXTEA::KeyFromText(encKey)),
      log_(std::move(log)),
      io_(std::make_unique<Io>()),
      relay_(std::make_unique<RelayServer>()) {
  Listen(io_->acceptor);
  Listen(io_->wsAcceptor);
  port_ = io_->acceptor.local_endpoint().port();
  wsPort_ = io_->wsAcceptor.local_endpoint().port();
  relay_->Start();
  AddLoginHandlers(*this);
  AddHeartbeatHandlers(*this);
  AddRoleSettingHandlers(*this);
  AddFeatureHandlers(*this);
  AddLevelHandlers(*this);
  AddTeamHandlers(*this);
  AddTeamModeHandlers(*this);
  AddRankHandlers(*this);
  AddHomeHandlers(*this);
  AddCostumeHandlers(*this);
  AddMartialArtHandlers(*this);
  AddPvpHandlers(*this);
  AddReliveHandlers(*this);
  AddSkillMapHandlers(*this);
  AddGuideTourHandlers(*this);
  AddChapterHandlers(*this);
  AddGmHandlers(*this);
  AddEquipHandlers(*this);
  AddForgeHandlers(*this);
  AddSummonHandlers(*this);
  AddTransformHandlers(*this);
  AddTianFuHandlers(*this);
  AddTianGongHandlers(*this);
  AddWenZhangHandlers(*this);
  AddWuXingLingHandlers(*this);
  AddJingMaiHandlers(*this);
  AddFriendHandlers(*this);
  AddChatHandlers(*this);
  AddHeadHandlers(*this);
  AddSpiritHandlers(*this);
  AddTreasureHandlers(*this);
  AddPveModeHandlers(*this);
  AddElementModeHandlers(*this);
  AddWuGuanHandlers(*this);
  AddGrottoHandlers(*this);
  AddGodTreeHandlers(*this);
  AddShopHandlers(*this);
  AddDecomposeHandlers(*this);
  AddHorseHandlers(*this);
  AddSoulHandlers(*this);
  AddWingHandlers(*this);
  AddDanYaoHandlers(*this);
  AddSectHandlers(*this);
  AddWelfareHandlers(*this);
  AddPetHandlers(*this);
  AddRealmHandlers(*this);
  AddFormationHandlers(*this);
  AddShenJiHandlers(*this);
  AddSocialHandlers(*this);
  AddAchieveHandlers(*this);
  AddEventsHandlers(*this);
  AddLotteryHandlers(*this);
  AddWheelLotteryHandlers(*this);
  AddThreeDayHandlers(*this);
  AddGreatAdventureHandlers(*this);
  AddHeroCardHandlers(*this);
  AddFestivalHandlers(*this);
  AddLuckHandlers(*this);
  AddXiaKeXingHandlers(*this);
  AddSpringHandlers(*this);
  AddTotemHandlers(*this);
  AddSnatchHandlers(*this);
  AddRoadModeHandlers(*this);
  AddCelebrationHandlers(*this);
  AddHellHandlers(*this);
  AddExpressionHandlers(*this);
  // After every handler, which it wraps: the requests of a function the role has not opened are refused.
  GuardClosedFeatures(*this);
  SaveStatesAfterEachRequest();
  Accept();
  thread_ = std::thread([this] { io_->context.run(); });
}

GameService::~GameService() {
  io_->worker.stop();  // a re-run under way finishes; its answer and those still queued are dropped
  io_->worker.join();
  io_->context.stop();
  if (thread_.joinable()) thread_.join();
  WaitForWrites();  // the store's writer posts their outcomes to the loop, which must be there, stopped or not
}

void GameService::Accept() {
  using Make = std::function<std::shared_ptr<GameConnection>(tcp::socket socket)>;
  auto listen = [this](tcp::acceptor& acceptor, std::string name, Make make) {
    auto loop = std::make_unique<AcceptLoop>(
        acceptor, std::move(name), log_, [this] { return Room(); },
        [this, make = std::move(make)](tcp::socket socket) { Open(make(std::move(socket))); });
    loop->Start();
    return loop;
  };
  io_->accepting = listen(io_->acceptor, "game", [this](tcp::socket socket) {
    return std::make_shared<TcpGameConnection>(*this, std::move(socket));
  });
  io_->wsAccepting = listen(io_->wsAcceptor, "game over WebSocket", [this](tcp::socket socket) {
    return std::make_shared<WsGameConnection>(*this, std::move(socket));
  });
}

void GameService::Open(const std::shared_ptr<GameConnection>& connection) {
  connections_.insert(connection.get());
  connection->Start();
}

bool GameService::Room() {
  const size_t most = Limits().mostConnections;
  if (connections_.size() < most) {
    makingRoom_ = false;
    return true;
  }
  while (connections_.size() >= most) {
    GameConnection* oldest = nullptr;
    for (GameConnection* connection : connections_) {
      if (connection->uin == 0 && (oldest == nullptr || connection->opened < oldest->opened)) oldest = connection;
    }
    if (oldest == nullptr) return false;
    if (!makingRoom_) log_("game: as many connections as it may hold, so the oldest ones without a login make room");
    makingRoom_ = true;
    oldest->Close();  // the service forgets it at once
  }
  return true;
}

void GameService::SetConnectionLimits(const ConnectionLimits& limits) {
  std::lock_guard lock(limitsMutex_);
  limits_ = limits;
}

ConnectionLimits GameService::Limits() const {
  std::lock_guard lock(limitsMutex_);
  return limits_;
}

uint64_t GameConnection::NextOpened() {
  static std::atomic<uint64_t> count{0};  // connections are made on the loop and, in tests, on their own threads
  return ++count;
}

void GameService::Forget(GameConnection* connection) { connections_.erase(connection); }

void GameService::RunHooksWhole(GameConnection& connection, const std::vector<GameHandler>& hooks) {
  KeepWhole(&connection, nullptr, [&] {
    const net::CSPkg none;
    GameContext context{connection, accounts_, none};
    for (const GameHandler& hook : hooks) hook(context);
    SaveRoleStates(connection);
    return false;
  });
}

void GameService::RoleLeft(GameConnection& connection) { RunHooksWhole(connection, closeHooks_); }

void GameService::Closed(GameConnection& connection) {
  if (connections_.contains(&connection)) WhenWritten(connection, [this](GameConnection& c) { RoleLeft(c); });
  Forget(&connection);
}

void GameService::RollDays() {
  const uint32_t resets = DailyResetsBefore(Now());
  for (GameConnection* connection : RoleConnections()) {
    // A role that the role login did not bring in has no day of its own yet.
    if (connection->dailyResets == 0 || connection->dailyResets == resets) continue;
    connection->dailyResets = resets;
    WhenWritten(*connection, [this](GameConnection& c) { RunHooksWhole(c, newDayHooks_); });
  }
}

void GameService::WatchTheDays() {
  asio::post(io_->context, [this] { WatchTheDaysOnTheLoop(); });
}

void GameService::WatchTheDaysOnTheLoop() {
  io_->dayWatch.expires_after(std::chrono::seconds(1));
  io_->dayWatch.async_wait([this](boost::system::error_code error) {
    if (error) return;
    const uint32_t resets = DailyResetsBefore(Now());
    if (resets != watchedResets_) RollDays();
    watchedResets_ = resets;
    WatchTheDaysOnTheLoop();
  });
}

namespace {

// The role's data again when its fighting value is no longer the one its client was last sent, so that home and
// every window of the client show the figure that other players and the server's checks read. Whatever moved it
// (a change that pushed only its own feature, a change made by another player), the next request brings it.
void PushMovedFight(const GameContext& context) {
  const GameConnection& connection = context.connection;
  if (connection.roleId == 0 || connection.shownFight == 0) return;
  auto role = context.accounts.RoleOf(connection.uin, connection.worldId);
  if (!role || role->roleId != connection.roleId || RoleFight(*role) == connection.shownFight) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleDataBesideTheRoad(*role)});
}

// The fighting value a package carries in the role's base data, if it carries any.
std::optional<uint32_t> FightCarried(const net::CSPkg& pkg) {
  const net::CSRoleData* data = nullptr;
  if (const auto* push = pkg.Body.Get<net::CSNotifyRoleDataDirty>()) data = &push->RoleData;
  if (const auto* login = pkg.Body.Get<net::CSRoleLoginRes>()) data = &login->RoleData;
  if (data == nullptr || !data->BaseData) return std::nullopt;
  return data->BaseData->FightVal;
}

}  // namespace

void GameService::SaveStatesAfterEachRequest() {
  for (auto& [cmd, handler] : handlers_) {
    handler = [this, inner = std::move(handler)](GameContext& context) {
      KeepWhole(&context.connection, &context.request.Head, [&] {
        if (std::optional<std::string> failure = FailureOf([&] { inner(context); })) {
          const uint16_t cmd = context.request.Head.Cmd;
          log_("game: request " + std::to_string(cmd) + " " + std::string(net::CommandName(cmd)) +
               " failed: " + *failure);
          if (!context.answered) AnswerFailed(context.connection, context.request.Head, kResultFailed);
          context.answered = true;
        }
        for (const GameHandler& hook : afterHooks_) hook(context);
        SaveRoleStates(context.connection);
        PushMovedFight(context);
        return context.answered;
      });
    };
  }
}

// ---- One change a request ----

// What a change sends, held back until the store has kept it, and what puts back the features' own memory when the
// store refuses it.
struct HeldBack {
  std::vector<std::function<void()>> sends;
  std::vector<std::function<void()>> whenNotKept;

  // A connection that a held send reaches later: through its owner when it has one, so that one closed meanwhile is
  // skipped; a connection of the caller's own (a test's) lives through the call.
  struct Later {
    explicit Later(GameConnection& connection)
        : owned(connection.weak_from_this()), own(owned.expired() ? &connection : nullptr) {}
    std::shared_ptr<GameConnection> Get() const {
      if (std::shared_ptr<GameConnection> held = owned.lock()) return held;
      return own != nullptr ? std::shared_ptr<GameConnection>(std::shared_ptr<void>(), own) : nullptr;
    }
    std::weak_ptr<GameConnection> owned;
    GameConnection* own;
  };

  void Hold(GameConnection& connection, const net::CSPkg& pkg) {
    auto later = std::make_shared<const LaterPackage>(pkg);
    if (!later->Packed()) return connection.Service().Log("game: cannot pack " + std::to_string(pkg.Head.Cmd));
    sends.push_back([to = Later(connection), later] {
      std::shared_ptr<GameConnection> connection = to.Get();
      if (connection) later->Use([&](const net::CSPkg& again) { connection->SendAtOnce(again); });
    });
  }
};

namespace {

thread_local HeldBack* t_held = nullptr;

}  // namespace

void WhenNotKept(std::function<void()> undo) {
  if (t_held != nullptr) t_held->whenNotKept.push_back(std::move(undo));
}

std::map<std::string, std::optional<std::string>> GameService::StatesOf(uint64_t roleId) const {
  std::map<std::string, std::optional<std::string>> states;
  if (roleId == 0) return states;
  for (const RoleStateKeeper& keeper : keepers_) states[keeper.name] = keeper.save(roleId);
  return states;
}

void GameService::PutStatesBack(uint64_t roleId, const std::map<std::string, std::optional<std::string>>& states) {
  if (roleId == 0) return;
  for (const RoleStateKeeper& keeper : keepers_) {
    auto before = states.find(keeper.name);
    if (before == states.end() || keeper.save(roleId) == before->second) continue;
    keeper.load(roleId, before->second ? &*before->second : nullptr);
  }
}

void GameService::KeepWhole(GameConnection* connection, const net::CSPkgHead* request, const std::function<bool()>& act,
                            std::function<void(bool kept)> settled) {
  if (accounts_.ChangeOpen()) {
    act();
    return;
  }
  const uint64_t roleId = connection != nullptr ? connection->roleId : 0;
  auto before = std::make_shared<const std::map<std::string, std::optional<std::string>>>(StatesOf(roleId));
  auto held = std::make_shared<HeldBack>();
  accounts_.OpenChange();
  HeldBack* const outer = t_held;
  t_held = held.get();
  bool answered = false;
  if (std::optional<std::string> failure = FailureOf([&] { answered = act(); })) {
    log_("game: a change failed: " + *failure);
  }
  t_held = outer;
  std::optional<HeldBack::Later> to;
  if (connection != nullptr) to.emplace(*connection);
  std::optional<net::CSPkgHead> head;
  if (request != nullptr && answered) head = *request;
  auto settle = [this, to, roleId, before, held, head, settled = std::move(settled)](bool kept) {
    std::shared_ptr<GameConnection> connection = to ? to->Get() : nullptr;
    if (kept) {
      for (const auto& send : held->sends) send();
    } else {
      PutStatesBack(roleId, *before);
      for (const auto& undo : held->whenNotKept) undo();
      if (head && connection) AnswerFailed(*connection, *head, kResultNotKept);
      log_("game: a change of role " + std::to_string(roleId) + " was not kept, and was put back");
    }
    if (settled) settled(kept);
  };
  if (std::this_thread::get_id() != thread_.get_id()) return settle(accounts_.CloseChangeAndWait());
  {
    std::lock_guard lock(writesMutex_);
    ++writing_;
  }
  // The connection stays until its change is settled, so that what waits for it runs, its close hooks among them.
  std::shared_ptr<GameConnection> keep = connection != nullptr ? connection->weak_from_this().lock() : nullptr;
  // The writer's callback hands all it holds to the loop before it counts the write as settled: a connection it held
  // last would otherwise be destroyed on the writer's thread after the service, and its socket with it.
  std::optional<bool> now = accounts_.CloseChange([this, settle, keep](bool kept) mutable {
    asio::post(io_->context, [this, settle = std::move(settle), keep = std::move(keep), kept] {
      settle(kept);
      if (!keep) return;
      keep->storeWriting_ = false;
      RunWaiting(*keep);
    });
    std::lock_guard lock(writesMutex_);
    --writing_;
    writesDone_.notify_all();
  });
  if (!now) {
    if (keep) keep->storeWriting_ = true;
    return;
  }
  {
    std::lock_guard lock(writesMutex_);
    --writing_;
  }
  settle(*now);
}

void GameService::WhenWritten(GameConnection& connection, std::function<void(GameConnection&)> work) {
  if (!connection.storeWriting_) return work(connection);
  connection.afterWrite_.push_back([to = HeldBack::Later(connection), work = std::move(work)] {
    if (std::shared_ptr<GameConnection> connection = to.Get()) work(*connection);
  });
}

void GameService::RunWaiting(GameConnection& connection) {
  while (!connection.storeWriting_ && !connection.afterWrite_.empty()) {
    std::function<void()> next = std::move(connection.afterWrite_.front());
    connection.afterWrite_.pop_front();
    next();
  }
}

void GameService::WaitForWrites() {
  std::unique_lock lock(writesMutex_);
  writesDone_.wait(lock, [this] { return writing_ == 0; });
}

void GameService::LoadRoleStates(const StoredRole& role) {
  {
    std::lock_guard lock(loadedMutex_);
    if (!loadedRoles_.insert(role.roleId).second) return;
  }
  for (const RoleStateKeeper& keeper : keepers_) {
    auto stored = role.states.find(keeper.name);
    const std::string unread = keeper.load(role.roleId, stored == role.states.end() ? nullptr : &stored->second);
    if (!unread.empty()) {
      log_("game: the stored " + keeper.name + " of role " + std::to_string(role.roleId) + " does not read (" + unread +
           "), so it starts anew");
    }
  }
}

void GameService::SaveRoleStates(const GameConnection& connection) {
  if (connection.roleId == 0 || keepers_.empty()) return;
  std::map<std::string, std::string> states;
  for (const RoleStateKeeper& keeper : keepers_) {
    std::optional<std::string> state = keeper.save(connection.roleId);
    states[keeper.name] = state ? std::move(*state) : std::string();
  }
  // Within a change they are written with it; outside one, not kept, the store still holds the states from before.
  if (!accounts_.KeepRoleStates(connection.uin, connection.roleId, states)) {
    log_("game: the kept states of role " + std::to_string(connection.roleId) + " were not written");
  }
}

// Work that fails is logged and its answer dropped, as it has no result to give: the request that started it is
// then not answered, and the server goes on.
void GameService::Offload(std::function<void()> work, std::function<void()> done) {
  asio::post(io_->worker, [this, work = std::move(work), done = std::move(done)]() mutable {
    if (std::optional<std::string> failure = FailureOf(work)) {
      log_("game: offloaded work failed: " + *failure);
      return;
    }
    // What the answer changes is kept whole, as a request's change is.
    asio::post(io_->context, [this, done = std::move(done)] {
      KeepWhole(nullptr, nullptr, [&] {
        if (std::optional<std::string> failure = FailureOf(done))
          log_("game: offloaded work's answer failed: " + *failure);
        return false;
      });
    });
  });
}

void GameService::Script(uint16_t requestCmd, GameHandler handler) {
  std::lock_guard lock(scriptMutex_);
  scripts_[requestCmd] = std::move(handler);
}

void GameService::Drop(uint16_t requestCmd) {
  std::lock_guard lock(scriptMutex_);
  dropped_.insert(requestCmd);
}

void GameService::ClearScripts() {
  std::lock_guard lock(scriptMutex_);
  scripts_.clear();
  dropped_.clear();
}

void GameService::PushToRoles(const net::CSPkg& pkg, const GameConnection* except) {
  auto later = std::make_shared<const LaterPackage>(pkg);
  if (!later->Packed()) return;
  auto push = [this, later, except] {
    asio::post(io_->context, [this, later, except] {
      for (GameConnection* connection : connections_) {
        if (connection == except || connection->roleId == 0) continue;
        later->Use([&](const net::CSPkg& again) { connection->Send(again); });
      }
    });
  };
  if (t_held != nullptr) return t_held->sends.push_back(push);
  push();
}

std::vector<GameConnection*> GameService::AccountConnections(uint32_t uin) const {
  std::vector<GameConnection*> list;
  for (GameConnection* connection : connections_) {
    if (uin != 0 && connection->uin == uin) list.push_back(connection);
  }
  return list;
}

std::vector<GameConnection*> GameService::RoleConnections() const {
  std::vector<GameConnection*> list;
  for (GameConnection* connection : connections_) {
    if (connection->roleId != 0) list.push_back(connection);
  }
  return list;
}

void GameService::PushToAll(const net::CSPkg& pkg) {
  auto later = std::make_shared<const LaterPackage>(pkg);
  if (!later->Packed()) return;
  auto push = [this, later] {
    asio::post(io_->context, [this, later] {
      for (GameConnection* connection : connections_) {
        later->Use([&](const net::CSPkg& again) { connection->Send(again); });
      }
    });
  };
  if (t_held != nullptr) return t_held->sends.push_back(push);
  push();
}

namespace {

// The outcome of work that the loop runs for another thread: set once, and as not done when the work is dropped
// unrun (its connection closed while it waited).
class LoopOutcome {
 public:
  struct Value {
    bool delivered = false;
    bool kept = true;
  };
  ~LoopOutcome() { Set({}); }
  void Set(Value value) {
    if (!set_.exchange(true)) promise_.set_value(value);
  }
  std::future<Value> Future() { return promise_.get_future(); }

 private:
  std::promise<Value> promise_;
  std::atomic<bool> set_ = false;
};

}  // namespace

bool GameService::WithRoleConnection(uint32_t uin, uint64_t roleId, const std::function<void(GameConnection&)>& act,
                                     bool* kept) {
  auto outcome = std::make_shared<LoopOutcome>();
  std::future<LoopOutcome::Value> later = outcome->Future();
  asio::post(io_->context, [this, uin, roleId, &act, outcome]() mutable {
    for (GameConnection* connection : connections_) {
      if (roleId == 0 || connection->uin != uin || connection->roleId != roleId) continue;
      return WhenWritten(*connection, [this, &act, outcome](GameConnection& c) {
        KeepWhole(
            &c, nullptr,
            [&] {
              act(c);
              SaveRoleStates(c);  // a charge or a binding from outside moves the role's kept states
              return false;
            },
            [outcome](bool written) { outcome->Set({.delivered = true, .kept = written}); });
      });
    }
    outcome.reset();
  });
  outcome.reset();  // the loop's work holds it now
  const LoopOutcome::Value value = later.get();
  if (kept != nullptr) *kept = value.kept;
  return value.delivered;
}

void GameService::CutAll() {
  asio::post(io_->context, [this] {
    auto open = connections_;
    for (GameConnection* connection : open) connection->Close();
  });
}

void GameService::OnPackage(GameConnection& connection, const net::CSPkg& request) {
  if (connection.storeWriting_) {
    auto later = std::make_shared<const LaterPackage>(request);
    return WhenWritten(connection, [this, later](GameConnection& c) {
      later->Use([&](const net::CSPkg& again) { OnPackage(c, again); });
    });
  }
  uint16_t cmd = request.Head.Cmd;
  if (silent_) return;
  GameHandler handler;
  {
    std::lock_guard lock(scriptMutex_);
    if (dropped_.contains(cmd)) return;
    if (auto found = scripts_.find(cmd); found != scripts_.end()) handler = found->second;
  }
  if (!handler) {
    auto found = handlers_.find(cmd);
    if (found == handlers_.end()) {
      // No answer, so the client's request ends as a time-out: never a success that did nothing.
      log_("game: unknown request " + std::to_string(cmd) + " " + std::string(net::CommandName(cmd)));
      return;
    }
    handler = found->second;
  }
  GameContext context{connection, accounts_, request};
  if (std::optional<std::string> failure = FailureOf([&] { handler(context); })) {
    log_("game: request " + std::to_string(cmd) + " " + std::string(net::CommandName(cmd)) + " failed: " + *failure);
    if (!context.answered) AnswerFailed(connection, request.Head, kResultFailed);
  }
}

void GameService::OnUndecodable(GameConnection& connection, const net::CSPkgHead& head, int codecResult) {
  if (connection.storeWriting_) {
    return WhenWritten(connection,
                       [this, head, codecResult](GameConnection& c) { OnUndecodable(c, head, codecResult); });
  }
  if (silent_ || head.Magic != net::CSPkgHead::kMagic) return;
  {
    std::lock_guard lock(scriptMutex_);
    if (dropped_.contains(head.Cmd)) return;
  }
  auto refusal = undecodableRefusals_.find({head.Cmd, codecResult});
  AnswerFailed(connection, head, refusal == undecodableRefusals_.end() ? kResultFailed : refusal->second);
}

void GameService::AnswerFailed(GameConnection& connection, const net::CSPkgHead& request, int32_t ret) {
  if (FailedReply make = FailedReplyOf(request.Cmd)) {
    connection.Send(make(ret, request.Echo));
  } else {
    log_("game: request " + std::to_string(request.Cmd) + " has no reply to carry its failure");
  }
}

namespace {

std::map<std::string, FailedReply, std::less<>>& FailedReplies() {
  static std::map<std::string, FailedReply, std::less<>> replies;
  return replies;
}

}  // namespace

bool KeepFailedReply(std::string_view replyName, FailedReply make) {
  FailedReplies().emplace(replyName, make);
  return true;
}

FailedReply FailedReplyOf(uint16_t requestCmd) {
  std::unique_ptr<net::AnyMessage> request = net::MakeMessage(requestCmd);
  if (request == nullptr || !request->Name().ends_with("Req")) return nullptr;
  std::string name(request->Name());
  name.replace(name.size() - 3, 3, "Res");
  auto found = FailedReplies().find(name);
  return found == FailedReplies().end() ? nullptr : found->second;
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

void GameConnection::Send(const net::CSPkg& pkg) {
  if (t_held != nullptr) return t_held->Hold(*this, pkg);
  SendAtOnce(pkg);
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
