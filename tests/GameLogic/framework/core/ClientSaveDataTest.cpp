/*
 * Checks how the client's saved records are keyed, loaded, defaulted and written, using a real
 * store file in a temporary folder. A record loads when it is first asked for and reaches the
 * store through its own Save, so the tests change a record, save it, call Restart and read it
 * again. The store, data folder, mini-game host and platform flags are shared by the whole
 * process, and whatever a test replaces has to be put back before the next one runs.
 */
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/core/ClientSaveData.h"

#include <gtest/gtest.h>

#include <map>

#include "CoreTestSupport.h"
#include "Engine/platform/Platform.h"
#include "Engine/platform/TempFolder.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder and its own set of records in data_, apart from the shared
// ClientSaveData::Instance(). The store is static and serves both.
class ClientSaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = engine::testing::MakeTempFolder("lumo-save");
    // This has to come before Restart, because record keys contain a hash of the data folder's
    // path.
    engine::platform::SetDataFolder(folder_);
    Restart();
  }
  void TearDown() override {
    // The store goes first, since its file lies in the folder that is removed below.
    ClientSaveData::SetStore(nullptr);
    engine::platform::ResetDataFolder();
    fs::remove_all(folder_);
  }
  // A new process: a new store on the same file and a new set of records.
  void Restart() {
    // Drops the earlier store first; otherwise the next line would open the same file while that
    // store was still set.
    ClientSaveData::SetStore(nullptr);
    ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(folder_ / "prefs.sqlite"));
    data_ = std::make_unique<ClientSaveData>();
    data_->SetRoleId(1001);
  }
  void Store(std::string_view className, const std::string& text) {
    // Writes raw text past the record classes, under the key without a role. It therefore suits
    // device records such as CommFlagSaveData, not ActorSaveData.
    ClientSaveData::Store().SetString(data_->DataKey(className, false), text);
  }

  fs::path folder_;
  std::unique_ptr<ClientSaveData> data_;
  std::shared_ptr<testing::RecordingLogHandler> log_ = testing::InstallRecordingLog();
};

TEST(TextHashTest, MatchesTheBaseLibraryHash) {
  EXPECT_EQ(ZEngineUtil::GetHashCodeByString("abc"), 1099313834);
  // The hash stops at the first zero character, so "ab\0c" counts as "ab".
  EXPECT_EQ(ZEngineUtil::GetHashCodeByString(std::string("ab\0c", 4)), ZEngineUtil::GetHashCodeByString("ab"));
  // With no characters, both running halves are still at their seed 5381 and are joined as first +
  // second * 1566083941. The unsigned operands let the product wrap at 32 bits.
  EXPECT_EQ(ZEngineUtil::GetHashCodeByString(""), static_cast<int32_t>(5381u + 5381u * 1566083941u));
}

TEST_F(ClientSaveDataTest, KeysJoinPathHashDeviceClassAndRole) {
  // The canonical path is hashed, with links resolved, so the expected key does not depend on how
  // the temporary folder was reached.
  std::string device =
      std::to_string(ZEngineUtil::GetHashCodeByString(fs::canonical(folder_).string())) + engine::platform::DeviceId();
  EXPECT_EQ(data_->GetDataKey<CommFlagSaveData>(), device + "CommFlagSaveData");
  EXPECT_EQ(data_->GetDataKey<ActorSaveData>(), device + "ActorSaveData1001");
}

// The same folder spelt another way (a trailing separator, a dot, a link to it) keeps the same records.
TEST_F(ClientSaveDataTest, TheDataFolderSpeltAnotherWayKeepsItsRecords) {
  data_->GetSaveData<CommFlagSaveData>().Login_SetAgreeUserPrivacy = 1;
  data_->GetSaveData<CommFlagSaveData>().Save();
  const fs::path link = folder_.parent_path() / (folder_.filename().string() + "-link");
  fs::create_directory_symlink(folder_, link);
  for (const std::string& spelling : {folder_.string() + "/", folder_.string() + "//", folder_.string() + "/./",
                                      (folder_ / "x" / "..").string(), link.string()}) {
    engine::platform::SetDataFolder(spelling);
    // Restart opens the file through folder_ whatever the spelling, so a differing key is what
    // could lose the record here. The folder "x" is never created, so resolving the path must not
    // need it to exist.
    Restart();
    EXPECT_EQ(data_->GetSaveData<CommFlagSaveData>().Login_SetAgreeUserPrivacy, 1) << spelling;
  }
  // The link lies beside folder_, not inside it, so TearDown would leave it behind.
  fs::remove(link);
}

TEST_F(ClientSaveDataTest, AFreshInstallHasDefaultsAndStoresNothing) {
  auto& flags = data_->GetSaveData<CommFlagSaveData>();
  EXPECT_EQ(flags.Equip_DecomposeQuality, -1);
  EXPECT_EQ(&data_->GetSaveData<CommFlagSaveData>(), &flags);
  EXPECT_EQ(data_->GetSaveData<SystemSaveData>().settingParams, (std::vector<int32_t>{1, 1, 1, 50, 50, 1, 0, 1, 1}));
  EXPECT_EQ(data_->GetSaveData<SystemSaveJueJiData>().JueJiVibrateOff, 1);
  // Reading a record must not write its defaults to the store.
  EXPECT_FALSE(ClientSaveData::Store().Has(data_->GetDataKey<CommFlagSaveData>()));
}

TEST_F(ClientSaveDataTest, SavesSurviveARestart) {
  data_->GetSaveData<CommFlagSaveData>().Select_Language_Type = 3;
  data_->GetSaveData<CommFlagSaveData>().Save();
  auto& actor = data_->GetSaveData<ActorSaveData>();
  actor.LastSelectLevelID = 42;
  actor.PopPlayTipsNumDic["PopPlayTips7"] = 2;
  actor.PopPlayTipsNumDic["Other"] = 5;  // written, but not read back
  actor.Save();
  data_->GetSaveData<SystemSaveData>().settingParams[3] = 80;
  data_->GetSaveData<SystemSaveData>().Save();
  Restart();
  EXPECT_EQ(data_->GetSaveData<CommFlagSaveData>().Select_Language_Type, 3);
  auto& loaded = data_->GetSaveData<ActorSaveData>();
  EXPECT_EQ(loaded.LastSelectLevelID, 42);
  EXPECT_EQ(loaded.PopPlayTipsNumDic, (std::map<std::string, int32_t>{{"PopPlayTips7", 2}}));
  EXPECT_EQ(data_->GetSaveData<SystemSaveData>().settingParams[3], 80);
}

// A test that swaps in its own store reads that store, not what the records loaded from the one before; the
// record objects stay, since users keep them.
TEST_F(ClientSaveDataTest, ASwappedStoreReplacesWhatTheRecordsLoadedBefore) {
  auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
  flags.Equip_DecomposePinJie = 5;
  flags.Save();
  ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(folder_ / "other.sqlite"));
  // The reference taken before the swap already shows the new store's state, without another
  // GetSaveData.
  EXPECT_EQ(flags.Equip_DecomposePinJie, -1);
  EXPECT_EQ(&ClientSaveData::Instance().GetSaveData<CommFlagSaveData>(), &flags);
  EXPECT_EQ(flags.ConfigName(), data_->GetDataKey<CommFlagSaveData>());
  // This is never saved, so the next swap discards it and the quality reads -1 again.
  flags.Equip_DecomposeQuality = 2;
  ClientSaveData::SetStore(nullptr);  // the default store is the data folder's file, which holds the 5
  EXPECT_EQ(flags.Equip_DecomposeQuality, -1);
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().Equip_DecomposePinJie, 5);
}

TEST_F(ClientSaveDataTest, RolesShareDeviceRecordsButNotActorRecords) {
  data_->GetSaveData<ActorSaveData>().CurCustomBossID = 9;
  data_->GetSaveData<CommFlagSaveData>().HideBattleGm = 1;
  data_->SetRoleId(2002);
  // Nothing was saved, so the 9 stays with role 1001, and role 2002 starts from the default under
  // its own key. The device record has no role in its key and keeps its unsaved 1.
  EXPECT_EQ(data_->GetSaveData<ActorSaveData>().CurCustomBossID, 0);
  EXPECT_EQ(data_->GetSaveData<CommFlagSaveData>().HideBattleGm, 1);
}

TEST_F(ClientSaveDataTest, StoredTextsLoadAsStored) {
  struct Case {
    const char* stored;
    int32_t quality;
    bool warns;
  };
  // An absent member reads 0 rather than the default -1, once the text parses as an object.
  // 4294967298 is 2^32 + 2, which leaves 2. Text that is not an object keeps the defaults without
  // a warning about the member.
  for (const Case& c :
       {Case{R"({"Equip_DecomposePinJie":2})", 0, false},            // absent member reads 0
        Case{R"({"Equip_DecomposeQuality":4294967298})", 2, false},  // low 32 bits
        Case{R"({"Equip_DecomposeQuality":2.5})", -1, true},         // wrong kind keeps the default
        Case{R"({"Equip_DecomposeQuality":"3"})", -1, true}, Case{"not json", -1, false}, Case{"[1,2]", -1, false}}) {
    SCOPED_TRACE(c.stored);
    Store(CommFlagSaveData::kName, c.stored);
    Restart();
    // Loading waits for GetSaveData, so clearing here leaves just the lines of the load under
    // test.
    log_->lines.clear();
    EXPECT_EQ(data_->GetSaveData<CommFlagSaveData>().Equip_DecomposeQuality, c.quality);
    EXPECT_EQ(log_->Contains("Equip_DecomposeQuality is not"), c.warns);
  }
}

TEST_F(ClientSaveDataTest, SettingParamsArePaddedToNine) {
  struct Case {
    const char* stored;
    std::vector<int32_t> params;
  };
  // Missing places are filled with 0, not with their defaults: seven numbers gain two zeros
  // although the last two default to 1. A longer list keeps its tenth number. An empty text or one
  // bad entry brings back the whole default list.
  for (const Case& c : {Case{"1,0,1,20,30,0,1", {1, 0, 1, 20, 30, 0, 1, 0, 0}},
                        Case{"1,2,3,4,5,6,7,8,9,10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                        Case{"", {1, 1, 1, 50, 50, 1, 0, 1, 1}}, Case{"1,x,3", {1, 1, 1, 50, 50, 1, 0, 1, 1}}}) {
    SCOPED_TRACE(c.stored);
    Store(SystemSaveData::kName, std::string(R"({"settingParams":")") + c.stored + "\"}");
    Restart();
    EXPECT_EQ(data_->GetSaveData<SystemSaveData>().settingParams, c.params);
  }
}

// The web edition keeps its records in the mini-game host's storage.
class RecordingHost : public IMiniGameHost {
 public:
  bool IsMiniGame() override { return true; }
  // An unknown key yields an empty string, and operator[] also leaves an empty entry for it in the
  // map.
  std::string GetStorageSync(const std::string& key) override { return storage[key]; }
  void SetStorageSync(const std::string& key, const std::string& value) override { storage[key] = value; }
  std::map<std::string, std::string> storage;
};

TEST_F(ClientSaveDataTest, TheMiniGameEditionSavesToItsHost) {
  auto host = std::make_shared<RecordingHost>();
  MiniGameLib::RegistImp(host);
  auto& jueJi = data_->GetSaveData<SystemSaveJueJiData>();
  jueJi.JueJiVibrateOff = 0;
  jueJi.Save();
  // The member is stored under the name SystemSaveJueJiData, not under the field's name.
  EXPECT_EQ(host->storage[jueJi.ConfigName()], R"({"SystemSaveJueJiData":0})");
  EXPECT_FALSE(ClientSaveData::Store().Has(jueJi.ConfigName()));
  Restart();
  // The default is 1, so this 0 must have come from the host, whose map outlives Restart.
  EXPECT_EQ(data_->GetSaveData<SystemSaveJueJiData>().JueJiVibrateOff, 0);
  // The host is registered for the whole process; left in place, it would take the records of
  // later tests.
  MiniGameLib::RegistImp(nullptr);
}

TEST_F(ClientSaveDataTest, TheCloseLogSwitchSetsTheLevelOnPcOnly) {
  ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(folder_ / "prefs.sqlite"));
  struct Case {
    engine::platform::PlatformFlags flags;
    bool closed;
    uint32_t level;
  };
  engine::platform::PlatformFlags android{.pc = false, .android = true};
  for (const Case& c : {Case{{}, true, 20}, Case{{}, false, 31}, Case{android, true, 7}}) {
    engine::platform::SetFlags(c.flags);
    // 7 differs from both levels set on PC, 20 for closed and 31 for open, so the Android case
    // shows that the switch left the level alone.
    ZLogger::SetLevel(7);
    ZLogger::SetIsCloseLog(c.closed);
    ZLogger::UpdateLogLevel();
    EXPECT_EQ(ZLogger::Level(), c.level);
  }
  engine::platform::ResetFlags();
  ZPlatform::RegistImp(nullptr);
  testing::InstallRecordingLog();
}

}  // namespace
}  // namespace LumoGame
