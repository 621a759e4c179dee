// A role reaches the account store whole and comes back from it whole after a restart: every field that the
// record holds, and a row that does not read stops the start with a message naming the role and the field.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/frame/PlainFields.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::StoredRole;

class StoredRoleTest : public ::testing::Test {
 protected:
  ~StoredRoleTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // A new account with a role on the first world, in the store as a server leaves it.
  uint64_t MakeRole() {
    AccountStore store(folder_, "vet-pass");
    uin_ = store.Authenticate("mira", "pw")->uin;
    return store.CreateRole(uin_, 1, "Mira", 1)->roleId;
  }
  fs::path folder_ =
      fs::temp_directory_path() / ("lumo-stored-role-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  uint32_t uin_ = 0;
};

// Every field of the role and of what it holds is set to a value other than its default, every list and map holds
// an entry; a field added to the record is filled too, so one that the store does not write or read fails here.
TEST_F(StoredRoleTest, EveryFieldOfARoleIsKeptAcrossARestart) {
  const uint64_t roleId = MakeRole();
  StoredRole full;
  plainfields::FillEveryField(full);
  full.roleId = roleId;
  full.worldId = 1;
  full.states = {{"guide", R"({"step":2})"}, {"luck", R"({"draws":[1,2]})"}};  // kept states are JSON
  {
    AccountStore store(folder_, "vet-pass");
    ASSERT_TRUE(store.UpdateRole(uin_, full));
    ASSERT_TRUE(store.KeepRoleStates(uin_, roleId, full.states));
  }
  AccountStore restarted(folder_, "vet-pass");
  const std::optional<StoredRole> read = restarted.RoleOf(uin_, 1);
  ASSERT_TRUE(read);
  EXPECT_EQ(plainfields::FirstDifference(full, *read, "role"), "");

  // The comparison names the field that differs.
  StoredRole changed = full;
  changed.forms.at(0).skills.begin()->second += 1;
  EXPECT_EQ(plainfields::FirstDifference(full, changed, "role"), "role.forms[0].skills[1]: 1 against 2");
  changed = full;
  changed.cultivation.meridians.clear();
  EXPECT_EQ(plainfields::FirstDifference(full, changed, "role"), "role.cultivation.meridians holds 1 against 0");
}

// A row that does not read stops the start, naming the store, the role and the field, and is left as it is. A form
// with skill levels, as activating a form stores it, reads.
TEST_F(StoredRoleTest, ARowThatDoesNotReadStopsTheStartNamingTheRoleAndTheField) {
  struct Case {
    const char* key;
    const char* value;
    const char* field;  // empty: the row reads
  };
  const std::vector<Case> cases = {
      {"forms", R"([{"level":1,"skills":{"1":1,"2":1},"star":1,"type":1,"worn":false}])", ""},
      {"forms", R"([{"type":1},{"type":2,"skills":{"1":null}}])", "forms[1].skills.1"},
      {"forms", R"([{"type":1,"skills":{"first":1}}])", "forms[0].skills.first"},
      {"gold", R"("lots")", "gold"},
      {"artSlots", "[3,null]", "artSlots[1]"},
      {"spirits", R"({"list":[{"id":1},{"id":2,"level":"max"}]})", "spirits.list[1].level"},
      {"mountWing", R"({"mount":{"skills":[[1,2],[3,"x"]]}})", "mountWing.mount.skills[1]"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    const uint64_t roleId = MakeRole();
    nlohmann::json row = nlohmann::json::parse(storefile::RoleRowText(folder_, roleId));
    row[c.key] = nlohmann::json::parse(c.value);
    const std::string text = row.dump();
    storefile::SetRoleRowText(folder_, roleId, text);
    if (*c.field == '\0') {
      AccountStore store(folder_, "vet-pass");
      const StoredRole role = *store.RoleOf(uin_, 1);
      ASSERT_EQ(role.forms.size(), 1u);
      EXPECT_EQ(role.forms[0].skills, (std::map<uint32_t, uint32_t>{{1, 1}, {2, 1}}));
      continue;
    }
    try {
      AccountStore store(folder_, "vet-pass");
      ADD_FAILURE() << c.key << " " << c.value << " was read";
    } catch (const devserver::StoreError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(storefile::Db(folder_).string()), std::string::npos) << message;
      EXPECT_NE(message.find("role " + std::to_string(roleId) + ", field " + c.field + ": "), std::string::npos)
          << message;
    }
    EXPECT_EQ(storefile::RoleRowText(folder_, roleId), text);
  }
  // So does a role of an older server's file, which is not copied in.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  const nlohmann::json role = {
      {"roleId", 2000001}, {"worldId", 1}, {"forms", {{{"type", 1}, {"skills", {{"1", "x"}}}}}}};
  const nlohmann::json older = {{"accounts", {{{"uin", 20001}, {"name", "old"}, {"roles", {role}}}}}};
  std::ofstream(folder_ / "accounts.json") << older.dump();
  try {
    AccountStore store(folder_, "vet-pass");
    ADD_FAILURE() << "the older file was read";
  } catch (const devserver::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("accounts.json cannot be read: role 2000001, field forms[0].skills.1: "),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(fs::exists(folder_ / "accounts.json"));
}

}  // namespace
