#pragma once

// The file under the account store: an SQLite database with a row per account and per role, each change written
// in a transaction of its own, so that a crash leaves the last committed state. A file that cannot be read is an
// error naming it, and is never written over.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace devserver {

// A store file that cannot be opened or read: the message names the file.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AccountRow {
  uint32_t uin = 0;
  std::string name;
  std::string salt;
  std::string digest;
  std::optional<uint32_t> authTime;  // with the key digest, the login key handed out last
  std::string keyDigest;
};

struct RoleRow {
  uint64_t roleId = 0;
  uint32_t uin = 0;
  std::string content;  // the role's JSON form
};

class AccountDatabase {
 public:
  // Opens or creates the file; throws StoreError when it is not a readable store.
  explicit AccountDatabase(std::filesystem::path file);
  ~AccountDatabase();
  AccountDatabase(const AccountDatabase&) = delete;
  AccountDatabase& operator=(const AccountDatabase&) = delete;

  // Reads every counter, account and role, roles in the order they were made; throws StoreError on a damaged file.
  std::optional<int64_t> Counter(const std::string& name) const;
  void EachAccount(const std::function<void(const AccountRow&)>& visit) const;
  void EachRole(const std::function<void(const RoleRow&)>& visit) const;

  // One change: the rows and counters written between Begin and Commit reach the file together or not at all.
  // A failed write is reported on the standard error and leaves the file as it was.
  void Begin();
  void PutCounter(const std::string& name, int64_t value);
  void PutAccount(const AccountRow& row);
  // Adds the account unless one with its number is there already.
  void AddAccount(const AccountRow& row);
  void PutRole(const RoleRow& row, bool onlyWhenNew = false);
  bool Commit();
  // Drops the open change.
  void Rollback();

  const std::filesystem::path& File() const { return file_; }

 private:
  void Exec(const std::string& sql) const;
  [[noreturn]] void Fail(const std::string& what) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool failed_ = false;  // a write of the open change failed: it is rolled back at Commit
};

}  // namespace devserver
