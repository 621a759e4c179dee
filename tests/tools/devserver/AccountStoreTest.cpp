/*
 * Checks what AccountStore keeps by closing one store and opening a second on the same folder, so
 * that what the second knows can only have come from the files. Authenticate hands out a session
 * with the account's number and a login key, and CheckLoginKey and the role calls then work by
 * that number. The stored text is also searched for the secrets as the player would type or send
 * them.
 */
#include "devserver/AccountStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;

// The clock's count gives each test a folder of its own, so accounts of one test don't turn up in
// another.
class AccountStoreTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder_); }
  std::string FileText() {
    std::ifstream in(folder_ / "accounts.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder_ = fs::temp_directory_path() /
                     ("lumo-accounts-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
};

TEST_F(AccountStoreTest, AccountsAndRolesSurviveARestartAndNoSecretIsStored) {
  uint32_t uin = 0;
  {
    AccountStore store(folder_, "vet-pass");
    // No account has this name yet, so the first sign-in creates it with this password; later ones
    // have to match it.
    auto session = store.Authenticate("mira", "pa55word");
    ASSERT_TRUE(session);
    uin = session->uin;
    EXPECT_TRUE(store.CheckLoginKey(uin, session->loginKey));
    EXPECT_FALSE(store.CheckLoginKey(uin, "guess"));
    ASSERT_TRUE(store.CreateRole(uin, 1, "Mira", 1));
    EXPECT_FALSE(store.CreateRole(uin, 1, "Again", 1));  // one role a world
  }
  // The block above has ended, so the first store is destroyed before this one reads the folder.
  AccountStore restarted(folder_, "vet-pass");
  EXPECT_FALSE(restarted.Authenticate("mira", "wrong"));
  auto session = restarted.Authenticate("mira", "pa55word");
  ASSERT_TRUE(session);
  EXPECT_EQ(session->uin, uin);
  EXPECT_EQ(restarted.RoleOf(uin, 1)->name, "Mira");
  // The veteran signs in with the password given to the constructor and has a role in world 1
  // without a CreateRole call.
  auto veteran = restarted.Authenticate(AccountStore::kVeteran, "vet-pass");
  ASSERT_TRUE(veteran);
  auto role = restarted.RoleOf(veteran->uin, 1);
  ASSERT_TRUE(role);
  EXPECT_FALSE(role->items.empty());
  EXPECT_GT(role->gold, 0u);

  std::string text = FileText();
  EXPECT_EQ(text.find("pa55word"), std::string::npos);
  EXPECT_EQ(text.find("vet-pass"), std::string::npos);
  // This is the key of the latest sign-in, the one the store would still accept.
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
  EXPECT_FALSE(restarted.CheckLoginKey(uin, ""));
  // A key counts only together with the account it was handed to.
  EXPECT_FALSE(restarted.CheckLoginKey(uin + 1, first));
  auto second = restarted.Authenticate("mira", "pa55word");
  ASSERT_TRUE(second);
  // One key is valid per account: the second sign-in ends the first key, though that one had
  // outlived the restart.
  EXPECT_FALSE(restarted.CheckLoginKey(uin, first));
  EXPECT_TRUE(restarted.CheckLoginKey(uin, second->loginKey));
  EXPECT_EQ(FileText().find(second->loginKey), std::string::npos);
  // A store without a folder keeps its keys for its own life only.
  AccountStore memory({}, "vet-pass");
  auto kept = memory.Authenticate("mira", "pa55word");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(memory.CheckLoginKey(kept->uin, kept->loginKey));
}

}  // namespace
