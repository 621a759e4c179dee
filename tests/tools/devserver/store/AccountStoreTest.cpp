/*
 * Runs AccountStore over a real temporary folder and checks what survives when one store closes
 * and another opens on the same files. Tests usually open the first store in an inner block, so
 * that it has closed before the next one opens or before the test edits the database or JSON file
 * itself. Others hold the database's write lock, send a request through GameService, or kill a
 * forked writer, and then compare the store's answers with what is on disk. The fixture's folder
 * is the state that the steps of a test share.
 */
#include "devserver/store/AccountStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "GameProto/net/Account.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountDatabase.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;

// GoogleTest builds a new fixture for each test, so each gets its own folder_. Nothing creates the
// folder up front: a test does so by opening a store or by calling Write.
class AccountStoreTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, since that only leaves the test body. Stores local to the body
  // are destroyed by then.
  void TearDown() override { fs::remove_all(folder_); }
  // The store's file with its write-ahead log.
  std::string FileText() { return Bytes(folder_ / "accounts.db") + Bytes(folder_ / "accounts.db-wal"); }
  // A file that is missing reads as an empty string, just like an empty one, so FileText also
  // works when no log stands beside the store.
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The folder comes first because ofstream makes no directories. The stream is a temporary that
  // closes at the end of its statement, so the bytes are in the file before a store is opened over
  // it.
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(folder_);
    std::ofstream(file, std::ios::binary) << text;
  }
  fs::path folder_ = fs::temp_directory_path() /
                     ("lumo-accounts-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
};

TEST_F(AccountStoreTest, AccountsAndRolesSurviveARestartAndNoSecretIsStored) {
  uint32_t uin = 0;
  {
    AccountStore store(folder_, "vet-pass");
    // Authenticate both registers and signs in: an unknown name becomes a new account with the
    // password given, a known name must bring its own password.
    auto session = store.Authenticate("mira", "pa55word");
    ASSERT_TRUE(session);
    uin = session->uin;
    EXPECT_TRUE(store.CheckLoginKey(uin, session->loginKey));
    EXPECT_FALSE(store.CheckLoginKey(uin, "guess"));
    ASSERT_TRUE(store.CreateRole(uin, 1, "Mira", 1));
    EXPECT_FALSE(store.CreateRole(uin, 1, "Again", 1));  // one role a world
  }
  AccountStore restarted(folder_, "vet-pass");
  // Refused only because the name was read back from disk; an unknown name would have been
  // registered with this password.
  EXPECT_FALSE(restarted.Authenticate("mira", "wrong"));
  auto session = restarted.Authenticate("mira", "pa55word");
  ASSERT_TRUE(session);
  EXPECT_EQ(session->uin, uin);
  EXPECT_EQ(restarted.RoleOf(uin, 1)->name, "Mira");
  // The test registers no such account: the store seeds it, with a role in world 1, under the
  // password passed to the constructor.
  auto veteran = restarted.Authenticate(AccountStore::kVeteran, "vet-pass");
  ASSERT_TRUE(veteran);
  auto role = restarted.RoleOf(veteran->uin, 1);
  ASSERT_TRUE(role);
  EXPECT_FALSE(role->items.empty());
  EXPECT_GT(role->gold, 0u);

  // Read while the restarted store is still open, when its latest changes may stand in the
  // write-ahead log and not yet in the main file.
  std::string text = FileText();
  EXPECT_EQ(text.find("pa55word"), std::string::npos);
  EXPECT_EQ(text.find("vet-pass"), std::string::npos);
  EXPECT_EQ(text.find(session->loginKey), std::string::npos);
}

TEST_F(AccountStoreTest, AHandedOutLoginKeySurvivesARestartUntilANewerOneReplacesIt) {
  std::string first;
  uint32_t uin = 0;
  {
    AccountStore store(folder_, "vet-pass");
    auto session = store.Authenticate("mira", "pa55word");
    ASSERT_TRUE(session);
    first = session->loginKey;
    uin = session->uin;
  }
  AccountStore restarted(folder_, "vet-pass");
  EXPECT_TRUE(restarted.CheckLoginKey(uin, first));
  // A key counts only as a whole and only for its own account: neither an empty key nor the right
  // key under another number passes.
  EXPECT_FALSE(restarted.CheckLoginKey(uin, ""));
  EXPECT_FALSE(restarted.CheckLoginKey(uin + 1, first));
  auto second = restarted.Authenticate("mira", "pa55word");
  ASSERT_TRUE(second);
  // Signing in again replaced the key, so an account has one valid key at a time.
  EXPECT_FALSE(restarted.CheckLoginKey(uin, first));
  EXPECT_TRUE(restarted.CheckLoginKey(uin, second->loginKey));
  EXPECT_EQ(FileText().find(second->loginKey), std::string::npos);
  // A store without a folder keeps its keys for its own life only.
  AccountStore memory({}, "vet-pass");
  auto kept = memory.Authenticate("mira", "pa55word");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(memory.CheckLoginKey(kept->uin, kept->loginKey));
}

// What an older server kept: an account with a role and a login key handed out.
nlohmann::json OlderFile(size_t extraAccounts = 0) {
  nlohmann::json role = {{"roleId", 2000001}, {"worldId", 1}, {"name", "Old"}, {"level", 12}, {"gold", 345}};
  nlohmann::json accounts = nlohmann::json::array();
  accounts.push_back({{"uin", 20001}, {"name", "old"}, {"salt", "ab"}, {"digest", "cd"}, {"roles", {role}}});
  for (size_t i = 0; i < extraAccounts; ++i) {
    const auto uin = static_cast<uint32_t>(30000 + i);
    // These accounts have no roles entry, so importing them also covers an account without that
    // field.
    accounts.push_back({{"uin", uin}, {"name", "n" + std::to_string(uin)}, {"salt", "ab"}, {"digest", "cd"}});
  }
  // The first number still free: 30000 with no extra accounts, or 50000 with 20000 of them, whose
  // numbers run from 30000 to 49999.
  return {{"nextUin", 30000 + extraAccounts},
          {"nextRoleId", 2000002},
          {"accounts", accounts},
          {"sessions", {{{"uin", 20001}, {"authTime", 5}, {"keyDigest", "ef"}}}}};
}

TEST_F(AccountStoreTest, AnOlderServersFileIsCopiedInOnce) {
  Write(folder_ / "accounts.json", OlderFile().dump());
  uint32_t uin = 0;
  {
    AccountStore store(folder_, "vet-pass");
    EXPECT_FALSE(store.Authenticate("old", "any password"));  // the known name is not registered again
    auto role = store.RoleOf(20001, 1);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->name, "Old");
    EXPECT_EQ(role->level, 12u);
    EXPECT_EQ(role->gold, 345u);
    // New numbers follow the file's (the seeded account takes the first).
    auto fresh = store.Authenticate("fresh", "pw");
    ASSERT_TRUE(fresh);
    uin = fresh->uin;
    EXPECT_EQ(uin, 30001u);
    // The file's next role number, 2000002, went to the seeded account's role, so this one gets
    // 2000003, just as 30000 went to that account and 30001 to this one.
    EXPECT_EQ(store.CreateRole(uin, 1, "Fresh", 1)->roleId, 2000003u);
  }
  // Renaming the file is what makes the import happen once: the next start finds no accounts.json
  // and reads the database alone.
  EXPECT_FALSE(fs::exists(folder_ / "accounts.json"));
  EXPECT_TRUE(fs::exists(folder_ / "accounts.json.imported"));
  AccountStore restarted(folder_, "vet-pass");
  EXPECT_EQ(restarted.RoleOf(uin, 1)->name, "Fresh");
  EXPECT_EQ(restarted.Account(20001)->name, "old");
}

// Two accounts and roles whose names an older server, which compared names as they were typed, kept apart while they
// read alike: each opens by its own name and password and keeps its role's name; another way of writing the name
// opens the account whose password it brings, and registers none, nor makes a role of it.
TEST_F(AccountStoreTest, TwoStoredNamesThatNowReadAlikeKeepTheirAccountsAndRoles) {
  uint32_t composed = 0;
  uint32_t decomposed = 0;
  {
    AccountStore made(folder_, "vet-pass");
    composed = made.Authenticate("first", "pw1")->uin;
    decomposed = made.Authenticate("second", "pw2")->uin;
    ASSERT_TRUE(made.CreateRole(composed, 1, "first", 1));
    ASSERT_TRUE(made.CreateRole(decomposed, 1, "second", 1));
  }
  {
    // Written straight into the closed store's tables, because the store itself refuses a name
    // that reads like one it already has.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "accounts.db").c_str(), &db), SQLITE_OK);
    // The two names look the same but differ in bytes: one has a single code point for the last
    // letter, the other a plain e followed by a combining mark. A role's name lies inside its JSON
    // content, hence json_set.
    EXPECT_EQ(sqlite3_exec(db,
                           "UPDATE accounts SET name = 'Zo\u00eb' WHERE name = 'first';"
                           " UPDATE accounts SET name = 'Zoe\u0308' WHERE name = 'second';"
                           " UPDATE roles SET content = json_set(content, '$.name', 'Zo\u00eb')"
                           " WHERE json_extract(content, '$.name') = 'first';"
                           " UPDATE roles SET content = json_set(content, '$.name', 'Zoe\u0308')"
                           " WHERE json_extract(content, '$.name') = 'second';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  AccountStore store(folder_, "vet-pass");
  // Gives 0 for a refused sign-in, so that one comparison covers both outcomes.
  const auto uinOf = [&](const std::string& name, const std::string& password) {
    const auto session = store.Authenticate(name, password);
    return session ? session->uin : 0;
  };
  EXPECT_EQ(uinOf("Zo\u00eb", "pw1"), composed);
  EXPECT_EQ(uinOf("Zoe\u0308", "pw2"), decomposed);
  // The capitals match neither stored name exactly, so the password decides between the two
  // accounts. One that fits neither is refused and registers nothing.
  EXPECT_EQ(uinOf("ZO\u00cb", "pw2"), decomposed);
  EXPECT_EQ(uinOf("ZO\u00cb", "another"), 0u);
  EXPECT_EQ(store.RoleOf(composed, 1)->name, "Zo\u00eb");
  EXPECT_EQ(store.RoleOf(decomposed, 1)->name, "Zoe\u0308");
  const uint32_t third = uinOf("third", "pw3");
  EXPECT_FALSE(store.CreateRole(third, 1, "zo\u00eb", 1));
  // The same account and world as the refused call above, which shows that the name was the reason
  // for the refusal.
  EXPECT_TRUE(store.CreateRole(third, 1, "Zora", 1));
}

// A damaged store or older file stops the start with a message naming it, and is left as it was.
TEST_F(AccountStoreTest, ADamagedFileStopsTheStartAndIsKept) {
  const std::string older = OlderFile().dump();
  std::string store;
  {
    AccountStore made(folder_, "vet-pass");
    ASSERT_TRUE(made.Authenticate("mira", "pw"));
  }
  // Copied once the store has closed, when SQLite has moved its log into the main file, so these
  // bytes are the whole database.
  store = Bytes(folder_ / "accounts.db");
  // Rules out the empty string that a missing file reads as, so that the halved copy below is a
  // different case from the emptied one.
  ASSERT_GT(store.size(), 4096u);
  // Another program's database is no store either.
  const fs::path foreign = folder_ / "foreign.db";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  const std::string foreignBytes = Bytes(foreign);
  // The JSON cases run from text that does not parse to valid JSON of the wrong shape, such as a
  // uin given as a string. Of the database cases, SQLite by itself would open the last two, an
  // empty file and one with other tables, so the store has to tell those apart.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"accounts.json", older.substr(0, older.size() / 2)},
      {"accounts.json", std::string(older.size(), '\0')},
      {"accounts.json", "\x13\x99garbage"},
      {"accounts.json", older.substr(0, older.size() - 1) + ",}"},
      {"accounts.json", "[1, 2, 3]"},
      {"accounts.json", R"({"accounts": [{"uin": "ten"}]})"},
      {"accounts.json", ""},
      {"accounts.db", store.substr(0, store.size() / 2)},
      {"accounts.db", std::string(store.size(), '\0')},
      {"accounts.db", "SQLite format 3" + std::string(5000, '\x5a')},
      {"accounts.db", ""},  // emptied
      {"accounts.db", foreignBytes},
  };
  for (const auto& [name, text] : cases) {
    // Clears what the previous case left, so that the damaged file is the only thing the start can
    // meet.
    fs::remove_all(folder_);
    Write(folder_ / name, text);
    // Only StoreError is caught. An exception of another type leaves the test body, and GoogleTest
    // reports it as a failure.
    try {
      AccountStore damaged(folder_, "vet-pass");
      ADD_FAILURE() << name << " of " << text.size() << " bytes was taken";
    } catch (const devserver::StoreError& e) {
      EXPECT_NE(std::string(e.what()).find((folder_ / name).string()), std::string::npos) << e.what();
    }
    // Compared after the failed start, which must neither rewrite the file nor rename it as an
    // import does.
    EXPECT_EQ(Bytes(folder_ / name), text) << name;
  }
  for (const char* name : {"accounts.json", "accounts.db"}) {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / name);
    EXPECT_THROW(AccountStore(folder_, "vet-pass"), devserver::StoreError) << name;
  }
}

// A store from before a charge order could wait to be counted opens with its orders, and keeps that mark after.
TEST_F(AccountStoreTest, AStoreWithOlderOrdersOpensAndTakesTheCountMark) {
  {
    AccountStore made(folder_, "vet-pass");
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "accounts.db").c_str(), &db), SQLITE_OK);
    // Rebuilds the orders table without a column for the count mark and sets user_version, the
    // number SQLite keeps in the file for the application's use, to 0. Order 7 is paid, order 8 is
    // not.
    EXPECT_EQ(sqlite3_exec(db,
                           "DROP TABLE orders; CREATE TABLE orders (orderId INTEGER PRIMARY KEY NOT NULL, uin INTEGER"
                           " NOT NULL, roleId INTEGER NOT NULL, goodsId INTEGER NOT NULL, paid INTEGER NOT NULL);"
                           " INSERT INTO orders VALUES (7, 10001, 1000001, 1, 1), (8, 10001, 1000001, 1, 0);"
                           " PRAGMA user_version = 0;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    AccountStore older(folder_, "vet-pass");
    ASSERT_TRUE(older.Order(7) && older.Order(8));
    EXPECT_TRUE(older.Order(7)->paid);
    // A paid order from the older table is taken as counted already. Otherwise its diamonds would
    // be listed as still to be added.
    EXPECT_FALSE(older.Order(7)->uncountedDiamonds);
    EXPECT_TRUE(older.UncountedOrders(10001, 1000001).empty());
    // Paying and counting are separate steps: the 120 stays with the order, across the restart
    // below, until MarkOrderCounted clears it.
    ASSERT_TRUE(older.MarkOrderPaid(8, 120));
  }
  AccountStore reopened(folder_, "vet-pass");
  const std::vector<devserver::ChargeOrder> uncounted = reopened.UncountedOrders(10001, 1000001);
  ASSERT_EQ(uncounted.size(), 1u);
  EXPECT_EQ(uncounted[0].id, 8u);
  EXPECT_EQ(uncounted[0].uncountedDiamonds, 120);
  EXPECT_TRUE(reopened.MarkOrderCounted(8));
  // The second call returns false, which lets a caller add the diamonds only when it gets true.
  EXPECT_FALSE(reopened.MarkOrderCounted(8)) << "counted once";
}

// Another process holds the store's write lock past the busy time-out: no change is kept, each is refused, memory
// stays as the store is, and the log names the reason. No counter is written without its account.
TEST_F(AccountStoreTest, AChangeThatCannotBeWrittenIsRefusedAndMemoryStaysAsTheStoreIs) {
  // The short busy time-out makes each refused write below give up after about 50 ms.
  AccountStore store(folder_, "vet-pass", std::chrono::milliseconds(50));
  const auto mira = store.Authenticate("mira", "pw");
  const auto veteran = store.Authenticate(AccountStore::kVeteran, "vet-pass");
  ASSERT_TRUE(mira && veteran);
  const devserver::StoredRole role = *store.RoleOf(veteran->uin, 1);
  const int64_t nextUin = storefile::Counter(folder_, "nextUin");
  // The count belongs to the class and not to one store, so the test compares it with this
  // starting value instead of with zero.
  const uint64_t unkept = AccountStore::UnkeptChanges();
  {
    storefile::WriteLock lock(folder_);
    ASSERT_TRUE(lock.Held());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Authenticate("victim", "secret"));
    EXPECT_FALSE(store.Authenticate("mira", "pw"));  // its new login key is not handed out
    EXPECT_FALSE(store.CreateRole(mira->uin, 1, "Mira", 1));
    devserver::StoredRole richer = role;
    richer.gold += 1000;
    EXPECT_FALSE(store.UpdateRole(veteran->uin, richer));
    EXPECT_FALSE(store.KeepRoleStates(veteran->uin, role.roleId, {{"guide", "{}"}}));
    const std::string log = ::testing::internal::GetCapturedStderr();
    // One for each refused call: two sign-ins, the new role, the role update and the role states.
    EXPECT_EQ(AccountStore::UnkeptChanges(), unkept + 5);
    EXPECT_NE(log.find("was not written: database is locked"), std::string::npos) << log;
    // This is SQLite's text for a result of OK. Finding it would mean that the reason was read
    // from something other than the failed write.
    EXPECT_EQ(log.find("not an error"), std::string::npos) << log;

    // The refused sign-in did not replace the earlier key in memory either, so the player holding
    // it stays signed in.
    EXPECT_TRUE(store.CheckLoginKey(mira->uin, mira->loginKey));
    EXPECT_FALSE(store.RoleOf(mira->uin, 1));
    const devserver::StoredRole held = *store.RoleOf(veteran->uin, 1);
    EXPECT_EQ(held.gold, role.gold);
    EXPECT_EQ(held.states, role.states);
  }
  EXPECT_EQ(storefile::Counter(folder_, "nextUin"), nextUin);
  // Once the lock is gone the same changes are kept, under the numbers that the refused ones did not take.
  const auto victim = store.Authenticate("victim", "secret");
  ASSERT_TRUE(victim);
  EXPECT_EQ(victim->uin, nextUin);
  const uint64_t roleId = store.CreateRole(mira->uin, 1, "Mira", 1)->roleId;
  // The seeded role had the last number given out, and the refused CreateRole used none, so the
  // next number follows directly.
  EXPECT_EQ(roleId, role.roleId + 1);
  AccountStore restarted(folder_, "vet-pass");
  EXPECT_FALSE(restarted.Authenticate("victim", "another"));
  EXPECT_TRUE(restarted.Authenticate("victim", "secret"));
  EXPECT_EQ(restarted.RoleOf(mira->uin, 1)->roleId, roleId);
  EXPECT_EQ(restarted.RoleOf(veteran->uin, 1)->gold, role.gold);
}

// A game request whose change is not kept answers its refusal and pushes nothing of the change.
TEST_F(AccountStoreTest, AGameRequestWhoseChangeIsNotKeptIsRefused) {
  AccountStore store(folder_, "vet-pass", std::chrono::milliseconds(50));
  devserver::GameService service(store, "LumoDevFrameKey!", [](const std::string&) {});
  auto connection = std::make_shared<devserver::testing::RecordingConnection>(service);
  connection->uin = store.Authenticate(AccountStore::kVeteran, "vet-pass")->uin;
  // Hands one request straight to the handler for its command, with no network between. Clearing
  // first means that answers and pushes read afterwards belong to this call alone. Anything but
  // exactly one answer gives -1.
  const auto sign = [&](const std::string& text) {
    connection->Clear();
    const net::CSPkg pkg = net::BuildCSMsg(net::CSSetPersonalSignReq{.Sign = text}, 1);
    devserver::GameContext context{*connection, store, pkg};
    service.HandlerOf(net::CSSetPersonalSignReq::kCmd)(context);
    const auto answers = connection->Received<net::CSSetPersonalSignRes>();
    return answers.size() == 1 ? answers[0].Result.Ret : -1;
  };
  {
    storefile::WriteLock lock(folder_);
    ASSERT_TRUE(lock.Held());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sign("lost"), devserver::kResultNotKept);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(connection->Received<net::CSNotifyRoleDataDirty>().empty());
    EXPECT_NE(store.RoleOf(connection->uin, 1)->sign, "lost");
  }
  EXPECT_EQ(sign("kept"), 0);
  EXPECT_EQ(connection->Received<net::CSNotifyRoleDataDirty>().size(), 1u);
  EXPECT_EQ(store.RoleOf(connection->uin, 1)->sign, "kept");
}

// A role's row holds the role's JSON form, and a row that does not read is an error naming the store.
TEST_F(AccountStoreTest, ARoleRowHoldsTheRolesJson) {
  uint64_t roleId = 0;
  {
    AccountStore store(folder_, "vet-pass");
    auto session = store.Authenticate("mira", "pw");
    roleId = store.CreateRole(session->uin, 1, "Mira", 1)->roleId;
  }
  EXPECT_EQ(nlohmann::json::parse(storefile::RoleRowText(folder_, roleId))["name"], "Mira");
  // Valid JSON with a name of the wrong type. The constructor throws on it, so roles are read at
  // the start and not at first use.
  storefile::SetRoleRowText(folder_, roleId, R"({"name": 5})");
  EXPECT_THROW(AccountStore(folder_, "vet-pass"), devserver::StoreError);
}

// A server killed while it writes keeps every change that it had finished.
TEST_F(AccountStoreTest, AKillInTheMiddleOfAWriteKeepsEveryFinishedChange) {
  {
    // Creates and seeds the store, then closes it before the fork, since an open SQLite connection
    // must not be carried into a child process. The child opens its own.
    AccountStore made(folder_, "vet-pass");
  }
  int done[2];
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(done[0]);
    AccountStore store(folder_, "vet-pass");
    // Runs until the parent kills it. The round number goes into the name, the password and the
    // gold, so the parent can work out what each account must hold.
    for (uint32_t i = 0;; ++i) {
      auto session = store.Authenticate("k" + std::to_string(i), "pw" + std::to_string(i));
      auto role = store.CreateRole(session->uin, 1, "K" + std::to_string(i), 1);
      role->gold = i;
      store.UpdateRole(session->uin, *role);
      // Sent only after all three changes of the round have returned, so a number in the pipe
      // stands for a finished round.
      if (write(done[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // With the parent's copy of the write end closed, a child that dies early makes read return 0
  // and the assertion fail, where the test would otherwise wait forever.
  close(done[1]);
  uint32_t last = 0;
  // Ends with last at 299 while the child is still writing, so the kill can land anywhere in a
  // later round.
  for (uint32_t i = 0; i < 300; ++i) ASSERT_EQ(read(done[0], &last, sizeof last), ssize_t{sizeof last});
  kill(child, SIGKILL);
  // Waits until the child is gone, and its file locks with it, before the store is opened again.
  waitpid(child, nullptr, 0);
  close(done[0]);
  AccountStore restarted(folder_, "vet-pass");
  for (uint32_t i = 0; i <= last; ++i) {
    auto session = restarted.Authenticate("k" + std::to_string(i), "pw" + std::to_string(i));
    ASSERT_TRUE(session) << i;
    ASSERT_EQ(restarted.RoleOf(session->uin, 1)->gold, i);
  }
}

// A large store takes a change and reads every account again after a restart.
TEST_F(AccountStoreTest, ALargeStoreKeepsEveryAccount) {
  constexpr size_t kAccounts = 20000;
  Write(folder_ / "accounts.json", OlderFile(kAccounts).dump());
  {
    // This first opening imports the JSON file, so the ones after it read the accounts from the
    // database.
    AccountStore store(folder_, "vet-pass");
  }
  {
    AccountStore store(folder_, "vet-pass");
    auto session = store.Authenticate("newcomer", "pw");
    ASSERT_TRUE(session);
    // The file's next number is 50000, which the seeded account takes, leaving 50001 for the
    // newcomer.
    EXPECT_EQ(session->uin, 30000 + kAccounts + 1);
  }
  AccountStore restarted(folder_, "vet-pass");
  EXPECT_EQ(restarted.Account(30000 + kAccounts - 1)->name, "n" + std::to_string(30000 + kAccounts - 1));
  EXPECT_FALSE(restarted.Authenticate("n30000", "guess"));
  EXPECT_TRUE(restarted.Authenticate("newcomer", "pw"));
}

}  // namespace
