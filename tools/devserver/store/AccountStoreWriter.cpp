/*
 * Lets a thread change memory at once while the database follows behind. The first touch of each
 * role or order saves its former value, and closing the outermost level turns what was touched
 * into a Write on the queue. One thread commits the writes in order; when one fails, the saved
 * values go back newest first. mutex_ guards memory and the open changes, queueMutex_ the queue,
 * and where both are held mutex_ is taken first.
 */
#include "devserver/store/AccountStore.h"

// The store's changes and its writer: what a change open on a thread has touched, closing it into one write, and
// the writer's thread, which commits the writes in turn and, when one cannot be written, puts it and every change
// after it back in memory.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "devserver/store/AccountDatabase.h"
#include "devserver/store/AccountStoreChange.h"

namespace devserver {

namespace {

// Counted here on the thread that closes or waits, not on the writer's: a change queued by
// CloseChange alone and refused later is reported only through its callback.
thread_local uint64_t t_unkeptChanges = 0;

}  // namespace

uint64_t AccountStore::UnkeptChanges() { return t_unkeptChanges; }

void AccountStore::CountUnkept() { ++t_unkeptChanges; }

// The writes still queued are written first.
void AccountStore::StopWriter() {
  if (!writer_.joinable()) return;
  {
    // Without the queue's mutex the writer could test its condition, miss both flag and
    // notification, and sleep on while join waits.
    std::lock_guard queue(queueMutex_);
    stopping_ = true;
  }
  queueChanged_.notify_all();
  writer_.join();
}

thread_local AccountStore::Change* AccountStore::t_open = nullptr;

AccountStore::Change* AccountStore::Open() const {
  for (Change* open = t_open; open != nullptr; open = open->outer) {
    if (open->store == this) return open;
  }
  return nullptr;
}

bool AccountStore::ChangeOpen() const { return Open() != nullptr; }

// Two opens and two closes make one write: depth goes to 2, the first close lowers it to 1 and
// returns, the second queues. The change hangs on this thread's list, so the same thread must
// close it.
void AccountStore::OpenChange() {
  if (Change* open = Open()) {
    ++open->depth;
    return;
  }
  auto* change = new Change{.store = this, .outer = t_open};
  std::lock_guard lock(mutex_);
  open_.insert(change);
  t_open = change;
}

// Must run before the role is altered. Only the first touch counts: a role going from level 1 to 2
// to 3 in one change keeps the copy with 1. A null held marks a role to erase when putting back.
void AccountStore::Touch(Change& change, uint32_t uin, uint64_t roleId, const StoredRole* held) {
  change.before.try_emplace({uin, roleId}, held != nullptr ? std::optional<StoredRole>(*held) : std::nullopt);
}

void AccountStore::TouchOrder(Change& change, uint64_t id, const ChargeOrder* held) {
  change.ordersBefore.try_emplace(id, held != nullptr ? std::optional<ChargeOrder>(*held) : std::nullopt);
}

void AccountStore::PutBack(const Change& change) {
  for (const auto& [key, role] : change.before) {
    StoredAccount* account = Find(key.first);
    if (account == nullptr) continue;
    auto& roles = account->roles;
    auto held = std::find_if(roles.begin(), roles.end(), [&](const StoredRole& r) { return r.roleId == key.second; });
    if (role && held != roles.end()) {
      *held = *role;
    } else if (!role && held != roles.end()) {
      roles.erase(held);
    }
  }
  for (const auto& [id, order] : change.ordersBefore) {
    if (order) {
      orders_[id] = *order;
    } else {
      orders_.erase(id);
    }
  }
  for (uint32_t uin : change.phonesBound) phones_.erase(uin);
  nextRoleId_ -= change.rolesMade;  // the changes after it were put back first
}

// Returns a value when nothing is queued, and then never calls kept: true for an inner close, an
// untouched change or a store without a database, false for a refused change. No value means that
// kept gets the outcome on the writer's thread.
std::optional<bool> AccountStore::CloseChange(std::function<void(bool kept)> kept) {
  Change* open = Open();
  if (open == nullptr) return true;
  if (--open->depth > 0) return true;
  // The change need not be the head: one of another store may have been opened after it and still
  // be open.
  for (Change** link = &t_open; *link != nullptr; link = &(*link)->outer) {
    if (*link == open) {
      *link = open->outer;
      break;
    }
  }
  std::shared_ptr<Change> change(open);
  // Held until the write is queued, so that Refuse, which takes the same lock, finds this change
  // either open or in the queue.
  std::lock_guard lock(mutex_);
  open_.erase(open);
  if (change->refused) {
    ++t_unkeptChanges;
    return false;
  }
  if (!change->Touched() || !db_) return true;
  Write write;
  std::map<uint32_t, std::set<uint64_t>> touched;
  for (const auto& [key, role] : change->before) {
    touched[key.first].insert(key.second);
    if (!role) write.madeRoles.insert(key.second);
  }
  for (const auto& [uin, roleIds] : touched) AddRows(write, uin, roleIds);
  for (const auto& [id, order] : change->ordersBefore) {
    if (auto held = orders_.find(id); held != orders_.end()) write.orders.push_back(held->second);
    if (!order) write.madeOrders.insert(id);
  }
  for (uint32_t uin : change->phonesBound) {
    if (auto held = phones_.find(uin); held != phones_.end()) write.phones.push_back({held->second, uin});
  }
  write.putBack = [this, change] { PutBack(*change); };
  write.done = std::move(kept);
  Queue(std::move(write));
  return std::nullopt;
}

bool AccountStore::CloseChangeAndWait() {
  auto outcome = std::make_shared<std::promise<bool>>();
  std::future<bool> later = outcome->get_future();
  if (std::optional<bool> now = CloseChange([outcome](bool kept) { outcome->set_value(kept); })) return *now;
  if (later.get()) return true;
  ++t_unkeptChanges;
  return false;
}

void AccountStore::RefuseChange() {
  std::lock_guard lock(mutex_);
  Change* open = Open();
  if (open == nullptr) return;
  // Other changes may have taken numbers since: had this one taken 10 and another 11, giving one
  // back would move the counter from 12 to 11 and hand out 11 twice.
  open->rolesMade = 0;  // a number taken is never handed out again
  PutBack(*open);
  open->before.clear();
  open->phonesBound.clear();
  open->refused = true;
}

namespace {

// The counter as the store's tables hold it: one past the largest number they hold is kept as that largest one,
// which the number stored under it then passes, so that no write ever carries a counter the tables refuse.
int64_t Stored(uint64_t next) {
  constexpr auto kLargest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  return static_cast<int64_t>(std::min(next, kLargest));
}

}  // namespace

void AccountStore::Queue(Write write) {
  write.nextUin = Stored(nextUin_);
  write.nextRoleId = Stored(nextRoleId_);
  write.nextOrder = Stored(nextOrder_);
  {
    std::lock_guard queue(queueMutex_);
    queue_.push_back(std::move(write));
  }
  queueChanged_.notify_one();
}

bool AccountStore::WriteAndWait(std::unique_lock<std::mutex>& lock, Write write) {
  if (!db_) return true;
  std::promise<bool> outcome;
  write.done = [&outcome](bool kept) { outcome.set_value(kept); };
  Queue(std::move(write));
  // Refuse takes mutex_ on the writer's thread, so waiting with it held would never end after a
  // failed commit. Memory may change meanwhile, so what the caller read before may be out of date.
  lock.unlock();
  const bool kept = outcome.get_future().get();
  lock.lock();
  if (!kept) ++t_unkeptChanges;
  return kept;
}

bool AccountStore::Commit(const Write& write) {
  db_->Begin();
  for (const AccountRow& row : write.accounts) {
    write.madeAccounts.contains(row.uin) ? db_->PutAccount(row) : db_->UpdateAccount(row);
  }
  for (const RoleRow& row : write.roles) {
    write.madeRoles.contains(row.roleId) ? db_->PutRole(row) : db_->UpdateRole(row);
  }
  for (const ChargeOrder& order : write.orders) {
    write.madeOrders.contains(order.id) ? db_->PutOrder(order) : db_->UpdateOrder(order);
  }
  for (const PhoneRow& row : write.phones) db_->PutPhone(row);
  db_->PutCounter("nextUin", write.nextUin);
  db_->PutCounter("nextRoleId", write.nextRoleId);
  db_->PutCounter("nextOrder", write.nextOrder);
  return db_->Commit();
}

void AccountStore::WriteLoop() {
  for (;;) {
    Write write;
    {
      std::unique_lock queue(queueMutex_);
      queueChanged_.wait(queue, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      write = std::move(queue_.front());
      queue_.pop_front();
    }
    // No lock is held while the database works. The callback runs on this thread, so one that
    // waited for another write would wait for itself.
    if (Commit(write)) {
      if (write.done) write.done(true);
    } else {
      Refuse(std::move(write));
    }
  }
}

void AccountStore::Refuse(Write refused) {
  std::vector<Write> after;
  {
    std::lock_guard lock(mutex_);
    {
      std::lock_guard queue(queueMutex_);
      after.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
      queue_.clear();
    }
    for (Change* open : open_) {
      if (!open->Touched()) continue;  // it has changed nothing yet: it goes on from memory put back
      PutBack(*open);
      open->before.clear();
      open->ordersBefore.clear();
      open->phonesBound.clear();
      open->refused = true;
    }
    // Each copy shows memory as the write before left it: if the refused write raised a role from
    // level 1 to 2 and a queued one to 3, the copies hold 1 and 2, and only this order ends at 1.
    for (auto write = after.rbegin(); write != after.rend(); ++write) {
      if (write->putBack) write->putBack();
    }
    if (refused.putBack) refused.putBack();
  }
  if (refused.done) refused.done(false);
  for (Write& write : after) {
    if (write.done) write.done(false);
  }
}

}  // namespace devserver
