// Expansion files over a recording downloader, and their unpacking into the content folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/EngineTest.h"
#include "Engine/tasks/TaskHost.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/ObbMgr.h"
#include "GameNative/zip/ArchiveTestFiles.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace LumoGame {
namespace {
namespace fs = std::filesystem;

// Lets a test choose where the expansion file lies and which state the downloader claims to be in.
struct RecordingObb : EmptyObbImp {
  // The version is appended to the prefix: "main.obb." with version 3 gives "main.obb.3", the name
  // the tests write.
  std::string GetMainObbFilePath(int32_t ver) override { return path + std::to_string(ver); }
  ObbDownloadState GetState() override { return state; }
  std::string GetStateString(ObbDownloadState s) override { return "state " + std::to_string(static_cast<int>(s)); }
  std::string path;
  ObbDownloadState state = ObbDownloadState::STATE_IDLE;
};

class ObbTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    fs::create_directories(dir);
    auto obb = std::make_unique<RecordingObb>();
    obb->path = (dir / "main.obb.").string();
    // Taken before the move, since ObbMgr then owns the object. TearDown replaces it there, so the
    // pointer must not be used after that.
    recording = obb.get();
    ObbMgr::Instance().SetObbInterface(std::move(obb));
    BaseConfigInfo::SetObbVer(3);
  }
  void TearDown() override {
    // The manager and the configuration outlive the fixture, so they are reset to keep this test's
    // values out of the next one.
    ObbMgr::Instance().SetObbInterface(std::make_unique<EmptyObbImp>());
    BaseConfigInfo::SetObbVer(0);
    BaseConfigInfo::SetObbSize(0);
    fs::remove_all(dir);
  }
  fs::path dir = fs::temp_directory_path() / ("lumo-obb-" + std::to_string(::getpid()));
  RecordingObb* recording = nullptr;
};

TEST_F(ObbTest, AnExpansionFileCountsOnlyWithItsConfiguredSize) {
  EXPECT_TRUE(ObbMgr::Instance().IsNeedDownloadObb());
  std::ofstream(dir / "main.obb.3") << "12345";
  // The file holds 5 bytes. A configured size of 4 still asks for a download, and 5 accepts the
  // file.
  BaseConfigInfo::SetObbSize(4);
  EXPECT_TRUE(ObbMgr::Instance().IsNeedDownloadObb());
  BaseConfigInfo::SetObbSize(5);
  EXPECT_FALSE(ObbMgr::Instance().IsNeedDownloadObb());
}

TEST_F(ObbTest, UnpackingWritesSafeEntriesUnderTheContentFolderOnly) {
  // The temporary stream closes at the end of this statement, so the archive is complete on disk
  // before unpacking starts.
  std::ofstream(dir / "main.obb.3", std::ios::binary)
      << testfiles::MakeZip({{"assets/ab/a.ab", "alpha"}, {"sub/b.ab", "beta"}, {"../../evil.ab", "evil"}});
  ZavGame::AssetBundleUtil::SetExternAssetBundleDir((dir / "content").string() + "/");
  world.CreateNode("host").AddComponent<engine::TaskHost>().StartTask("unpack",
                                                                      ObbMgr::Instance().DecompressAllObb(nullptr));
  world.Step();
  // The "assets/ab/" prefix is dropped, while other folders such as "sub" are kept.
  EXPECT_TRUE(fs::exists(dir / "content/a.ab"));
  EXPECT_TRUE(fs::exists(dir / "content/sub/b.ab"));
  EXPECT_FALSE(fs::exists(dir / "evil.ab"));
  // From the content folder, "../../evil.ab" would resolve to exactly this place.
  EXPECT_FALSE(fs::exists(dir.parent_path() / "evil.ab"));
}

TEST_F(ObbTest, TheScreenFollowsTheDownloadersState) {
  ObbDownBehaviour& screen = world.CreateNode("screen").AddComponent<ObbDownBehaviour>();
  struct Case {
    ObbDownloadState state;
    // The expected result of ShowState for that state; of those listed, just the idle one gives
    // false.
    bool polls;
  } cases[] = {{ObbDownloadState::STATE_IDLE, false},
               {ObbDownloadState::STATE_CONNECTING, true},
               {ObbDownloadState::STATE_PAUSED_WIFI_DISABLED, true},
               {ObbDownloadState::STATE_FAILED, true}};
  for (const Case& c : cases) EXPECT_EQ(screen.ShowState(c.state), c.polls) << static_cast<int>(c.state);
  // A state the downloader should never report offers a retry.
  EXPECT_TRUE(screen.ShowState(static_cast<ObbDownloadState>(42)));
}

}  // namespace
}  // namespace LumoGame
