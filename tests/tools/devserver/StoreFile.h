#pragma once

// Reads and writes the rows of the account store's file, as a test looks at what was kept, and holds its write lock
// as another process would.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace storefile {

inline std::filesystem::path Db(const std::filesystem::path& folder) { return folder / "accounts.db"; }

// The role's row content, its JSON form; empty without the row.
inline std::string RoleRowText(const std::filesystem::path& folder, uint64_t roleId) {
  sqlite3* db = nullptr;
  std::string text;
  if (sqlite3_open_v2(Db(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT content FROM roles WHERE roleId = ?", -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(roleId));
    if (sqlite3_step(s) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return text;
}

// Every row of every table but `except`, by table, each row its columns' text joined by a bar: what the file holds,
// byte for byte, as a test compares it before and after what must change nothing.
inline std::map<std::string, std::vector<std::string>> RowsBeside(const std::filesystem::path& folder,
                                                                  const std::string& except) {
  sqlite3* db = nullptr;
  std::map<std::string, std::vector<std::string>> rows;
  if (sqlite3_open_v2(Db(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  std::vector<std::string> tables;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  for (const std::string& table : tables) {
    if (table == except) continue;
    std::vector<std::string>& held = rows[table];
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(s); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        row += (i == 0 ? "" : "|") + std::string(text != nullptr ? text : "NULL");
      }
      held.push_back(std::move(row));
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return rows;
}

inline void SetRoleRowText(const std::filesystem::path& folder, uint64_t roleId, const std::string& text) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Db(folder).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "UPDATE roles SET content = ? WHERE roleId = ?", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, text.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(s, 2, static_cast<sqlite3_int64>(roleId));
  sqlite3_step(s);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// The name of every account, as the file holds it.
inline std::vector<std::string> AccountNames(const std::filesystem::path& folder) {
  sqlite3* db = nullptr;
  std::vector<std::string> names;
  if (sqlite3_open_v2(Db(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM accounts", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 0));
      names.emplace_back(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return names;
}

// The counter's value in the file; -1 without it.
inline int64_t Counter(const std::filesystem::path& folder, const std::string& name) {
  sqlite3* db = nullptr;
  int64_t value = -1;
  if (sqlite3_open_v2(Db(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM counters WHERE name = ?", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return value;
}

// A second connection to the store that holds its write lock while it lives, as another process writing would.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& folder) {
    sqlite3_open_v2(Db(folder).c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool Held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace storefile
