#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/audio/AudioClip.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Image.h"
#include "GameLogic/foundation/audio/AudioAssets.h"
#include "GameLogic/resources/ResourceLayer.h"
#include "ZavGameLib/bundle/AssetBundleConfig.h"
#include "ZavGameLib/resources/ContentAssets.h"
#include "ZavGameLib/resources/ResourceTestSupport.h"
#include "steps/BundlePacker.h"

using namespace ZavGame;
namespace fs = std::filesystem;

namespace {

// The build's content, copied and packed, then read back through the bundle loader.
class BundlePackTest : public restest::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    const char* source = std::getenv("LUMO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    fs::copy(engine::ContentLibrary::DefaultRoot(), content.root / "built", fs::copy_options::recursive);
    report = lumo::content::PackBundles(fs::path(source) / "content", content.root / "built");
    bundles.root = content.root / "built" / "bundles";
    bundles.Mount();
    LumoGame::ResourceLayer::RegisterAssetKinds();
    AssetBundleUtil::m_abHashMd5 = false;  // as the boot sets it before its loader starts
    GameCoreConfig::UseAssetBundle = true;
    loader = AssetBundleLoader::Instance();
    loader->GetNode().AddComponent<engine::TaskHost>().StartTask("init", loader->Init(false));
    ASSERT_TRUE(StepUntil([this] { return loader->IsInited(); }));
  }
  void TearDown() override {
    AssetBundleUtil::m_abHashMd5 = true;
    bundles.root.clear();  // inside the content folder, which goes as a whole
    ResourceTest::TearDown();
  }

  // A view of the packed folder; it removes nothing itself.
  struct Folder {
    fs::path root;
    void Mount() const {
      auto& files = AssetBundleFileMgr::Instance();
      files.Destroy();
      std::string folder = root.string() + "/";
      files.RegCustomCreateVfs([folder] {
        auto vfs = std::make_shared<VfsSystem>();
        vfs->AddVfsDriver(std::make_shared<VfsLocalFsDriver>(folder));
        return vfs;
      });
      files.Init();
    }
  } bundles;
  lumo::content::PackReport report;
};

TEST_F(BundlePackTest, TheEnginesContentLoadsFromTheBundles) {
  EXPECT_GT(report.bundles, 3);
  auto sprite = XResource::LoadAsset<SpriteAsset>("ui/panel", nullptr, true);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Sprite()->name, "ui/panel");
  EXPECT_GT(sprite->Sprite()->texture->Width(), 0);

  auto click = XResource::LoadAsset<LumoGame::AudioClipAsset>("ui/sounds/click", nullptr, true);
  ASSERT_NE(click, nullptr);
  EXPECT_GT(click->Clip()->Length(), 0);

  EXPECT_NE(XResource::LoadAsset<AnimatorControllerAsset>("battle/art/actors/anim/hero_man", nullptr, true), nullptr);
  EXPECT_NE(XResource::LoadAsset<SkeletonAsset>("battle/art/actors/anim/hero_man", nullptr, true), nullptr);
  auto table = XResource::LoadBin("Config/ResBin/TextConfig", true);
  ASSERT_TRUE(table);
  EXPECT_FALSE(table->empty());
}

TEST_F(BundlePackTest, AWindowTemplateComesWithItsStockPartsAndSpritesFromOtherBundles) {
  engine::Node* window = XResource::AllocOrNewInstanceGo("UI/SampleListDialog", nullptr, true);
  ASSERT_NE(window, nullptr);
  auto* image = window->GetComponent<engine::ui::Image>();  // the stock dialog's frame
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->name, "ui/dialog_frame");
  EXPECT_NE(loader->Pool()->TryGetAssetBundle("ui"), nullptr);  // loaded as a dependency
}

TEST_F(BundlePackTest, PackingAgainChangesNothingAndTheRulesAreReadFromTheContentFolder) {
  const char* source = std::getenv("LUMO_SOURCE_DIR");
  lumo::content::PackReport again = lumo::content::PackBundles(fs::path(source) / "content", content.root / "built");
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.removed, 0);
  EXPECT_EQ(again.bundles, report.bundles);
  auto ruleNeverExpire =
      AssetBundleDepend::Instance().IsNeverExpireAb(AssetBundleUtil::GetPathHash("templates/ui/templates"));
  EXPECT_TRUE(ruleNeverExpire);
  // At run time the rule is registered empty.
  auto rule = AssetBundleConfig::InitConfig(true, false);
  EXPECT_TRUE(rule->m_listPack2Dir.empty());
  EXPECT_EQ(AssetBundleRuleMgr::Instance().Count(), 1u);
}

}  // namespace
