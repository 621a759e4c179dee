#pragma once

// The file under the account store: an SQLite database with a row per account and per role, each change written
// in a transaction of its own, so that a crash leaves the last committed state. A file that cannot be read, or that
// holds no store (an emptied one among them), is an error naming it, and is never written over.

#include <chrono>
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

// A charge order: the goods that a role asked to pay for, and whether its payment has been taken.
struct ChargeOrder {
  uint64_t id = 0;
  uint32_t uin = 0;
  uint64_t roleId = 0;
  uint32_t goodsId = 0;
  bool paid = false;
  // Paid while its role was away, with the diamonds the payment credited: the features that count charges are told of
  // it at the role's next login, which clears it.
  std::optional<int32_t> uncountedDiamonds;
};

class AccountDatabase {
 public:
  // Opens the file, or creates it where none is; throws StoreError when it is not a readable store. A change waits
  // up to `busyTimeout` for another connection's write to end, then fails.
  AccountDatabase(std::filesystem::path file, std::chrono::milliseconds busyTimeout);
  ~AccountDatabase();
  AccountDatabase(const AccountDatabase&) = delete;
  AccountDatabase& operator=(const AccountDatabase&) = delete;

  // Reads every counter, account and role, roles in the order they were made; throws StoreError on a damaged file.
  std::optional<int64_t> Counter(const std::string& name) const;
  void EachAccount(const std::function<void(const AccountRow&)>& visit) const;
  void EachRole(const std::function<void(const RoleRow&)>& visit) const;
  void EachOrder(const std::function<void(const ChargeOrder&)>& visit) const;

  // One change: the rows and counters written between Begin and Commit reach the file together or not at all.
  // Once a step fails (the transaction cannot begin, say, while another connection writes), the rest write
  // nothing, and Commit answers false, reports the first failure's reason on the standard error and leaves the
  // file as it was.
  void Begin();
  void PutCounter(const std::string& name, int64_t value);
  void PutAccount(const AccountRow& row);
  // Adds the account unless one with its number is there already.
  void AddAccount(const AccountRow& row);
  void PutRole(const RoleRow& row, bool onlyWhenNew = false);
  void PutOrder(const ChargeOrder& order);
  bool Commit();
  // Drops the open change.
  void Rollback();

  const std::filesystem::path& File() const { return file_; }

 private:
  void Exec(const std::string& sql) const;
  [[noreturn]] void Fail(const std::string& what) const;
  void CheckIsStore() const;
  void AddOrderCountColumn() const;
  // Whether the open change may go on writing: none of its steps has failed.
  bool Writing() const { return failure_.empty(); }
  // Notes the reason of the open change's first failure.
  void NoteFailure();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::string failure_;  // why the open change failed, empty while it has not: it is rolled back at Commit
};

}  // namespace devserver
