#pragma once

// The game service: its connections on loopback (TCP and WebSocket), one secure frame around each package, both
// ways; what a handler knows of its request and how it answers; and the functions that features share. Each feature
// adds its request handlers (one file each, listed in GameServiceHandlers.h); tests can script a reply, drop one,
// push a message and cut the connections. What only the service's own sources share is in GameServicePrivate.h.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "GameProto/CSPkg.h"
#include "GameProto/net/Account.h"
#include "ZavProtoBase/FastXXTEA.h"
#include "devserver/frame/GameConnection.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/net/ConnectionLimits.h"
#include "devserver/net/Log.h"
#include "devserver/net/RelayServer.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/store/AccountStore.h"

namespace net {
struct CSActivityOpenEntry;
struct CSLevelShenJiData;
struct CSNotifyShenJiData;
struct CSNotifyTribalCarnivalCfg;
struct CSNotifyTimeLuckActCfg;
struct CSNotifyPeakActCfg;
struct CSNotifyPeakActRoundsCfg;
struct CSPlayerRankData;
struct CSNotifyWuXueData;
struct CSRoleData;
struct CSBattlePetEntry;
struct CSBootyAwardList;
struct CSNotifyActivityOpenConfig;
struct CSPlayerRankData;
struct CSRoleBaseData;
struct CSRoleData;
struct CSThemeExchangeMallCfgData;
struct CSNotifyThreeDayActConfig;
struct CSNotifyThreeDayActData;
}  // namespace net

namespace devserver {

// The answer that tells a client its request failed: the request's reply record with the result `ret` and nothing
// else.
using FailedReply = net::CSPkg (*)(int32_t ret, uint32_t echo);

// What a handler knows of its connection: the logged-in account and role, and how to answer. Once a change of
// the handler's has not been kept (the store could not write it, and memory stays as the store is), its answer is
// a refusal and what it pushes is dropped, so that the client never shows a change that was lost.
struct GameContext {
  GameConnection& connection;
  AccountStore& accounts;
  const net::CSPkg& request;
  uint64_t unkeptBefore = AccountStore::UnkeptChanges();  // the handlers of a request run on one thread
  // Set by the reply, so that a handler that fails after it is not answered twice.
  mutable bool answered = false;
  // Set with `answered` by an answer sent at once, outside the change (the heartbeat's echo): it tells of the
  // connection, not of the change, so a change not kept leaves it standing and answers nothing more.
  mutable bool answeredAtOnce = false;

  // Whether every change made since the context was made has been kept.
  bool ChangesKept() const { return AccountStore::UnkeptChanges() == unkeptBefore; }
  template <class T>
  void Reply(T record) const;
  template <class T>
  void Push(T record) const;

 private:
  // Marks the request answered and tells whether its change was kept. When it was not, the request is answered
  // `kResultNotKept` instead: by the reply's own failed answer `failed`, else by its request's (`FailedReplyOf`),
  // else not at all (logged). Out of line, so that each reply record adds only its sending to a handler's code.
  bool AnswerKept(FailedReply failed) const;
};

using GameHandler = std::function<void(GameContext& context)>;

// Runs `undo` on the loop when the store refuses the change being made on this thread (a request's, or what
// offloaded work's answer changes), before the refusal is answered: what a feature keeps besides the roles and their
// kept states, and must put back with them. Without a change under way it does nothing.
void WhenNotKept(std::function<void()> undo);

// A feature's per-role progress that its handlers keep in memory: kept with the role in the account store after
// every request, under `name` as JSON text, and read back at the role's first login to the service, so that a
// restarted server goes on where it stopped. `save` answers the role's state, or nothing while it has none;
// `load` replaces it with a stored one, or forgets it (null) so that the role starts anew, and answers why a
// stored one could not be read (empty when it was).
struct RoleStateKeeper {
  std::string name;
  std::function<std::optional<std::string>(uint64_t roleId)> save;
  std::function<std::string(uint64_t roleId, const std::string* stored)> load;
  // For the test of what a restart keeps, which knows no state's type: `fill` gives the role a state whose every
  // field holds a value other than its default (every list, set, map and optional an entry), and `unlikeFilled`
  // answers the first field, by its path under `name`, where the role's state differs from that one
  // ("welfare.signedDays[0]: 3 against 0"), empty when none does.
  std::function<void(uint64_t roleId)> fill;
  std::function<std::string(uint64_t roleId)> unlikeFilled;
  // For tests that play several server runs in one process: drops what memory holds of the role, as the end of a
  // server process does. Unset, a load of no stored state does that.
  std::function<void(uint64_t roleId)> forget;
};

// The ports the game listens on, TCP and WebSocket; 0 picks a free one.
struct GamePorts {
  std::uint16_t game = 0;
  std::uint16_t webSocket = 0;
};

class GameService {
 public:
  // Listens on the ports `wanted`; one that is taken is logged and a free one taken instead.
  GameService(AccountStore& accounts, std::string encKey, LogSink log, GamePorts wanted = {});
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  std::uint16_t Port() const { return port_; }
  // The world whose roles the service plays.
  const AccountStore& Accounts() const { return accounts_; }
  // The same connection over a WebSocket, one frame a binary message, for the web edition.
  std::uint16_t WebSocketPort() const { return wsPort_; }
  void Handle(uint16_t cmd, GameHandler handler) { handlers_[cmd] = std::move(handler); }
  // The same for a request that a client sends before its role's login (the account login, the role's creation and
  // login, the heartbeat, the logout). Every other request of a handler is refused (`kResultRoleNotLoggedIn`), its
  // handler unrun, on a connection whose role has not been logged in on this service (`PlaysRole`).
  void HandleBeforeRoleLogin(uint16_t cmd, GameHandler handler) {
    beforeRoleLogin_.insert(cmd);
    Handle(cmd, std::move(handler));
  }
  bool ServesBeforeRoleLogin(uint16_t cmd) const { return beforeRoleLogin_.contains(cmd); }
  // A request of the command whose body does not decode, the codec failing with `codecResult`, is refused with
  // `ret`; without one it is answered as failed.
  void RefuseUndecodable(uint16_t cmd, int codecResult, int32_t ret) { undecodableRefusals_[{cmd, codecResult}] = ret; }
  // The handler registered for a request, or none.
  GameHandler HandlerOf(uint16_t cmd) const {
    auto found = handlers_.find(cmd);
    return found == handlers_.end() ? GameHandler{} : found->second;
  }
  // The battle relay of co-op and PvP battles, on 127.0.0.1.
  RelayServer& Relay() { return *relay_; }
  // Keeps a feature's per-role state with the role; features call it when they add their handlers.
  void KeepRoleState(RoleStateKeeper keeper) { keepers_.push_back(std::move(keeper)); }
  const std::vector<RoleStateKeeper>& RoleStateKeepers() const { return keepers_; }
  // At a role's login: the kept states of the role, from the store, unless this service has read them already
  // (it has kept them since).
  void LoadRoleStates(const StoredRole& role);
  // Whether this service has read the role's kept states from the store: only then may a connection play the role.
  bool RoleStatesLoaded(uint64_t roleId) const;
  // Writes the kept states of the connection's role to the store, when they changed. States this service never read
  // are never written over the stored ones: the change under way is refused whole instead (logged), so that what
  // the request paid from them is put back too.
  void SaveRoleStates(const GameConnection& connection);
  // The connection plays the role from now on: its kept states are read (`LoadRoleStates`). Within a change, one that
  // the store refuses puts it all back as it was: the connection's role and day, and the role's kept states in the
  // features' memory, read or not.
  void PlayRole(GameConnection& connection, const StoredRole& role);
  // Whether a role has been logged in on the connection on this service, with its kept states read: only then does
  // the connection's request reach a handler that does not serve before the role login.
  bool PlaysRole(const GameConnection& connection) const;

  // How long a connection may wait to log in or stay silent, how far behind a peer may fall and how many
  // connections the service holds. New limits hold for the connections opened from then on: tests set them short.
  void SetConnectionLimits(const ConnectionLimits& limits);
  ConnectionLimits Limits() const;

  // Test hooks. A scripted reply replaces the handler of its request; a dropped request gets no answer.
  void Script(uint16_t requestCmd, GameHandler handler);
  void Drop(uint16_t requestCmd);
  void ClearScripts();
  // Counts a connection as an accepted one, so that what one player sends may reach it; `Forget` undoes it.
  void Attach(GameConnection& connection) { connections_.insert(&connection); }
  void PushToAll(const net::CSPkg& pkg);
  // A server-wide notice: to every connection with a role logged in but `except`, after the current handler.
  void PushToRoles(const net::CSPkg& pkg, const GameConnection* except);
  // The connections where the account is logged in. On the service's loop only, as in a handler.
  std::vector<GameConnection*> AccountConnections(uint32_t uin) const;
  // The connections where a role is logged in. On the service's loop only, as in a handler.
  std::vector<GameConnection*> RoleConnections() const;
  // Runs `act` on the service's loop with the connection where the account's role is logged in, and waits for it;
  // false when no connection has that role logged in. Not for the loop's own thread.
  // What `act` changes is one change of the store, as a request's is, and the call returns once the store has kept or
  // refused it: `kept`, when given, tells which (a refused one is put back, and what `act` sent is dropped).
  bool WithRoleConnection(uint32_t uin, uint64_t roleId, const std::function<void(GameConnection&)>& act,
                          bool* kept = nullptr);
  // What became of work on a role's connection: whether the role was logged in there, and whether the store kept
  // what the work changed.
  struct RoleWork {
    bool delivered = false;
    bool kept = true;
  };
  // The same without waiting, from any thread: `done` runs on the service's loop once the store has kept or refused
  // what `act` changed, or at once there when no connection has the role logged in.
  void WithRoleConnectionThen(uint32_t uin, uint64_t roleId, std::function<void(GameConnection&)> act,
                              std::function<void(const RoleWork&)> done);
  // The same for work that goes on without the role too: `act` runs with the connection where the role is logged in,
  // or with none (`delivered` false), and what it changes of the store is one change either way.
  void WithRoleThen(uint32_t uin, uint64_t roleId, std::function<void(GameConnection*)> act,
                    std::function<void(const RoleWork&)> done);
  void CutAll();
  // Stops answering heartbeats and everything else, as a server that hangs.
  void SetSilent(bool silent) { silent_ = silent; }
  // Developer command lines (2012) and test battles (8001) are answered only while this is on.
  void SetGmAllowed(bool allowed) { gmAllowed_ = allowed; }
  bool GmAllowed() const { return gmAllowed_; }
  // The address of the server's web side ("http://127.0.0.1:PORT"), for pictures that configurations name in
  // full; empty when the service runs without one.
  void SetHttpBaseUrl(std::function<std::string()> baseUrl) { httpBaseUrl_ = std::move(baseUrl); }
  std::string HttpBaseUrl() const { return httpBaseUrl_ ? httpBaseUrl_() : std::string(); }

  // Called on the service's thread for each whole package. A handler that throws is logged with the command and
  // its request answered as failed; the connection and every other go on.
  void OnPackage(GameConnection& connection, const net::CSPkg& request);
  // Called for a package whose head decodes and whose body does not, with the codec's result.
  void OnUndecodable(GameConnection& connection, const net::CSPkgHead& head, int codecResult);
  void Forget(GameConnection* connection);
  // A hook run on the loop when a role leaves the game, by its logout or by its connection's close (before the
  // service forgets the connection); its context carries no request, so what it sends goes to other connections.
  void OnClose(GameHandler hook) { closeHooks_.push_back(std::move(hook)); }
  // A hook run once the service has stopped, its loop and worker ended, while its connections still have their
  // loop: what a feature keeps of them beyond the service (another service of the process may read it) lets go of
  // them there.
  void OnStop(std::function<void()> hook) { stopHooks_.push_back(std::move(hook)); }
  // The connection's role leaves the game: the close hooks run while the connection still names it.
  void RoleLeft(GameConnection& connection);
  // A connection has closed: the close hooks run, then the service forgets it.
  void Closed(GameConnection& connection);
  // A hook run after every request has been answered, before the role's kept states are saved: what a request
  // changed on the side (diamonds spent, say) is pushed to the features that count it.
  void AfterEachRequest(GameHandler hook) { afterHooks_.push_back(std::move(hook)); }
  // A hook run for a logged-in role when a day has turned since its state was pushed (`DailyResetsBefore`): it
  // pushes the new day's state as a login does. Its context carries no request.
  void OnNewDay(GameHandler hook) { newDayHooks_.push_back(std::move(hook)); }
  // Tells every logged-in role whose day has turned since its state was pushed of the new day. The service does so
  // by itself within a second of each daily reset; the console calls it once it has moved the clock. On the
  // service's loop only, as in a handler.
  void RollDays();
  // The same for one connection: its role meets the day that has turned since it last met one, once.
  void RollDaysOf(GameConnection& connection);
  // The connection's role meets the day of `resets` (`DailyResetsBefore`), as its login brings it, and the service
  // remembers it for the role, so that a reconnect takes up the day that the role last met here.
  void MeetTheDay(GameConnection& connection, uint32_t resets);
  // The day the role last met on this service, or today's for a role that met none here. On the loop only.
  uint32_t DayMetBy(uint64_t roleId) const;
  // Rolls the days on the loop once a second from now on, so that a role logged in across a daily reset meets the
  // new day. The development server starts it; the handler tests, which drive their connections from their own
  // thread, roll by hand.
  void WatchTheDays();
  const FastXXTEA::Key& Key() const { return key_; }
  // Runs slow work (a battle re-run) on the service's worker, so the loop goes on answering heartbeats meanwhile;
  // `done` then runs on the loop, where the connections are served. What either throws is logged, and work that
  // throws has no `done`.
  void Offload(std::function<void()> work, std::function<void()> done);
  // Runs `act` on the service's loop, from any thread (the relay's, say), as one change kept whole, as a request's
  // is; what it throws is logged.
  void OnTheLoop(std::function<void()> act);
  void Log(const std::string& line) const { log_(line); }

 private:
  // The loop, its two listening sockets and the re-run worker, kept out of this header (which every handler
  // includes) with the network library's, in GameServicePrivate.h.
  struct Io;
  // A change being kept, waiting for the store (KeptWhole.cpp).
  struct Change;

  // The handlers of every feature, each wrapped so that its request is one change kept whole.
  void AddHandlers();

  // Accepts on both listening sockets.
  void Accept();
  // A connection just accepted joins the service and starts.
  void Open(const std::shared_ptr<GameConnection>& connection);
  // Whether a listener may take one connection more. At the most connections, the oldest one without an account
  // login is closed to make room: a place is held by logging in, so that a new player is never the one turned away
  // while others hold places without an account.
  bool Room();
  void WatchTheDaysOnTheLoop();
  // Runs `act` on the loop as one change kept whole, logging what it throws as `what`'s failure.
  void WholeOnTheLoop(std::function<void()> act, std::string what);
  // Wraps every handler so that the role's kept states are saved once it has answered, the client is sent the
  // role's fighting value again when the request moved it without telling, and all of it is kept whole
  // (`KeepWhole`).
  void SaveStatesAfterEachRequest();
  // The handler that answers a request: a test's script, else the registered one, or its refusal on a connection
  // that does not play its role (`PlaysRole`); none for a dropped request, nor for an unknown one, which is logged.
  std::optional<GameHandler> AnsweringHandler(const GameConnection& connection, uint16_t cmd);
  // The refusal of a request that needs its role logged in, on a connection without one: nothing of it is done.
  void RefuseBeforeRoleLogin(GameContext& context);
  // Runs the request's handler; one that throws is logged and, unless it answered already, answered as failed.
  void RunHandler(GameContext& context, const GameHandler& handler);
  // Runs `act` as one change of the store: what it changes of the roles, and of the connection's role's kept states,
  // is written in one transaction, and what it sends goes out only once that has been kept. When the store refuses
  // it, the roles and the kept states are put back as they were, the `WhenNotKept` hooks run, nothing it sent goes
  // out and the request, when `act` answers that it answered one, is answered `kResultNotKept`. On the loop the
  // write goes to the store's writer and what comes for the connection meanwhile waits for it; on another thread
  // (a test's) it is waited for. `settled` then runs with whether it was kept. Within a change under way, `act` is
  // part of it.
  void KeepWhole(GameConnection* connection, const net::CSPkgHead* request, const std::function<bool()>& act,
                 std::function<void(bool kept)> settled = {});
  // The end of `KeepWhole` on the loop: the change goes to the store's writer, which settles it on the loop later
  // while the connection's later requests wait for it; one that the store settles at once is settled here.
  void CloseChangeOnTheLoop(GameConnection* connection, std::shared_ptr<const Change> change);
  // Sends what the change held back once the store has kept it, or puts it back and answers it as not kept.
  void Settle(const Change& change, bool kept);
  // Runs the hooks for the connection's role, with no request, and saves its kept states: one change kept whole.
  void RunHooksWhole(GameConnection& connection, const std::vector<GameHandler>& hooks);
  // Whether a connection but `except` plays the role.
  bool PlayedBesides(uint64_t roleId, const GameConnection* except) const;
  // Runs `work` with the connection now, or once the store has settled the change of the connection's last request.
  void WhenWritten(GameConnection& connection, std::function<void(GameConnection&)> work);
  void RunWaiting(GameConnection& connection);
  // The kept states of the role as text, none for a state it lacks; and putting back the ones that differ.
  std::map<std::string, std::optional<std::string>> StatesOf(uint64_t roleId) const;
  void PutStatesBack(uint64_t roleId, const std::map<std::string, std::optional<std::string>>& states);
  void WaitForWrites();
  // Answers the request with its reply record carrying `ret`, when it has one.
  void AnswerFailed(GameConnection& connection, const net::CSPkgHead& request, int32_t ret);

  AccountStore& accounts_;
  FastXXTEA::Key key_;
  LogSink log_;
  std::unique_ptr<Io> io_;
  std::uint16_t port_ = 0;
  std::uint16_t wsPort_ = 0;
  std::map<uint16_t, GameHandler> handlers_;
  std::set<uint16_t> beforeRoleLogin_;  // the requests served before the role login (`HandleBeforeRoleLogin`)
  std::map<std::pair<uint16_t, int>, int32_t> undecodableRefusals_;
  std::mutex scriptMutex_;
  std::map<uint16_t, GameHandler> scripts_;
  std::set<uint16_t> dropped_;
  std::set<GameConnection*> connections_;
  mutable std::mutex limitsMutex_;
  ConnectionLimits limits_;
  bool makingRoom_ = false;  // each streak of connections closed to make room is logged once; on the loop only
  std::vector<GameHandler> closeHooks_;
  std::vector<std::function<void()>> stopHooks_;
  std::vector<GameHandler> newDayHooks_;
  std::vector<GameHandler> afterHooks_;
  uint32_t watchedResets_ = DailyResetsBefore(Now());  // what the day watch last saw; on the loop only
  std::map<uint64_t, uint32_t> daysMet_;               // the day each role last met (`MeetTheDay`); on the loop only
  std::atomic<bool> silent_ = false;
  std::atomic<bool> gmAllowed_ = false;
  std::function<std::string()> httpBaseUrl_;
  std::unique_ptr<RelayServer> relay_;
  std::vector<RoleStateKeeper> keepers_;
  mutable std::mutex loadedMutex_;
  std::set<uint64_t> loadedRoles_;  // the roles whose kept states this service has read from the store
  std::mutex writesMutex_;
  std::condition_variable writesDone_;
  int writing_ = 0;  // the changes the store's writer has not settled yet
  std::thread thread_;
};

// A package of the record, answering the request's echo number.
template <class T>
net::CSPkg MakePackage(T record, uint32_t echo);

// Keeps the failed answer of a reply record by the record's name. Each record that the server sends and that carries
// a result is kept so, before the service starts.
// A record without a result (the console's answer) may keep one too, that tells the failure in its own way.
bool KeepFailedReply(std::string_view replyName, FailedReply make);
// The failed answer of a request: its reply is the record named as the request's with "Res" for "Req"; null when
// no such record is kept.
FailedReply FailedReplyOf(uint16_t requestCmd);

// The failed answer of a reply record that carries a result: the record with the result `ret` and nothing else.
template <class T>
net::CSPkg FailedPackage(int32_t ret, uint32_t echo) {
  T record{};
  record.Result.Ret = ret;
  return MakePackage(std::move(record), echo);
}

template <class T>
inline const bool kFailedReplyKept = KeepFailedReply(T::kName, &FailedPackage<T>);

// The record's own failed answer, or none for a record without a result.
template <class T>
constexpr FailedReply FailedReplyFor() {
  if constexpr (requires(T record) { record.Result.Ret; }) {
    return &FailedPackage<T>;
  } else {
    return nullptr;
  }
}

template <class T>
net::CSPkg MakePackage(T record, uint32_t echo) {
  if constexpr (requires { record.Result.Ret; }) static_cast<void>(kFailedReplyKept<T>);
  net::CSPkg pkg = net::BuildCSMsg(std::move(record), echo);
  pkg.Head.SvrTime = Now();
  return pkg;
}

// The result of a request that finds no logged-in role.
constexpr int32_t kResultNoRole = 2;
// The result of a request whose change the store could not write: nothing of it was kept. It is the id of the
// client's text that says so (`ID_TIPS_SRV_CHANGE_NOT_KEPT`).
constexpr int32_t kResultNotKept = 500;
// The result of a request that needs its role logged in, sent on a connection whose role has not been logged in on
// this server: nothing of it was done. It is the id of the client's text that asks for a new login
// (`ID_TIPS_SRV_ROLE_NOT_LOGGED_IN`).
constexpr int32_t kResultRoleNotLoggedIn = 501;
// The result of a request that the server failed to carry out, or could not read: the id of the client's text that
// says so (`ID_TIPS_SRV_REQUEST_FAILED`).
constexpr int32_t kResultFailed = 1;

template <class T>
void GameContext::Reply(T record) const {
  if (AnswerKept(FailedReplyFor<T>())) connection.Send(MakePackage(std::move(record), request.Head.Echo));
}

template <class T>
void GameContext::Push(T record) const {
  if (ChangesKept()) connection.Send(MakePackage(std::move(record), 0));
}

// The role's whole state as the role login sends it.
net::CSRoleData RoleData(const StoredRole& role);
// The role's state without the road's progress, for a push that the road did not move (a new day, a fighting value
// that moved): the client takes every progress it is sent as news of the road, and a copy that leaves the road where
// it was cancels the new chapter that a win just before has yet to announce at home.
net::CSRoleData RoleDataBesideTheRoad(const StoredRole& role);

// Pushes the role's whole state (`RoleData`), so that every screen shows what a change moved.
void PushRoleDataDirty(GameContext& context, const StoredRole& role);
// The same when the role's fighting value is no longer `fightBefore`.
void PushRoleDataIfFightMoved(GameContext& context, const StoredRole& role, uint32_t fightBefore);

// A change's result: a bare code, or a refusal that carries its text's parameters.
inline net::ProtoResult AsResult(int32_t ret) { return {.Ret = ret}; }
inline net::ProtoResult AsResult(net::ProtoResult result) { return result; }

// Runs `change` on the connection's role, and on the answer when it takes that too, and answers with `res`
// carrying its result; when the change succeeds the role is kept and handed to `pushes`, which sends what changed.
// A change that moved the role's fighting value pushes the role data too, so that every screen shows the new total.
template <class Res, class Change, class Pushes>
void ChangeRole(GameContext& context, Res res, Change change, Pushes pushes) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const uint32_t fightBefore = role ? RoleFight(*role) : 0;
  if (!role) {
    res.Result = AsResult(kResultNoRole);
  } else if constexpr (std::is_invocable_v<Change&, StoredRole&, Res&>) {
    res.Result = AsResult(change(*role, res));  // the change fills the answer too
  } else {
    res.Result = AsResult(change(*role));
  }
  const bool changed = res.Result.Ret == 0 && context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));  // a change not kept is answered as such
  if (!changed) return;
  pushes(static_cast<const StoredRole&>(*role));
  PushRoleDataIfFightMoved(context, *role, fightBefore);
}

// Runs `change` on the connection's role and a feature's state of that role, both under the feature's lock
// (`stateOf` finds the state by role id). A success keeps the role, answers, pushes the role's data and hands the
// state to `pushes`; a refusal pays nothing, leaves the state as it was and answers with its result alone, and so
// does a role that the store could not keep.
template <class Res, class Mutex, class StateOf, class Change, class Pushes>
void ChangeRoleState(GameContext& context, Mutex& mutex, StateOf stateOf, Res res, Change change, Pushes pushes) {
  std::lock_guard lock(mutex);
  auto& state = stateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  auto before = state;
  res.Result.Ret = role ? change(*role, state, res) : kResultNoRole;
  if (res.Result.Ret == 0 && !context.accounts.UpdateRole(context.connection.uin, *role)) {
    res.Result.Ret = kResultNotKept;
  }
  if (res.Result.Ret != 0) {
    state = std::move(before);
    context.Reply(Res{.Result = res.Result});
    return;
  }
  context.Reply(std::move(res));
  PushRoleDataDirty(context, *role);
  pushes(state);
}

// Runs `change` on a copy of `state` and keeps the copy only when it succeeds (answers 0), so that a refusal
// leaves the state as it was.
template <class State, class Change>
int32_t ChangeCopy(State& state, Change change) {
  State changed = state;
  const int32_t ret = change(changed);
  if (ret == 0) state = std::move(changed);
  return ret;
}

// The role's costumes as the role data carries them, and the push of every costume bond level.
net::CSFashionData FashionData(const StoredRole& role);
void PushFashionBonds(GameContext& context, const StoredRole& role);
// Every martial art the role holds with its move slots, as pushed and as another player's detail shows them.
net::CSNotifyWuXueData MartialArtsData(const StoredRole& role);
void PushMartialArts(GameContext& context, const StoredRole& role);

// The pushes of the role's summons, fight list and furnace.
void PushSummons(GameContext& context, const StoredRole& role);
void PushSummonFight(GameContext& context, const StoredRole& role);
void PushSummonStove(GameContext& context, const StoredRole& role);
// The pushes of every form the role holds (a full push) and of the form fight list.
void PushForms(GameContext& context, const StoredRole& role);
void PushFormFight(GameContext& context, const StoredRole& role);

// The pushes of the role's spirits, skill slots, skill bag and formations, each whole.
void PushSpirits(GameContext& context, const StoredRole& role);
void PushSpiritSkillSlots(GameContext& context, const StoredRole& role);
void PushSpiritSkillBag(GameContext& context, const StoredRole& role);
void PushSpiritFormats(GameContext& context, const StoredRole& role);

// The skill catalogue: the push of its unlocked sets at login, and the push of the sets that a won stage or a level
// unlocks (nothing when none did).
void PushSkillHandbook(GameContext& context, StoredRole& role);
void PushUnlockedSkillSets(GameContext& context, StoredRole& role);
// The battle emotes: whether one is open to the role, and the unlocked ones pushed at role login.
bool IsExpressionOpen(const StoredRole& role, int32_t gifId);
void PushExpressions(GameContext& context, const StoredRole& role);
// The role's equipment: the bag pieces and the worn ones into the role data, with the worn pieces' fight value
// and attributes; the damage and health the worn pieces add in battle; the weapon the first won level drops.
void AddEquipment(net::CSRoleData& data, const StoredRole& role);
uint32_t EquipFight(const StoredRole& role);
float EquipDamage(const StoredRole& role);
float EquipHealth(const StoredRole& role);
std::optional<uint32_t> DropFirstWeapon(StoredRole& role, uint32_t levelId, bool win);
// The bag's size and the places bought, pushed at role login and after each purchase.
void PushBagSize(GameContext& context, const StoredRole& role);
// The forge: reforging, re-rolling, star-up, gems and compounding; the weapon souls pushed at role login.
void PushEquipQiHun(GameContext& context, const StoredRole& role);
void PushGuideTasksAndTour(GameContext& context);
// Pushes the current beginner task's state again, counted from the role, after what may move it: a stage won, a
// level gained.
void PushGuideTaskProgress(GameContext& context, const StoredRole& role);
// Pushes the tour again once another whole hour on the road has been earned, so that the window shows what a claim
// pays; the heartbeat calls it.
void PushTourOnTheHour(GameContext& context);
// Talents: the collect tracks, QiYuan and QiHun pieces and both true-qi amounts, pushed at role login.
void PushTalents(GameContext& context, const StoredRole& role);
// TianGong: entries and linked bonuses, pushed at role login.
void PushTianGong(GameContext& context, const StoredRole& role);
// Seals: the four seals and their resonances, pushed at role login.
void PushSeals(GameContext& context, const StoredRole& role);
// Five-element tokens: the five levels and their resonance, pushed at role login.
void PushTokens(GameContext& context, const StoredRole& role);
// Meridians: the opened meridians with the score, and the meridian energy, pushed at role login.
void PushMeridians(GameContext& context, const StoredRole& role);
// The sect: joining, donations, offices, salary, cultivation, tasks, NPC favour and encounters; its parts,
// contribution and encounters pushed at role login.
void PushSect(GameContext& context, StoredRole& role);
// Chat, role details and item links; the cross-server chat settings pushed at role login.
void PushChatAtLogin(GameContext& context, const StoredRole& role);
// The role's kept private conversations, sent once by its role login.
void PushPrivateChatsAtLogin(GameContext& context, const StoredRole& role);
// Heads, frames, photos and titles: the defaults a role starts with, the worn head in the base data, and the head
// information and titles pushed at role login.
void GiveDefaultHeads(StoredRole& role);
void AddHeadsTo(net::CSRoleBaseData& base, const StoredRole& role);
// The worn head as the portrait fields of a record carry it (Head, HeadSex, HeadURL, HeadFrame): a head row, or a
// photo with no head row.
struct WornHead {
  int32_t head = 0;
  uint8_t sex = 0;
  std::string url;
  int32_t frame = 0;
};
WornHead WornHeadOf(const StoredRole& role);
template <class Record>
void SetWornHead(Record& record, const StoredRole& role) {
  WornHead worn = WornHeadOf(role);
  record.Head = worn.head;
  record.HeadSex = worn.sex;
  record.HeadURL = std::move(worn.url);
  record.HeadFrame = worn.frame;
}
void PushHeadsAtLogin(GameContext& context, const StoredRole& role);
// Mail, the store review, the community links and the app-store privilege: the sample mails a role finds at its
// first login, the pushes of the role login, and the store review's activity.
void AddMailHandlers(GameService& service);
void GiveSampleMails(StoredRole& role);
// Answers a mail list query with the role's mails sent after the time it names, as the handler does.
void QueryMailList(GameContext& context);
void PushSocialAtLogin(GameContext& context, StoredRole& role);
void AddSocialActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
// The lottery events: the tribal carnival and the theme shop.
void AddLotteryActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
void PushLotteryAtLogin(GameContext& context);
// With the samples on, a role meeting the carnival and the theme shop for the first time holds three tickets and 250
// theme score that it did not earn.
void SetLotterySamples(bool on);
void AddThreeDayActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
void PushThreeDayAtLogin(GameContext& context);
// The diamonds a charge through the pay route added, which the three-day event's charge tiers count.
void OnThreeDayCharge(GameContext& context, int32_t diamonds);
// The sample configuration of the carnival and of the theme shop.
const net::CSNotifyTribalCarnivalCfg& CarnivalSampleConfig();
const net::CSThemeExchangeMallCfgData& ThemeSampleConfig();
// The wheel lotteries: choose-your-pool and the layered wheel, their sample configuration, and the wheel's
// big-prize winners, newest first, as ranking entries whose first parameter is the prize's number.
void AddWheelLotteryActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
void PushWheelLotteryAtLogin(GameContext& context);
const net::CSNotifyTimeLuckActCfg& TimeLuckSampleConfig();
const net::CSNotifyPeakActCfg& PeakSampleConfig();
const net::CSNotifyPeakActRoundsCfg& PeakRoundsSampleConfig();
std::vector<net::CSPlayerRankData> PeakBigPrizeRecords();
// The three-day event's sample configuration, and the state a role begins with.
const net::CSNotifyThreeDayActConfig& ThreeDaySampleConfig();
net::CSNotifyThreeDayActData ThreeDayStartData();
// Credits the gold, diamonds and goods of a reward to the role.
void CreditAwards(StoredRole& role, const net::CSBootyAwardList& awards);
void AppendWelfareActivities(std::vector<net::CSActivityOpenEntry>& list, uint32_t now, uint64_t roleId);
void PushWelfare(GameContext& context, const StoredRole& role);
// What a purchase of goods moves is in two parts (ChargeService.h): what the goods deliver, however they were paid
// (`On...GoodsBought`), and what a charge counts of the money paid (`On...Charge`), which coupons are not.
void OnWelfareCharge(GameContext& context, uint32_t amount);
void OnWelfareGoodsBought(GameContext& context, uint32_t goodsId);
// Each feature that delivers on a charge says, before the order, whether the role may buy the goods now: 0, or the
// refusal the feature's own purchase gives (a gift bought out, an offer not made or run out, a pick missing), so that
// no one pays for goods that would deliver nothing. The charge check and the order ask them (`ChargeRefusal`), counting
// the role's `waiting` purchases of the goods as made: its orders still to be paid, or paid but not yet delivered in
// the feature; the payment asks them again, in the change that would deliver.
int32_t WelfareChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
// Tells the features that count charges of the role's orders paid while it was away, in order and once.
void CountChargesPaidAway(GameContext& context);
// The sign-in, the funds and the lucky week card (WelfareCardHandlers.cpp).
void AddWelfareCardHandlers(GameService& service);
// The seven-day carnival and the super month card (WelfareOfferHandlers.cpp).
void AddWelfareOfferHandlers(GameService& service);
// The collection events: achievements, social tasks, account binding, the cave treasure and the gathering of
// heroes; their open activities, and their configuration and the role's state pushed at role login. The
// achievements' progress is pushed again after a stage is won.
void PushAchievementProgress(GameContext& context, const StoredRole& role);
void AddEventsActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
void PushEventsAtLogin(GameContext& context, const StoredRole& role);
// Goods paid for buy the cave treasure or gathering gift sold as them; money charged counts towards the gathering's
// recharge total.
void OnEventsCharge(GameContext& context, uint32_t amount);
void OnEventsGoodsBought(GameContext& context, uint32_t goodsId);
int32_t EventsChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
// What a payment counts towards the charge activities: ten a unit of money, as one diamond is bought for a tenth.
constexpr uint32_t WelfareChargeAmount(int32_t price) { return price > 0 ? static_cast<uint32_t>(price) * 10 : 0; }
// The dice board: its open activity, its configuration and the role's state at role login, its requests, and the
// money gift that a charge through the pay route counts.
// With the samples on, a role meeting the dice board for the first time finds a lap walked and some purchases made.
void SetAdventureSamples(bool on);
void AddGreatAdventureActivity(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
void PushGreatAdventureAtLogin(GameContext& context);
void OnGreatAdventureCharge(GameContext& context, uint32_t goodsId);
int32_t GreatAdventureChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
// The immortal celebration: its open activity, its configuration and the role's state at role login, its sign,
// task, archery and gift requests, and the money gift that a charge through the pay route counts.
void AddCelebrationActivity(net::CSNotifyActivityOpenConfig& activities);
void PushCelebrationAtLogin(GameContext& context);
void OnCelebrationCharge(GameContext& context, uint32_t goodsId);
int32_t CelebrationChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
// The hero cards: their draws, bonds and resolving, and the cards, bonds and chips pushed at role login.
void PushHeroCardsAtLogin(GameContext& context);
// The hero cards' exchange shop (type 2): cards of the card table priced in card chips, with their purchases and
// refreshes; the exchange shop requests of that type come here.
void QueryCardExchange(GameContext& context);
void BuyCardExchange(GameContext& context);
void RefreshCardExchange(GameContext& context);
// The wheel events: the vault, the money tree, the lucky wheels, the treasure hunt and the diamond return; their
// activities, their configuration and the role's state at role login, and what a charge through the pay route moves.
void AddLuckActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
void PushLuckAtLogin(GameContext& context);
void OnLuckCharge(GameContext& context, uint32_t amount);
// The treasure hunt's score (currency 17) pays for the hunt's exchange shop: false, paying nothing, when it is short.
bool PayHuntScore(uint64_t roleId, uint32_t amount);
void PushHuntData(GameContext& context);
// The festival event and the fireworks lottery: their activities, their configuration and the role's state at
// role login, their claims, purchases, exchanges and draws, and what a charge through the pay route moves.
void AppendFestivalActivities(std::vector<net::CSActivityOpenEntry>& list, uint32_t now);
void PushFestival(GameContext& context);
void OnFestivalCharge(GameContext& context, uint32_t amount);
void OnFestivalGoodsBought(GameContext& context, uint32_t goodsId);
int32_t FestivalChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
// The season pass: its level list and the role's pass and privileges at role login, the award claims, and the hero
// token, bought by paying for the goods of type 3. Stamina spent on road stages and the fast tour earns the pass's
// points: `CountPassStamina` adds them to the role (the caller stores it), `PushPass` tells the client.
void PushXiaKeXingAtLogin(GameContext& context, StoredRole& role);
bool CountPassStamina(StoredRole& role, uint32_t stamina);
void PushPass(GameContext& context, const StoredRole& role);
void OnXiaKeXingCharge(GameContext& context, uint32_t goodsId);
int32_t XiaKeXingChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
bool HoldsXiaKeLing(const StoredRole& role);
// The spring festival, the totem challenge and snatch treasure: their activities, their configuration and the
// role's state at role login, their requests, and what a charge through the pay route moves.
void AppendSpringActivities(std::vector<net::CSActivityOpenEntry>& list);
void PushSpringAtLogin(GameContext& context);
void OnSpringCharge(GameContext& context);
void OnSpringGoodsBought(GameContext& context, uint32_t goodsId);
int32_t SpringChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
void PushTotemAtLogin(GameContext& context);
void AppendSnatchActivities(std::vector<net::CSActivityOpenEntry>& list);
void PushSnatchAtLogin(GameContext& context);
void OnSnatchCharge(GameContext& context, int32_t price);
// Pets: activation, levels, quality, the level reset, skins and the two battle cards, pushed at role login; the
// pets on the cards go into the role's battles.
void PushPets(GameContext& context, const StoredRole& role);
std::vector<net::CSBattlePetEntry> PetBattleEntries(const StoredRole& role);
// The catch boxes (4 and 5): whole pets caught become the role's pets, and every catch is kept for the catch
// records, which rank 124 answers.
void CatchPets(StoredRole& role, const net::CSBootyAwardList& awards);
void RecordPetCatch(const std::string& roleName, const net::CSBootyAwardList& awards);
std::vector<net::CSPlayerRankData> PetCatchRecords();
// The catches the records start with, by the sample players, so that a new world's catch page is not empty.
std::vector<net::CSPlayerRankData> SampleCatches();
// The realm: practices and tribulations, and the realm's push at role login.
void PushRealm(GameContext& context, const StoredRole& role);
// The formations: activation, volumes, enhancing, waking, composing and decomposing, and their pushes at login.
void PushFormations(GameContext& context, const StoredRole& role);
// The ShenJi: levels, stages, refits and fetters; the whole collection pushed at role login and after each change,
// and the ShenJi a started battle carries.
void PushShenJi(GameContext& context, const StoredRole& role);
net::CSNotifyShenJiData ShenJiData(const StoredRole& role);
net::CSLevelShenJiData BattleShenJi(const StoredRole& role);
// Magic treasures: activation, level, star, battle slots and resonance, all pushed at role login.
void PushTreasures(GameContext& context, const StoredRole& role);
// A treasure draw's awards: the treasure items become chips of their treasures, with a draw record each, and the
// guarantee counter counts down; what is left goes to the bag. The push tells the client all of it.
net::CSBootyAwardList TakeTreasureAwards(StoredRole& role, const net::CSBootyAwardList& awards);
void PushTreasureDraw(GameContext& context, const StoredRole& role);

}  // namespace devserver
