/*
 * Checks how packing rules are read from text files in a temporary resource folder: JSON lists
 * sorted by priority, plain line lists, and the answer to missing or ill-formed files. Each test
 * writes its rule files first and then has AssetBundleConfig read them through the resource root
 * that the fixture sets.
 */
#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "ZavGameLib/bundle/AssetBundleConfig.h"
#include "ZavGameLib/resources/XResource.h"

using namespace ZavGame;

namespace {

class BundleRuleTest : public bundletest::BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    // Writing a file does not create its folders, so this one must exist before Rule is called.
    std::filesystem::create_directories(content.root / "Config/AbEditorConfig");
    ResourceFolder::SetRoot(content.root.string());
  }
  void TearDown() override {
    // The root is static, while the folder it names is deleted along with the fixture.
    ResourceFolder::SetRoot("");
    BundleTest::TearDown();
  }
  void Rule(const std::string& name, std::string_view text) {
    content.Write("Config/AbEditorConfig/" + name + ".txt", text);
  }
};

TEST_F(BundleRuleTest, RulesAreSortedByPriorityAndLineListsStopAtAnEmptyLine) {
  Rule("PackToDirRule",
       R"([{"asset":"c","priority":3},{"asset":"a","priority":1,"deep":2},{"asset":"b","priority":2}])");
  Rule("NeverExpireDir", "ui\nfx\n\nlater\n");
  Rule("IgnorAsset", "tmp\n");
  auto rule = AssetBundleConfig::InitConfig(false, false);
  // Listed as c, a, b with priorities 3, 1, 2 and expected as a, b, c, lowest number first. The
  // ASSERT guards the indexing below.
  ASSERT_EQ(rule->m_listPack2Dir.size(), 3u);
  EXPECT_EQ(rule->m_listPack2Dir[0].m_assetDir, "a");
  EXPECT_EQ(rule->m_listPack2Dir[0].m_deep, 2);
  EXPECT_EQ(rule->m_listPack2Dir[2].m_assetDir, "c");
  EXPECT_EQ(rule->m_listDirNeverExpire, (std::vector<std::string>{"ui", "fx"}));
  EXPECT_EQ(rule->m_listIgnorAsset, std::vector<std::string>{"tmp"});
  EXPECT_TRUE(rule->m_listResourceDir.empty());  // no file
}

TEST_F(BundleRuleTest, AnObjectWhereAListBelongsIsRefusedAndTheSceneListIsNotRead) {
  Rule("PackToDirRule_WebGL", R"({"asset":"a"})");
  Rule("NeedPreloadResourceWebGL", R"({"asset":"a"})");
  // This file is well formed, so the empty scene list below means that InitConfig did not read it,
  // not that it was refused.
  Rule("NeedPreloadSceneWebGL", R"([{"asset":"Battle","use_count":2}])");
  auto rule = AssetBundleConfig::InitConfig(false, true);
  EXPECT_TRUE(rule->m_listPack2Dir.empty());
  EXPECT_TRUE(rule->m_listPreloadSceneWebGL.empty());
  // Counted before the next call, which goes through the same bad file again.
  EXPECT_EQ(record->Count("parse depends json error: Config/AbEditorConfig/NeedPreloadResourceWebGL"), 1);
  EXPECT_FALSE(rule->ReadPreloadWebGLConfig());
  // Read directly, the same scene file loads, which confirms that its content was not the
  // obstacle.
  EXPECT_TRUE(
      rule->DoLoadPreloadWebGLList(rule->m_listPreloadSceneWebGL, "Config/AbEditorConfig/NeedPreloadSceneWebGL"));
  ASSERT_EQ(rule->m_listPreloadSceneWebGL.size(), 1u);
  EXPECT_EQ(rule->m_listPreloadSceneWebGL[0].m_useCount, 2);
}

}  // namespace
