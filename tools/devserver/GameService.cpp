#include "devserver/GameService.h"

#include <chrono>
#include <future>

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

constexpr int32_t kRecvLimit = 512000;

// The buffer that packages are packed into on this thread, kept from one package to the next: a fresh buffer of
// the largest package's size, zeroed for every package, cost more than the packing itself.
PbWriteBuf& PackingBuffer() {
  thread_local PbWriteBuf buffer(kRecvLimit);
  buffer.clearUsedData();
  return buffer;
}

tcp::endpoint Loopback() { return tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0); }

void Listen(tcp::acceptor& acceptor) {
  acceptor.open(Loopback().protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  acceptor.bind(Loopback());
  acceptor.listen();
}

class TcpGameConnection : public GameConnection {
 public:
  TcpGameConnection(GameService& service, tcp::socket socket) : GameConnection(service), socket_(std::move(socket)) {}
  void Start() override { Read(); }
  void Close() override {
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    service_.Closed(*this);
  }

 protected:
  bool IsOpen() const override { return socket_.is_open(); }
  // Written at once, so frames never interleave; the peer is on this machine.
  void WriteBytes(const std::vector<uint8_t>& frame) override {
    boost::system::error_code ignored;
    asio::write(socket_, asio::buffer(frame), ignored);
  }

 private:
  void Read() {
    auto self = std::static_pointer_cast<TcpGameConnection>(shared_from_this());
    socket_.async_read_some(asio::buffer(chunk_), [self](boost::system::error_code error, size_t n) {
      if (error) {
        self->Close();
        return;
      }
      self->OnBytes(self->chunk_.data(), n);
      if (self->socket_.is_open()) self->Read();
    });
  }

  tcp::socket socket_;
  std::array<uint8_t, 65536> chunk_{};
};

class WsGameConnection : public GameConnection {
 public:
  WsGameConnection(GameService& service, tcp::socket socket) : GameConnection(service), ws_(std::move(socket)) {}
  void Start() override {
    auto self = std::static_pointer_cast<WsGameConnection>(shared_from_this());
    ws_.binary(true);
    ws_.async_accept([self](boost::system::error_code error) {
      if (error) {
        self->Close();
        return;
      }
      self->Read();
    });
  }
  void Close() override {
    boost::system::error_code ignored;
    boost::beast::get_lowest_layer(ws_).shutdown(tcp::socket::shutdown_both, ignored);
    boost::beast::get_lowest_layer(ws_).close(ignored);
    service_.Closed(*this);
  }

 protected:
  bool IsOpen() const override { return ws_.is_open(); }
  void WriteBytes(const std::vector<uint8_t>& frame) override {
    boost::system::error_code ignored;
    ws_.write(asio::buffer(frame), ignored);
  }

 private:
  void Read() {
    auto self = std::static_pointer_cast<WsGameConnection>(shared_from_this());
    ws_.async_read(buffer_, [self](boost::system::error_code error, size_t) {
      if (error) {
        self->Close();
        return;
      }
      auto data = self->buffer_.data();
      self->OnBytes(static_cast<const uint8_t*>(data.data()), data.size());
      self->buffer_.consume(self->buffer_.size());
      if (self->ws_.is_open()) self->Read();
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
  AcceptWebSocket();
  thread_ = std::thread([this] { io_->context.run(); });
}

GameService::~GameService() {
  io_->worker.stop();  // a re-run under way finishes; its answer and those still queued are dropped
  io_->worker.join();
  io_->context.stop();
  if (thread_.joinable()) thread_.join();
}

void GameService::Accept() {
  io_->acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (!error) {
      auto connection = std::make_shared<TcpGameConnection>(*this, std::move(socket));
      connections_.insert(connection.get());
      connection->Start();
    }
    if (io_->acceptor.is_open()) Accept();
  });
}

void GameService::AcceptWebSocket() {
  io_->wsAcceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (!error) {
      auto connection = std::make_shared<WsGameConnection>(*this, std::move(socket));
      connections_.insert(connection.get());
      connection->Start();
    }
    if (io_->wsAcceptor.is_open()) AcceptWebSocket();
  });
}

void GameService::Forget(GameConnection* connection) { connections_.erase(connection); }

void GameService::RoleLeft(GameConnection& connection) {
  const net::CSPkg none;
  GameContext context{connection, accounts_, none};
  for (const GameHandler& hook : closeHooks_) hook(context);
}

void GameService::Closed(GameConnection& connection) {
  if (connections_.contains(&connection)) RoleLeft(connection);
  Forget(&connection);
}

void GameService::RollDays() {
  const uint32_t resets = DailyResetsBefore(Now());
  const net::CSPkg none;
  for (GameConnection* connection : RoleConnections()) {
    // A role that the role login did not bring in has no day of its own yet.
    if (connection->dailyResets == 0 || connection->dailyResets == resets) continue;
    connection->dailyResets = resets;
    GameContext context{*connection, accounts_, none};
    for (const GameHandler& hook : newDayHooks_) hook(context);
    SaveRoleStates(*connection);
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
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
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
      inner(context);
      for (const GameHandler& hook : afterHooks_) hook(context);
      SaveRoleStates(context.connection);
      PushMovedFight(context);
    };
  }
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
  // Not kept, the store still holds the states from before, so the next request writes them again.
  if (!accounts_.KeepRoleStates(connection.uin, connection.roleId, states)) {
    log_("game: the kept states of role " + std::to_string(connection.roleId) + " were not written");
  }
}

void GameService::Offload(std::function<void()> work, std::function<void()> done) {
  asio::post(io_->worker, [this, work = std::move(work), done = std::move(done)]() mutable {
    work();
    asio::post(io_->context, std::move(done));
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
  PbWriteBuf& buffer = PackingBuffer();
  if (pkg.pack(buffer) != 0) return;
  auto bytes = std::vector<uint8_t>(buffer.used().begin(), buffer.used().end());
  asio::post(io_->context, [this, bytes, except] {
    for (GameConnection* connection : connections_) {
      if (connection == except || connection->roleId == 0) continue;
      net::CSPkg again;
      PbReadBuf reader(bytes);
      if (again.unpack(reader) == 0) connection->Send(again);
    }
  });
}

std::vector<GameConnection*> GameService::RoleConnections() const {
  std::vector<GameConnection*> list;
  for (GameConnection* connection : connections_) {
    if (connection->roleId != 0) list.push_back(connection);
  }
  return list;
}

void GameService::PushToAll(const net::CSPkg& pkg) {
  PbWriteBuf& buffer = PackingBuffer();
  if (pkg.pack(buffer) != 0) return;
  auto bytes = std::vector<uint8_t>(buffer.used().begin(), buffer.used().end());
  asio::post(io_->context, [this, bytes] {
    for (GameConnection* connection : connections_) {
      net::CSPkg again;
      PbReadBuf reader(bytes);
      if (again.unpack(reader) == 0) connection->Send(again);
    }
  });
}

bool GameService::WithRoleConnection(uint32_t uin, uint64_t roleId, const std::function<void(GameConnection&)>& act) {
  std::promise<bool> done;
  asio::post(io_->context, [&] {
    for (GameConnection* connection : connections_) {
      if (roleId != 0 && connection->uin == uin && connection->roleId == roleId) {
        act(*connection);
        SaveRoleStates(*connection);  // a charge or a binding from outside moves the role's kept states
        return done.set_value(true);
      }
    }
    done.set_value(false);
  });
  return done.get_future().get();
}

void GameService::CutAll() {
  asio::post(io_->context, [this] {
    auto open = connections_;
    for (GameConnection* connection : open) connection->Close();
  });
}

void GameService::OnPackage(GameConnection& connection, const net::CSPkg& request) {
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
  handler(context);
}

void GameConnection::OnBytes(const uint8_t* data, size_t n) {
  buffer_.insert(buffer_.end(), data, data + n);
  while (IsOpen()) {
    auto opened =
        SecureFrame::Open(buffer_.data(), static_cast<int32_t>(buffer_.size()), kRecvLimit, service_.Key(), 0);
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
      continue;
    }
    service_.OnPackage(*this, request);
  }
}

void GameConnection::Send(const net::CSPkg& pkg) {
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
