// One change a request: what a request, a hook or an offloaded answer changes of the roles and of the role's kept
// states is written by the store in one transaction, and what it sends goes out only once that has committed; a
// change the store refuses is put back in memory and answered as not kept. On the loop the store's writer settles
// the change later, and what comes for the connection meanwhile waits for it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/post.hpp>

#include "devserver/frame/GameConnection.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/GameServicePrivate.h"

namespace devserver {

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

// Runs `act` with what it sends held back in `held`, and answers whether it answered its request. What it throws is
// logged: the change then holds what was done before.
bool RunHeldBack(HeldBack& held, const std::function<bool()>& act, const LogSink& log) {
  HeldBack* const outer = t_held;
  t_held = &held;
  bool answered = false;
  if (std::optional<std::string> failure = FailureOf([&] { answered = act(); })) {
    log("game: a change failed: " + *failure);
  }
  t_held = outer;
  return answered;
}

}  // namespace

// A change made and waiting for the store: what it sent, held back, the kept states of its role from before it, to
// put back, and the request it answered, to answer as not kept.
struct GameService::Change {
  Change(GameConnection* connection, std::map<std::string, std::optional<std::string>> states,
         std::function<void(bool kept)> whenSettled)
      : roleId(connection != nullptr ? connection->roleId : 0),
        before(std::move(states)),
        settled(std::move(whenSettled)) {
    if (connection != nullptr) to.emplace(*connection);
  }

  const uint64_t roleId;
  const std::map<std::string, std::optional<std::string>> before;
  const std::function<void(bool kept)> settled;
  std::optional<HeldBack::Later> to;
  std::optional<net::CSPkgHead> head;  // the request, when the change answered it
  HeldBack held;
};

void WhenNotKept(std::function<void()> undo) {
  if (t_held != nullptr) t_held->whenNotKept.push_back(std::move(undo));
}

bool HoldUntilKept(std::function<void()> send) {
  if (t_held == nullptr) return false;
  t_held->sends.push_back(std::move(send));
  return true;
}

void GameConnection::Send(const net::CSPkg& pkg) {
  if (t_held != nullptr) return t_held->Hold(*this, pkg);
  SendAtOnce(pkg);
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
  auto change = std::make_shared<Change>(connection, StatesOf(connection != nullptr ? connection->roleId : 0),
                                         std::move(settled));
  accounts_.OpenChange();
  if (RunHeldBack(change->held, act, log_) && request != nullptr) change->head = *request;
  if (std::this_thread::get_id() != thread_.get_id()) return Settle(*change, accounts_.CloseChangeAndWait());
  CloseChangeOnTheLoop(connection, std::move(change));
}

void GameService::CloseChangeOnTheLoop(GameConnection* connection, std::shared_ptr<const Change> change) {
  {
    std::lock_guard lock(writesMutex_);
    ++writing_;
  }
  // The connection stays until its change is settled, so that what waits for it runs, its close hooks among them.
  std::shared_ptr<GameConnection> keep = connection != nullptr ? connection->weak_from_this().lock() : nullptr;
  // The writer's callback hands all it holds to the loop before it counts the write as settled: a connection it held
  // last would otherwise be destroyed on the writer's thread after the service, and its socket with it.
  std::optional<bool> now = accounts_.CloseChange([this, change, keep](bool kept) mutable {
    boost::asio::post(io_->context, [this, change = std::move(change), keep = std::move(keep), kept] {
      Settle(*change, kept);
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
  Settle(*change, *now);
}

void GameService::Settle(const Change& change, bool kept) {
  std::shared_ptr<GameConnection> connection = change.to ? change.to->Get() : nullptr;
  if (kept) {
    for (const auto& send : change.held.sends) send();
  } else {
    // The role the change played: the one its login took, when it took one, as well.
    const uint64_t played = connection != nullptr && connection->roleId != 0 ? connection->roleId : change.roleId;
    PutStatesBack(change.roleId, change.before);
    for (const auto& undo : change.held.whenNotKept) undo();
    // Logged before the answer, so that whoever reads the answer finds the log saying so.
    log_("game: a change of role " + std::to_string(played) + " was not kept, and was put back");
    if (change.head && connection) AnswerFailed(*connection, *change.head, kResultNotKept);
  }
  if (change.settled) change.settled(kept);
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

void GameService::PlayRole(GameConnection& connection, const StoredRole& role) {
  // The change's own snapshot is of the role the connection played when it began, none at a first login: what the
  // login reads and counts of this role is put back from a snapshot of its own.
  const uint64_t roleId = role.roleId;
  auto met = daysMet_.find(roleId);
  WhenNotKept([this, to = HeldBack::Later(connection), roleId, states = StatesOf(roleId),
               read = RoleStatesLoaded(roleId), played = connection.roleId, resets = connection.dailyResets,
               dayMet = met == daysMet_.end() ? std::nullopt : std::optional(met->second)] {
    PutStatesBack(roleId, states);
    if (!read) {
      std::lock_guard lock(loadedMutex_);
      loadedRoles_.erase(roleId);
    }
    if (dayMet) {
      daysMet_[roleId] = *dayMet;
    } else {
      daysMet_.erase(roleId);
    }
    if (std::shared_ptr<GameConnection> back = to.Get()) {
      back->roleId = played;
      back->dailyResets = resets;
    }
    if (!PlayedBesides(roleId, nullptr)) relay_->RoleLeftGame(roleId);
  });
  connection.roleId = roleId;
  relay_->RoleInGame(roleId);
  LoadRoleStates(role);
}

bool GameService::PlaysRole(const GameConnection& connection) const {
  return connection.roleId != 0 && RoleStatesLoaded(connection.roleId);
}

namespace {

// Whether the store holds the connection's role, whose states and pay a change would write.
bool HoldsRoleOf(const AccountStore& accounts, const GameConnection& connection) {
  const std::optional<StoredRole> role = accounts.RoleOf(connection.uin, connection.worldId);
  return role && role->roleId == connection.roleId;
}

}  // namespace

bool GameService::RoleStatesLoaded(uint64_t roleId) const {
  std::lock_guard lock(loadedMutex_);
  return loadedRoles_.contains(roleId);
}

void GameService::SaveRoleStates(const GameConnection& connection) {
  if (connection.roleId == 0 || keepers_.empty()) return;
  if (!RoleStatesLoaded(connection.roleId) && HoldsRoleOf(accounts_, connection)) {
    // What memory holds of the role is not what the store does: written, it would replace the stored states, and
    // what the request paid from it (a claim that memory does not know was made) would be kept with it.
    log_("game: role " + std::to_string(connection.roleId) +
         " played on a connection that never read its kept states, so its change is refused");
    accounts_.RefuseChange();
    return;
  }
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

}  // namespace devserver
