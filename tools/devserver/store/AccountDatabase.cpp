#include "devserver/store/AccountDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "devserver/store/DiskWrites.h"

namespace devserver {

namespace {

// The tables, strict, each value checked against the range the store reads it into. A check is named after its
// column, so that the error of a value it refuses names the column, as a type's error does.
constexpr const char* kUin = "CONSTRAINT uin CHECK (uin BETWEEN 1 AND 4294967295)";

struct Table {
  const char* name;
  std::vector<std::string> columns;  // the first is the row's number or name
  std::string body;                  // the column definitions
};

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = {
      {"counters",
       {"name", "value"},
       "name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL CONSTRAINT value CHECK (value >= 0)"},
      {"accounts",
       {"uin", "name", "salt", "digest", "authTime", "keyDigest"},
       std::string("uin INTEGER PRIMARY KEY NOT NULL ") + kUin +
           ", name TEXT NOT NULL, salt TEXT NOT NULL, digest TEXT NOT NULL,"
           " authTime INTEGER CONSTRAINT authTime CHECK (authTime BETWEEN 0 AND 4294967295), keyDigest TEXT"},
      {"roles",
       {"roleId", "uin", "content"},
       std::string("roleId INTEGER PRIMARY KEY NOT NULL CONSTRAINT roleId CHECK (roleId > 0), uin INTEGER NOT NULL ") +
           kUin + ", content TEXT NOT NULL"},
      {"orders",
       {"orderId", "uin", "roleId", "goodsId", "paid", "uncountedDiamonds", "placed", "refusal", "payment"},
       std::string(
           "orderId INTEGER PRIMARY KEY NOT NULL CONSTRAINT orderId CHECK (orderId > 0), uin INTEGER NOT NULL ") +
           kUin +
           ", roleId INTEGER NOT NULL CONSTRAINT roleId CHECK (roleId > 0),"
           " goodsId INTEGER NOT NULL CONSTRAINT goodsId CHECK (goodsId BETWEEN 0 AND 4294967295),"
           " paid INTEGER NOT NULL CONSTRAINT paid CHECK (paid IN (0, 1)), uncountedDiamonds INTEGER"
           " CONSTRAINT uncountedDiamonds CHECK (uncountedDiamonds BETWEEN -2147483648 AND 2147483647),"
           " placed INTEGER CONSTRAINT placed CHECK (placed BETWEEN 0 AND 4294967295),"
           " refusal INTEGER CONSTRAINT refusal CHECK (refusal BETWEEN -2147483648 AND 2147483647), payment TEXT"},
      // A number is digits, after a "+" for an international one.
      {"phones",
       {"mobile", "uin"},
       std::string("mobile TEXT PRIMARY KEY NOT NULL CONSTRAINT mobile CHECK ((mobile GLOB '[0-9]*' OR mobile GLOB"
                   " '+[0-9]*') AND mobile NOT GLOB '?*[^0-9]*'), uin INTEGER NOT NULL UNIQUE ") +
           kUin},
  };
  return tables;
}

const Table& TableNamed(const std::string& name) {
  for (const Table& table : Tables()) {
    if (table.name == name) return table;
  }
  throw std::logic_error("no table " + name);
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : between) + part;
  return joined;
}

std::string CreateSql(const Table& table, const std::string& name) {
  return "CREATE TABLE " + name + " (" + table.body + ") STRICT;";
}

// How a row is written: a new one is inserted, and a row of its number is an error; an updated one rewrites the row
// of its number (and puts one that is gone back); a copied one is left out where its number is held.
enum class Written { kNew, kUpdated, kCopied };

std::string InsertSql(const std::string& name, Written how) {
  const Table& table = TableNamed(name);
  std::string sql = "INSERT INTO " + name + " (" + Joined(table.columns, ", ") + ") VALUES (" +
                    Joined(std::vector<std::string>(table.columns.size(), "?"), ", ") + ")";
  if (how == Written::kCopied) return sql + " ON CONFLICT DO NOTHING";
  if (how == Written::kNew) return sql;
  std::vector<std::string> sets;
  for (size_t i = 1; i < table.columns.size(); ++i)
    sets.push_back(table.columns[i] + " = excluded." + table.columns[i]);
  return sql + " ON CONFLICT(" + table.columns[0] + ") DO UPDATE SET " + Joined(sets, ", ");
}

// Stores of version 0 lacked the phones; those before the charge orders lacked the orders too, and the counter of
// their numbers with them.
const std::vector<std::string> kVersion0Tables = {"counters", "accounts", "roles"};

// A prepared statement, finalized when it goes out of scope; values are bound, never spliced into SQL.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == 0; }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return ok_; }
  void Bind(int at, int64_t v) { ok_ = ok_ && sqlite3_bind_int64(s_, at, v) == SQLITE_OK; }
  void Bind(int at, const std::string& v) {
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
    UseStoreVfs();
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, kStoreVfs) != SQLITE_OK) {
      Fail(db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
    }
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    // Reading the schema first finds a file that is no store before anything is written to it.
    Exec("SELECT count(*) FROM sqlite_master");
    if (!made) CheckPages();
    OpenTables(made);
    // A process killed after a commit keeps it; only a power loss may lose the last changes.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
  } catch (const StoreError&) {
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
  if (HasTable("accounts")) return;
  std::error_code error;
  Fail(std::filesystem::file_size(file_, error) == 0 ? "the file is empty" : "the file holds no accounts");
}

// Every page is read once at the start, the indexes' among them, which reading the rows would not reach: a page
// written over stops the start rather than a later change.
void AccountDatabase::CheckPages() const {
  Statement s(db_, "PRAGMA quick_check(1)");
  const std::string verdict = s.Step() ? s.Text(0) : "";
  if (!s.ok()) Fail(s.Error());
  if (verdict != "ok") Fail("the file is damaged: " + verdict);
}

int AccountDatabase::SchemaVersion() const {
  Statement s(db_, "PRAGMA user_version");
  const int version = s.Step() ? static_cast<int>(s.Int(0)) : 0;
  if (!s.ok()) Fail(s.Error());
  return version;
}

bool AccountDatabase::HasTable(const std::string& name) const {
  Statement s(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
  s.Bind(1, name);
  const bool held = s.Step() && s.Int(0) > 0;
  if (!s.ok()) Fail(s.Error());
  return held;
}

void AccountDatabase::OpenTables(bool made) {
  const int version = made ? kSchemaVersion : SchemaVersion();
  if (version > kSchemaVersion) {
    Fail("its tables are of version " + std::to_string(version) + ", of a newer server than this one's " +
         std::to_string(kSchemaVersion));
  }
  if (version == kSchemaVersion && !made) return CheckTables();
  if (!made) CheckIsStore();
  Exec("BEGIN IMMEDIATE");
  try {
    if (made) {
      MakeTables();
    } else {
      Upgrade(version);
    }
    Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    Exec("COMMIT");
  } catch (const StoreError&) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void AccountDatabase::MakeTables() const {
  for (const Table& table : Tables()) Exec(CreateSql(table, table.name));
}

void AccountDatabase::CheckTables() const {
  for (const Table& table : Tables()) {
    if (!HasTable(table.name)) Fail(std::string("the table ") + table.name + " is missing");
  }
}

// Version 0: the tables as they were before they were typed; version 1: the orders without their time, refusal and
// payment. Each table that is there is made again strict and checked and its rows copied, with none of what it
// lacked; a row that the new table refuses stops the start (`FailOnRow`).
void AccountDatabase::Upgrade(int version) {
  if (version == 1) {
    CheckTables();
  } else if (version == 0) {
    CheckVersion0Tables();
  } else {
    Fail("its tables are of an unknown version " + std::to_string(version));
  }
  for (size_t table = 0; table < Tables().size(); ++table) {
    const std::string name = Tables()[table].name;
    if (HasTable(name)) {
      Retype(table);
    } else {
      Exec(CreateSql(Tables()[table], name));
    }
  }
}

void AccountDatabase::CheckVersion0Tables() const {
  for (const std::string& name : kVersion0Tables) {
    if (!HasTable(name)) Fail("the table " + name + " is missing");
  }
  // A store that numbered orders had their table.
  if (Counter("nextOrder") && !HasTable("orders")) Fail("the table orders is missing");
}

namespace {

// The table's columns that the older table has, with NULL for those it lacks (an order's count mark, once).
std::string OlderColumns(sqlite3* db, const Table& table) {
  std::vector<std::string> selected;
  for (const std::string& column : table.columns) {
    Statement s(db, "SELECT count(*) FROM pragma_table_info(?) WHERE name = ?");
    s.Bind(1, std::string(table.name));
    s.Bind(2, column);
    selected.push_back(s.Step() && s.Int(0) > 0 ? column : "NULL");
  }
  return Joined(selected, ", ");
}

std::string CopySql(sqlite3* db, const Table& table, const std::string& where) {
  return "INSERT INTO " + std::string(table.name) + "_typed (" + Joined(table.columns, ", ") + ") SELECT " +
         OlderColumns(db, table) + " FROM " + table.name + where;
}

}  // namespace

void AccountDatabase::Retype(size_t at) const {
  const Table& table = Tables()[at];
  const std::string typed = std::string(table.name) + "_typed";
  Exec(CreateSql(table, typed));
  const std::string copy = CopySql(db_, table, "");
  if (sqlite3_exec(db_, copy.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) FailOnRow(at);
  Exec("DROP TABLE " + std::string(table.name));
  Exec("ALTER TABLE " + typed + " RENAME TO " + table.name);
}

// Copies the rows one by one, to name the first that the typed table refuses, with the column that its error names
// (a type's error and a failed check both end in the column's name).
void AccountDatabase::FailOnRow(size_t at) const {
  const Table& table = Tables()[at];
  Statement rows(db_, ("SELECT rowid, " + table.columns[0] + " FROM " + table.name + " ORDER BY rowid").c_str());
  const std::string copy = CopySql(db_, table, " WHERE rowid = ?");
  while (rows.Step()) {
    Statement one(db_, copy.c_str());
    one.Bind(1, rows.Int(0));
    one.Step();
    if (one.ok()) continue;
    const std::string why = one.Error();
    std::string column = why.substr(why.find_last_of(" .") + 1);
    std::string where = std::string("table ") + table.name + ", row " + table.columns[0] + " " + rows.Text(1);
    for (const std::string& held : table.columns) {
      if (held == column) where += ", column " + column;
    }
    Fail(where + ": " + why);
  }
  Fail(std::string("table ") + table.name + ": " + sqlite3_errmsg(db_));
}

void AccountDatabase::Exec(const std::string& sql) const {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string what = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    Fail(what);
  }
}

std::optional<int64_t> AccountDatabase::Counter(const std::string& name) const {
  Statement s(db_, "SELECT value FROM counters WHERE name = ?");
  s.Bind(1, name);
  std::optional<int64_t> value;
  if (s.Step()) value = s.Int(0);
  if (!s.ok()) Fail(s.Error());
  return value;
}

int64_t AccountDatabase::Largest(Numbered what) const {
  const char* sql = what == Numbered::kAccount ? "SELECT max(uin) FROM accounts"
                    : what == Numbered::kRole  ? "SELECT max(roleId) FROM roles"
                                               : "SELECT max(orderId) FROM orders";
  Statement s(db_, sql);
  const int64_t largest = s.Step() ? s.Int(0) : 0;
  if (!s.ok()) Fail(s.Error());
  return largest;
}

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
  Statement s(db_,
              "SELECT orderId, uin, roleId, goodsId, paid, uncountedDiamonds, placed, refusal, payment FROM orders"
              " ORDER BY orderId");
  while (s.Step()) {
    ChargeOrder order{static_cast<uint64_t>(s.Int(0)), static_cast<uint32_t>(s.Int(1)), static_cast<uint64_t>(s.Int(2)),
                      static_cast<uint32_t>(s.Int(3)), s.Int(4) != 0};
    if (!s.IsNull(5)) order.uncountedDiamonds = static_cast<int32_t>(s.Int(5));
    if (!s.IsNull(6)) order.placed = static_cast<uint32_t>(s.Int(6));
    if (!s.IsNull(7)) order.refusal = static_cast<int32_t>(s.Int(7));
    order.payment = s.Text(8);
    visit(order);
  }
  if (!s.ok()) Fail(s.Error());
}

void AccountDatabase::EachPhone(const std::function<void(const PhoneRow&)>& visit) const {
  Statement s(db_, "SELECT mobile, uin FROM phones ORDER BY mobile");
  while (s.Step()) visit({s.Text(0), static_cast<uint32_t>(s.Int(1))});
  if (!s.ok()) Fail(s.Error());
}

void AccountDatabase::Begin() {
  failure_.clear();
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) NoteFailure();
}

void AccountDatabase::NoteFailure() {
  if (failure_.empty()) failure_ = sqlite3_errmsg(db_);
}

template <class BindRow>
void AccountDatabase::Write(const std::string& sql, BindRow bind) {
  if (!Writing()) return;
  Statement s(db_, sql.c_str());
  bind(s);
  s.Step();
  if (!s.ok()) NoteFailure();
}

void AccountDatabase::PutCounter(const std::string& name, int64_t value) {
  Write(InsertSql("counters", Written::kUpdated), [&](Statement& s) {
    s.Bind(1, name);
    s.Bind(2, value);
  });
}

namespace {

auto AccountValues(const AccountRow& row) {
  return [&row](Statement& s) {
    s.Bind(1, row.uin);
    s.Bind(2, row.name);
    s.Bind(3, row.salt);
    s.Bind(4, row.digest);
    if (row.authTime) {
      s.Bind(5, *row.authTime);
      s.Bind(6, row.keyDigest);
    } else {
      s.BindNull(5);
      s.BindNull(6);
    }
  };
}

auto RoleValues(const RoleRow& row) {
  return [&row](Statement& s) {
    s.Bind(1, static_cast<int64_t>(row.roleId));
    s.Bind(2, row.uin);
    s.Bind(3, row.content);
  };
}

template <class Number>
void BindOptional(Statement& s, int at, const std::optional<Number>& value) {
  if (value) {
    s.Bind(at, static_cast<int64_t>(*value));
  } else {
    s.BindNull(at);
  }
}

auto OrderValues(const ChargeOrder& order) {
  return [&order](Statement& s) {
    s.Bind(1, static_cast<int64_t>(order.id));
    s.Bind(2, order.uin);
    s.Bind(3, static_cast<int64_t>(order.roleId));
    s.Bind(4, order.goodsId);
    s.Bind(5, order.paid ? 1 : 0);
    BindOptional(s, 6, order.uncountedDiamonds);
    BindOptional(s, 7, order.placed);
    BindOptional(s, 8, order.refusal);
    if (order.payment.empty()) {
      s.BindNull(9);
    } else {
      s.Bind(9, order.payment);
    }
  };
}

}  // namespace

void AccountDatabase::PutAccount(const AccountRow& row) {
  Write(InsertSql("accounts", Written::kNew), AccountValues(row));
}

void AccountDatabase::UpdateAccount(const AccountRow& row) {
  Write(InsertSql("accounts", Written::kUpdated), AccountValues(row));
}

void AccountDatabase::AddAccount(const AccountRow& row) {
  Write(InsertSql("accounts", Written::kCopied), AccountValues(row));
}

void AccountDatabase::PutRole(const RoleRow& row) { Write(InsertSql("roles", Written::kNew), RoleValues(row)); }

void AccountDatabase::UpdateRole(const RoleRow& row) { Write(InsertSql("roles", Written::kUpdated), RoleValues(row)); }

void AccountDatabase::AddRole(const RoleRow& row) { Write(InsertSql("roles", Written::kCopied), RoleValues(row)); }

void AccountDatabase::PutOrder(const ChargeOrder& order) {
  Write(InsertSql("orders", Written::kNew), OrderValues(order));
}

void AccountDatabase::UpdateOrder(const ChargeOrder& order) {
  Write(InsertSql("orders", Written::kUpdated), OrderValues(order));
}

void AccountDatabase::PutPhone(const PhoneRow& row) {
  Write(InsertSql("phones", Written::kNew), [&row](Statement& s) {
    s.Bind(1, row.mobile);
    s.Bind(2, row.uin);
  });
}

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
