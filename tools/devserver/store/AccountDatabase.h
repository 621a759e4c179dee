#pragma once

// The file under the account store: an SQLite database with a row per account and per role, each change written
// in a transaction of its own, so that a crash leaves the last committed state. A file that cannot be read, or that
// holds no store (an emptied one among them), is an error naming it, and is never written over. Its tables are
// strict and checked, so that they hold only values of their column's type and range whichever program writes them;
// the file's schema version (`PRAGMA user_version`) tells the tables it has: one gone is an error naming it, and a
// store of an older version is brought up to date when it opens, in one transaction.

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
  // The shop time it was placed at: while it waits for its payment it takes a purchase of the goods' limit, for a
  // while (`ChargeService`). None for an order kept before orders kept it.
  std::optional<uint32_t> placed;
  // The refusal its payment was answered with, the client's text of it: the order delivers nothing, ever.
  std::optional<int32_t> refusal;
  // The platform's id of the payment that paid or refused it, empty when it named none: the same payment again is
  // answered as it was.
  std::string payment;

  bool Settled() const { return paid || refusal.has_value(); }
};

// A phone number bound to an account: one number binds one account, and an account binds one number.
struct PhoneRow {
  std::string mobile;
  uint32_t uin = 0;
};

// What the store numbers: the largest number given of each is what its next one must pass.
enum class Numbered { kAccount, kRole, kOrder };

class AccountDatabase {
 public:
  // The version of the tables this server writes: 1 made them strict and checked and added the phones; 2 gave the
  // orders the time they were placed at, and the refusal and the payment that settled them.
  static constexpr int kSchemaVersion = 2;

  // Opens the file, or creates it where none is; throws StoreError when it is not a readable store. A change waits
  // up to `busyTimeout` for another connection's write to end, then fails.
  AccountDatabase(std::filesystem::path file, std::chrono::milliseconds busyTimeout);
  ~AccountDatabase();
  AccountDatabase(const AccountDatabase&) = delete;
  AccountDatabase& operator=(const AccountDatabase&) = delete;

  // Reads every counter, account and role, roles in the order they were made; throws StoreError on a damaged file.
  std::optional<int64_t> Counter(const std::string& name) const;
  // The largest number stored of the kind, 0 with none.
  int64_t Largest(Numbered what) const;
  void EachAccount(const std::function<void(const AccountRow&)>& visit) const;
  void EachRole(const std::function<void(const RoleRow&)>& visit) const;
  void EachOrder(const std::function<void(const ChargeOrder&)>& visit) const;
  void EachPhone(const std::function<void(const PhoneRow&)>& visit) const;

  // One change: the rows and counters written between Begin and Commit reach the file together or not at all.
  // Once a step fails (the transaction cannot begin, say, while another connection writes), the rest write
  // nothing, and Commit answers false, reports the first failure's reason on the standard error and leaves the
  // file as it was. A new row (`Put...`) under a number the file holds already is such a failure: it never
  // overwrites the stored row. An updated one (`Update...`) rewrites the row of its own number.
  void Begin();
  void PutCounter(const std::string& name, int64_t value);
  void PutAccount(const AccountRow& row);
  void UpdateAccount(const AccountRow& row);
  // Adds the account, or the role, unless one with its number is there already (what an older server's file held
  // is copied in so, once).
  void AddAccount(const AccountRow& row);
  void PutRole(const RoleRow& row);
  void UpdateRole(const RoleRow& row);
  void AddRole(const RoleRow& row);
  void PutOrder(const ChargeOrder& order);
  void UpdateOrder(const ChargeOrder& order);
  void PutPhone(const PhoneRow& row);
  bool Commit();
  // Drops the open change.
  void Rollback();

  const std::filesystem::path& File() const { return file_; }

 private:
  void Exec(const std::string& sql) const;
  [[noreturn]] void Fail(const std::string& what) const;
  void CheckIsStore() const;
  void CheckPages() const;
  int SchemaVersion() const;
  bool HasTable(const std::string& name) const;
  // Makes the tables of a new file, or brings those of an older version up to date, in one transaction; checks that
  // a file of this version has every table.
  void OpenTables(bool made);
  void MakeTables() const;
  void Upgrade(int version);
  void Retype(size_t table) const;
  [[noreturn]] void FailOnRow(size_t table) const;
  void CheckTables() const;
  void CheckVersion0Tables() const;
  // Runs one write of the open change, unless a step before it failed.
  template <class BindRow>
  void Write(const std::string& sql, BindRow bind);
  // Whether the open change may go on writing: none of its steps has failed.
  bool Writing() const { return failure_.empty(); }
  // Notes the reason of the open change's first failure.
  void NoteFailure();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::string failure_;  // why the open change failed, empty while it has not: it is rolled back at Commit
};

}  // namespace devserver
