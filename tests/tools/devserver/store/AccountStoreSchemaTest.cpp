// The account store's file as damage leaves it: a counter gone or behind gives no number twice, a stored row is
// never written over by a new one, the tables take only values of their type and range, a table gone stops the
// start, and a store of an older server is brought up to date or, holding a row the tables refuse, stops the start
// naming it.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "devserver/store/AccountDatabase.h"
#include "devserver/store/AccountStore.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::StoreError;

class AccountStoreSchemaTest : public ::testing::Test {
 protected:
  ~AccountStoreSchemaTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path Db() const { return folder_ / "accounts.db"; }
  // Runs the SQL on the store's file as another program would; empty when it went through, else SQLite's reason.
  std::string Exec(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Db().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    std::string why = result == SQLITE_OK ? "" : (message != nullptr ? message : "failed");
    sqlite3_free(message);
    sqlite3_close(db);
    return why;
  }
  int64_t Number(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Db().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    const int64_t value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
  }
  // The message of the start that the store stops, empty when it starts.
  std::string StartRefusal() const {
    try {
      AccountStore store(folder_, "vet-pass");
      return {};
    } catch (const StoreError& e) {
      return e.what();
    }
  }

  fs::path folder_ = fs::temp_directory_path() /
                     ("lumo-schema-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
};

// A store with the veteran (10001, role 1000001), a second account with a role and a phone, and the veteran's order
// paid.
struct Kept {
  uint32_t veteran = 0;
  uint64_t veteranRole = 0;
  uint32_t mira = 0;
  uint64_t miraRole = 0;
  uint64_t paidOrder = 0;
  uint32_t miraGold = 0;
};

Kept MakeStore(const fs::path& folder) {
  AccountStore store(folder, "vet-pass");
  Kept kept;
  kept.veteran = store.Authenticate(AccountStore::kVeteran, "vet-pass")->uin;
  kept.veteranRole = store.RoleOf(kept.veteran, 1)->roleId;
  kept.mira = store.Authenticate("mira", "pw")->uin;
  kept.miraRole = store.CreateRole(kept.mira, 1, "Mira", 1)->roleId;
  kept.miraGold = store.RoleOf(kept.mira, 1)->gold;
  kept.paidOrder = *store.PlaceOrder(kept.veteran, kept.veteranRole, 1);
  EXPECT_TRUE(store.MarkOrderPaid(kept.paidOrder));
  EXPECT_EQ(store.BindPhone(kept.mira, "5550100"), AccountStore::PhoneBinding::kBound);
  return kept;
}

// Whatever the counters say, a new account, role and order take a number above every stored one, and what was stored
// under the numbers the counters would give is kept as it was.
TEST_F(AccountStoreSchemaTest, ACounterGoneOrBehindGivesNoNumberTwice) {
  for (const char* damage :
       {"DELETE FROM counters WHERE name = 'nextOrder'", "DELETE FROM counters", "UPDATE counters SET value = 1"}) {
    fs::remove_all(folder_);
    const Kept kept = MakeStore(folder_);
    ASSERT_EQ(Exec(damage), "") << damage;
    {
      AccountStore store(folder_, "vet-pass");
      const auto order = store.PlaceOrder(kept.mira, kept.miraRole, 2);
      ASSERT_TRUE(order) << damage;
      EXPECT_GT(*order, kept.paidOrder) << damage;
      const auto fresh = store.Authenticate("fresh", "pw");
      ASSERT_TRUE(fresh) << damage;
      EXPECT_GT(fresh->uin, kept.mira) << damage;
      const auto role = store.CreateRole(fresh->uin, 1, "Fresh", 1);
      ASSERT_TRUE(role) << damage;
      EXPECT_GT(role->roleId, kept.miraRole) << damage;
    }
    AccountStore restarted(folder_, "vet-pass");
    const auto paid = restarted.Order(kept.paidOrder);
    ASSERT_TRUE(paid) << damage;
    EXPECT_TRUE(paid->paid) << damage;
    EXPECT_EQ(paid->roleId, kept.veteranRole) << damage;
    const auto veteran = restarted.Authenticate(AccountStore::kVeteran, "vet-pass");
    ASSERT_TRUE(veteran) << damage;
    EXPECT_EQ(veteran->uin, kept.veteran) << damage;
    EXPECT_EQ(restarted.RoleOf(kept.veteran, 1)->roleId, kept.veteranRole) << damage;
    EXPECT_EQ(restarted.RoleOf(kept.mira, 1)->name, "Mira") << damage;
    EXPECT_TRUE(restarted.Authenticate("fresh", "pw")) << damage;
  }
}

// A new row under a number that the file holds already is an error that keeps the change out, never an overwrite.
TEST_F(AccountStoreSchemaTest, ANewRowUnderAStoredNumberIsRefusedAndOverwritesNothing) {
  fs::create_directories(folder_);
  devserver::AccountDatabase db(Db(), std::chrono::milliseconds(50));
  db.Begin();
  db.PutAccount({10001, "first", "s", "d", std::nullopt, {}});
  db.PutRole({1000001, 10001, R"({"name":"First"})"});
  db.PutOrder({.id = 1, .uin = 10001, .roleId = 1000001, .goodsId = 1, .paid = true});
  ASSERT_TRUE(db.Commit());
  const auto refused = [&](const std::function<void()>& put) {
    ::testing::internal::CaptureStderr();
    db.Begin();
    put();
    const bool kept = db.Commit();
    const std::string log = ::testing::internal::GetCapturedStderr();
    return !kept && log.find("UNIQUE constraint failed") != std::string::npos;
  };
  EXPECT_TRUE(refused([&] { db.PutAccount({10001, "second", "s", "d", std::nullopt, {}}); }));
  EXPECT_TRUE(refused([&] { db.PutRole({1000001, 10002, R"({"name":"Second"})"}); }));
  EXPECT_TRUE(refused([&] { db.PutOrder({.id = 1, .uin = 10002, .roleId = 1000002, .goodsId = 2}); }));
  std::vector<std::string> names;
  db.EachAccount([&](const devserver::AccountRow& row) { names.push_back(row.name); });
  EXPECT_EQ(names, std::vector<std::string>{"first"});
  std::vector<uint32_t> owners;
  db.EachRole([&](const devserver::RoleRow& row) { owners.push_back(row.uin); });
  EXPECT_EQ(owners, std::vector<uint32_t>{10001});
  std::vector<bool> paid;
  db.EachOrder([&](const devserver::ChargeOrder& order) { paid.push_back(order.paid); });
  EXPECT_EQ(paid, std::vector<bool>{true});
}

// The tables themselves refuse a value of another type or out of its range, whichever program writes it: a paid mark
// that is text or another number is never read as unpaid.
TEST_F(AccountStoreSchemaTest, TheTablesRefuseAValueOfTheWrongTypeOrRange) {
  const Kept kept = MakeStore(folder_);
  const std::string order = std::to_string(kept.paidOrder);
  const std::vector<std::string> damages = {
      "UPDATE orders SET paid = 'yes' WHERE orderId = " + order,
      "UPDATE orders SET paid = 2 WHERE orderId = " + order,
      "UPDATE orders SET goodsId = -1",
      "UPDATE orders SET uin = 4294967296",
      "UPDATE orders SET uncountedDiamonds = 'many'",
      "UPDATE orders SET orderId = 0",
      "UPDATE orders SET placed = -1",
      "UPDATE orders SET refusal = 'limit'",
      "UPDATE accounts SET uin = 'ten' WHERE name = 'mira'",
      "UPDATE accounts SET authTime = -5",
      "UPDATE roles SET uin = 1.5",
      "UPDATE roles SET content = x'00'",
      "UPDATE counters SET value = 'x'",
      "UPDATE counters SET value = -1",
      "UPDATE phones SET mobile = '555 0100'",
      "UPDATE phones SET mobile = '+'",
      "INSERT INTO phones VALUES ('5550101', " + std::to_string(kept.mira) + ")",
  };
  for (const std::string& damage : damages) {
    EXPECT_NE(Exec(damage), "") << damage << " was taken";
  }
  AccountStore store(folder_, "vet-pass");
  ASSERT_TRUE(store.Order(kept.paidOrder));
  EXPECT_TRUE(store.Order(kept.paidOrder)->paid);
  EXPECT_FALSE(store.MarkOrderPaid(kept.paidOrder)) << "paid once";
}

// The tables of a store from before its tables were typed: accounts, roles and counters, and the orders as they were
// at first, without the mark of an order to count at a later login.
constexpr const char* kOlderTables =
    "CREATE TABLE counters (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "CREATE TABLE accounts (uin INTEGER PRIMARY KEY NOT NULL, name TEXT NOT NULL, salt TEXT NOT NULL,"
    " digest TEXT NOT NULL, authTime INTEGER, keyDigest TEXT);"
    "CREATE TABLE roles (roleId INTEGER PRIMARY KEY NOT NULL, uin INTEGER NOT NULL, content TEXT NOT NULL);";
constexpr const char* kOlderOrders =
    "CREATE TABLE orders (orderId INTEGER PRIMARY KEY NOT NULL, uin INTEGER NOT NULL, roleId INTEGER NOT NULL,"
    " goodsId INTEGER NOT NULL, paid INTEGER NOT NULL);";

// A store that lacks a table it had stops the start, the message naming the table, and is left as it is; a new
// folder makes them all, and an older store gains those it never had (below).
TEST_F(AccountStoreSchemaTest, AStoreWithoutATableItHadStopsTheStart) {
  for (const char* table : {"counters", "accounts", "roles", "orders", "phones"}) {
    fs::remove_all(folder_);
    MakeStore(folder_);
    ASSERT_EQ(Exec(std::string("DROP TABLE ") + table), "") << table;
    const std::string refusal = StartRefusal();
    EXPECT_NE(refusal.find(Db().string()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(std::string("the table ") + table + " is missing"), std::string::npos) << refusal;
    EXPECT_EQ(Number("SELECT count(*) FROM sqlite_master WHERE name = '" + std::string(table) + "'"), 0) << table;
  }
  // A store of a server that kept no version had the orders once it numbered them.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  ASSERT_EQ(Exec(std::string(kOlderTables) + "INSERT INTO counters VALUES ('nextOrder', 3);"), "");
  EXPECT_NE(StartRefusal().find("the table orders is missing"), std::string::npos);
}

// A page of the file written over stops the start as a damaged store, whichever table it held.
TEST_F(AccountStoreSchemaTest, APageWrittenOverStopsTheStart) {
  MakeStore(folder_);
  const auto pages = static_cast<int>(fs::file_size(Db()) / 4096);
  ASSERT_GE(pages, 6);
  const std::string kept = [&] {
    std::ifstream in(Db(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  for (int page = 1; page < pages; ++page) {
    std::string damaged = kept;
    damaged.replace(static_cast<size_t>(page) * 4096, 4096, std::string(4096, 'Z'));
    std::ofstream(Db(), std::ios::binary | std::ios::trunc) << damaged;
    const std::string refusal = StartRefusal();
    EXPECT_NE(refusal.find(Db().string()), std::string::npos) << "page " << page << ": " << refusal;
  }
}

// A number binds one account and an account one number, after a restart too; the account's own number binds again.
TEST_F(AccountStoreSchemaTest, ANumberBindsOneAccount) {
  using Binding = AccountStore::PhoneBinding;
  const Kept kept = MakeStore(folder_);
  for (int restart = 0; restart < 2; ++restart) {
    AccountStore store(folder_, "vet-pass");
    EXPECT_EQ(store.BindPhone(kept.veteran, "5550100"), Binding::kNumberTaken);
    EXPECT_EQ(store.BindPhone(kept.mira, "5550100"), Binding::kBound);
    EXPECT_EQ(store.BindPhone(kept.mira, "5550101"), Binding::kAccountHasAnother);
  }
  {
    AccountStore store(folder_, "vet-pass");
    EXPECT_EQ(store.BindPhone(kept.veteran, "+15550100"), Binding::kBound);
  }
  EXPECT_EQ(Number("SELECT count(*) FROM phones"), 2);
}

// An older store opens with every row it holds, its tables typed from then on; one from before the orders gains them;
// a newer one stops the start.
TEST_F(AccountStoreSchemaTest, AnOlderStoreIsBroughtUpToDate) {
  fs::create_directories(folder_);
  ASSERT_EQ(Exec(std::string(kOlderTables) + kOlderOrders +
                 "INSERT INTO counters VALUES ('nextUin', 20002), ('nextRoleId', 2000002), ('nextOrder', 8);"
                 "INSERT INTO accounts VALUES (20001, 'old', 'ab', 'cd', 5, 'ef');"
                 "INSERT INTO roles VALUES (2000001, 20001, '{\"roleId\":2000001,\"worldId\":1,\"name\":\"Old\"}');"
                 "INSERT INTO orders VALUES (7, 20001, 2000001, 1, '1');"),
            "");
  {
    AccountStore store(folder_, "vet-pass");
    EXPECT_EQ(store.RoleOf(20001, 1)->name, "Old");
    ASSERT_TRUE(store.Order(7));
    EXPECT_TRUE(store.Order(7)->paid);
    EXPECT_EQ(*store.PlaceOrder(20001, 2000001, 1), 8u);
  }
  for (const char* table : {"counters", "accounts", "roles", "orders"}) {
    EXPECT_EQ(Number("SELECT strict FROM pragma_table_list WHERE name = '" + std::string(table) + "'"), 1) << table;
  }
  EXPECT_NE(Exec("UPDATE orders SET paid = 'yes'"), "");

  fs::remove_all(folder_);
  fs::create_directories(folder_);
  ASSERT_EQ(Exec(std::string(kOlderTables) + "INSERT INTO counters VALUES ('nextUin', 10002);"), "");
  {
    AccountStore store(folder_, "vet-pass");
    const auto veteran = store.Authenticate(AccountStore::kVeteran, "vet-pass");
    ASSERT_TRUE(veteran);
    EXPECT_EQ(*store.PlaceOrder(veteran->uin, store.RoleOf(veteran->uin, 1)->roleId, 1), 1u);
  }
  EXPECT_EQ(Number("SELECT count(*) FROM orders"), 1);
  // A newer server's store is not this one's to change.
  ASSERT_EQ(Exec("PRAGMA user_version = 3"), "");
  EXPECT_NE(StartRefusal().find("of a newer server"), std::string::npos);
  EXPECT_EQ(Number("PRAGMA user_version"), 3);
}

// A store of the version before the orders kept their time, refusal and payment gains them, its orders as they were
// (one without a time holds no purchase of a limit); what a payment settles of an order reads back after a restart.
TEST_F(AccountStoreSchemaTest, TheOrdersGainTheirTimeRefusalAndPaymentAndKeepThem) {
  const Kept kept = MakeStore(folder_);
  ASSERT_EQ(Exec("CREATE TABLE orders_v1 (orderId INTEGER PRIMARY KEY NOT NULL, uin INTEGER NOT NULL, roleId INTEGER"
                 " NOT NULL, goodsId INTEGER NOT NULL, paid INTEGER NOT NULL, uncountedDiamonds INTEGER) STRICT;"
                 "INSERT INTO orders_v1 SELECT orderId, uin, roleId, goodsId, paid, 5 FROM orders;"
                 "DROP TABLE orders; ALTER TABLE orders_v1 RENAME TO orders; PRAGMA user_version = 1;"),
            "");
  uint64_t refused = 0;
  uint64_t paid = 0;
  {
    AccountStore store(folder_, "vet-pass");
    const std::optional<devserver::ChargeOrder> old = store.Order(kept.paidOrder);
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->paid);
    EXPECT_EQ(old->uncountedDiamonds, 5);
    EXPECT_FALSE(old->placed);
    EXPECT_FALSE(old->refusal);
    EXPECT_EQ(old->payment, "");
    refused = *store.PlaceOrder(kept.mira, kept.miraRole, 12, 1000);
    paid = *store.PlaceOrder(kept.mira, kept.miraRole, 12, 1001);
    EXPECT_EQ(store.UnsettledOrders(kept.miraRole, 12).size(), 2u);
    ASSERT_TRUE(store.MarkOrderPaid(paid, std::nullopt, "pay-1"));
    ASSERT_TRUE(store.MarkOrderRefused(refused, 42, "pay-2"));
    EXPECT_FALSE(store.MarkOrderPaid(refused)) << "a refused order is settled";
    EXPECT_FALSE(store.MarkOrderRefused(paid, 42, "pay-3")) << "and so is a paid one";
  }
  EXPECT_EQ(Number("PRAGMA user_version"), devserver::AccountDatabase::kSchemaVersion);
  AccountStore store(folder_, "vet-pass");
  EXPECT_TRUE(store.UnsettledOrders(kept.miraRole, 12).empty());
  const std::optional<devserver::ChargeOrder> first = store.Order(refused);
  const std::optional<devserver::ChargeOrder> second = store.Order(paid);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->placed, 1000u);
  EXPECT_EQ(first->refusal, 42);
  EXPECT_FALSE(first->paid);
  EXPECT_EQ(first->payment, "pay-2");
  EXPECT_EQ(second->placed, 1001u);
  EXPECT_TRUE(second->paid);
  EXPECT_FALSE(second->refusal);
  EXPECT_EQ(second->payment, "pay-1");
}

// The last account number (4294967295) is given once; past it a registration is refused with its reason, as the
// store's own refusal rather than a failed write, and keeps nothing, after a restart too, while every account stored
// logs in as before. Another program's account of the last number ends the numbers as well.
TEST_F(AccountStoreSchemaTest, PastTheLastAccountNumberARegistrationIsRefusedWithItsReason) {
  const auto registration = [](AccountStore& store, const std::string& name) {
    std::promise<devserver::Authentication> outcome;
    store.Authenticate(name, "pw", [&](const devserver::Authentication& done) { outcome.set_value(done); });
    return outcome.get_future().get();
  };
  for (const bool counter : {true, false}) {
    fs::remove_all(folder_);
    const Kept kept = MakeStore(folder_);
    ASSERT_EQ(Exec(counter ? "UPDATE counters SET value = 4294967295 WHERE name = 'nextUin'"
                           : "INSERT INTO accounts VALUES (4294967295, 'last', 'ab', 'cd', NULL, NULL)"),
              "");
    for (int restart = 0; restart < 2; ++restart) {
      AccountStore store(folder_, "vet-pass");
      if (counter && restart == 0) {
        const auto last = store.Authenticate("last", "pw");
        ASSERT_TRUE(last);
        EXPECT_EQ(last->uin, 4294967295u);
      }
      ::testing::internal::CaptureStderr();
      const devserver::Authentication refused = registration(store, "past");
      const std::string log = ::testing::internal::GetCapturedStderr();
      EXPECT_FALSE(refused.session) << counter;
      EXPECT_TRUE(refused.kept) << counter << ": " << log;
      EXPECT_EQ(refused.refusal, AccountStore::kNoNumberLeft) << counter;
      EXPECT_NE(log.find(AccountStore::kNoNumberLeft), std::string::npos) << log;
      EXPECT_EQ(store.Authenticate("mira", "pw")->uin, kept.mira);
      EXPECT_EQ(store.RoleOf(kept.mira, 1)->roleId, kept.miraRole);
    }
    EXPECT_EQ(Number("SELECT count(*) FROM accounts WHERE name = 'past' OR uin = 0"), 0) << counter;
  }
}

// A counter at its end, or a number stored at the last one, refuses the one request that needs a new number, with
// its reason, and nothing else: every other change of every account is kept, after a restart too. The last order
// number is the largest the tables hold, the last role number the largest a role's public number holds.
TEST_F(AccountStoreSchemaTest, ACounterAtItsEndRefusesOnlyTheRequestThatNeedsANumber) {
  struct Case {
    bool orders;
    std::string damage;
    bool oneLeft;
  };
  const Case cases[] = {
      {true, "UPDATE counters SET value = 9223372036854775807 WHERE name = 'nextOrder'", true},
      {true, "INSERT INTO orders SELECT 9223372036854775807, uin, roleId, 1, 0, NULL, NULL, NULL, NULL FROM orders",
       false},
      {false, "UPDATE counters SET value = 4294967295 WHERE name = 'nextRoleId'", true},
      {false, R"(INSERT INTO roles SELECT 4294967295, uin, '{"roleId":4294967295,"worldId":9,"name":"Z"}' FROM roles
                 WHERE roleId = (SELECT min(roleId) FROM roles))",
       false},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    const Kept kept = MakeStore(folder_);
    ASSERT_EQ(Exec(c.damage), "") << c.damage;
    const uint64_t last = c.orders ? AccountStore::kLastOrder : AccountStore::kLastRoleId;
    const char* reason = c.orders ? AccountStore::kNoOrderNumberLeft : AccountStore::kNoRoleNumberLeft;
    for (int restart = 0; restart < 2; ++restart) {
      AccountStore store(folder_, "vet-pass");
      const uint64_t unkept = AccountStore::UnkeptChanges();
      const auto fresh = store.Authenticate("fresh", "pw");
      ASSERT_TRUE(fresh) << c.damage;
      const auto give = [&](int32_t world) -> std::optional<uint64_t> {
        if (c.orders) return store.PlaceOrder(kept.mira, kept.miraRole, 2);
        const auto role = store.CreateRole(fresh->uin, world, "Fresh " + std::to_string(world), 1);
        return role ? std::optional<uint64_t>(role->roleId) : std::nullopt;
      };
      if (c.oneLeft && restart == 0) {
        EXPECT_EQ(give(2), last) << c.damage;
      }
      ::testing::internal::CaptureStderr();
      const std::optional<uint64_t> refused = give(3);
      const std::string log = ::testing::internal::GetCapturedStderr();
      EXPECT_FALSE(refused) << c.damage << ": " << refused.value_or(0);
      EXPECT_NE(log.find(reason), std::string::npos) << c.damage << ": " << log;
      const auto mira = store.Authenticate("mira", "pw");
      ASSERT_TRUE(mira) << c.damage;
      EXPECT_EQ(mira->uin, kept.mira) << c.damage;
      devserver::StoredRole role = *store.RoleOf(kept.mira, 1);
      role.gold += 5;
      EXPECT_TRUE(store.UpdateRole(kept.mira, role)) << c.damage;
      if (c.orders) {
        EXPECT_TRUE(store.CreateRole(fresh->uin, 4 + restart, "Other " + std::to_string(restart), 1)) << c.damage;
      } else {
        EXPECT_TRUE(store.PlaceOrder(kept.mira, kept.miraRole, 2)) << c.damage;
      }
      EXPECT_EQ(AccountStore::UnkeptChanges(), unkept) << c.damage;
    }
    AccountStore restarted(folder_, "vet-pass");
    EXPECT_EQ(restarted.RoleOf(kept.mira, 1)->gold, kept.miraGold + 10) << c.damage;
    EXPECT_TRUE(restarted.Order(kept.paidOrder)->paid) << c.damage;
  }
}

// A role row that another program wrote for an account the store lacks, as a second role of an account on one world,
// or holding another role's content, stops the start naming it and the store is left as it was: none is dropped nor
// shadows another.
TEST_F(AccountStoreSchemaTest, ARoleOfNoAccountOrASecondOnOneWorldStopsTheStart) {
  const Kept ids = MakeStore(folder_);
  const std::string mira = std::to_string(ids.mira);
  const std::string miraRole = std::to_string(ids.miraRole);
  struct Case {
    std::string rows;
    std::string named;
    int64_t roles;
  };
  const Case cases[] = {
      {"UPDATE roles SET uin = 777 WHERE roleId = " + miraRole,
       "role " + miraRole + " is of account 777, which the store does not hold", 2},
      {"INSERT INTO roles VALUES (3000001, " + mira + R"(, '{"roleId":3000001,"worldId":1,"name":"Other"}'))",
       "role 3000001 is a second role of account " + mira + " on world 1, beside role " + miraRole, 3},
      {"UPDATE roles SET content = json_set(content, '$.roleId', 3000001) WHERE roleId = " + miraRole,
       "role " + miraRole + " holds the content of role 3000001", 2},
      // Its public number, cut to 32 bits, would be the veteran's.
      {"INSERT INTO roles VALUES (4295967297, " + mira + R"(, '{"roleId":4295967297,"worldId":2,"name":"Far"}'))",
       "role 4295967297 is past the last role number 4294967295", 3},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    MakeStore(folder_);
    ASSERT_EQ(Exec(c.rows), "") << c.rows;
    const std::string refusal = StartRefusal();
    EXPECT_NE(refusal.find(Db().string()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
    EXPECT_EQ(Number("SELECT count(*) FROM roles"), c.roles) << "left as it was";
  }
}

// A row of an older store that the typed tables refuse stops the start, the message naming the table, the row and
// the column, and the store is left as it was, the row with it.
TEST_F(AccountStoreSchemaTest, AnOlderStoreWithARowTheTablesRefuseStopsTheStart) {
  struct Case {
    std::string rows;
    std::string named;
  };
  const Case cases[] = {
      {"INSERT INTO orders VALUES (7, 20001, 2000001, 1, 'yes');", "table orders, row orderId 7, column paid"},
      {"INSERT INTO orders VALUES (7, 20001, 2000001, 1, 3);", "table orders, row orderId 7, column paid"},
      {"INSERT INTO accounts VALUES (20002, 'new', 'ab', 'cd', 'soon', 'ef');",
       "table accounts, row uin 20002, column authTime"},
      {"INSERT INTO roles VALUES (2000002, 'old', '{}');", "table roles, row roleId 2000002, column uin"},
      {"INSERT INTO counters VALUES ('nextOrder', -4);", "table counters, row name nextOrder, column value"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ASSERT_EQ(Exec(std::string(kOlderTables) + kOlderOrders +
                   "INSERT INTO accounts VALUES (20001, 'old', 'ab', 'cd', 5, 'ef');" + c.rows),
              "")
        << c.rows;
    const std::string refusal = StartRefusal();
    EXPECT_NE(refusal.find(Db().string()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
    EXPECT_EQ(Number("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%STRICT%'"), 0) << "left as it was";
    EXPECT_EQ(Number("SELECT count(*) FROM accounts"), c.rows.find("accounts") != std::string::npos ? 2 : 1);
  }
}

}  // namespace
