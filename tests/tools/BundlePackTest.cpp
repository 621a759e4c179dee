/*
 * Packs content folders into asset bundles, mounts the result as the bundle file system and reads
 * resources back through the bundle loader. One fixture packs a copy of the real built content,
 * the other a few tiny files whose rules decide which bundle owns what. The order is fixed: the
 * bundles are packed, then mounted, then the loader's init task is started and stepped until it
 * reports that it is done. The file manager, the loader and the switches on AssetBundleUtil and
 * GameCoreConfig are shared by the whole process, so every test sets them up afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/audio/AudioClip.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/foundation/audio/AudioAssets.h"
#include "GameLogic/framework/resources/ResourceLayer.h"
#include "ZavGameLib/bundle/AssetBundleConfig.h"
#include "ZavGameLib/resources/ContentAssets.h"
#include "ZavGameLib/resources/ResourceTestSupport.h"
#include "steps/BundlePacker.h"

using namespace ZavGame;
namespace fs = std::filesystem;

namespace {

// Makes the bundle file system read the packed bundles of `folder`.
void MountBundles(const fs::path& folder) {
  // The manager is a singleton, so Destroy comes first to drop what an earlier mount left in it;
  // Init must come last, once the new factory is registered.
  auto& files = AssetBundleFileMgr::Instance();
  files.Destroy();
  std::string path = folder.string() + "/";
  // The path is captured by value because the manager keeps the callback, while the local string
  // ends with this function.
  files.RegCustomCreateVfs([path] {
    auto vfs = std::make_shared<VfsSystem>();
    vfs->AddVfsDriver(std::make_shared<VfsLocalFsDriver>(path));
    return vfs;
  });
  files.Init();
}

// The build's content, copied and packed, then read back through the bundle loader.
class BundlePackTest : public restest::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    const char* source = std::getenv("LUMO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // Packing writes into the built folder, so it works on a copy under the test's own content
    // root. The packing rules still come from the source tree's content folder.
    fs::copy(engine::ContentLibrary::DefaultRoot(), content.root / "built", fs::copy_options::recursive);
    report = lumo::content::PackBundles(fs::path(source) / "content", content.root / "built");
    bundles.root = content.root / "built" / "bundles";
    bundles.Mount();
    LumoGame::ResourceLayer::RegisterAssetKinds();
    AssetBundleUtil::m_abHashMd5 = false;  // as the boot sets it before its loader starts
    GameCoreConfig::UseAssetBundle = true;
    loader = AssetBundleLoader::Instance();
    loader->GetNode().AddComponent<engine::TaskHost>().StartTask("init", loader->Init(false));
    // Init runs as a task and needs frames to finish. A failed assertion in SetUp makes gtest skip
    // the test body, so no test loads through a loader that is half ready.
    ASSERT_TRUE(StepUntil([this] { return loader->IsInited(); }));
  }
  void TearDown() override {
    // The flag is static and outlives the fixture; left off, it would change the bundle names for
    // later tests in the same process.
    AssetBundleUtil::m_abHashMd5 = true;
    bundles.root.clear();  // inside the content folder, which goes as a whole
    ResourceTest::TearDown();
  }

  // A view of the packed folder; it removes nothing itself.
  struct Folder {
    fs::path root;
    void Mount() const { MountBundles(root); }
  } bundles;
  lumo::content::PackReport report;
};

TEST_F(BundlePackTest, TheEnginesContentLoadsFromTheBundles) {
  EXPECT_GT(report.bundles, 3);
  auto sprite = XResource::LoadAsset<SpriteAsset>("ui/panel", nullptr, true);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Sprite()->name, "ui/panel");
  // A width above zero shows that the pixels came along, not just the sprite's name.
  EXPECT_GT(sprite->Sprite()->texture->Width(), 0);

  auto click = XResource::LoadAsset<LumoGame::AudioClipAsset>("ui/sounds/click", nullptr, true);
  ASSERT_NE(click, nullptr);
  EXPECT_GT(click->Clip()->Length(), 0);

  EXPECT_NE(XResource::LoadAsset<AnimatorControllerAsset>("battle/art/actors/anim/hero_man", nullptr, true), nullptr);
  EXPECT_NE(XResource::LoadAsset<SkeletonAsset>("battle/art/actors/anim/hero_man", nullptr, true), nullptr);
  // A table is read as raw bytes through LoadBin, a different way in from the typed LoadAsset
  // calls above.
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
  // Nothing in this test asks for a sprite by itself, so the pool can hold this bundle only
  // because the window's template needed it.
  EXPECT_NE(loader->Pool()->TryGetAssetBundle("ui"), nullptr);  // loaded as a dependency
}

TEST_F(BundlePackTest, PackingAgainChangesNothingAndTheRulesAreReadFromTheContentFolder) {
  const char* source = std::getenv("LUMO_SOURCE_DIR");
  // The same source and output as in SetUp: unchanged input must leave each file alone, so both
  // the written and the removed count stay at zero while the bundle count matches the first
  // report.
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

// A small content folder packed by the finer rules: a shared template file, numbered files and name heads.
class RulePackTest : public restest::ResourceTest {
 protected:
  // Only writes the rules and the files. Each test then calls Pack itself, because the edition it
  // passes decides which of the rules count.
  void SetUp() override {
    ResourceTest::SetUp();
    Rule("PackToDirRule", R"([{"asset":"templates","priority":1,"deep":1}])");
    Rule("SharedDependAsset", "templates/stock/Stock.ui\n");
    Rule("PackToDirNumExt", "fx/skills\n");
    Rule("PackToDirFileNameHeadWebGL", "icon_\n");
    Rule("NeedPreloadResourceWebGL", R"([{"asset":"UI/A","use_count":2}])");
    Rule("NeedPreloadSceneWebGL", R"([{"asset":"Battle","use_count":1}])");
    // A and B both derive from Base, which makes Stock.ui a dependency of two bundles, the case
    // the shared rule above is for.
    Built("templates/stock/Stock.ui", "template Base w=10 h=10\n");
    Built("templates/a/A.ui", "template A : Base\n");
    Built("templates/b/B.ui", "template B : Base\n");
    // Each file's text is its own resource path without the extension, so ExpectOwners can tell
    // from the text alone that the right file came back.
    for (const char* file : {"fx/skills/hit_01", "fx/skills/hit_02", "fx/skills/7101", "fx/skills/glow", "icons/icon_a",
                             "icons/icon_b", "icons/map"})
      Built(std::string(file) + ".txt", file);
    LumoGame::ResourceLayer::RegisterAssetKinds();
    AssetBundleUtil::m_abHashMd5 = false;
  }
  void TearDown() override {
    AssetBundleUtil::m_abHashMd5 = true;
    AssetBundleUtil::traceAssetBundleDebug = false;
    ResourceTest::TearDown();
  }

  void Rule(const std::string& name, std::string_view text) const {
    Write("source/Config/AbEditorConfig/" + name + ".txt", text);
  }
  void Built(const std::string& path, std::string_view text) const { Write("built/" + path, text); }
  void Write(const std::string& path, std::string_view text) const {
    fs::create_directories((content.root / path).parent_path());
    content.Write(path, text);
  }

  // Expects the rules and built files to be on disk already. It packs them for the chosen edition,
  // mounts the output and waits for the loader, so a test may load as soon as it returns.
  void Pack(bool webGL) {
    lumo::content::PackBundles(content.root / "source", content.root / "built", {.webGL = webGL});
    MountBundles(content.root / "built" / "bundles");
    GameCoreConfig::UseAssetBundle = true;
    loader = AssetBundleLoader::Instance();
    loader->GetNode().AddComponent<engine::TaskHost>().StartTask("init", loader->Init(false));
    ASSERT_TRUE(StepUntil([this] { return loader->IsInited(); }));
  }

 public:
  // Public and static because ExpectOwners, a free function, calls it too. A resource without an
  // owner gives an empty string, which then shows up as a failed comparison.
  static std::string Owner(const std::string& resPath) {
    return AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath).value_or("");
  }
};

TEST_F(RulePackTest, ASharedTemplateFileIsPackedOnceAndLoadsOnceForTheBundlesThatUseIt) {
  Pack(false);
  const std::string shared = AssetBundleUtil::GetPathHash("templates/stock/Stock.ui");
  EXPECT_EQ(Owner("UI/Base"), shared);
  for (const char* user : {"templates/a", "templates/b"}) {
    const auto* depends = AssetBundleDepend::Instance().GetAssetDeps(AssetBundleUtil::GetPathHash(user));
    ASSERT_NE(depends, nullptr) << user;
    // Compares the whole list, so a second, unwanted dependency fails as well as a missing one.
    EXPECT_EQ(*depends, std::vector<std::string>{shared}) << user;
  }
  // Tracing starts only after Pack, so the counts below cover the two window loads and not the
  // loader's start.
  AssetBundleUtil::traceAssetBundleDebug = true;
  EXPECT_NE(XResource::AllocOrNewInstanceGo("UI/A", nullptr, true), nullptr);
  EXPECT_NE(XResource::AllocOrNewInstanceGo("UI/B", nullptr, true), nullptr);
  // Loading A creates the shared bundle and loading B must find it there, hence one creation, not
  // two. The space that ends the searched text keeps a longer bundle name with the same beginning
  // from being counted.
  EXPECT_EQ(record->Count("FastCreateAssetBundle " + shared + " "), 1);
  EXPECT_EQ(record->Count("FastCreateAssetBundle templates_a "), 1);
  EXPECT_EQ(record->Count("FastCreateAssetBundle templates_b "), 1);
}

// Each resource of the table is owned by the bundle given and reads back through the loader.
void ExpectOwners(const std::vector<std::pair<std::string, std::string>>& owners) {
  for (const auto& [resPath, bundle] : owners) {
    SCOPED_TRACE(resPath);
    // Both sides are in the hashed form of the path, so the tables in the tests can name bundles
    // by their plain folder path.
    EXPECT_EQ(RulePackTest::Owner(resPath), AssetBundleUtil::GetPathHash(bundle));
    auto text = XResource::LoadAsset<TextAsset>(resPath, nullptr, true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), resPath);
  }
}

TEST_F(RulePackTest, NumberedFilesArePackedApartFromTheRestOfTheirFolder) {
  Pack(false);
  // hit_01 and hit_02 lose their number and share the head hit_; 7101 is all number, so only the
  // folder is left as its bundle's name; glow has no number and stays with the parent folder's
  // bundle.
  ExpectOwners({{"fx/skills/hit_01", "fx/skills/hit_"},
                {"fx/skills/hit_02", "fx/skills/hit_"},
                {"fx/skills/7101", "fx/skills"},
                {"fx/skills/glow", "fx"},
                {"icons/icon_a", "icons"}});  // name heads are the web edition's
}

TEST_F(RulePackTest, TheWebEditionPacksNameHeadsApartAndWritesItsPreloadsResourcesFirst) {
  Pack(true);
  // The listed head icon_ takes icon_a and icon_b out of their folder's bundle, and map, which
  // lacks it, stays behind.
  ExpectOwners({{"icons/icon_a", "icons/icon_"}, {"icons/icon_b", "icons/icon_"}, {"icons/map", "icons"}});
  const fs::path preloadFile = content.root / "built" / "bundles" / "preload_webgl.bytes";
  std::ifstream in(preloadFile);
  // The entries come from two rule files: "from" is 0 for the resource list and 1 for the scene
  // list, and the resources stand first.
  EXPECT_EQ(nlohmann::json::parse(in), nlohmann::json::parse(R"({"list":[{"asset":"UI/A","use_count":2,"from":0},
                                                                 {"asset":"Battle","use_count":1,"from":1}]})"));
  // Closed before the next packing, which deletes this file; some platforms refuse to delete a
  // file that is still open.
  in.close();
  lumo::content::PackBundles(content.root / "source", content.root / "built");
  EXPECT_FALSE(fs::exists(preloadFile));  // the native edition's packing removes it as stale
}

}  // namespace
