/*
 * Keeps accounts, login sessions, roles, orders and phone bindings in memory, and with a data
 * folder also in an SQLite file that a thread of its own writes. Startup copies in an older JSON
 * file, loads every row, then makes the veteran account if it is absent. Queries answer from
 * memory with copies taken under `mutex_`. Changes to roles, orders and phones run inside
 * `AsOneChange`, which opens a change, alters memory under the lock and reports success only once
 * the change is kept. Logins skip that path: they queue a write with a callback and a way to put
 * memory back.
 */
#include "devserver/store/AccountStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/text/NameText.h"
#include "Support/Utf8.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountDatabase.h"
#include "devserver/store/AccountStoreChange.h"
#include "devserver/store/CultivationStore.h"
#include "devserver/store/SampleData.h"
#include "devserver/store/StoredRoleJson.h"

namespace devserver {
using nlohmann::json;

namespace {

// Two lowercase digits a byte, high half first, so the byte 0x2f gives "2f" and n bytes give 2n
// characters.
std::string Hex(const unsigned char* bytes, size_t n) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
  return out;
}

// Takes a count of bytes, not of characters: 8 gives a salt of 16 characters, 16 gives a login key
// of 32.
std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  RAND_bytes(raw.data(), static_cast<int>(raw.size()));
  return Hex(raw.data(), raw.size());
}

// SHA-256 over "salt:password", as 64 hex digits. Login keys go through it as well as passwords,
// each with the account's salt. Stored digests are compared with its result, so a change to the
// joined text or the hash would shut every stored account out.
std::string Digest(const std::string& salt, const std::string& password) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  std::string text = salt + ":" + password;
  EVP_Digest(text.data(), text.size(), out, &len, EVP_sha256(), nullptr);
  return Hex(out, len);
}

}  // namespace

StoredRole::~StoredRole() = default;

// One item may lie in several stacks, of any type, so their counts are added up; an item the role
// lacks gives 0.
uint32_t ItemCount(const StoredRole& role, uint32_t itemId) {
  uint32_t count = 0;
  for (const StoredItem& item : role.items) {
    if (item.itemId == itemId) count += item.count;
  }
  return count;
}

// Takes all of `count` or nothing: the total is checked before the first stack is touched, so a
// false leaves the bag as it was.
bool TakeItems(StoredRole& role, uint32_t itemId, uint32_t count) {
  if (itemId == 0 || ItemCount(role, itemId) < count) return false;
  for (StoredItem& item : role.items) {
    if (item.itemId != itemId) continue;
    // `count` is what is still to be taken and reaches 0 once enough stacks have paid. With stacks
    // of 3 and 5 and a count of 4, the first gives 3 and is left at 0, the second gives 1 and is
    // left at 4.
    uint32_t taken = std::min(item.count, count);
    item.count -= taken;
    count -= taken;
  }
  // An emptied stack stays at count 0: the bag numbers its stacks in order, so removing one would give the
  // client's held stacks other ids. The client drops a stack whose count is 0.
  return true;
}

// Adds to the first goods stack of the item, an emptied one at count 0 included, which keeps its
// place in the bag. A stack of the same item with another type is passed over. Only when none fits
// is a new stack added, at the end, so the positions of the held ones do not move.
void GiveItems(StoredRole& role, uint32_t itemId, uint32_t count) {
  for (StoredItem& item : role.items) {
    if (item.itemId == itemId && item.type == kItemGoods) {
      item.count += count;
      return;
    }
  }
  role.items.push_back({itemId, count, kItemGoods});
}

namespace {

// Counts from 1 and is atomic, so stores made in one process, even on several threads, get
// different numbers.
uint64_t NextStoreSerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

// An empty folder gives a store in memory alone: no database, no import and no writer thread.
AccountStore::AccountStore(std::filesystem::path dataFolder, std::string veteranPassword,
                           std::chrono::milliseconds busyTimeout)
    : serial_(NextStoreSerial()) {
  if (!dataFolder.empty()) {
    std::filesystem::create_directories(dataFolder);
    db_ = std::make_unique<AccountDatabase>(dataFolder / "accounts.db", busyTimeout);
    // The order matters: the import puts the older file's rows into the database, `Load` then
    // reads them with the rest, and the writer thread starts only when both are done with the
    // database.
    Import(dataFolder / "accounts.json");
    Load();
    writer_ = std::thread([this] { WriteLoop(); });
  }
  // A constructor that throws runs no destructor for its object, and destroying a thread that is
  // still joinable ends the process. The writer is therefore stopped here before the exception
  // goes on.
  try {
    SeedVeteran(veteranPassword);
  } catch (...) {
    StopWriter();
    throw;
  }
}

AccountStore::~AccountStore() { StopWriter(); }

namespace {

// A text that is not valid UTF-8 is written with U+FFFD in place of its bad bytes rather than stop the write: the
// handlers keep only valid text, and a role must never be lost for one that slipped through.
std::string RoleContent(const StoredRole& r) {
  return WithCultivation(RoleJson(r), r.cultivation).dump(-1, ' ', false, json::error_handler_t::replace);
}

// An account row carries its session too. Without one, the time stays empty, and `Load` reads that
// as an account with no login key.
AccountRow RowOf(const StoredAccount& a, const std::map<uint32_t, StoredSession>& sessions) {
  AccountRow row{a.uin, a.name, a.salt, a.digest, std::nullopt, {}};
  if (auto session = sessions.find(a.uin); session != sessions.end()) {
    row.authTime = session->second.authTime;
    row.keyDigest = session->second.keyDigest;
  }
  return row;
}

// The role that a row or an older file holds; one that does not read stops the start, the message naming the
// role, the field that does not read and why, rather than the role being dropped.
StoredRole ReadRole(const std::string& where, uint64_t roleId, const json& j) {
  try {
    return RoleFrom(j);
  } catch (const std::exception& e) {
    // When no single field can be named, the message leaves that part out and gives only the role
    // and the reason.
    const std::string field = UnreadableField(j);
    throw StoreError(where + " cannot be read: role " + std::to_string(roleId) +
                     (field.empty() ? "" : ", field " + field) + ": " + e.what());
  }
}

// Every way of failing comes out as a StoreError that names the file. An empty file, or one that
// does not open, fails in the parser; valid JSON that is not an object, such as a list, is refused
// after it.
json ReadJsonFile(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error))
    throw StoreError("the account file " + file.string() + " is a folder");
  std::ifstream in(file, std::ios::binary);
  try {
    json j = json::parse(in);
    if (!j.is_object()) throw StoreError("the account file " + file.string() + " holds no accounts object");
    return j;
  } catch (const json::exception& e) {
    throw StoreError("the account file " + file.string() + " cannot be read: " + e.what());
  }
}

}  // namespace

// The JSON file of older servers is copied into the database once, then renamed so that it is not read again.
// Rows already there are kept: a copy cut short by a crash is simply made again.
void AccountStore::Import(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  const json j = ReadJsonFile(file);
  try {
    db_->Begin();
    // The larger of the file's counter and the database's is kept, so copying again never moves a
    // counter back: 120 in the file and 150 in the database leave 150.
    db_->PutCounter("nextUin", std::max<int64_t>(j.value("nextUin", nextUin_), db_->Counter("nextUin").value_or(0)));
    db_->PutCounter("nextRoleId",
                    std::max<int64_t>(j.value("nextRoleId", nextRoleId_), db_->Counter("nextRoleId").value_or(0)));
    // The older file lists sessions apart from accounts, while a row holds both, so the sessions
    // are gathered before the first account is added.
    std::map<uint32_t, StoredSession> sessions;
    for (const auto& s : j.value("sessions", json::array())) {
      sessions[s.value("uin", 0u)] = {s.value("authTime", 0u), s.value("keyDigest", std::string())};
    }
    for (const auto& a : j.value("accounts", json::array())) {
      StoredAccount account{a.value("uin", 0u),
                            a.value("name", std::string()),
                            a.value("salt", std::string()),
                            a.value("digest", std::string()),
                            {}};
      db_->AddAccount(RowOf(account, sessions));
      for (const auto& r : a.value("roles", json::array())) {
        const uint64_t roleId = r.value("roleId", uint64_t{0});
        // Each role is read and written out again rather than copied as text, so one that does not
        // read stops the import before anything is committed.
        db_->AddRole({roleId, account.uin, RoleContent(ReadRole("the account file " + file.string(), roleId, r))});
      }
    }
  } catch (const StoreError&) {
    // Both handlers drop the open change before throwing, so a file that fails halfway leaves none
    // of its rows behind.
    db_->Rollback();
    throw;
  } catch (const json::exception& e) {
    db_->Rollback();
    throw StoreError("the account file " + file.string() + " cannot be read: " + e.what());
  }
  if (!db_->Commit()) throw StoreError("the account file " + file.string() + " could not be copied into the store");
  auto imported = file;
  // Appends to the whole name, giving "accounts.json.imported". The rename reports through `error`
  // and does not throw: if it fails the start goes on, and the next start imports again over rows
  // that are kept.
  imported += ".imported";
  std::filesystem::rename(file, imported, error);
}

namespace {

// The next number to give: past its counter and every number stored, so that a counter gone or behind never gives one
// twice. The tables hold neither below 0; past the largest number they hold, the next is one that cannot be given.
uint64_t NextNumber(const AccountDatabase& db, const char* counter, Numbered what, uint64_t first) {
  // A counter holds the next number to give, while `Largest` holds one already given, so only the
  // latter gets 1 added. A counter of 5 with 9 stored gives 10; a counter of 20 with 9 stored
  // gives 20. The sum is made unsigned, so the largest signed value does not overflow.
  const auto stored = static_cast<uint64_t>(db.Counter(counter).value_or(0));
  return std::max({first, stored, static_cast<uint64_t>(db.Largest(what)) + 1});
}

}  // namespace

// Runs before the writer thread exists, so it takes no lock. Accounts must come before roles,
// because `LoadRole` attaches each role to an account already in memory.
void AccountStore::Load() {
  nextUin_ = NextNumber(*db_, "nextUin", Numbered::kAccount, nextUin_);
  nextRoleId_ = NextNumber(*db_, "nextRoleId", Numbered::kRole, nextRoleId_);
  nextOrder_ = NextNumber(*db_, "nextOrder", Numbered::kOrder, nextOrder_);
  db_->EachOrder([this](const ChargeOrder& order) { orders_[order.id] = order; });
  db_->EachPhone([this](const PhoneRow& row) { phones_[row.uin] = row.mobile; });
  db_->EachAccount([this](const AccountRow& row) {
    accounts_[row.uin] = {row.uin, row.name, row.salt, row.digest, {}};
    if (row.authTime) sessions_[row.uin] = {*row.authTime, row.keyDigest};
  });
  db_->EachRole([this](const RoleRow& row) { LoadRole(row); });
}

// A role row that another program wrote for an account the store lacks, beside the account's role on the same world,
// or holding another role's content, stops the start naming it: none is dropped, nor left to shadow another.
void AccountStore::LoadRole(const RoleRow& row) {
  const std::string where = "the account store " + db_->File().string();
  const std::string role = "role " + std::to_string(row.roleId);
  StoredAccount* account = Find(row.uin);
  // Looked up with `Find` rather than by indexing the map, which would quietly make an empty
  // account for the stray role.
  if (account == nullptr) {
    throw StoreError(where + " cannot be read: " + role + " is of account " + std::to_string(row.uin) +
                     ", which the store does not hold");
  }
  json content;
  try {
    content = json::parse(row.content);
  } catch (const json::exception& e) {
    throw StoreError(where + " cannot be read: " + role + ": " + e.what());
  }
  // Its public number would be another role's.
  if (row.roleId > kLastRoleId) {
    throw StoreError(where + " cannot be read: " + role + " is past the last role number " +
                     std::to_string(kLastRoleId) + ", which a role's public number holds");
  }
  StoredRole read = ReadRole(where, row.roleId, content);
  // The row's number is the role's: a content of another number would be written back under that one, beside it.
  if (read.roleId != row.roleId) {
    throw StoreError(where + " cannot be read: " + role + " holds the content of role " + std::to_string(read.roleId));
  }
  // `RoleOf` returns the first role it meets on a world, so a second one there would be held but
  // out of its reach.
  for (const StoredRole& held : account->roles) {
    if (held.worldId != read.worldId) continue;
    throw StoreError(where + " cannot be read: " + role + " is a second role of account " + std::to_string(row.uin) +
                     " on world " + std::to_string(read.worldId) + ", beside role " + std::to_string(held.roleId));
  }
  account->roles.push_back(std::move(read));
}

// Runs `act` as a change of its own, or as part of the one already open. `act` takes `mutex_`
// itself and releases it on returning, so the wait for the write does not happen under that lock.
template <class Act>
auto AccountStore::AsOneChange(Act act) -> decltype(act()) {
  // Inside an open change the result says only that memory was altered; whether it is kept is
  // known when the outer change closes.
  if (ChangeOpen()) return act();
  OpenChange();
  auto result = act();
  // A change that was not kept must not look like a success, so the result of `act` is replaced by
  // an empty one: false for a bool, none for an optional.
  if (!CloseChangeAndWait()) return decltype(act()){};
  return result;
}

// Adds the account's row, session included, and those of its roles that are named; an empty set
// writes the account alone, as a login does. The rows are copies made at the time of the call, so
// later changes in memory do not alter them. An unknown account adds nothing.
void AccountStore::AddRows(Write& write, uint32_t uin, const std::set<uint64_t>& roleIds) const {
  auto account = accounts_.find(uin);
  if (account == accounts_.end()) return;
  write.accounts.push_back(RowOf(account->second, sessions_));
  for (const StoredRole& role : account->second.roles) {
    if (roleIds.contains(role.roleId)) write.roles.push_back({role.roleId, uin, RoleContent(role)});
  }
}

// Does its work only when no account has the veteran's name. One that is there keeps its salt and
// digest, so a different password given at a later start does not change it.
void AccountStore::SeedVeteran(const std::string& password) {
  for (const auto& [uin, a] : accounts_) {
    if (a.name == kVeteran) return;
  }
  // Both numbers are checked before either is taken, so a refusal uses up neither.
  if (nextUin_ > kLastUin || nextRoleId_ > kLastRoleId) {
    throw StoreError("the account store " + db_->File().string() +
                     " cannot seed the veteran: " + (nextUin_ > kLastUin ? kNoNumberLeft : kNoRoleNumberLeft));
  }
  StoredAccount veteran{static_cast<uint32_t>(nextUin_++), kVeteran, RandomHex(8), "", {}};
  veteran.digest = Digest(veteran.salt, password);
  StoredRole role = Samples().veteran;
  role.roleId = nextRoleId_++;
  role.worldId = 1;
  role.createTime = Now();
  role.tourStart = role.createTime;
  veteran.roles.push_back(role);
  // The number is copied out first because the next line moves the account into the map.
  const uint32_t uin = veteran.uin;
  accounts_[uin] = std::move(veteran);
  std::unique_lock lock(mutex_);
  Write write;
  AddRows(write, uin, {role.roleId});
  // The account and role are named as made, since their rows are new to the database; a login to
  // an existing account names none.
  write.madeAccounts.insert(uin);
  write.madeRoles.insert(role.roleId);
  if (!WriteAndWait(lock, std::move(write))) {
    throw StoreError("the account store " + db_->File().string() + " cannot be written: the veteran was not made");
  }
}

// Gives a pointer into the store's own map, not a copy, and takes no lock: once the store is
// running, the caller must hold `mutex_` for as long as it uses the pointer.
StoredAccount* AccountStore::Find(uint32_t uin) {
  auto found = accounts_.find(uin);
  return found == accounts_.end() ? nullptr : &found->second;
}

// The role must belong to the account given: another account's role number finds nothing. As with
// `Find`, the caller holds the lock.
StoredRole* AccountStore::FindRole(uint32_t uin, uint64_t roleId) {
  StoredAccount* account = Find(uin);
  if (account == nullptr) return nullptr;
  for (StoredRole& role : account->roles) {
    if (role.roleId == roleId) return &role;
  }
  return nullptr;
}

// The waiting form of the login. The callback refers to the local promise, which stays alive
// because `get` does not return until the callback has set its value.
std::optional<Session> AccountStore::Authenticate(const std::string& name, const std::string& password) {
  std::promise<Authentication> outcome;
  std::future<Authentication> later = outcome.get_future();
  Authenticate(name, password, [&outcome](const Authentication& done) { outcome.set_value(done); });
  const Authentication done = later.get();
  if (!done.kept) CountUnkept();
  return done.session;
}

// Logs in, or registers the name when no account has it or reads like it. `done` gets a session
// only after the write is kept; a wrong password and an empty name both get an empty answer.
void AccountStore::Authenticate(const std::string& name, const std::string& password,
                                std::function<void(const Authentication&)> done) {
  std::unique_lock lock(mutex_);
  // The lock is released before `done` runs, so a callback that calls the store again does not
  // meet a lock its own thread holds.
  const auto refuse = [&] {
    lock.unlock();
    done({});
  };
  const auto refuseFull = [&] {
    lock.unlock();
    std::fprintf(stderr, "a new account was refused: %s\n", kNoNumberLeft);
    done({.refusal = kNoNumberLeft});
  };
  if (name.empty()) return refuse();
  bool known = false;
  StoredAccount* account = Opened(name, password, known);
  const bool registers = !known;
  // Names that read alike were found but none took the password: this is a failed login, and must
  // not go on to register a new account.
  if (account == nullptr && known) return refuse();
  if (registers) {
    // Checked only when registering, so an account already stored under a longer name can still
    // log in. The length is that of the UTF-8 text, not its bytes.
    if (lumo::utf8::Length(name) > kAccountNameMaxLen) return refuse();  // no account registers so long a name
    if (nextUin_ > kLastUin) return refuseFull();
    StoredAccount created{static_cast<uint32_t>(nextUin_++), name, RandomHex(8), "", {}};
    created.digest = Digest(created.salt, password);
    account = &(accounts_[created.uin] = std::move(created));
  } else if (Digest(account->salt, password) != account->digest) {
    // `Opened` returns an account of the exact name without looking at its password, so the check
    // has to be made here.
    return refuse();
  }
  const uint32_t uin = account->uin;
  const auto before = sessions_.find(uin);
  // Copied before the session is overwritten, so that if the write fails the login key handed out
  // earlier goes on working.
  const std::optional<StoredSession> held =
      before == sessions_.end() ? std::nullopt : std::optional<StoredSession>(before->second);
  Session session{uin, Now(), RandomHex(16)};
  // Only the key's digest is stored; the key itself goes to the caller in the session. Each login
  // replaces the digest, so the key before it stops working.
  sessions_[uin] = {session.authTime, Digest(account->salt, session.loginKey)};
  Write write;
  AddRows(write, uin, {});
  if (registers) write.madeAccounts.insert(uin);
  // Not written: neither the account's number nor its login key was handed out.
  write.putBack = [this, uin, held, registers] {
    if (held) {
      sessions_[uin] = *held;
    } else {
      sessions_.erase(uin);
    }
    if (registers) {
      accounts_.erase(uin);
      --nextUin_;
    }
  };
  write.done = [done = std::move(done), session](bool kept) {
    done(kept ? Authentication{session} : Authentication{std::nullopt, false});
  };
  // Queued with the lock still held, so logins enter the queue in the order they changed memory.
  // Without a database there is nothing to wait for, and the callback runs at once as kept, after
  // the unlock.
  if (db_) return Queue(std::move(write));
  lock.unlock();
  write.done(true);
}

// A name opens the account of that very name; else the account whose name reads alike (`engine::names::ReadAlike`)
// and whose password it brings, so that a name typed with its accent apart, in fullwidth or with a look-alike
// letter never registers a second account beside the first. Two accounts stored before their names came to read
// alike keep opening each by its own name and password.
StoredAccount* AccountStore::Opened(const std::string& name, const std::string& password, bool& known) {
  // The exact name is sought through all accounts before any likeness is tried, so an account that
  // merely reads alike cannot answer for it.
  for (auto& [uin, a] : accounts_) {
    if (a.name == name) {
      known = true;
      return &a;
    }
  }
  const engine::names::ComparedForm compared = engine::names::Compared(name);
  for (auto& [uin, a] : accounts_) {
    if (!engine::names::ReadAlike(engine::names::Compared(a.name), compared)) continue;
    // Set even when the password then fails, which tells the caller that the name is in use. The
    // loop goes on, as another account that reads alike may take the password.
    known = true;
    if (Digest(a.salt, password) == a.digest) return &a;
  }
  return nullptr;
}

// Hashes the key with the account's salt and compares it with the digest of the last login. An
// account that is unknown or has no session fails, as does an empty key.
bool AccountStore::CheckLoginKey(uint32_t uin, const std::string& loginKey) const {
  std::lock_guard lock(mutex_);
  auto session = sessions_.find(uin);
  auto account = accounts_.find(uin);
  if (session == sessions_.end() || account == accounts_.end() || loginKey.empty()) return false;
  return Digest(account->second.salt, loginKey) == session->second.keyDigest;
}

// Returns a copy, so altering it does not alter the store; the changed role goes back through
// `UpdateRole`.
std::optional<StoredRole> AccountStore::RoleOf(uint32_t uin, int32_t worldId) const {
  std::lock_guard lock(mutex_);
  auto found = accounts_.find(uin);
  if (found == accounts_.end()) return std::nullopt;
  for (const auto& role : found->second.roles) {
    if (role.worldId == worldId) return role;
  }
  return std::nullopt;
}

std::vector<std::pair<uint32_t, StoredRole>> AccountStore::RolesOfWorld(int32_t worldId) const {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<uint32_t, StoredRole>> roles;
  for (const auto& [uin, account] : accounts_) {
    for (const auto& role : account.roles) {
      if (role.worldId == worldId) roles.emplace_back(uin, role);
    }
  }
  return roles;
}

// Takes the lock and leaves the search to `NameTaken`, which `CreateRole` calls directly because
// it holds the lock already.
bool AccountStore::IsRoleNameTaken(int32_t worldId, const std::string& name, uint64_t exceptRoleId) const {
  std::lock_guard lock(mutex_);
  return NameTaken(worldId, name, exceptRoleId);
}

// Two names that read alike are one name.
bool AccountStore::NameTaken(int32_t worldId, const std::string& name, uint64_t exceptRoleId) const {
  // The given name is brought to its compared form once, outside the loops. Only roles on the same
  // world count, so one name may be used on two worlds, and `exceptRoleId` lets a role be checked
  // against all names but its own.
  const engine::names::ComparedForm compared = engine::names::Compared(name);
  for (const auto& [uin, account] : accounts_) {
    for (const auto& role : account.roles) {
      if (role.worldId != worldId || role.roleId == exceptRoleId) continue;
      if (engine::names::ReadAlike(engine::names::Compared(role.name), compared)) return true;
    }
  }
  return false;
}

// Gives none when the account is unknown, the name is empty or taken, the account has a role on
// that world, no number is left, or the change is not kept. The name check and the insertion share
// one lock, so two calls cannot both take a name.
std::optional<StoredRole> AccountStore::CreateRole(uint32_t uin, int32_t worldId, const std::string& name,
                                                   int32_t bodyType) {
  return AsOneChange([&]() -> std::optional<StoredRole> {
    std::lock_guard lock(mutex_);
    Change& change = *Open();
    StoredAccount* account = Find(uin);
    if (change.refused || account == nullptr || name.empty() || NameTaken(worldId, name, 0)) return std::nullopt;
    for (const auto& role : account->roles) {
      if (role.worldId == worldId) return std::nullopt;  // one role a world
    }
    if (nextRoleId_ > kLastRoleId) {
      std::fprintf(stderr, "a new role was refused: %s\n", kNoRoleNumberLeft);
      return std::nullopt;
    }
    StoredRole role = Samples().newRole;
    role.roleId = nextRoleId_++;
    role.worldId = worldId;
    role.name = name;
    role.bodyType = bodyType;
    role.createTime = Now();
    role.tourStart = role.createTime;
    // A null in place of the earlier role says that there was none: this change makes it.
    Touch(change, uin, role.roleId, nullptr);
    ++change.rolesMade;
    account->roles.push_back(role);
    return role;
  });
}

// False means that the change was refused or not kept. A role the account does not hold gives
// true, since there was nothing to write.
bool AccountStore::UpdateRole(uint32_t uin, const StoredRole& role) {
  return AsOneChange([&] {
    std::lock_guard lock(mutex_);
    Change& change = *Open();
    if (change.refused) return false;
    StoredRole* held = FindRole(uin, role.roleId);
    if (held == nullptr) return true;
    // `Touch` has to come before the overwrite, as it is handed the role as it stood.
    Touch(change, uin, role.roleId, held);
    // The kept states are the service's to write: a handler's copy of the role may be older.
    std::map<std::string, std::string> states = std::move(held->states);
    *held = role;
    held->states = std::move(states);
    return true;
  });
}

// Merges the given states into the kept ones: an empty text removes its state, and states not
// named stay. With a=1 and b=2 kept, giving a="" and c=3 leaves b=2 and c=3.
bool AccountStore::KeepRoleStates(uint32_t uin, uint64_t roleId, const std::map<std::string, std::string>& states) {
  return AsOneChange([&] {
    std::lock_guard lock(mutex_);
    Change& change = *Open();
    if (change.refused) return false;
    StoredRole* role = FindRole(uin, roleId);
    if (role == nullptr) return true;
    std::map<std::string, std::string> kept = role->states;
    for (const auto& [name, text] : states) {
      if (text.empty()) {
        kept.erase(name);
      } else {
        kept[name] = text;
      }
    }
    // The merge is made on a copy so that it can be compared first: when nothing differs, the role
    // is not touched and adds nothing to the change.
    if (kept == role->states) return true;
    Touch(change, uin, roleId, role);
    role->states = std::move(kept);
    return true;
  });
}

std::optional<StoredAccount> AccountStore::Account(uint32_t uin) const {
  std::lock_guard lock(mutex_);
  auto found = accounts_.find(uin);
  return found == accounts_.end() ? std::nullopt : std::optional<StoredAccount>(found->second);
}

// Gives the new order's number, or none when the account lacks the role, the numbers have run out
// or the change is not kept. The order starts unsettled.
std::optional<uint64_t> AccountStore::PlaceOrder(uint32_t uin, uint64_t roleId, uint32_t goodsId,
                                                 std::optional<uint32_t> placed) {
  return AsOneChange([&]() -> std::optional<uint64_t> {
    std::lock_guard lock(mutex_);
    Change& change = *Open();
    if (change.refused || FindRole(uin, roleId) == nullptr) return std::nullopt;
    if (nextOrder_ > kLastOrder) {
      std::fprintf(stderr, "an order was refused: %s\n", kNoOrderNumberLeft);
      return std::nullopt;
    }
    const uint64_t id = nextOrder_++;
    TouchOrder(change, id, nullptr);
    orders_[id] = ChargeOrder{.id = id, .uin = uin, .roleId = roleId, .goodsId = goodsId, .placed = placed};
    return id;
  });
}

// Tells only how things stand at the moment of the call; another order may take the last number
// afterwards, so `PlaceOrder` checks for itself.
bool AccountStore::OrderNumberLeft() const {
  std::lock_guard lock(mutex_);
  return nextOrder_ <= kLastOrder;
}

std::optional<ChargeOrder> AccountStore::Order(uint64_t id) const {
  std::lock_guard lock(mutex_);
  auto found = orders_.find(id);
  return found == orders_.end() ? std::nullopt : std::optional<ChargeOrder>(found->second);
}

bool AccountStore::MarkOrderPaid(uint64_t id, std::optional<int32_t> uncountedDiamonds, const std::string& payment) {
  return SettleOrder(id, [&](ChargeOrder& order) {
    order.paid = true;
    order.uncountedDiamonds = uncountedDiamonds;
    order.payment = payment;
  });
}

// Leaves `paid` false; the order is settled because a refusal is present, whatever its value, 0
// included.
bool AccountStore::MarkOrderRefused(uint64_t id, int32_t refusal, const std::string& payment) {
  return SettleOrder(id, [&](ChargeOrder& order) {
    order.refusal = refusal;
    order.payment = payment;
  });
}

// The one way an order is settled, and it works once: an order already paid or refused gives false
// and keeps its first outcome, so a repeated payment cannot settle it again. An unknown order and
// a change that is not kept give false too.
bool AccountStore::SettleOrder(uint64_t id, const std::function<void(ChargeOrder&)>& settle) {
  return AsOneChange([&] {
    std::lock_guard lock(mutex_);
    Change& change = *Open();
    auto found = orders_.find(id);
    if (change.refused || found == orders_.end() || found->second.Settled()) return false;
    // Called while the order is still unsettled, so that `Touch` sees it as it was before `settle`
    // alters it.
    TouchOrder(change, id, &found->second);
    settle(found->second);
    return true;
  });
}

std::vector<ChargeOrder> AccountStore::UnsettledOrders(uint64_t roleId, uint32_t goodsId) const {
  std::lock_guard lock(mutex_);
  std::vector<ChargeOrder> unsettled;
  for (const auto& [id, order] : orders_) {
    if (order.roleId == roleId && order.goodsId == goodsId && !order.Settled()) unsettled.push_back(order);
  }
  return unsettled;
}

std::vector<ChargeOrder> AccountStore::UncountedOrders(uint32_t uin, uint64_t roleId) const {
  std::lock_guard lock(mutex_);
  std::vector<ChargeOrder> uncounted;
  for (const auto& [id, order] : orders_) {
    // Tests that an amount is present, not that it is above 0, so a payment that credited 0
    // diamonds is still listed.
    if (order.uin == uin && order.roleId == roleId && order.uncountedDiamonds) uncounted.push_back(order);
  }
  return uncounted;
}

// True only for the call that clears the amount: a second one finds none and gives false.
bool AccountStore::MarkOrderCounted(uint64_t id) {
  return AsOneChange([&] {
    std::lock_guard lock(mutex_);
    Change& change = *Open();
    auto found = orders_.find(id);
    if (change.refused || found == orders_.end() || !found->second.uncountedDiamonds) return false;
    TouchOrder(change, id, &found->second);
    found->second.uncountedDiamonds.reset();
    return true;
  });
}

AccountStore::PhoneBinding AccountStore::BindPhone(uint32_t uin, const std::string& mobile) {
  return AsOneChange([&] {
    std::lock_guard lock(mutex_);
    Change& change = *Open();
    if (change.refused) return PhoneBinding::kNotKept;
    // Other accounts' numbers are checked first, so an account that has a number and asks for one
    // held by another is told `kNumberTaken`, not `kAccountHasAnother`.
    for (const auto& [owner, number] : phones_) {
      if (number == mobile && owner != uin) return PhoneBinding::kNumberTaken;
    }
    if (auto held = phones_.find(uin); held != phones_.end()) {
      // Binding the same number again succeeds without writing anything; a different one is
      // refused and the first stays.
      return held->second == mobile ? PhoneBinding::kBound : PhoneBinding::kAccountHasAnother;
    }
    change.phonesBound.insert(uin);
    phones_[uin] = mobile;
    return PhoneBinding::kBound;
  });
}

}  // namespace devserver
