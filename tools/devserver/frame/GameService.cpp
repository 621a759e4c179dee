#include "devserver/frame/GameService.h"

// The game service's start and stop, and its dispatch: each package of a connection to its request's handler (or a
// test's script), the refusal of what fails or does not decode, and the pushes to other connections. Its connections
// are in GameConnection.cpp, the keeping of each change whole in KeptWhole.cpp.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include "GameProto/net/Account.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameServiceHandlers.h"
#include "devserver/frame/GameServicePrivate.h"
#include "devserver/martial/WuGuanHandlers.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/modes/GrottoHandlers.h"
#include "devserver/modes/HellHandlers.h"
#include "devserver/modes/PveModes.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/net/AcceptLoop.h"
#include "devserver/rules/GrowthRules.h"

namespace devserver {
namespace asio = boost::asio;
using asio::ip::tcp;

static_assert(kResultRoleNotLoggedIn == static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_ROLE_NOT_LOGGED_IN));

namespace {

tcp::endpoint Loopback(std::uint16_t port) { return tcp::endpoint(asio::ip::make_address("127.0.0.1"), port); }

// Listens on the wanted port, or on a free one when it is 0 or taken (which is logged).
void Listen(tcp::acceptor& acceptor, std::uint16_t wanted, const std::string& name, const LogSink& log) {
  acceptor.open(Loopback(0).protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  boost::system::error_code error;
  if (wanted != 0) {
    acceptor.bind(Loopback(wanted), error);
    if (!error) return acceptor.listen();
  }
  acceptor.bind(Loopback(0));
  acceptor.listen();
  if (wanted != 0) {
    log(name + ": port " + std::to_string(wanted) + " is taken (" + error.message() + "), so it listens on port " +
        std::to_string(acceptor.local_endpoint().port()));
  }
}

}  // namespace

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

GameService::GameService(AccountStore& accounts, std::string encKey, LogSink log, GamePorts wanted)
    : accounts_(accounts),
      key_(FastXXTEA::KeyFromText(encKey)),
      log_(std::move(log)),
      io_(std::make_unique<Io>()),
      relay_(std::make_unique<RelayServer>()) {
  Listen(io_->acceptor, wanted.game, "game", log_);
  Listen(io_->wsAcceptor, wanted.webSocket, "game over WebSocket", log_);
  port_ = io_->acceptor.local_endpoint().port();
  wsPort_ = io_->wsAcceptor.local_endpoint().port();
  relay_->Start();
  AddHandlers();
  Accept();
  thread_ = std::thread([this] { io_->context.run(); });
}

void GameService::AddHandlers() {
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
}

GameService::~GameService() {
  io_->worker.stop();  // a re-run under way finishes; its answer and those still queued are dropped
  io_->worker.join();
  io_->context.stop();
  if (thread_.joinable()) thread_.join();
  WaitForWrites();  // the store's writer posts their outcomes to the loop, which must be there, stopped or not
  for (const auto& hook : stopHooks_) hook();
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
  io_->accepting =
      listen(io_->acceptor, "game", [this](tcp::socket socket) { return MakeTcpConnection(*this, std::move(socket)); });
  io_->wsAccepting = listen(io_->wsAcceptor, "game over WebSocket",
                            [this](tcp::socket socket) { return MakeWsConnection(*this, std::move(socket)); });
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

void GameService::RoleLeft(GameConnection& connection) {
  RunHooksWhole(connection, closeHooks_);
  // Out of the game once no other connection plays it: the relay drops what its client still sends to its rooms.
  if (connection.roleId != 0 && !PlayedBesides(connection.roleId, &connection)) relay_->RoleLeftGame(connection.roleId);
}

bool GameService::PlayedBesides(uint64_t roleId, const GameConnection* except) const {
  return std::ranges::any_of(connections_, [&](const GameConnection* connection) {
    return connection != except && connection->roleId == roleId;
  });
}

void GameService::Closed(GameConnection& connection) {
  if (connections_.contains(&connection)) WhenWritten(connection, [this](GameConnection& c) { RoleLeft(c); });
  Forget(&connection);
}

void GameService::RollDays() {
  for (GameConnection* connection : RoleConnections()) RollDaysOf(*connection);
}

void GameService::RollDaysOf(GameConnection& connection) {
  const uint32_t resets = DailyResetsBefore(Now());
  // A role that no login brought in has no day of its own yet.
  if (connection.dailyResets == 0 || connection.dailyResets == resets) return;
  MeetTheDay(connection, resets);
  WhenWritten(connection, [this](GameConnection& c) { RunHooksWhole(c, newDayHooks_); });
}

void GameService::MeetTheDay(GameConnection& connection, uint32_t resets) {
  connection.dailyResets = resets;
  if (connection.roleId != 0) daysMet_[connection.roleId] = resets;
}

uint32_t GameService::DayMetBy(uint64_t roleId) const {
  auto met = daysMet_.find(roleId);
  return met == daysMet_.end() ? DailyResetsBefore(Now()) : met->second;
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

void PushRoleDataDirty(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
}

void PushRoleDataIfFightMoved(GameContext& context, const StoredRole& role, uint32_t fightBefore) {
  if (RoleFight(role) != fightBefore) PushRoleDataDirty(context, role);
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

}  // namespace

void GameService::SaveStatesAfterEachRequest() {
  for (auto& [cmd, handler] : handlers_) {
    handler = [this, inner = std::move(handler)](GameContext& context) {
      KeepWhole(&context.connection, &context.request.Head, [&] {
        RunHandler(context, inner);
        for (const GameHandler& hook : afterHooks_) hook(context);
        SaveRoleStates(context.connection);
        PushMovedFight(context);
        return context.answered && !context.answeredAtOnce;
      });
    };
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
    WholeOnTheLoop(std::move(done), "offloaded work's answer");
  });
}

void GameService::OnTheLoop(std::function<void()> act) { WholeOnTheLoop(std::move(act), "work on the loop"); }

void GameService::WholeOnTheLoop(std::function<void()> act, std::string what) {
  asio::post(io_->context, [this, act = std::move(act), what = std::move(what)] {
    KeepWhole(nullptr, nullptr, [&] {
      if (std::optional<std::string> failure = FailureOf(act)) log_("game: " + what + " failed: " + *failure);
      return false;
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
  if (HoldUntilKept(push)) return;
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
  if (HoldUntilKept(push)) return;
  push();
}

namespace {

// The outcome of work that the loop runs for another thread: given once, and as not done when the work is dropped
// unrun (its connection closed while it waited).
class LoopOutcome {
 public:
  explicit LoopOutcome(std::function<void(const GameService::RoleWork&)> done) : done_(std::move(done)) {}
  ~LoopOutcome() { Set({}); }
  LoopOutcome(const LoopOutcome&) = delete;
  LoopOutcome& operator=(const LoopOutcome&) = delete;
  void Set(const GameService::RoleWork& value) {
    if (!set_.exchange(true)) done_(value);
  }

 private:
  std::function<void(const GameService::RoleWork&)> done_;
  std::atomic<bool> set_ = false;
};

}  // namespace

bool GameService::WithRoleConnection(uint32_t uin, uint64_t roleId, const std::function<void(GameConnection&)>& act,
                                     bool* kept) {
  std::promise<RoleWork> outcome;
  std::future<RoleWork> later = outcome.get_future();
  WithRoleConnectionThen(
      uin, roleId, [&act](GameConnection& connection) { act(connection); },
      [&outcome](const RoleWork& work) { outcome.set_value(work); });
  const RoleWork work = later.get();
  if (kept != nullptr) *kept = work.kept;
  return work.delivered;
}

void GameService::WithRoleConnectionThen(uint32_t uin, uint64_t roleId, std::function<void(GameConnection&)> act,
                                         std::function<void(const RoleWork&)> done) {
  WithRoleThen(
      uin, roleId,
      [act = std::move(act)](GameConnection* connection) {
        if (connection != nullptr) act(*connection);
      },
      std::move(done));
}

void GameService::WithRoleThen(uint32_t uin, uint64_t roleId, std::function<void(GameConnection*)> act,
                               std::function<void(const RoleWork&)> done) {
  auto outcome = std::make_shared<LoopOutcome>(std::move(done));
  asio::post(io_->context, [this, uin, roleId, act = std::move(act), outcome = std::move(outcome)]() mutable {
    const auto plays = [this, uin, roleId](const GameConnection& c) {
      return roleId != 0 && c.uin == uin && c.roleId == roleId && PlaysRole(c);
    };
    const auto withoutRole = [this, act, outcome] {
      KeepWhole(
          nullptr, nullptr,
          [&] {
            act(nullptr);
            return false;
          },
          [outcome](bool written) { outcome->Set({.delivered = false, .kept = written}); });
    };
    for (GameConnection* connection : connections_) {
      if (!plays(*connection)) continue;
      // The connection's change under way (its role's login, say) may be refused meanwhile, and its role with it:
      // the work then goes on without the role.
      return WhenWritten(*connection, [this, act, outcome, plays, withoutRole](GameConnection& c) {
        if (!plays(c)) return withoutRole();
        KeepWhole(
            &c, nullptr,
            [&] {
              act(&c);
              SaveRoleStates(c);  // a charge or a binding from outside moves the role's kept states
              return false;
            },
            [outcome](bool written) { outcome->Set({.delivered = true, .kept = written}); });
      });
    }
    withoutRole();
  });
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
  if (silent_) return;
  std::optional<GameHandler> handler = AnsweringHandler(connection, request.Head.Cmd);
  if (!handler) return;
  GameContext context{connection, accounts_, request};
  RunHandler(context, *handler);
}

// A request of a role is served only on the connection where its role was logged in on this service, which read the
// role's kept states: anywhere else (after the account login alone, or on a server started since the role login) a
// handler would pay the stored role from memory that never read it, and mark what it paid for no role.
std::optional<GameHandler> GameService::AnsweringHandler(const GameConnection& connection, uint16_t cmd) {
  {
    std::lock_guard lock(scriptMutex_);
    if (dropped_.contains(cmd)) return std::nullopt;
    if (auto found = scripts_.find(cmd); found != scripts_.end() && found->second) return found->second;
  }
  if (auto found = handlers_.find(cmd); found != handlers_.end()) {
    if (ServesBeforeRoleLogin(cmd) || PlaysRole(connection)) return found->second;
    return [this](GameContext& context) { RefuseBeforeRoleLogin(context); };
  }
  // No answer, so the client's request ends as a time-out: never a success that did nothing.
  log_("game: unknown request " + std::to_string(cmd) + " " + std::string(net::CommandName(cmd)));
  return std::nullopt;
}

void GameService::RefuseBeforeRoleLogin(GameContext& context) {
  const uint16_t cmd = context.request.Head.Cmd;
  log_("game: request " + std::to_string(cmd) + " " + std::string(net::CommandName(cmd)) + " of uin " +
       std::to_string(context.connection.uin) + " is refused: no role of it is logged in on this connection");
  AnswerFailed(context.connection, context.request.Head, kResultRoleNotLoggedIn);
  context.answered = true;
}

void GameService::RunHandler(GameContext& context, const GameHandler& handler) {
  std::optional<std::string> failure = FailureOf([&] { handler(context); });
  if (!failure) return;
  const uint16_t cmd = context.request.Head.Cmd;
  log_("game: request " + std::to_string(cmd) + " " + std::string(net::CommandName(cmd)) + " failed: " + *failure);
  if (!context.answered) AnswerFailed(context.connection, context.request.Head, kResultFailed);
  context.answered = true;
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

bool GameContext::AnswerKept(FailedReply failed) const {
  answered = true;
  if (ChangesKept()) return true;
  if (FailedReply make = failed != nullptr ? failed : FailedReplyOf(request.Head.Cmd)) {
    connection.Send(make(kResultNotKept, request.Head.Echo));
  } else {
    connection.Service().Log("game: request " + std::to_string(request.Head.Cmd) +
                             " is not answered: its change was not kept");
  }
  return false;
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

}  // namespace devserver
