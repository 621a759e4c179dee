// The packaged configuration, the start-up texts, the version request and reply, and the local index.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameLogic/framework/boot/AssetUpdater.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/boot/GameMain.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "GameLogic/framework/boot/StartupTextDefine.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace LumoGame {
namespace {
namespace fs = std::filesystem;

// Found from the running binary through /proc: for /b/bin/test the package is /b/package.
fs::path BuiltPackage() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "package"; }

TEST(BaseConfigInfoTest, ReadsTheKeysAndKeepsTheCallersPlatformName) {
  std::string error;
  const std::string text = R"({"channel":"guanwang","verurl":"http://v/check","version":"1.2","stage":2,
    "hide_fps":1,"obb_ver":0,"local_area_name":"TW","isH5":1})";
  ASSERT_TRUE(BaseConfigInfo::Init("", text, error));
  EXPECT_EQ(BaseConfigInfo::PlatformName, "guanwang");
  EXPECT_FALSE(BaseConfigInfo::showFps);
  EXPECT_FALSE(BaseConfigInfo::enableObbSplitMode());
  EXPECT_EQ(BaseConfigInfo::localAreaType, LocalAreaType::TW);
  EXPECT_TRUE(BaseConfigInfo::IsH5);
  // A caller's name wins over the channel, which only fills in for an empty one. Keys absent from
  // this text fall back to their defaults although the settings are static: showFps returns to
  // true and the area goes from TW to CN.
  ASSERT_TRUE(BaseConfigInfo::Init("ios", R"({"channel":"guanwang"})", error));
  EXPECT_EQ(BaseConfigInfo::PlatformName, "ios");
  EXPECT_TRUE(BaseConfigInfo::showFps);
  EXPECT_EQ(BaseConfigInfo::localAreaType, LocalAreaType::CN);
  // With neither a caller's name nor a channel the platform name has no value at all, which
  // differs from an empty text.
  ASSERT_TRUE(BaseConfigInfo::Init("", "{}", error));
  EXPECT_FALSE(BaseConfigInfo::PlatformName);
  EXPECT_FALSE(BaseConfigInfo::Init("", "{not json", error));
  EXPECT_EQ(error, "parse config json error");
}

TEST(BaseConfigInfoTest, VersionJoinsTheContentVersionOnceKnown) {
  BaseConfigInfo::AppVer = "1.2";
  BaseConfigInfo::AbVersion = "";
  EXPECT_EQ(BaseConfigInfo::Version(), "1.2");
  BaseConfigInfo::AbVersion = "3";
  EXPECT_EQ(BaseConfigInfo::Version(), "1.2.3");
  BaseConfigInfo::AppVer.reset();
  EXPECT_EQ(BaseConfigInfo::Version(), "3") << "no bare dot before the content version";
  // The fields are static and outlive the test; a content version left here would show up in later
  // version texts.
  BaseConfigInfo::AbVersion = "";
}

TEST(ZPlatformTest, TheVersionRequestCarriesItsKeysInOrder) {
  std::string error;
  ASSERT_TRUE(BaseConfigInfo::Init("", R"({"channel":"guanwang","verurl":"http://v/check","stage":2})", error));
  BaseConfigInfo::IsAssetScript = false;
  // The whole address is compared, so a moved or dropped key fails the test. The second argument
  // becomes repairClient=1, and real_channel stays in the request though it is empty.
  EXPECT_EQ(ZPlatform::GetCheckVersionUrl("1.2.3", true),
            "http://v/check?channel=guanwang&real_channel=&ver=1.2.3&script=0&stage=2&repairClient=1&pid=0"
            "&haveHotNativeLib=0");
}

class StartupTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseUtil::SetStreamingAssetsDir(BuiltPackage().string());
    StartupTextConfigMgr::Instance().Reload();
    BootTextConfigMgr::Instance().Reload();
  }
  const StartupTextConfigMgr& texts = StartupTextConfigMgr::Instance();
};

TEST_F(StartupTextTest, FormatsOnlyWithTheRowsArgumentCount) {
  using T = StartupTextDefine;
  EXPECT_EQ(texts.GetText(T::ID_STARTUP_GAME_ETNERING), "Entering the game");
  EXPECT_EQ(texts.Get(T::ID_STARTUP_VERSION_INFO, "1.0.0.7"), "Version 1.0.0.7");
  // This row takes one argument. With none or with two the result is an empty text, not a
  // half-filled one, and an unknown id gives the same.
  EXPECT_EQ(texts.Get(T::ID_STARTUP_VERSION_INFO), "");
  EXPECT_EQ(texts.Get(T::ID_STARTUP_VERSION_INFO, 1, 2), "");
  EXPECT_EQ(texts.Get(T::ID_STARTUP_PREPARE_FAILED, "disk"), "The content could not be prepared:\ndisk");
  EXPECT_EQ(texts.Get(999999), "");
}

TEST_F(StartupTextTest, ColourMarkupBecomesColourTagsForKnownColours) {
  const BootTextConfigMgr& boot = BootTextConfigMgr::Instance();
  // Colour 1 is known and becomes a colour tag; 77 is not, so both its opening and closing tags
  // vanish and the word between them stays.
  EXPECT_EQ(boot.ApplyColor("a <cid=1>gold</cid> and <cid=77>plain</cid>"), "a <color=#F0D58A>gold</color> and plain");
  EXPECT_EQ(boot.ApplyColor("no markup"), "no markup");
}

TEST(DIrevStartupTest, SizesReadAsThePlayerSeesThem) {
  // 2621440 / 1048576 = 2.5, shown with three decimals.
  EXPECT_EQ(DIrevStartup::GetDataSize(2621440), "2.500M");
  struct Case {
    float size;
    // A unit starts just above its power of 1024: 1024 is still bytes, 1025 / 1024 rounds to
    // 1.00KB, and 1048576 is still 1024.00KB.
    const char* text;
  } cases[] = {{1024, "1024B"}, {1025, "1.00KB"}, {1048576, "1024.00KB"}, {1048577, "1.00M"}};
  for (const Case& c : cases) EXPECT_EQ(DIrevStartup::GetDownDataSize(c.size), c.text) << c.size;
}

TEST(AssetUpdaterTest, ReadsTheReplyByItsUpdateType) {
  // An update written as 2.0 is not taken for the integer 2: the reply counts as no update and its
  // error text is not passed on.
  AssetVerInfo none = AssetUpdater::ParseVerInfo(R"({"update":2.0,"err":"x","prog_url":"u"})");
  EXPECT_EQ(none.m_updateType, AssetUpdateType::UPDATE_NONE);
  EXPECT_FALSE(none.m_err);
  // Type 3 carries its message but not the prog_url of the same reply; type 2 below takes the
  // address and size.
  AssetVerInfo error = AssetUpdater::ParseVerInfo(R"({"update":3,"err":"stop","prog_url":"u"})");
  EXPECT_EQ(error.m_err, "stop");
  EXPECT_FALSE(error.m_progUrl);
  AssetVerInfo program =
      AssetUpdater::ParseVerInfo(R"({"update":2,"err":"new","prog_url":"https://p","prog_size":7,"prog_help":"h"})");
  EXPECT_EQ(program.m_progUrl, "https://p");
  EXPECT_EQ(program.m_progSize, 7);
  EXPECT_EQ(UpdateTypeName(AssetUpdateType::UPDATE_REPAIR_CLIENT), "UPDATE_REPAIR_CLIENT");
  // A value outside the enum falls back to its number.
  EXPECT_EQ(UpdateTypeName(static_cast<AssetUpdateType>(9)), "9");
}

TEST(ReleaseUtilTest, OnlyWebAndStoreAddressesOpen) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {{"https://example.org/help", true},
               {"http://x", true},
               {"market://details?id=1", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"https://", false},
               {"", false}};
  for (const Case& c : cases) EXPECT_EQ(ReleaseUtil::IsOpenableUrl(c.url), c.opens) << c.url;
  EXPECT_TRUE(IsWebAddress("http://127.0.0.1/content"));
  EXPECT_FALSE(IsWebAddress("file:///tmp"));
}

class LocalIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir);
    ZavGame::AssetBundleUtil::SetExternAssetBundleDir(dir.string() + "/");
    // Reset so that no index or error from an earlier test remains in the singleton.
    AssetVersionMgr::ResetInstance();
  }
  void TearDown() override {
    fs::remove_all(dir);
    AssetVersionMgr::ResetInstance();
  }
  void WriteRoot(const std::string& text) { std::ofstream(dir / "root.bytes") << text; }

  fs::path dir = fs::temp_directory_path() / ("lumo-index-" + std::to_string(::getpid()));
  AssetVersionMgr& versions() { return AssetVersionMgr::Instance(); }
};

TEST_F(LocalIndexTest, ARepeatedIndexPathIsAnErrorThatStopsTheStart) {
  WriteRoot(R"({"ver":"5","list":[{"path":"a.bytes","md5":"1","size":1},{"path":"a.bytes","md5":"1","size":1},
    {"path":"b.bytes","md5":"1","size":1}]})");
  EXPECT_FALSE(versions().ReadBaseInfo());
  EXPECT_TRUE(versions().haveErr());
  // Three entries with two distinct paths leave two in the list, even though the read as a whole
  // has failed.
  EXPECT_EQ(versions().LocalIndexList().size(), 2u);
}

TEST(ParseAssetMd5ListTest, APathThatIsNotAPlainFileNameRefusesTheList) {
  for (const char* path : {"../evil.ab", "sub/a.ab", "..", ".", "", "a\\b"}) {
    std::string error;
    std::string text = R"({"list":[{"path":"ok.ab","size":1},{"path":")" + std::string(path) + R"(","size":1}]})";
    // The list begins with a good entry, so one bad path refuses all of it and not just its own
    // entry.
    EXPECT_FALSE(ZavGame::AssetBundleUtil::ParseAssetMd5List("u", text, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  std::string error;
  EXPECT_TRUE(ZavGame::AssetBundleUtil::ParseAssetMd5List("u", R"({"list":[{"path":"ok.ab","size":1}]})", error));
}

TEST_F(LocalIndexTest, AMissingOrVersionlessRootIsAnError) {
  EXPECT_FALSE(versions().ReadBaseInfo());
  EXPECT_EQ(versions().error().rfind("Read file failed: ", 0), 0u);
  WriteRoot(R"({"ver":"","list":[]})");
  EXPECT_FALSE(versions().ReadBaseInfo());
  EXPECT_EQ(versions().error(), "read local version failed");
}

TEST_F(LocalIndexTest, AnEntryChangesByItsChecksumTextsAndCompressionFlag) {
  WriteRoot(R"({"ver":"5","list":[{"path":"a.bytes","md5":"m1","size":1},
    {"path":"b.bytes","md5":"m1","md5_ex":"x1","size":1}]})");
  // The local index is loaded first, as IsNeedUpdate compares against it.
  ASSERT_TRUE(versions().ReadBaseInfo());
  auto entry = [](const char* path, const char* md5, const char* ex, bool com) {
    ZavGame::AssetMd5FileInfo info;
    info.m_md5FilePath = path;
    info.m_md5Content = md5;
    if (ex) info.m_md5ExContent = ex;
    info.m_compress = com;
    return info;
  };
  // The local a.bytes has no md5_ex, so md5 decides and the other text is ignored.
  EXPECT_FALSE(versions().IsNeedUpdate(entry("a.bytes", "m1", "other", false)));
  EXPECT_TRUE(versions().IsNeedUpdate(entry("a.bytes", "m2", nullptr, false)));
  EXPECT_TRUE(versions().IsNeedUpdate(entry("a.bytes", "m1", nullptr, true)));
  // The local b.bytes has an md5_ex, which then decides in place of md5: x1 matches although md5
  // differs, and x2 below differs although md5 matches.
  EXPECT_FALSE(versions().IsNeedUpdate(entry("b.bytes", "m9", "x1", false)));
  EXPECT_TRUE(versions().IsNeedUpdate(entry("b.bytes", "m1", "x2", false)));
  EXPECT_TRUE(versions().IsNeedUpdate(entry("c.bytes", "m1", nullptr, false)));
}

TEST(GameMainTest, AMissingFixedPointTableEndsTheStart) {
  fs::path empty = fs::temp_directory_path() / ("lumo-nolut-" + std::to_string(::getpid()));
  fs::create_directories(empty / "ab");
  ReleaseUtil::SetStreamingAssetsDir(empty.string());
  // Points at a folder that this test does not create, so no table found there can stand in for
  // the missing one.
  ZavGame::AssetBundleUtil::SetExternAssetBundleDir(empty.string() + "/data/");
  EXPECT_FALSE(GameMain::InitFixedLib());
  // A table that exists but is far too short must fail as a missing one does.
  std::ofstream(empty / "ab" / "assets_resources_config_fixlibdata_fix64lutdata.bytes.ab") << "short";
  EXPECT_FALSE(GameMain::InitFixedLib());
  // Puts the built package back for later tests; the call after it shows that earlier failures do
  // not block a good start.
  ReleaseUtil::SetStreamingAssetsDir(BuiltPackage().string());
  EXPECT_TRUE(GameMain::InitFixedLib());
  fs::remove_all(empty);
}

}  // namespace
}  // namespace LumoGame
