/*
 * Keeps counters, accounts, roles and charge orders in one SQLite file. The constructor opens or
 * creates the file, checks it and brings its schema up to date; there and in the reads, a failure
 * throws StoreError. Writes go between Begin and Commit and do not throw: the first failure is
 * kept in failure_, and Commit either stores the whole batch or rolls it back and returns false.
 */
#include "devserver/AccountDatabase.h"

#include <sqlite3.h>

#include <cstdio>

namespace devserver {

namespace {

// Runs at every opening and leaves existing tables as they are, so a new column also needs a step
// like AddOrderCountColumn. The inserts mostly give values by position, so the column order here
// must match their binds; ALTER TABLE appends, which is why uncountedDiamonds stands last.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS accounts (uin INTEGER PRIMARY KEY NOT NULL, name TEXT NOT NULL, salt TEXT NOT NULL,"
    " digest TEXT NOT NULL, authTime INTEGER, keyDigest TEXT);"
    "CREATE TABLE IF NOT EXISTS roles (roleId INTEGER PRIMARY KEY NOT NULL, uin INTEGER NOT NULL,"
    " content TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS orders (orderId INTEGER PRIMARY KEY NOT NULL, uin INTEGER NOT NULL,"
    " roleId INTEGER NOT NULL, goodsId INTEGER NOT NULL, paid INTEGER NOT NULL, uncountedDiamonds INTEGER);";

// A prepared statement, finalized when it goes out of scope; values are bound, never spliced into SQL.
class Statement {
 public:
  // When preparing fails, s_ stays null and ok_ false, so the binds and Step do nothing, and
  // finalizing null is harmless.
  Statement(sqlite3* db, const char* sql) : db_(db) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == 0; }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return ok_; }
  // Parameters count from 1, while the result columns read below count from 0. Once one bind
  // fails, the later ones are skipped and ok_ stays false.
  void Bind(int at, int64_t v) { ok_ = ok_ && sqlite3_bind_int64(s_, at, v) == SQLITE_OK; }
  void Bind(int at, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
    ok_ = ok_ && sqlite3_bind_text(s_, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }
  void BindNull(int at) { ok_ = ok_ && sqlite3_bind_null(s_, at) == SQLITE_OK; }
  // True while a row is there; a failure ends the rows and leaves ok() false.
  bool Step() {
    if (!ok_) return false;
    const int r = sqlite3_step(s_);
    ok_ = r == SQLITE_ROW || r == SQLITE_DONE;
    return r == SQLITE_ROW;
  }
  int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
  bool IsNull(int col) const { return sqlite3_column_type(s_, col) == SQLITE_NULL; }
  std::string Text(int col) const {
    // The text is fetched before its length, because fetching may convert the value and the byte
    // count must be that of the converted text. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
    return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(s_, col)));
  }
  std::string Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* s_ = nullptr;
  bool ok_ = false;
};

}  // namespace

AccountDatabase::AccountDatabase(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)) {
  std::error_code error;
  if (std::filesystem::is_directory(file_, error)) Fail("it is a folder");
  // A new store is made only where no file is: a file that is there must hold one, an emptied file too.
  const bool made = !std::filesystem::exists(file_, error);
  try {
    const int flags = SQLITE_OPEN_READWRITE | (made ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // A failed open usually still yields a handle that carries the message; it is null only when
      // SQLite could not allocate one.
      Fail(db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
    }
    // Set before the first statement, so that even the schema read waits for a lock held by
    // another connection.
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    // Reading the schema first finds a file that is no store before anything is written to it.
    Exec("SELECT count(*) FROM sqlite_master");
    // Must run before kSchema, which would create the accounts table and make this check pass for
    // any database.
    if (!made) CheckIsStore();
    Exec(kSchema);
    AddOrderCountColumn();
    // A process killed after a commit keeps it; only a power loss may lose the last changes.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
  } catch (const StoreError&) {
    // The destructor does not run when a constructor throws, so the handle is closed here.
    sqlite3_close(db_);
    throw;
  }
}

AccountDatabase::~AccountDatabase() { sqlite3_close(db_); }

void AccountDatabase::Fail(const std::string& what) const {
  throw StoreError("the account store " + file_.string() + " cannot be read: " + what);
}

// SQLite takes an empty file for an empty database, and would make a new store of it.
void AccountDatabase::CheckIsStore() const {
  Statement s(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'accounts'");
  const bool holdsAccounts = s.Step() && s.Int(0) > 0;
  if (!s.ok()) Fail(s.Error());
  if (holdsAccounts) return;
  std::error_code error;
  Fail(std::filesystem::file_size(file_, error) == 0 ? "the file is empty" : "the file holds no accounts");
}

// A store from before orders were counted at a later login lacks the column: its orders were all counted.
void AccountDatabase::AddOrderCountColumn() const {
  Statement s(db_, "SELECT count(*) FROM pragma_table_info('orders') WHERE name = 'uncountedDiamonds'");
  const bool held = s.Step() && s.Int(0) > 0;
  if (!s.ok()) Fail(s.Error());
  // Existing rows get NULL in the new column, which EachOrder leaves as no value.
  if (!held) Exec("ALTER TABLE orders ADD COLUMN uncountedDiamonds INTEGER");
}

void AccountDatabase::Exec(const std::string& sql) const {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The message belongs to SQLite: it is copied and freed before Fail throws.
    const std::string what = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    Fail(what);
  }
}

// Gives no value when the counter has no row, which differs from a stored 0.
std::optional<int64_t> AccountDatabase::Counter(const std::string& name) const {
  Statement s(db_, "SELECT value FROM counters WHERE name = ?");
  s.Bind(1, name);
  std::optional<int64_t> value;
  if (s.Step()) value = s.Int(0);
  if (!s.ok()) Fail(s.Error());
  return value;
}

// Visits rows in rising uin while the query is still open. A failure partway throws only after the
// earlier rows were visited.
void AccountDatabase::EachAccount(const std::function<void(const AccountRow&)>& visit) const {
  Statement s(db_, "SELECT uin, name, salt, digest, authTime, keyDigest FROM accounts ORDER BY uin");
  while (s.Step()) {
    AccountRow row{static_cast<uint32_t>(s.Int(0)), s.Text(1), s.Text(2), s.Text(3), std::nullopt, s.Text(5)};
    if (!s.IsNull(4)) row.authTime = static_cast<uint32_t>(s.Int(4));
    visit(row);
  }
  if (!s.ok()) Fail(s.Error());
}

void AccountDatabase::EachRole(const std::function<void(const RoleRow&)>& visit) const {
  Statement s(db_, "SELECT roleId, uin, content FROM roles ORDER BY roleId");
  while (s.Step()) visit({static_cast<uint64_t>(s.Int(0)), static_cast<uint32_t>(s.Int(1)), s.Text(2)});
  if (!s.ok()) Fail(s.Error());
}

void AccountDatabase::EachOrder(const std::function<void(const ChargeOrder&)>& visit) const {
  Statement s(db_, "SELECT orderId, uin, roleId, goodsId, paid, uncountedDiamonds FROM orders ORDER BY orderId");
  while (s.Step()) {
    ChargeOrder order{static_cast<uint64_t>(s.Int(0)), static_cast<uint32_t>(s.Int(1)), static_cast<uint64_t>(s.Int(2)),
                      static_cast<uint32_t>(s.Int(3)), s.Int(4) != 0};
    if (!s.IsNull(5)) order.uncountedDiamonds = static_cast<int32_t>(s.Int(5));
    visit(order);
  }
  if (!s.ok()) Fail(s.Error());
}

// IMMEDIATE takes the write lock now, so a busy store shows here and not at a later write. The
// failure is only noted; the caller learns of it from Commit.
void AccountDatabase::Begin() {
  failure_.clear();
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) NoteFailure();
}

// Keeps the first message, since later failures may only follow from it.
void AccountDatabase::NoteFailure() {
  if (failure_.empty()) failure_ = sqlite3_errmsg(db_);
}

void AccountDatabase::PutCounter(const std::string& name, int64_t value) {
  if (!Writing()) return;
  Statement s(db_, "INSERT OR REPLACE INTO counters (name, value) VALUES (?, ?)");
  s.Bind(1, name);
  s.Bind(2, value);
  // An insert yields no row, so Step returns false even on success; ok() tells the outcome.
  s.Step();
  if (!s.ok()) NoteFailure();
}

namespace {

void BindAccount(Statement& s, const AccountRow& row) {
  s.Bind(1, row.uin);
  s.Bind(2, row.name);
  s.Bind(3, row.salt);
  s.Bind(4, row.digest);
  // The two columns are written together: without an authTime the keyDigest is stored as NULL too,
  // and EachAccount reads it back as empty.
  if (row.authTime) {
    s.Bind(5, *row.authTime);
    s.Bind(6, row.keyDigest);
  } else {
    s.BindNull(5);
    s.BindNull(6);
  }
}

}  // namespace

void AccountDatabase::PutAccount(const AccountRow& row) {
  if (!Writing()) return;
  Statement s(db_, "INSERT OR REPLACE INTO accounts VALUES (?, ?, ?, ?, ?, ?)");
  BindAccount(s, row);
  s.Step();
  if (!s.ok()) NoteFailure();
}

// Unlike PutAccount, leaves an account that already has this uin untouched, and that does not
// count as a failure.
void AccountDatabase::AddAccount(const AccountRow& row) {
  if (!Writing()) return;
  Statement s(db_, "INSERT OR IGNORE INTO accounts VALUES (?, ?, ?, ?, ?, ?)");
  BindAccount(s, row);
  s.Step();
  if (!s.ok()) NoteFailure();
}

void AccountDatabase::PutRole(const RoleRow& row, bool onlyWhenNew) {
  if (!Writing()) return;
  Statement s(db_, onlyWhenNew ? "INSERT OR IGNORE INTO roles VALUES (?, ?, ?)"
                               : "INSERT OR REPLACE INTO roles VALUES (?, ?, ?)");
  // SQLite integers are signed, so an id from 2^63 up is stored negative and the cast in EachRole
  // restores it: 2^64 - 1 is kept as -1.
  s.Bind(1, static_cast<int64_t>(row.roleId));
  s.Bind(2, row.uin);
  s.Bind(3, row.content);
  s.Step();
  if (!s.ok()) NoteFailure();
}

void AccountDatabase::PutOrder(const ChargeOrder& order) {
  if (!Writing()) return;
  Statement s(db_, "INSERT OR REPLACE INTO orders VALUES (?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<int64_t>(order.id));
  s.Bind(2, order.uin);
  s.Bind(3, static_cast<int64_t>(order.roleId));
  s.Bind(4, order.goodsId);
  s.Bind(5, order.paid ? 1 : 0);
  // No value is stored as NULL, so it stays distinct from 0 when read back.
  if (order.uncountedDiamonds) {
    s.Bind(6, *order.uncountedDiamonds);
  } else {
    s.BindNull(6);
  }
  s.Step();
  if (!s.ok()) NoteFailure();
}

// After a failed write, NoteFailure keeps that write's message. It must be printed before
// Rollback, which clears it.
bool AccountDatabase::Commit() {
  if (Writing() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  NoteFailure();
  std::fprintf(stderr, "the account store %s was not written: %s\n", file_.c_str(), failure_.c_str());
  Rollback();
  return false;
}

void AccountDatabase::Rollback() {
  // A transaction that never began, or that SQLite has ended itself, has nothing to roll back.
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  failure_.clear();
}

}  // namespace devserver
