/*
 * Checks file access, text helpers and resource calls through static front classes whose work is
 * done by a registered implementation. The file tests register a real one over a temporary folder
 * and take it away afterwards, while other tests run with none to pin down the fallback answers.
 * Registration is process-wide, so a test that needs a certain state has to set it itself.
 */
#include "GameLogic/framework/resources/ZFileUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/platform/TempFolder.h"
#include "GameLogic/framework/resources/StringUtility.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

class FileUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { ZFileUtil::RegistImp(std::make_shared<FileUtilImp>()); }
  void TearDown() override {
    ZFileUtil::RegistImp(nullptr);
    fs::remove_all(folder_);
  }
  fs::path folder_ = engine::testing::MakeTempFolder("lumo-files");
};

TEST_F(FileUtilTest, WritesMakeTheirFolderAndExistsTellsTheTruth) {
  std::string file = (folder_ / "a/b/c.txt").string();
  EXPECT_FALSE(ZFileUtil::Exists(file));
  EXPECT_TRUE(ZFileUtil::WriteToFile(file, "x"));
  EXPECT_TRUE(ZFileUtil::Exists(file));
  // The file holds the single byte 0x78, so the text is written without a byte order mark or a
  // line end.
  EXPECT_EQ(ZFileUtil::ReadFile(file), (std::vector<uint8_t>{0x78}));
  ZFileUtil::DeleteFile(file);
  EXPECT_FALSE(ZFileUtil::Exists(file));
  // Folder "a" still contains "b", so the delete has to be recursive.
  ZFileUtil::DeleteDir((folder_ / "a").string());
  EXPECT_FALSE(fs::exists(folder_ / "a"));
}

TEST_F(FileUtilTest, ReadsReportEmptyAndMissingFiles) {
  std::string empty = (folder_ / "empty.bin").string();
  // Opening and closing the stream is enough to create a file of zero length.
  std::ofstream(empty).close();
  ReadResult read = ZFileUtil::ReadFileInfo(empty);
  EXPECT_FALSE(read.bytes);
  // An empty file counts as a failed read: the bytes are null and the reason is in errInfo, so
  // callers cannot take it for valid empty content.
  EXPECT_EQ(read.errInfo, "read file failed, empty: " + empty + ", expect size: 0");
  ReadResult missing = ZFileUtil::ReadFileInfo((folder_ / "none").string());
  EXPECT_FALSE(missing.bytes);
  EXPECT_TRUE(missing.errInfo.starts_with("read file["));
}

TEST_F(FileUtilTest, WithoutAnImplementationNothingIsWritten) {
  // Undoes the registration made in SetUp. The calls then report false and do not throw, and the
  // disk stays untouched.
  ZFileUtil::RegistImp(nullptr);
  EXPECT_FALSE(ZFileUtil::WriteToFile((folder_ / "x.txt").string(), "x"));
  EXPECT_FALSE(ZFileUtil::CreateDir((folder_ / "d").string()));
  EXPECT_FALSE(fs::exists(folder_ / "x.txt"));
}

TEST(StringUtilityTest, PathsAndTexts) {
  // Backslashes become slashes, the leading Assets/Resources/ goes and so does the final .bytes.
  // In the next case there is no such prefix, and the path comes back whole, with its extension.
  EXPECT_EQ(CommHelper::FormatResourcePath("Assets\\Resources\\UI\\Main.txt.bytes"), "UI/Main.txt");
  EXPECT_EQ(CommHelper::FormatResourcePath("UI/Main.bytes"), "UI/Main.bytes");
  EXPECT_EQ(CommHelper::NormalFilePath(""), "");
  // The conversion stops at the first zero byte, so the 0x63 after it is lost.
  EXPECT_EQ(StringUtility::UTF8BytesToString({0x61, 0x62, 0x00, 0x63}), "ab");
  EXPECT_EQ(StringUtility::strlen({}), 0u);
  // Marks are removed at both ends and even when repeated: two in front and one behind here.
  EXPECT_EQ(StringUtility::RemoveUtf8Bom("\xEF\xBB\xBF\xEF\xBB\xBFtext\xEF\xBB\xBF"), "text");
  // A space is added after a Latin word, but not after Chinese text, after a first part that
  // already ends in a space, or after an empty one.
  for (const auto& [first, second, joined] :
       std::vector<std::array<std::string, 3>>{{"Azure Dragon", "Lv.3", "Azure Dragon Lv.3"},
                                               {"Entering the game", "65%", "Entering the game 65%"},
                                               {"青龙", "Lv.3", "青龙Lv.3"},
                                               {"进入游戏", "65%", "进入游戏65%"},
                                               {"Loading: ", "65%", "Loading: 65%"},
                                               {"", "Lv.3", "Lv.3"}}) {
    EXPECT_EQ(StringUtility::JoinWords(first, second), joined);
  }
}

TEST(CommonHelperTest, DeletesADirectoryTree) {
  fs::path root = engine::testing::MakeTempFolder("lumo-tree");
  fs::create_directories(root / "a/b");
  std::ofstream(root / "a/b/f.txt") << "x";
  CommonHelper::DeleteDirectory(root.string());
  EXPECT_FALSE(fs::exists(root));
}

TEST(ZResourcesTest, WithoutAnImplementationCallsGiveNeutralAnswers) {
  ZResources::RegistImp(nullptr);
  EXPECT_EQ(ZResources::LoadResourceAsset<TextAsset>("Config/x"), nullptr);
  bool loaded = false, preloaded = false;
  // The callback runs with a null asset before the call returns, as the flag is checked without
  // any waiting. Code that waits for a load therefore carries on even without an implementation.
  ZResources::LoadResourceAssetAsync("Config/x", typeid(TextAsset), [&](AssetPtr asset) { loaded = !asset; });
  ZResources::PreloadResourceAssetAsync("Config/x", [&] { preloaded = true; });
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(preloaded);
  bool allocated = false;
  // Unlike the asset loads, an allocation that cannot be made never calls back, so nothing may
  // depend on this callback arriving.
  ZResources::AllocGameObjectAsync("UI/Main", [&](engine::Node*) { allocated = true; });
  EXPECT_FALSE(allocated);
  EXPECT_EQ(ZResources::AllocGameObject("UI/Main", nullptr), nullptr);
  ZResources::DestroyObjectByTransform(nullptr);
  ZResources::PreloadResourceAsset("");
  EXPECT_FALSE(ZResources::IsGoPoolEnable());
  EXPECT_EQ(ZResources::GetCacheResourceCount(), 0);
  EXPECT_EQ(ZResources::LoadStreamTextAsset("a.txt"), std::nullopt);
  bool curveCalled = false;
  ZResources::LoadAnimationCurveAsync("Curve/x",
                                      [&](const engine::AnimationCurve* curve) { curveCalled = curve == nullptr; });
  EXPECT_TRUE(curveCalled);
}

TEST(ZResourcesTest, FacingForwardIsTheIdentityRotation) {
  // Forward is the positive z axis, so this direction needs no turn and gives w = 1.
  Placement facing = Placement::Facing({1, 2, 3}, {0, 0, 1});
  EXPECT_NEAR(facing.localRot.w, 1, 1e-6);
  EXPECT_NEAR(facing.localRot.y, 0, 1e-6);
}

}  // namespace
}  // namespace LumoGame
