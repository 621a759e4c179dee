// The login's web-service pieces: the query builder, the platform configuration, the authentication reply, the
// quick-login record and the server directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../core/CoreTestSupport.h"
#include "Engine/platform/Platform.h"
#include "Engine/platform/TempFolder.h"
#include "Engine/storage/CredentialStore.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/RecordingHttp.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/ClientConnectWatcher.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PingCfgMgr.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/session/WorldDirMgr.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

TEST(HttpRequestUrlTest, EscapesReservedAndSpaceAndJoinsPairs) {
  HttpRequestUrl url("http://127.0.0.1:1/auth");
  EXPECT_EQ(url.UrlFullPath(), "http://127.0.0.1:1/auth");
  url.AddParam("uuid", "a b&c");
  url.AddParam("v", "x/y=z-._9");
  url.AddParam("none", std::nullopt);
  // The question mark comes with the first pair. A space turns into a plus and other reserved
  // characters into lower-case percent codes, while - . _ pass unchanged; a parameter without a
  // value still sends its name and an equals sign.
  EXPECT_EQ(url.UrlFullPath(), "http://127.0.0.1:1/auth?uuid=a+b%26c&v=x%2fy%3dz-._9&none=");
  // Escaping works on the UTF-8 bytes, so this one character gives three codes.
  EXPECT_EQ(HttpRequestUrl::Escape("\xe4\xb8\xad"), "%e4%b8%ad");
}

TEST(PlatformConfigTest, PicksTheNamedChannelTheLaterOfEqualNames) {
  auto log = testing::InstallRecordingLog(0);
  PlatformConfigMgr config;
  config.LoadPlatformInfo(R"({"EncKey":"0123456789abcdef","Platform":[
      {"Name":"dev","AuthPath":"http://a/1"},{"Name":"dev","AuthPath":"http://a/2",
       "DownloadImageUrlPath":"http://img/up/load"}]})",
                          "dev");
  EXPECT_EQ(config.AuthUrl(), "http://a/2");
  EXPECT_EQ(config.EncryptKey(), "0123456789abcdef");
  // A key that the chosen entry lacks reads as no value, which is distinct from an empty string.
  EXPECT_EQ(config.DirUrlPath(), std::nullopt);
  // The last segment of the configured address, load, gives way to image and two folders taken
  // from the name. 0xabc is 2748 and 0x123 is 291; a quarter of each, rounded down, is 687 and 72.
  // A name that does not start with hexadecimal digits gives an empty path.
  EXPECT_EQ(config.ConvertImagePath("abc123ff"), "http://img/up/image/687/72/abc123ff");
  EXPECT_EQ(config.ConvertImagePath("xyz123ff"), "");

  // A second load replaces the outcome of the first: the empty name picks no entry, although dev
  // is there, and this is not logged as an error.
  config.LoadPlatformInfo(R"({"Platform":[{"Name":"dev"}]})", "");
  EXPECT_EQ(config.CurrentPlatform(), nullptr);
  EXPECT_TRUE(log->lines.empty());
}

TEST(PlatformConfigTest, AnOverridingOriginKeepsEachAddressPathAndQuery) {
  auto log = testing::InstallRecordingLog(0);  // the manager's own load of the packaged file may fail here
  struct Case {
    const char* address;
    const char* moved;
  };
  // The scheme, host and port are swapped and everything after them is kept. An address with no
  // path gains none, and text without a scheme is left as it is.
  const Case cases[] = {{"http://127.0.0.1:8080/auth", "http://127.0.0.1:5000/auth"},
                        {"https://svc.example/a/dir?x=1", "http://127.0.0.1:5000/a/dir?x=1"},
                        {"http://host:1", "http://127.0.0.1:5000"},
                        {"relative/path", "relative/path"}};
  for (const Case& c : cases) {
    // The origin is passed with a trailing slash, which must not be doubled in front of the path.
    EXPECT_EQ(PlatformConfigMgr::WithOrigin(c.address, "http://127.0.0.1:5000/"), c.moved) << c.address;
  }
  EXPECT_EQ(PlatformConfigMgr::WithOrigin("http://a/b", ""), "http://a/b");

  PlatformConfigMgr::ServiceOriginOverride = "http://127.0.0.1:5000";
  PlatformConfigMgr config;
  config.LoadPlatformInfo(R"({"Platform":[{"Name":"dev","DirChannelName":"http://x/ch",
      "AuthPath":"http://a:1/auth","DirPath":"http://a:1/dir"}]})",
                          "dev");
  // Cleared before the addresses are read, so the values below show that they were moved by the
  // time loading ended. The setting is static and would otherwise carry over into later tests.
  PlatformConfigMgr::ServiceOriginOverride.clear();
  EXPECT_EQ(config.AuthUrl(), "http://127.0.0.1:5000/auth");
  EXPECT_EQ(config.DirUrlPath(), "http://127.0.0.1:5000/dir");
  EXPECT_EQ(config.DirChannelName(), "http://x/ch");  // a name, not an address
}

TEST(AuthReplyTest, ParsesTheReplyAndItsClientResults) {
  struct Case {
    const char* text;
    int32_t ret;
    uint32_t uin;
  };
  // The first uin is 2^32 + 1, which leaves 1 in 32 bits. The next four rows each lack something
  // further along: info gives -2, the account fields -3, channelname -4 and channeltype -5. An
  // incomplete reply leaves uin at 0 even where the text had one, and a non-zero ret from the
  // server is passed on as it came.
  const Case cases[] = {
      {R"({"ret":0,"info":"","uin":4294967297,"authtime":5,"loginkey":"k","channelname":"c","channeltype":1})", 0, 1},
      {R"({"ret":0})", -2, 0},
      {R"({"ret":0,"info":""})", -3, 0},
      {R"({"ret":0,"info":"","uin":1,"authtime":1,"loginkey":"k"})", -4, 0},
      {R"({"ret":0,"info":"","uin":1,"authtime":1,"loginkey":"k","channelname":"c"})", -5, 0},
      {R"({"ret":7,"info":"","uin":3})", 7, 0},
  };
  for (const Case& c : cases) {
    auto obj = AccountAuthMgr::ParseAuthResult(c.text);
    ASSERT_NE(obj, nullptr) << c.text;
    EXPECT_EQ(obj->ret, c.ret) << c.text;
    EXPECT_EQ(obj->uin, c.uin) << c.text;
  }
  // Text that is not JSON gives null instead of a result with an error code, so callers must check
  // for it. The tip for null uses -2, the same code as a reply without info.
  EXPECT_EQ(AccountAuthMgr::ParseAuthResult("not json"), nullptr);
  EXPECT_EQ(AccountAuthMgr::AuthResultErrorTip(nullptr), "auth login failed, Ret:-2");

  // The fields after channeltype are optional, as the first row above succeeds without them.
  // createtime arrives as a string and is converted, and is_bind_guest 2 reads as not bound, so
  // that field is not a plain zero or non-zero flag.
  auto full = AccountAuthMgr::ParseAuthResult(
      R"({"ret":0,"info":"","uin":1,"authtime":1,"loginkey":"k","channelname":"c","channeltype":2,
          "createtime":"1700000000","is_bind_guest":2,"regionid":4})");
  EXPECT_EQ(full->createtime, 1700000000u);
  EXPECT_FALSE(full->isbind);
  EXPECT_EQ(full->regionid, 4);
}

// Joins the raw bytes of every regular file below the folder, so a search also covers files that
// SQLite may keep beside the database.
std::string ReadAll(const fs::path& folder) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

// Replaces the two static stores behind the saved data, preferences in a temporary database and
// credentials in memory, so a test's passwords are kept in no lasting credential store. Both are
// taken out again after each test.
class QuickAuthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = engine::testing::MakeTempFolder("lumo-quick-auth");
    ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(folder_ / "prefs.sqlite"));
    QuickAuthSaveData::SetCredentials(
        std::make_shared<engine::storage::CredentialStore>(engine::storage::CredentialBackend::Memory));
  }
  void TearDown() override {
    // The store is let go before the folder is removed, because an open database file cannot be
    // deleted on Windows.
    ClientSaveData::SetStore(nullptr);
    QuickAuthSaveData::SetCredentials(nullptr);
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(QuickAuthTest, ThePasswordStaysOutOfTheSavedFileAndAnOldPlainOneMoves) {
  ClientSaveData data;
  auto& record = data.GetSaveData<QuickAuthSaveData>();
  record.m_uuid = "veteran";
  record.SetPassword("s3cret-pass");
  record.Save();
  EXPECT_EQ(data.GetSaveData<QuickAuthSaveData>().Password(), "s3cret-pass");

  // A record of an older build, with the password in its text.
  ClientSaveData::Store().SetString(record.ConfigName(), R"({"uuid":"old","pwd":"plain-pass"})");
  // A new ClientSaveData is needed to read the replaced text, since the record held by data was
  // made before it.
  ClientSaveData reloaded;
  auto& old = reloaded.GetSaveData<QuickAuthSaveData>();
  EXPECT_EQ(old.Password(), "plain-pass");
  old.Save();
  ClientSaveData::SetStore(nullptr);  // closes the file
  // The search goes over raw bytes, so a password that was overwritten in the database but still
  // lay in one of its pages would be found too.
  std::string onDisk = ReadAll(folder_);
  EXPECT_EQ(onDisk.find("s3cret-pass"), std::string::npos);
  EXPECT_EQ(onDisk.find("plain-pass"), std::string::npos);
  // Both passwords were saved under the same service and record name, so the later one has
  // replaced the first.
  EXPECT_EQ(QuickAuthSaveData::Credentials().Get(QuickAuthSaveData::kCredentialService, old.ConfigName()),
            "plain-pass");
}

// A directory that holds the awkward cases together: a null world, identifiers written as numbers
// in one list and as strings in others, two roles of equal level, a role without a name, and an
// update address that is not a web address.
constexpr const char* kDirectory = R"({
  "world_list":[
    {"world_id":3,"world_name":"Three","state":"open|run","conn_ip":"127.0.0.1","conn_port":9},
    {"world_id":11,"world_name":"Eleven","state":"open|run|new","conn_ip":"127.0.0.1","conn_port":9},
    {"world_id":2,"world_name":"Two","state":"open","conn_ip":"127.0.0.1","conn_port":9},
    null],
  "last_vist_worlds":["11","3"],
  "role_world_ids":[{"world_id":"3","level":"5","role_name":"a"},{"world_id":"3","level":"9","role_name":"b"},
                    {"world_id":"3","level":"9","role_name":"c"},{"world_id":"2","level":"1","role_name":""}],
  "gray_world":[3],
  "gray_update":{"name":"g","asseturl":"file:///etc","update":2,"prog_url":"https://x/p.apk"}
})";

TEST(WorldDirTest, ParsesSortsGroupsAndKeepsOnlyWebAddresses) {
  WorldDirMgr dir;
  ASSERT_TRUE(dir.ParseDirJson(kDirectory));
  std::vector<int32_t> ids;
  for (const auto& world : dir.worldList()) ids.push_back(world->id);
  // The null entry is dropped. World 2 has the lowest id but is open without running, so it comes
  // last, and 11 goes ahead of 3 because it is new.
  EXPECT_EQ(ids, (std::vector<int32_t>{11, 3, 2}));  // running first, new first, then by id
  // World 3 has roles of level 5, 9 and 9: the highest level wins and the earlier of equals stays,
  // which is b. World 2 has only a role with an empty name, which counts as no role.
  EXPECT_EQ(dir.GetAccoundSvrLoginInfo(3)->m_playerName, "b");
  EXPECT_EQ(dir.GetAccoundSvrLoginInfo(2), nullptr);
  // The answer is the last entry of the visited list, not the first.
  EXPECT_EQ(dir.GetLastVisitWorldId(), 3);
  EXPECT_EQ(dir.GetFirstNewWorldId(), 11);
  EXPECT_EQ(dir.GetLastOpenWorldInfo()->id, 11);
  // The update is offered for the worlds in gray_world only, so 3 has one and 11 has none. Its
  // file address is emptied while the https one is kept; one bad address does not discard the
  // whole update.
  ASSERT_NE(dir.CheckNeedGrayUpdate(3), nullptr);
  EXPECT_EQ(dir.CheckNeedGrayUpdate(3)->m_assetUrl, "");
  EXPECT_EQ(dir.CheckNeedGrayUpdate(3)->m_progUrl, "https://x/p.apk");
  EXPECT_EQ(dir.CheckNeedGrayUpdate(11), nullptr);

  EXPECT_FALSE(dir.ParseDirJson(R"({"nothing":1})"));
  EXPECT_EQ(dir.worldList().size(), 3u);  // the previous directory stays
}

TEST(WorldDirTest, StatesTheirTextsIconsAndRefusals) {
  // Each word sets one bit, and together they make 2 + 4 + 8 = 14, or 0xE. Words must match
  // exactly: the capital in Open and the space after run leave both unrecognised, so the state is
  // 0.
  EXPECT_EQ(WorldState::Parse("open|run|new"), 0xE);
  EXPECT_EQ(WorldState::Parse("Open|run "), 0);
  WorldInfo world;
  world.state = WorldState::Parse("open");
  std::string tip;
  // Being open is not enough to enter; the world must also be running. The icon is judged apart
  // from that, so this refused world does not show the icon of a world with no state at all.
  EXPECT_FALSE(world.CanEnter(tip));
  EXPECT_EQ(world.StateIconName(), "dl_img_zt001");
  world.state = 0;
  EXPECT_EQ(world.StateIconName(), "dl_img_zt002");
  world.state = WorldState::Parse("open|run|hot");
  EXPECT_TRUE(world.CanEnter(tip));
  EXPECT_EQ(world.StateIconName(), "dl_img_zt003");
}

// Outside the browser a world on a WebSocket says that it cannot be reached, whatever its state.
TEST(WorldDirTest, AWebSocketWorldIsOutOfReachOutsideTheBrowser) {
  // The implementation and the platform flags are global, so both are undone at the end of the
  // test.
  ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  WorldInfo world;
  world.state = WorldState::Parse("open|run");
  for (const char* host : {"127.0.0.1", "ws://127.0.0.1", "wss://worlds.example"}) {
    world.host = host;
    for (bool web : {false, true}) {
      engine::platform::SetFlags({.pc = !web, .web = web});
      // Two of the three hosts carry a WebSocket scheme, so differing from the plain address picks
      // them out. The plain host stays in reach on both platforms, and in the web passes no host
      // is out of reach.
      const bool out = !web && world.host != "127.0.0.1";
      EXPECT_EQ(world.IsOutOfReachHere(), out) << host << web;
      EXPECT_EQ(world.StateText(), out ? "Web only" : "Smooth") << host << web;
      EXPECT_EQ(world.StateIconName(), out ? "dl_img_zt002" : "dl_img_zt001") << host << web;
    }
  }
  engine::platform::ResetFlags();
  ZPlatform::RegistImp(nullptr);
}

}  // namespace
}  // namespace LumoGame

namespace LumoGame {
namespace {

// Answers as a mini-game host on iOS, which is the one condition the shop rule below adds to the
// review rule.
class IosMiniGame : public IMiniGameHost {
 public:
  bool IsMiniGame() override { return true; }
  std::string GetPlatform() override { return MiniGameLib::m_iosPlatformName; }
};

TEST(WorldDirTest, AWorldUnderReviewHidesItsShopOnlyInTheBrowserOnAnIosHost) {
  ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  // Review needs a value of exactly 1 and the browser; 2 does not count, so the field is not a
  // plain flag. Hiding the shop needs an iOS host as well: the second row is under review but
  // keeps its shop.
  const struct {
    uint32_t pingShen;
    bool web, ios, review, noShop;
  } cases[] = {
      {1, true, true, true, true},   {1, true, false, true, false}, {1, false, true, false, false},
      {0, true, true, false, false}, {2, true, true, false, false},
  };
  for (const auto& c : cases) {
    engine::platform::SetFlags({.pc = !c.web, .web = c.web});
    // Null leaves no mini-game host registered, which serves as the case that is not iOS.
    MiniGameLib::RegistImp(c.ios ? std::make_shared<IosMiniGame>() : nullptr);
    WorldInfo world;
    world.ispingshen = c.pingShen;
    EXPECT_EQ(world.IsWebGLPingShen(), c.review) << c.pingShen << c.web << c.ios;
    EXPECT_EQ(world.IsNotCanShowShop(), c.noShop) << c.pingShen << c.web << c.ios;
  }
  MiniGameLib::RegistImp(nullptr);
  engine::platform::ResetFlags();
  ZPlatform::RegistImp(nullptr);
}

TEST(PingCfgTest, TheFirstBandHoldingThePingElseTheHighestBand) {
  ResDef::PingConfig good{.ID = 1, .PingRangeMin = 0, .PingRangeMax = 100};
  ResDef::PingConfig slow{.ID = 2, .PingRangeMin = 50, .PingRangeMax = 300};
  // This band is empty, as its minimum lies above its maximum, so it holds no ping. It shares its
  // maximum of 300 with slow to make a tie for the highest band.
  ResDef::PingConfig alsoSlow{.ID = 3, .PingRangeMin = 301, .PingRangeMax = 300};
  std::vector<const ResDef::PingConfig*> rows{&good, &slow, &alsoSlow};
  // 60 lies in both 0 to 100 and 50 to 300, so the order of the rows decides. 5000 lies in none
  // and falls back to the highest maximum, where slow wins the tie by coming first. Without rows
  // the result is null.
  EXPECT_EQ(PingCfgMgr::Select(rows, 60), &good);
  EXPECT_EQ(PingCfgMgr::Select(rows, 200), &slow);
  EXPECT_EQ(PingCfgMgr::Select(rows, 5000), &slow);
  EXPECT_EQ(PingCfgMgr::Select({}, 10), nullptr);
}

}  // namespace
}  // namespace LumoGame

namespace LumoGame {
namespace {

using testing::RecordingHttp;

// Requests go to a recorder instead of the network. It keeps each address and the callback of the
// latest request, so a test plays the server by calling that callback with whatever reply it
// needs.
class AuthRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = testing::InstallRecordingLog(0xC);
    ZHttpRequest::RegistImp(http_);
    PlatformConfigMgr::Instance().LoadPlatformInfo(R"({"Platform":[{"Name":"dev","DirChannelName":"ch",
        "AuthPath":"http://127.0.0.1:1/auth"}]})",
                                                   "dev");
  }
  void TearDown() override { ZHttpRequest::RegistImp(nullptr); }
  std::shared_ptr<testing::RecordingLogHandler> log_;
  std::shared_ptr<RecordingHttp> http_ = std::make_shared<RecordingHttp>();
  AccountAuthMgr auth_;
};

TEST_F(AuthRequestTest, BothFormsSendTheirQueryInOrderAndAFailedRequestKeepsTheAccount) {
  auth_.RequestAuth("sam smith", "p&ss");
  ZJsonData sdk;
  sdk.AddDictData("token", std::string("t/1"));
  sdk.AddDictData("openid", std::string("o"));
  auth_.RequestAuth(sdk);
  ASSERT_EQ(http_->urls.size(), 2u);
  // Empty values are still sent with their names. For the second form the pairs given by the
  // caller come first, in the order they were added, then the fixed ones, and pkg_name takes the
  // configured DirChannelName.
  EXPECT_EQ(http_->urls[0], "http://127.0.0.1:1/auth?uuid=sam+smith&passwd=p%26ss&zavgame_uuid=");
  EXPECT_EQ(http_->urls[1],
            "http://127.0.0.1:1/"
            "auth?token=t%2f1&openid=o&device_id=&channel_type=&statistics_name=&zavgame_uuid=&pkg_name=ch");

  http_->last(CSMsgResult::NoError,
              R"({"ret":0,"info":"","uin":5,"authtime":1,"loginkey":"k","channelname":"c","channeltype":1})");
  ASSERT_TRUE(auth_.IsAuthSuccess());
  // The same callback is answered three times in turn. A request that failed on the way says
  // nothing about the account, so the earlier success stands; a reply in which the server refuses,
  // here with ret 7, does clear it.
  http_->last(CSMsgResult::PingTimeOut, "");
  EXPECT_TRUE(auth_.IsAuthSuccess());
  http_->last(CSMsgResult::NoError, R"({"ret":7,"info":""})");
  EXPECT_FALSE(auth_.IsAuthSuccess());
  // The password was part of a request address, so the log lines are searched for it as it was
  // typed.
  for (const auto& line : log_->lines) EXPECT_EQ(line.Message.find("p&ss"), std::string::npos);
}

}  // namespace
}  // namespace LumoGame

namespace LumoGame {
namespace {

// The device identifier is made once in its folder and read back by every later start; without a directory no
// file is made and the identifier sent is empty.
TEST(GuidMgrTest, TheIdentifierFileIsMadeOnceAndReadByLaterStarts) {
  fs::path folder = engine::testing::MakeTempFolder("lumo-guid");
  GuidMgr first(folder.string());
  EXPECT_FALSE(first.ZavGameUUID().empty());
  EXPECT_TRUE(fs::exists(folder / "zavworks" / "uuid"));
  // The second manager is given nothing but the folder, so an equal identifier shows that it read
  // the file instead of making a new one.
  GuidMgr second(folder.string());
  EXPECT_EQ(second.ZavGameUUID(), first.ZavGameUUID());
  fs::remove_all(folder);

  // GetSDCardDir supplies no directory here, so there is nowhere to keep a file and CreateGuidFile
  // reports false.
  GuidMgr none(GuidMgr::GetSDCardDir());
  EXPECT_EQ(none.ZavGameUUID(), "");
  EXPECT_FALSE(none.CreateGuidFile());
}

TEST(VersionCheckReplyTest, OnlyANonZeroUpdateOfAGoodReplyAsksForANewProgram) {
  // Both the result and the text must be good. A missing update field counts as zero, text that
  // cannot be parsed asks for nothing, and a failed request is refused even when its text carries
  // update 1.
  EXPECT_TRUE(ClientConnectWatcher::NeedsNewProgram(CSMsgResult::NoError, R"({"update":2})"));
  EXPECT_FALSE(ClientConnectWatcher::NeedsNewProgram(CSMsgResult::NoError, R"({"update":0})"));
  EXPECT_FALSE(ClientConnectWatcher::NeedsNewProgram(CSMsgResult::NoError, R"({"name":"x"})"));
  EXPECT_FALSE(ClientConnectWatcher::NeedsNewProgram(CSMsgResult::NoError, "not json"));
  EXPECT_FALSE(ClientConnectWatcher::NeedsNewProgram(CSMsgResult::PingTimeOut, R"({"update":1})"));
}

}  // namespace
}  // namespace LumoGame
