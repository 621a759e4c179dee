// The whole boot against the development server on loopback: a first start, an update to a second version, an
// update killed on the way, and hostile updates. One world serves the suite, as one process runs the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "Engine/core/Log.h"
#include "Engine/image/Image.h"
#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/boot/AssetBundlePrepare.h"
#include "GameLogic/framework/boot/AssetUpdater.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/BootScenes.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/boot/DownloadUIBase.h"
#include "GameLogic/framework/boot/GameMain.h"
#include "GameLogic/framework/boot/ReleaseConfirmBehaviour.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameNative/zip/ArchiveTestFiles.h"
#include "Package.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/bundle/BundleArchive.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavProtoBase/BLogger.h"
#include "ZavProtoBase/Crc32.h"
#include "devserver/net/HttpServer.h"
#include "devserver/start/DevServer.h"
#include "steps/BundlePacker.h"

namespace LumoGame {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

uint32_t Crc(const std::string& bytes) {
  return Crc32::ComputeChecksum({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).generic_string()] = ReadText(entry.path());
  }
  return files;
}

// Content damaged past its checksum: 64 bytes a third of the way in flipped.
std::string Garbled(const std::string& good) {
  std::string bytes = good;
  for (size_t at = bytes.size() / 3; at < bytes.size() && at < bytes.size() / 3 + 64; ++at) bytes[at] ^= 0x5A;
  return bytes;
}

std::string Emptied(const std::string&) { return {}; }

fs::path BuiltContent() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "content"; }

fs::path SourceContent() {
  const char* source = std::getenv("LUMO_SOURCE_DIR");
  fs::path root = source ? fs::path(source) : fs::canonical("/proc/self/exe").parent_path() / "../../..";
  return root / "content";
}

// The warnings logged while it lives.
struct WarningLog {
  WarningLog()
      : id(engine::Log::Subscribe([this](engine::LogLevel level, std::string_view message) {
          if (level == engine::LogLevel::Warning) lines.emplace_back(message);
        })) {}
  ~WarningLog() { engine::Log::Unsubscribe(id); }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;

  std::vector<std::string> lines;
  int id;
};

class BootTest : public ::testing::Test {
 protected:
  static inline fs::path base;
  static inline engine::World* world = nullptr;
  static inline engine::net::NetPump* net = nullptr;
  static inline devserver::DevServer* server = nullptr;
  static inline std::mutex logMutex;
  static inline std::vector<std::string> requests;

  // The boot installs the game's process-wide services (its log, resources and platform) for good, as the one
  // program does: the suite runs in a process of its own, never among other tests.
  static bool RunsAlone() {
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    return run.test_to_run_count() == run.current_test_suite()->test_to_run_count();
  }

  static void SetUpTestSuite() {
    if (!RunsAlone()) return;
    base = fs::temp_directory_path() / ("lumo-boot-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    MakeVersion("1", "Version one", {});
    MakeVersion("2", "Version two", {"boot"});
    Publish("1");
    devserver::DevServerOptions options;
    options.publishFolder = base / "publish";
    server = new devserver::DevServer(options, [](const std::string& line) {
      std::lock_guard lock(logMutex);
      requests.push_back(line);
    });
    server->Http().Start();
    world = new engine::World();
    net = new engine::net::NetPump(*world);
    RegisterBootScenes(*world);
  }

  static void TearDownTestSuite() {
    if (server == nullptr) return;
    delete net;
    delete world;
    delete server;
    fs::remove_all(base);
  }

  // The built content with a notice in the named groups, packed as that version.
  static void MakeVersion(const std::string& version, const std::string& notice,
                          const std::vector<std::string>& changedGroups) {
    fs::path built = base / ("built" + version);
    fs::copy(BuiltContent(), built, fs::copy_options::recursive);
    for (const char* group : {"boot", "home"}) WriteText(built / group / "notice.txt", "Version one");
    for (const std::string& group : changedGroups) WriteText(built / group / "notice.txt", notice);
    ZavGame::AssetBundleUtil::m_abHashMd5 = true;  // as the content build packs
    lumo::content::PackBundles(SourceContent(), built);
    lumo::content::PackageOptions options;
    options.contentVersion = version;
    lumo::content::WritePackage(built, Package(version), options);
  }

  static fs::path Package(const std::string& version) { return base / ("package" + version); }
  // Each version is published (its files packed one archive each) once for the suite; tests that tamper with
  // what the server offers get a fresh copy, swapped in whole as a publish is.
  static void Publish(const std::string& version) {
    const fs::path published = base / ("published" + version);
    if (!fs::exists(published)) lumo::content::PublishPackage(Package(version), published);
    const fs::path staging = base / "publish.staging";
    fs::remove_all(staging);
    fs::copy(published, staging, fs::copy_options::recursive);
    fs::remove_all(PublishDir());
    fs::rename(staging, PublishDir());
  }
  static fs::path PublishDir() { return base / "publish"; }

  void SetUp() override {
    if (!RunsAlone()) GTEST_SKIP() << "the boot's tests run in a process of their own (ctest -R GameLogic.boot)";
    // One data folder for the suite, as for the one program: the bundle file system keeps its folders.
    data = base / "data";
    fs::remove_all(data);
    ReleaseUtil::SetDataDir(data.string());
    ReleaseUtil::SetStreamingAssetsDir(Package("1").string());
    BaseConfigInfo::VerCheckUrlOverride = server->Http().BaseUrl() + "/version";
    StartupTextConfigMgr::Instance().Reload();
    AssetVersionMgr::MaxUnpackedFileSize = 256ull << 20;
    Publish("1");
  }

  void TearDown() override {
    Requests();
    BaseConfigInfo::VerCheckUrlOverride.reset();
  }

  fs::path ContentDir() const { return data / "StreamingAssets/ab"; }

  // What the server was asked since the last call, as "GET /path".
  std::vector<std::string> Requests() {
    std::lock_guard lock(logMutex);
    std::vector<std::string> paths;
    for (const std::string& line : requests) {
      auto get = line.find("GET ");
      if (get != std::string::npos) paths.push_back(line.substr(get, line.find(' ', get + 4) - get));
    }
    requests.clear();
    return paths;
  }

  // A new start of the program: the boot's state forgotten and the first scene loaded.
  void StartProgram() {
    AssetVersionMgr::ResetInstance();
    AssetBundlePrepare::ResetInstance();
    AssetUpdater::Instance().Reset();
    world->LoadScene(DIrevStartup::kSceneName);
    world->Step();
  }

  DIrevStartup* Screen() const {
    engine::Node* node = world->Find("Canvas/SceneRelease");
    return node ? node->GetComponent<DIrevStartup>() : nullptr;
  }

  bool HandedOver() const { return world->ActiveScene() == GameMain::kSceneName && LogicApp::HasInstance(); }

  bool DialogShown() const { return Screen() && Screen()->Confirm() && Screen()->Confirm()->IsShown(); }

  // Steps until `done`. The boot waits on the server, downloads and unpacking on other threads, which a loaded
  // machine slows down: no count of frames or wall-clock bound ends the wait, the test's own time limit does.
  bool StepUntil(const std::function<bool()>& done) {
    while (!done()) {
      world->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Steps `frames` frames: for what the boot does on its own thread, without waiting on another.
  bool StepFrames(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) world->Step();
    return done();
  }

  bool BootToEnd() {
    StartProgram();
    return StepUntil([this] { return HandedOver() || DialogShown(); }) && HandedOver();
  }

  // The installed root index's version.
  std::string InstalledVersion() const {
    return json::parse(ReadText(ContentDir() / "root.bytes")).value("ver", std::string());
  }

  // Every content file that the installed indexes list is there (in the content folder, else in the package)
  // with the listed checksum.
  void ExpectInstalledIndexHolds() const {
    json root = json::parse(ReadText(ContentDir() / "root.bytes"));
    for (const json& index : root["list"]) {
      std::string indexText = ReadText(ContentDir() / index["path"].get<std::string>());
      EXPECT_EQ(Crc(indexText), index["crc"].get<uint32_t>()) << index["path"];
      json parsed = json::parse(indexText);
      for (const json& entry : parsed["list"]) {
        std::string path = entry["path"].get<std::string>();
        fs::path file = fs::exists(ContentDir() / path) ? ContentDir() / path : Package("1") / "ab" / path;
        EXPECT_EQ(Crc(ReadText(file)), entry["crc"].get<uint32_t>()) << path;
      }
    }
  }

  // The notice of a bundle as the bundle file system serves it after the boot.
  std::string NoticeIn(const std::string& group) const {
    std::string error;
    auto bytes = ZavGame::AssetBundleFileMgr::Instance().ReadNormalFile(group + ".ab", error);
    if (!bytes) return "<no bundle: " + error + ">";
    auto archive = ZavGame::BundleArchive::Parse(*bytes, error);
    const ZavGame::BundleEntry* entry = archive ? archive->Find("notice", "TextAsset") : nullptr;
    if (!entry) return "<no notice>";
    auto text = archive->Extract(*entry, error);
    return text ? std::string(text->begin(), text->end()) : "<unreadable>";
  }

  void PrepareVersionOne() {
    ASSERT_TRUE(BootToEnd());
    Requests();
  }

  fs::path data;
};

TEST_F(BootTest, AFirstStartPreparesTheContentAndHandsOverWithTheScreenShowing) {
  StartProgram();
  ASSERT_TRUE(Screen());
  ASSERT_TRUE(StepUntil([this] { return Screen() && Screen()->ProgressShown(); }));
  engine::testing::UiDriver(*world).Screenshot("startup");
  ASSERT_TRUE(StepUntil([this] { return HandedOver() || DialogShown(); }));
  EXPECT_TRUE(HandedOver());
  EXPECT_EQ(ReadText(ContentDir() / "asset_time.bytes"), ReadText(Package("1") / "ab/asset_time.bytes"));
  EXPECT_EQ(ReadText(ContentDir() / "root.bytes"), ReadText(Package("1") / "ab/root.bytes"));
  EXPECT_FALSE(fs::exists(ContentDir() / "boot.ab")) << "bundles stay in the package";
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET /version"});
  EXPECT_EQ(AssetVersionMgr::Instance().assetVersion(), "1.0.0.1");
}

// The program's --server may be given with a slash at its end: the version check still asks the server's
// "/version", once.
TEST_F(BootTest, AServerAddressEndingInASlashIsAskedForTheVersion) {
  PlatformConfigMgr::UseServiceOrigin(server->Http().BaseUrl() + "/");
  const bool handedOver = BootToEnd();
  PlatformConfigMgr::ServiceOriginOverride.clear();
  ASSERT_TRUE(handedOver) << (Screen() ? Screen()->Title() : "");
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET /version"});
}

TEST_F(BootTest, ThePlatformReleasesTheStartupScreenOnceTheLogicHasLoaded) {
  StartProgram();
  ASSERT_TRUE(Screen());
  PlatformImp platform;
  platform.OnGameAppLoaded();
  EXPECT_EQ(world->Find("Canvas/SceneRelease"), nullptr);
  platform.OnGameAppLoaded();  // nothing is left to release
}

TEST_F(BootTest, ASecondVersionFetchesOnlyTheChangedFilesAndShows) {
  PrepareVersionOne();
  Publish("2");
  ASSERT_TRUE(BootToEnd()) << (Screen() ? Screen()->Title() : "");
  EXPECT_EQ(Requests(), (std::vector<std::string>{"GET /version", "GET /content/root.bytes",
                                                  "GET /content/index_bundles.bytes", "GET /content/boot.ab"}));
  EXPECT_EQ(InstalledVersion(), "2");
  EXPECT_EQ(AssetVersionMgr::Instance().assetVersion(), "1.0.0.2");
  EXPECT_EQ(ReadText(ContentDir() / "boot.ab"), ReadText(Package("2") / "ab/boot.ab"));
  EXPECT_EQ(NoticeIn("boot"), "Version two");
  EXPECT_EQ(NoticeIn("home"), "Version one");
  ExpectInstalledIndexHolds();
  // The next start finds nothing to do.
  ASSERT_TRUE(BootToEnd());
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET /version"});
}

TEST_F(BootTest, AnUpdateKilledAtAnyPhaseRecoversAtTheNextStart) {
  const fs::path downloads = [this] { return data / "download"; }();
  const std::string newBundle = ReadText(Package("2") / "ab/boot.ab");
  struct Phase {
    const char* name;
    std::function<bool()> reached;
  } phases[] = {
      {"index downloaded", [&] { return fs::exists(downloads / "index_bundles.bytes"); }},
      {"content unpacked", [&] { return fs::exists(downloads / "boot.ab"); }},
      {"content installed, root not yet",
       [&] { return ReadText(ContentDir() / "boot.ab") == newBundle && InstalledVersion() == "1"; }},
  };
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    fs::remove_all(data);
    Publish("1");
    PrepareVersionOne();
    Publish("2");
    StartProgram();
    ASSERT_TRUE(StepUntil(phase.reached));
    // Killed here: the next start is a new program.
    EXPECT_EQ(InstalledVersion(), "1");
    ASSERT_TRUE(BootToEnd()) << (Screen() ? Screen()->Title() : "");
    EXPECT_EQ(InstalledVersion(), "2");
    EXPECT_EQ(NoticeIn("boot"), "Version two");
    ExpectInstalledIndexHolds();
  }
}

// Rewrites the published index of bundles and the root's entry for it, so that their own checksums hold.
void RewriteBundleIndex(const fs::path& publish, const std::function<void(json&)>& change) {
  json index = json::parse(ReadText(publish / "index_bundles.bytes"));
  change(index);
  std::string text = index.dump();
  WriteText(publish / "index_bundles.bytes", text);
  json root = json::parse(ReadText(publish / "root.bytes"));
  for (json& entry : root["list"]) {
    if (entry["path"] == "index_bundles.bytes") {
      entry["crc"] = Crc(text);
      entry["md5"] = ZavGame::AssetBundleUtil::Md5Sum(std::string_view(text));
    }
  }
  WriteText(publish / "root.bytes", root.dump());
}

TEST_F(BootTest, HostileUpdatesChangeNothingInstalled) {
  struct Hostile {
    const char* name;
    std::function<void(const fs::path&)> tamper;
  } cases[] = {
      {"a broken root index",
       [](const fs::path& publish) { WriteText(publish / "root.bytes", R"({"ver":"2","list":[{"path":"x"}]})"); }},
      {"a missing index file", [](const fs::path& publish) { fs::remove(publish / "index_bundles.bytes"); }},
      {"path traversal",
       [](const fs::path& publish) {
         RewriteBundleIndex(publish, [](json& index) { index["list"][0]["path"] = "../../evil.ab"; });
       }},
      {"a bomb",
       [](const fs::path& publish) {
         AssetVersionMgr::MaxUnpackedFileSize = 1 << 20;
         WriteText(publish / "boot.ab", testfiles::Make7z({{"boot.ab", std::string(8 << 20, '\0')}}));
       }},
      {"a truncated download",
       [](const fs::path& publish) {
         std::string archive = ReadText(publish / "boot.ab");
         WriteText(publish / "boot.ab", archive.substr(0, archive.size() / 2));
       }},
      {"a bad checksum",
       [](const fs::path& publish) {
         RewriteBundleIndex(publish, [](json& index) {
           for (json& entry : index["list"]) {
             if (entry["path"] == "boot.ab") entry["crc"] = entry["crc"].get<uint32_t>() ^ 1u;
           }
         });
       }},
  };
  PrepareVersionOne();
  const auto installed = Snapshot(ContentDir());
  for (const Hostile& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    Publish("2");
    hostile.tamper(PublishDir());
    StartProgram();
    ASSERT_TRUE(StepUntil([this] { return HandedOver() || DialogShown(); }));
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Snapshot(ContentDir()), installed);
    EXPECT_FALSE(fs::exists(base / "evil.ab"));
    AssetVersionMgr::MaxUnpackedFileSize = 256ull << 20;
  }
}

// A local root index that does not read is set aside and the content prepared and fetched again.
TEST_F(BootTest, ADamagedLocalRootIndexIsSetAsideAndTheContentFetchedAgain) {
  PrepareVersionOne();
  const fs::path root = ContentDir() / "root.bytes";
  const std::string good = ReadText(root);
  struct Damage {
    const char* name;
    std::function<void()> apply;
  } damages[] = {
      {"empty", [&] { WriteText(root, ""); }},
      {"half", [&] { WriteText(root, good.substr(0, good.size() / 2)); }},
      {"zeros", [&] { WriteText(root, std::string(good.size(), '\0')); }},
      {"garbage", [&] { WriteText(root, "\x13\x99 not an index at all \xff"); }},
      {"a tail appended", [&] { WriteText(root, good + std::string(32 << 20, 'x')); }},
      {"a folder",
       [&] {
         fs::remove(root);
         fs::create_directories(root / "inside");
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    damage.apply();
    ASSERT_TRUE(BootToEnd()) << (DialogShown() ? Screen()->Confirm()->Content() : "");
    EXPECT_EQ(ReadText(root), good);
    EXPECT_EQ(AssetVersionMgr::Instance().assetVersion(), "1.0.0.1");
    EXPECT_TRUE(fs::exists(data / "StreamingAssets/root.bytes.damaged"));
    Requests();
  }
  // A newer version installed and then damaged is fetched again after the packaged one is prepared.
  Publish("2");
  ASSERT_TRUE(BootToEnd());
  WriteText(root, "garbage");
  ASSERT_TRUE(BootToEnd()) << (DialogShown() ? Screen()->Confirm()->Content() : "");
  EXPECT_EQ(InstalledVersion(), "2");
  EXPECT_EQ(NoticeIn("boot"), "Version two");
  ExpectInstalledIndexHolds();
}

// Every kind of downloaded file, damaged after an update, is set aside and fetched again at the next start. The
// kinds that this update did not bring lie in the content folder as an update writes them, from the package.
TEST_F(BootTest, ADamagedDownloadedFileOfAnyKindIsSetAsideAndFetchedAgain) {
  PrepareVersionOne();
  Publish("2");
  ASSERT_TRUE(BootToEnd());
  const fs::path published = Package("2") / "ab";
  struct Damage {
    const char* kind;
    std::string path;
    std::function<std::string(const std::string&)> damage;  // none: the file is deleted
  } damages[] = {
      {"a bundle, garbled", "boot.ab", Garbled},
      {"a bundle, emptied", "boot.ab", Emptied},
      {"a bundle, deleted", "boot.ab", nullptr},
      {"a window's templates", "templates_login.ab", Garbled},
      {"the tables", "tables_resbin.ab", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
      {"the start scene", "assets_scenes_scenemain.scene.ab", Garbled},
      {"the fixed-point table", "assets_resources_config_fixlibdata_fix64lutdata.bytes.ab", Garbled},
      {"the bundles' dependencies", "deps.bytes", Garbled},
      {"the list of kept content", "need_persist_assetbundle.bytes", Garbled},
      {"an index file the update brought", "index_bundles.bytes", Garbled},
      {"an index file of the package", "index_config.bytes", [](const std::string&) { return std::string(); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.kind);
    const fs::path file = ContentDir() / damage.path;
    const fs::path aside = data / "StreamingAssets" / (damage.path + ".damaged");
    fs::remove(aside);
    const std::string good = ReadText(published / damage.path);
    ASSERT_FALSE(good.empty());
    if (!fs::exists(file)) WriteText(file, good);
    if (damage.damage)
      WriteText(file, damage.damage(good));
    else
      fs::remove(file);
    Requests();
    ASSERT_TRUE(BootToEnd()) << (DialogShown() ? Screen()->Confirm()->Content() : "");
    EXPECT_EQ(ReadText(file), good);
    EXPECT_EQ(fs::exists(aside), damage.damage != nullptr);
    const std::vector<std::string> asked = Requests();
    EXPECT_NE(std::ranges::find(asked, "GET /content/" + damage.path), asked.end()) << ::testing::PrintToString(asked);
    EXPECT_EQ(InstalledVersion(), "2");
    EXPECT_EQ(NoticeIn("boot"), "Version two");
    ExpectInstalledIndexHolds();
    // Mended: the next start finds nothing to fetch.
    ASSERT_TRUE(BootToEnd());
    EXPECT_EQ(Requests(), std::vector<std::string>{"GET /version"});
  }
}

// A damaged download that the server does not bring again stops at the resources error, whose retry starts over.
TEST_F(BootTest, ADamagedDownloadThatCannotBeFetchedStopsAtTheResourcesErrorWithARetry) {
  PrepareVersionOne();
  Publish("2");
  ASSERT_TRUE(BootToEnd());
  const std::string good = ReadText(ContentDir() / "boot.ab");
  WriteText(ContentDir() / "boot.ab", good.substr(0, good.size() / 2));
  fs::remove_all(PublishDir());  // nothing published: the server answers that there is nothing to update
  StartProgram();
  ASSERT_TRUE(StepUntil([this] { return HandedOver() || DialogShown(); }));
  EXPECT_FALSE(HandedOver());
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Screen()->Confirm()->Content(), "The game could not be entered: its content could not be loaded.");
  Publish("2");
  Screen()->Confirm()->ConfirmOnClick();
  ASSERT_TRUE(StepUntil([this] { return HandedOver() || DialogShown(); }));
  EXPECT_TRUE(HandedOver()) << (DialogShown() ? Screen()->Confirm()->Content() : "");
  EXPECT_EQ(ReadText(ContentDir() / "boot.ab"), good);
  EXPECT_EQ(NoticeIn("boot"), "Version two");
}

// A packaged bundle that the game cannot start without and that does not open stops the start at the resources
// error with a retry, and the log names it, never at a blank login screen; the retry, once it opens, enters.
TEST_F(BootTest, ADamagedPackagedBundleOfWindowsOrTablesStopsAtTheResourcesErrorWithARetry) {
  PrepareVersionOne();
  struct Damage {
    const char* kind;
    std::string path;
    std::string (*damage)(const std::string&);
  } damages[] = {
      {"the login window's templates, garbled", "templates_login.ab", Garbled},
      {"the login window's templates, emptied", "templates_login.ab", Emptied},
      {"the tables, garbled", "tables_resbin.ab", Garbled},
      {"the tables, emptied", "tables_resbin.ab", Emptied},
  };
  BLogger::SetLevel(20);  // as the game runs; each test ends with the logs off
  WarningLog warnings;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.kind);
    // The loader and its file system live for the process: the package they read is damaged in place, and the
    // pool forgets the bundles an earlier start loaded.
    const fs::path file = Package("1") / "ab" / damage.path;
    const std::string good = ReadText(file);
    ASSERT_FALSE(good.empty());
    WriteText(file, damage.damage(good));
    if (auto* loader = ZavGame::AssetBundleLoader::Instance()) loader->Pool()->ForceUnloadAll();
    warnings.lines.clear();
    StartProgram();
    const bool stopped = StepUntil([this] { return HandedOver() || DialogShown(); });
    WriteText(file, good);
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(HandedOver());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Screen()->Confirm()->Content(), "The game could not be entered: its content could not be loaded.");
    EXPECT_TRUE(std::ranges::any_of(warnings.lines, [&](const std::string& line) {
      return line.find(damage.path) != std::string::npos && line.find("does not open") != std::string::npos;
    })) << ::testing::PrintToString(warnings.lines);
    Screen()->Confirm()->ConfirmOnClick();
    ASSERT_TRUE(StepUntil([this] { return HandedOver() || DialogShown(); }));
    EXPECT_TRUE(HandedOver()) << (DialogShown() ? Screen()->Confirm()->Content() : "");
  }
}

// Every version answer that the start cannot act on stops it at the failed check with its retry, as a garbled one
// does, never at a blank screen, and the log says what was wrong; the retry, answered well, enters.
TEST_F(BootTest, AVersionAnswerTheStartCannotActOnShowsWhyWithARetry) {
  std::mutex answerMutex;
  std::string answer;
  devserver::Router router;
  router.Add("GET", "/version", [&](const devserver::Request&) {
    std::lock_guard lock(answerMutex);
    return devserver::Response::Json(answer);
  });
  devserver::HttpServer scripted(std::move(router), 0, [](const std::string&) {});
  scripted.Start();
  const std::string unreadable = "The version reply could not be read (code 3).";
  const struct {
    const char* kind;
    std::string reply;
    std::string shown;
    std::string logged;
  } cases[] = {
      {"garbled", "{\"update\":", "The version reply could not be read (code 1).", "no JSON object"},
      {"an error without its text", R"({"update":3})", unreadable, "update 3 with no err"},
      {"an error whose text is a number", R"({"update":3,"err":5})", unreadable, "err is not a text"},
      {"no update", R"({"name":"lumo","version":"1"})", unreadable, "no update"},
      {"an update not an integer", R"({"update":0.0})", unreadable, "update is not an integer"},
      {"an update as text", R"({"update":"0"})", unreadable, "update is not an integer"},
      {"an update it does not know", R"({"update":7})", "The version server asked for 7; this client cannot do that.",
       "update 7 is no decision"},
      {"a repair", R"({"update":4})", "The version server asked for UPDATE_REPAIR_CLIENT; this client cannot do that.",
       "update 4 is no decision"},
      {"an update past 32 bits", R"({"update":4294967297})",
       "The version server asked for 4294967297; this client cannot do that.", "update 4294967297"},
      {"content without its address", R"({"update":1,"version":"2"})", unreadable, "update 1 with no asseturl"},
      {"content with an empty address", R"({"update":1,"asseturl":""})", unreadable, "asseturl is empty"},
      {"content with an address of another kind", R"({"update":1,"asseturl":["x"]})", unreadable,
       "asseturl is not a text"},
      {"a program without its address", R"({"update":2,"err":"A new program"})", unreadable, "no prog_url"},
      {"a program whose size is text", R"({"update":2,"err":"A new program","prog_url":"http://p","prog_size":"9"})",
       unreadable, "prog_size is not an integer"},
  };
  BLogger::SetLevel(20);  // as the game runs
  WarningLog warnings;
  BaseConfigInfo::VerCheckUrlOverride = scripted.BaseUrl() + "/version";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    {
      std::lock_guard lock(answerMutex);
      answer = c.reply;
    }
    warnings.lines.clear();
    StartProgram();
    ASSERT_TRUE(StepUntil([this] { return HandedOver() || DialogShown(); }));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Screen()->Confirm()->Content(), "The version check failed:\n" + c.shown);
    EXPECT_TRUE(std::ranges::any_of(warnings.lines, [&](const std::string& line) {
      return line.find("version check: ") != std::string::npos && line.find(c.logged) != std::string::npos;
    })) << ::testing::PrintToString(warnings.lines);
    if (c.reply == R"({"update":3})") engine::testing::UiDriver(*world).Screenshot("startup-version-unusable");
  }
  {
    std::lock_guard lock(answerMutex);
    answer = R"({"name":"lumo","version":"1","update":0})";  // the installed version is current
  }
  Screen()->Confirm()->ConfirmOnClick();
  ASSERT_TRUE(StepUntil([this] { return HandedOver() || DialogShown(); }));
  EXPECT_TRUE(HandedOver()) << (DialogShown() ? Screen()->Confirm()->Content() : "");
}

TEST_F(BootTest, AnUnreadablePackagedConfigurationStopsAtADialog) {
  fs::path package = base / "package-broken";
  fs::copy(Package("1"), package, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  WriteText(package / "Config.bytes", "{broken");
  ReleaseUtil::SetStreamingAssetsDir(package.string());
  StartProgram();
  ASSERT_TRUE(StepFrames([this] { return DialogShown(); }, 50));
  EXPECT_NE(Screen()->Confirm()->Content().find("parse config json error"), std::string::npos);
  engine::testing::UiDriver(*world).Screenshot("startup-dialog");
  EXPECT_TRUE(Requests().empty());
}

// The start-up screen's own titles come from the packaged start-up texts, as its other texts do.
TEST_F(BootTest, AMissingListOfKeptContentStopsWithItsTitle) {
  // The loader's file system lives for the process and reads the package it was given: the list leaves that
  // package for the start and comes back after it.
  const fs::path list = Package("1") / "ab/need_persist_assetbundle.bytes";
  const std::string bytes = ReadText(list);
  ASSERT_FALSE(bytes.empty());
  fs::remove(list);
  StartProgram();
  const std::string stopped = "The game could not be entered: the list of kept content is missing.";
  const bool ended =
      StepUntil([&] { return HandedOver() || DialogShown() || (Screen() && Screen()->Title() == stopped); });
  WriteText(list, bytes);
  ASSERT_TRUE(ended);
  EXPECT_FALSE(HandedOver());
  ASSERT_TRUE(Screen());
  EXPECT_EQ(Screen()->Title(), stopped);
}

TEST_F(BootTest, ADamagedStartSceneBundleStopsAtADialog) {
  // The loader and its file system live for the process, as in the one program: the package they read is
  // damaged in place, and the pool forgets the bundles an earlier start loaded.
  const fs::path scene = Package("1") / "ab/assets_scenes_scenemain.scene.ab";
  const std::string bytes = ReadText(scene);
  ASSERT_FALSE(bytes.empty());
  WriteText(scene, bytes.substr(0, bytes.size() / 2));
  if (auto* loader = ZavGame::AssetBundleLoader::Instance()) loader->Pool()->ForceUnloadAll();
  StartProgram();
  bool stopped = StepUntil([this] { return HandedOver() || DialogShown(); });
  WriteText(scene, bytes);
  ASSERT_TRUE(stopped);
  EXPECT_FALSE(HandedOver());
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Screen()->Confirm()->Content().rfind("The game could not be entered:", 0), 0u)
      << Screen()->Confirm()->Content();
}

TEST_F(BootTest, WebPicturesDownloadOnceAndTheLastFiveStayInMemory) {
  auto texture = std::make_shared<engine::Texture>(4, 2);
  auto png = std::get<std::vector<uint8_t>>(engine::EncodePng(*texture));
  for (int i = 0; i < 6; ++i)
    WriteText(PublishDir() / ("pic" + std::to_string(i) + ".png"), std::string(png.begin(), png.end()));
  engine::Node& node = world->CreateNode("picture");
  auto& image = node.AddComponent<engine::ui::Image>();
  auto* pictures = AsyncImageDownloadBehaviour::Instance();
  auto url = [](int i) { return server->Http().BaseUrl() + "/content/pic" + std::to_string(i) + ".png"; };
  Requests();
  for (int i = 0; i < 6; ++i) {
    image.SetSprite(nullptr);
    pictures->SetAsyncImage(url(i), &image);
    ASSERT_TRUE(StepUntil([&] { return image.GetSprite() != nullptr; })) << i;
    EXPECT_EQ(image.GetSprite()->region.w, 4);
  }
  EXPECT_EQ(Requests().size(), 6u);
  pictures->SetAsyncImage(url(1), &image);  // still in memory
  image.SetSprite(nullptr);
  pictures->SetAsyncImage(url(0), &image);                               // its slot went to the sixth
  ASSERT_TRUE(StepUntil([&] { return image.GetSprite() != nullptr; }));  // the server logs before it answers
  StepFrames([] { return false; }, 50);
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET /content/pic0.png"});
  pictures->SetAsyncImage("file:///etc/hostname", &image);
  EXPECT_TRUE(Requests().empty());
  world->Destroy(node);
}

TEST_F(BootTest, AnExtraArchiveMemberIsNeverUnpacked) {
  PrepareVersionOne();
  Publish("2");
  const std::string bundle = ReadText(Package("2") / "ab/boot.ab");
  WriteText(PublishDir() / "boot.ab",
            testfiles::Make7z({{"../../../evil.txt", "evil"}, {"boot.ab", bundle}, {"root.bytes", "{}"}}));
  ASSERT_TRUE(BootToEnd());
  EXPECT_EQ(ReadText(ContentDir() / "boot.ab"), bundle);
  EXPECT_EQ(InstalledVersion(), "2");
  for (const auto& [path, bytes] : Snapshot(data)) EXPECT_EQ(path.find("evil"), std::string::npos) << path;
  EXPECT_FALSE(fs::exists(base / "evil.txt"));
}

}  // namespace
}  // namespace LumoGame
