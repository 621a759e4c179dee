/*
 * Stores typed values as rows of one SQLite table, through a single connection and three reused
 * statements. The first change opens a transaction that later ones join, and Flush or the
 * destructor commits it; reads use the same connection, so they see changes not yet flushed.
 * Opening checks the file; one that fails is moved aside and a new one tried, with an in-memory
 * database as the last resort. Statements have to be finalized before their connection is closed.
 */
#include "Engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <system_error>

#include "Engine/core/Log.h"

namespace engine::storage {

// Prepared once; every key and value is bound, never spliced into SQL.
struct KeyValueStore::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* remove = nullptr;

  ~Statements() {
    sqlite3_finalize(get);
    sqlite3_finalize(put);
    sqlite3_finalize(remove);
  }
};

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Resets a statement when it goes out of scope, so that a read never holds the database.
struct StatementUse {
  sqlite3_stmt* statement;
  ~StatementUse() {
    // A reset makes the statement usable again but leaves its bindings in place, so the copied key
    // and value are dropped separately.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// SQLite leaves the handle null only when it could not allocate one.
std::string Message(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  if (!Open()) {
    // The message is copied into a string before MoveAside closes the connection that holds it.
    // MoveAside also nulls db_, which is what makes the second Open open the path again.
    MoveAside(Message(db_));
    if (!Open()) {
      Log::Error("the key-value store " + file_.string() + " cannot be created: " + Message(db_) +
                 "; changes are not kept");
      sqlite3_close(db_);
      db_ = nullptr;
      sqlite3_open(":memory:", &db_);
      Exec(db_, kSchema);
      // With db_ set and a path given, Open keeps this in-memory connection and prepares the
      // statements on it, so the other methods work unchanged.
      Open();
    }
  }
}

KeyValueStore::~KeyValueStore() {
  Flush();
  // The order matters: the commit needs the connection, and sqlite3_close refuses to close while
  // statements are not finalized.
  statements_.reset();
  sqlite3_close(db_);
}

bool KeyValueStore::Open() {
  statements_.reset();
  if (db_ == nullptr || file_.empty()) {
    if (db_ != nullptr) {
      sqlite3_close(db_);
    }
    db_ = nullptr;
    // A failed open usually still yields a handle, which carries the error message and has to be
    // closed.
    if (sqlite3_open(file_.c_str(), &db_) != SQLITE_OK) {
      return false;
    }
  }
  // A call that meets another connection's lock retries for up to 2000 ms before it fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  // quick_check reads every page, so a damaged file is found now rather than at some later read.
  sqlite3_stmt* check = nullptr;
  // A sound database answers with one row reading "ok". Any other answer, or a failure to prepare
  // or step, makes Open fail.
  bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  // WAL appends commits to a side log, and FULL syncs that log at each commit, so a flushed change
  // also survives a power loss.
  if (!healthy || !Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
      !Exec(db_, kSchema)) {
    return false;
  }
  statements_ = std::make_unique<Statements>();
  return sqlite3_prepare_v2(db_, "SELECT kind, value FROM kv WHERE key = ?1", -1, &statements_->get, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                            &statements_->put, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &statements_->remove, nullptr) == SQLITE_OK;
}

void KeyValueStore::MoveAside(const std::string& why) {
  statements_.reset();
  sqlite3_close(db_);
  db_ = nullptr;
  Log::Warning("the key-value store " + file_.string() + " is unreadable (" + why + "); it is kept as " +
               file_.string() + ".corrupt and the store starts afresh");
  std::error_code ignored;
  // An older ".corrupt" file is replaced, so at most the latest one is kept.
  std::filesystem::rename(file_, file_.string() + ".corrupt", ignored);
  // SQLite finds these side files by name, so leftovers would be taken for those of the new
  // database.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::remove(file_.string() + suffix, ignored);
  }
  startedAfresh_ = true;
}

void KeyValueStore::Begin() {
  if (!inTransaction_) {
    // IMMEDIATE takes the write lock here rather than at the first write. When it fails the flag
    // stays false, and the next change tries again.
    inTransaction_ = Exec(db_, "BEGIN IMMEDIATE");
  }
}

bool KeyValueStore::Flush() {
  if (!inTransaction_) {
    return true;
  }
  // Cleared before the outcome is known, because the transaction ends either way. After a failed
  // commit the rollback discards the changes, so a later Flush does not retry them.
  inTransaction_ = false;
  if (Exec(db_, "COMMIT")) {
    return true;
  }
  Log::Warning("the key-value store " + file_.string() + " could not be written: " + Message(db_));
  Exec(db_, "ROLLBACK");
  return false;
}

std::optional<KeyValueStore::Kind> KeyValueStore::KindOf(const std::string& key) const {
  sqlite3_stmt* get = statements_->get;
  StatementUse use{get};
  sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(get) != SQLITE_ROW) {
    return std::nullopt;
  }
  return static_cast<Kind>(sqlite3_column_int(get, 0));
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
  sqlite3_stmt* get = statements_->get;
  StatementUse use{get};
  sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(get) != SQLITE_ROW || sqlite3_column_int(get, 0) != static_cast<int>(Kind::Text)) {
    return fallback;
  }
  const void* text = sqlite3_column_blob(get, 1);
  // The pointer belongs to the statement and is valid only until its reset; the string is built
  // before `use` goes out of scope.
  return std::string(static_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(get, 1)));
}

std::int64_t KeyValueStore::GetInt(const std::string& key, std::int64_t fallback) const {
  sqlite3_stmt* get = statements_->get;
  StatementUse use{get};
  sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(get) != SQLITE_ROW || sqlite3_column_int(get, 0) != static_cast<int>(Kind::Int)) {
    return fallback;
  }
  return sqlite3_column_int64(get, 1);
}

double KeyValueStore::GetFloat(const std::string& key, double fallback) const {
  sqlite3_stmt* get = statements_->get;
  StatementUse use{get};
  sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // Numbers are not converted between kinds: after SetInt("n", 5), GetFloat("n", 1.5) finds kind 1
  // instead of 2 and returns 1.5.
  if (sqlite3_step(get) != SQLITE_ROW || sqlite3_column_int(get, 0) != static_cast<int>(Kind::Float)) {
    return fallback;
  }
  return sqlite3_column_double(get, 1);
}

// `value` must point to the type that `kind` names: std::string, std::int64_t or double; the casts
// below check nothing. The row is replaced whole, kind included, so SetInt after SetString on one
// key leaves just the number.
void KeyValueStore::Put(const std::string& key, Kind kind, const void* value) {
  Begin();
  sqlite3_stmt* put = statements_->put;
  StatementUse use{put};
  sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(put, 2, static_cast<int>(kind));
  switch (kind) {
    case Kind::Text: {
      const auto& text = *static_cast<const std::string*>(value);
      // A blob keeps every byte, embedded zeros included.
      sqlite3_bind_blob(put, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    case Kind::Int:
      sqlite3_bind_int64(put, 3, *static_cast<const std::int64_t*>(value));
      break;
    case Kind::Float:
      sqlite3_bind_double(put, 3, *static_cast<const double*>(value));
      break;
  }
  if (sqlite3_step(put) != SQLITE_DONE) {
    Log::Warning("the key-value store could not set " + key + ": " + Message(db_));
  }
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) { Put(key, Kind::Text, &value); }
void KeyValueStore::SetInt(const std::string& key, std::int64_t value) { Put(key, Kind::Int, &value); }
void KeyValueStore::SetFloat(const std::string& key, double value) { Put(key, Kind::Float, &value); }

bool KeyValueStore::Has(const std::string& key) const { return KindOf(key).has_value(); }

void KeyValueStore::Delete(const std::string& key) {
  Begin();
  sqlite3_stmt* remove = statements_->remove;
  StatementUse use{remove};
  sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // Deleting a key that is absent matches no row and is not an error.
  sqlite3_step(remove);
}

void KeyValueStore::DeleteAll() {
  Begin();
  // This joins the open transaction, so the rows leave the file only at the next successful Flush.
  Exec(db_, "DELETE FROM kv");
}

}  // namespace engine::storage
