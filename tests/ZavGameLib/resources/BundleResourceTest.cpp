/*
 * Tests the resource layer on top of the bundles: texts, windows, sprites, shaders and scenes are
 * asked for by path, and the bundles behind them are found through index files. The fixture writes
 * those bundles, some of them cut in half, with the dependency table and the resource index, and
 * then starts the loader. The tests then check what is returned, what is logged and which bundles
 * stay in the pool. Some objects outlive their bundle freely, while a live sprite keeps its bundle
 * loaded.
 */
#include <gtest/gtest.h>

#include "Engine/image/Image.h"
#include "Engine/template/TemplateLibrary.h"
#include "ResourceTestSupport.h"
#include "ZavGameLib/resources/ContentAssets.h"
#include "ZavGameLib/resources/SceneLoader.h"

using namespace ZavGame;
using bundletest::Bytes;

namespace {

// Builds an archive from (name, type, text) entries, in the order given.
std::vector<uint8_t> Bundle(const std::vector<std::tuple<std::string, std::string, std::string>>& entries) {
  BundleArchiveWriter writer;
  for (const auto& [name, type, text] : entries) writer.Add(name, type, Bytes(text));
  return writer.Finish();
}

// PNG stores colours without loss, so decoded pixels can be compared with this value exactly.
constexpr engine::Color32 kJade{0x2c, 0x4a, 0x43, 255};

// A 4 x 4 atlas page of one colour, as the content builder writes pages.
std::string JadePage() {
  // 4 x 4 = 16 pixels. The encoder returns a variant, and std::get throws if it does not hold the
  // bytes, so a failed encoding cannot pass as a page.
  auto encoded = engine::EncodePng(engine::Texture(4, 4, std::vector<engine::Color32>(16, kJade)));
  const auto& bytes = std::get<std::vector<uint8_t>>(encoded);
  return {bytes.begin(), bytes.end()};
}

// A scene's bundle is named by the hash of its normalised path, so the same function has to supply
// both the file name and the entry in deps.bytes.
std::string SceneKey(const std::string& scene) {
  return AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(scene));
}

// Texts in two bundles that share a dependency, a window template whose stock part lies in another bundle, a scene
// built on the same stock part, a damaged scene bundle and the shader bundle.
class BundleResourceTest : public restest::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    content.Write("texts.ab", Bundle({{"a", "TextAsset", "alpha"}, {"b", "TextAsset", "beta"}}));
    content.Write("more.ab", Bundle({{"c", "TextAsset", "gamma"}}));
    content.Write("shared.ab", Bundle({{"s", "TextAsset", "shared"}}));
    content.Write("ui_stock.ab", Bundle({{"Stock.ui", "TemplateFile", "template Base\n  m_goBody\n"}}));
    // Win extends Base, which is defined in ui_stock.ab, so the window can be built only if the
    // dependency in deps.bytes is followed. The GameObject entry is empty; the structure comes
    // from the template.
    content.Write("ui_win.ab", Bundle({{"Win.ui", "TemplateFile", "template Win : Base\n  m_goExtra\n"},
                                       {"Win", "GameObject", ""}}));
    content.Write("ui_pic.ab",
                  Bundle({{"Pic.ui", "TemplateFile", "template Pic : Base\n  m_imgPic +Image sprite=art/pic\n"},
                          {"Pic", "GameObject", ""}}));
    std::vector<uint8_t> art = Bundle({{"art", "AtlasIndex", ""}, {"pic", "Sprite", "art"}});
    // Cut in half, so that the bundle Pic depends on for its sprite cannot be opened.
    art.resize(art.size() / 2);
    content.Write("art.ab", art);
    content.Write(
        SceneKey("Arena") + ".ab",
        Bundle({{"Arena.ui", "TemplateFile", "template Arena : Base\n  m_goGround\n"}, {"Arena", "GameObject", ""}}));
    std::vector<uint8_t> broken = Bundle({{"Broken", "GameObject", ""}});
    broken.resize(broken.size() / 2);
    content.Write(SceneKey("Broken") + ".ab", broken);
    // The index places dot on page 0 as the rectangle 0,0,4,4, which is the whole page. The Sprite
    // entry's text names the atlas it belongs to.
    content.Write("icons.ab", Bundle({{"icons", "AtlasIndex", "dot : sprite page=0 rect=0,0,4,4\n"},
                                      {"icons/atlas-0.png", "AtlasPage", JadePage()},
                                      {"dot", "Sprite", "icons"}}));
    content.Write("direv_shader.ab", Bundle({{"Lit", "Shader", ""}, {"Unlit", "Shader", ""}}));
    content.Write("deps.bytes",
                  R"({"texts":["shared"],"more":["shared"],"ui_win":["ui_stock"],"ui_pic":["ui_stock","art"],")" +
                      SceneKey("Arena") + R"(":["ui_stock"]})");
    // The index names resources by their keys.
    auto key = [](const char* path) { return "\"" + AssetBundleUtil::GetPathHash(path) + "\""; };
    // Maps each bundle to the hashed paths of its resources. The scene bundles are not listed, as
    // they are found by the scene key itself.
    content.Write("resources.bytes", "{\"texts\":[" + key("Config/a") + "," + key("Config/b") + "],\"more\":[" +
                                         key("Config/c") + "],\"ui_win\":[" + key("UI/Win") + "],\"icons\":[" +
                                         key("icons/dot") + "],\"ui_pic\":[" + key("UI/Pic") + "],\"art\":[" +
                                         key("art/pic") + "]}");
    // Lists Lit but not Unlit, although the shader bundle holds both.
    content.Write("shader_path_info.bytes", R"({"Lit":"Lit"})");
    AssetBundleUtil::traceAssetBundleDebug = true;
    StartBundles();
  }
  void TearDown() override {
    AssetBundleUtil::traceAssetBundleDebug = false;
    ResourceTest::TearDown();
  }
  // A failed load gives an empty string, which differs from each of the texts stored above.
  std::string Text(const std::string& path) {
    auto text = XResource::LoadAsset<TextAsset>(path, nullptr, true);
    return text ? text->Text() : "";
  }
  AssetBundlePool& Pool() { return *loader->Pool(); }
};

TEST_F(BundleResourceTest, ASharedDependencyLoadsOnce) {
  LoadFromType origin{};
  auto a = XResource::LoadAsset<TextAsset>("Config/a", &origin, true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Text(), "alpha");
  // The out parameter tells where the object came from, which shows that a bundle served it and
  // not some other source.
  EXPECT_EQ(origin, LoadFromType::FROM_ASSETBUNDLE);
  EXPECT_EQ(Text("Config/c"), "gamma");
  EXPECT_EQ(record->Count("FastCreateAssetBundle shared "), 1);
  // texts, more and shared, plus the shader bundle: shared is in the pool once although two
  // bundles need it.
  EXPECT_EQ(Pool().GetAllAssetBundleCount(), 4);  // with the resident shader bundle
}

TEST_F(BundleResourceTest, BundlesExpireWhileTheirObjectsStayUsable) {
  auto text = XResource::LoadAsset<TextAsset>("Config/b", nullptr, true);
  engine::Node* window = XResource::AllocOrNewInstanceGo("UI/Win", nullptr, true);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Name(), "Win");
  // Neither the text nor the window counts as a holder of its bundle, so both bundles go while the
  // objects live on.
  Pool().UnloadAllUnused(false);
  EXPECT_EQ(Pool().TryGetAssetBundle("texts"), nullptr);
  EXPECT_EQ(Pool().TryGetAssetBundle("ui_win"), nullptr);
  EXPECT_EQ(text->Text(), "beta");
  EXPECT_NO_THROW(engine::tpl::FindNode(*window, "m_goBody"));  // from the stock part of the other bundle
  EXPECT_NO_THROW(engine::tpl::FindNode(*window, "m_goExtra"));
  // ui_win has just been freed, so this also shows that a window can be made after its bundle left
  // the pool. The first window is still in use and must not be handed out again.
  engine::Node* second = XResource::AllocOrNewInstanceGo("UI/Win", nullptr, true);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, window);
}

TEST_F(BundleResourceTest, ASpriteHoldsItsBundleWhileItLivesAndALaterLookUpReadsItsPageAgainWhole) {
  engine::SpritePtr dot = FindContentSprite("icons/dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_FALSE(dot->texture->HoldsPixels()) << "the page is decoded when drawn";
  Pool().UnloadAllUnused(false);
  ASSERT_NE(Pool().TryGetAssetBundle("icons"), nullptr) << "a live sprite holds its bundle";
  EXPECT_EQ(FindContentSprite("icons/dot")->texture, dot->texture) << "a second look-up finds the same page";
  // Asking for a pixel decodes the page on demand; HoldsPixels was false until here.
  EXPECT_EQ(dot->texture->Pixel(2, 2), kJade);
  // Drops the decoded pixels, so that the look-up at the end has to come by a complete page again.
  dot->texture->ReleasePixels();

  // A weak pointer watches the page without keeping it alive. With a shared one, the expiry check
  // below could not succeed.
  std::weak_ptr<const engine::Texture> page = dot->texture;
  // dot was the last sprite held here, so the unload that follows is free to take the bundle.
  dot.reset();
  Pool().UnloadAllUnused(false);
  EXPECT_EQ(Pool().TryGetAssetBundle("icons"), nullptr) << "freed once nothing alive shows the sprite";
  EXPECT_TRUE(page.expired());
  engine::SpritePtr again = FindContentSprite("icons/dot");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->texture->Pixel(2, 2), kJade);
  // All 16 pixels of the 4 x 4 page are back, not just the one read above.
  EXPECT_EQ(again->texture->Pixels().size(), 16u);
}

TEST_F(BundleResourceTest, MissingResourcesAndAssetsAnswerNullWithTheirMessages) {
  EXPECT_EQ(XResource::LoadAsset<TextAsset>("Config/none", nullptr, true), nullptr);
  EXPECT_EQ(record->Count("Resource.Load(Config/none) failed, cant find asset bundle"), 1);
  EXPECT_EQ(record->Count("load resource[Config/none] failed"), 1);
  // The path is known and its bundle opens, but the object is a text, so this failure is logged
  // with other words than a missing resource.
  EXPECT_EQ(XResource::LoadAsset<ObjectTemplate>("Config/a", nullptr, true), nullptr);  // not a template
  EXPECT_EQ(record->Count("Resource load failed: Config/a"), 1);
}

TEST_F(BundleResourceTest, AsynchronousLoadsDeliverOnceAndACancelledOneOnlyFillsTheCache) {
  // Turns on caching for paths under Config/, which the cache checks at the end rely on.
  XResCacheMgr::Instance().RegCacheResPath("Config/", 0, 0, 0, 0);
  std::vector<std::string> delivered;
  auto keep = [&delivered](AssetPtr asset) {
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    delivered.push_back(text ? text->Text() : "null");
  };
  BAsyncOper oper;
  XResource::LoadAsync("Config/a", typeid(TextAsset), keep, nullptr);
  BAsyncOper early;
  XResource::LoadAsync("Config/b", typeid(TextAsset), keep, &oper);
  XResource::LoadAsync("Config/c", typeid(TextAsset), keep, &early);
  early.Cancel();  // at the gate: ends there, with nothing cached
  // Two frames bring the load of Config/b past the gate, so its cancellation takes the other route
  // from that of Config/c.
  world.Step(2);
  oper.Cancel();  // past the gate: the load goes on and is cached
  // Both conditions are needed: the delivery comes from Config/a, while the cancelled Config/b
  // must also have finished before the cache is examined.
  ASSERT_TRUE(StepUntil([&] { return !loader->IsHaveLoadingTask() && !delivered.empty(); }));
  // Extra frames give a wrongly repeated or uncancelled delivery the chance to show up before the
  // comparison.
  world.Step(3);
  EXPECT_EQ(delivered, std::vector<std::string>{"alpha"});
  EXPECT_EQ(record->Count("curr operation is cancel: Config/b"), 1);
  EXPECT_TRUE(XResCacheMgr::Instance().IsResourceCached("Config/b"));
  EXPECT_FALSE(XResCacheMgr::Instance().IsResourceCached("Config/c"));
  // Cached now: the answer comes before the call returns.
  EXPECT_FALSE(XResource::LoadAsync("Config/b", typeid(TextAsset), keep, nullptr).has_value());
  EXPECT_EQ(delivered.back(), "beta");
}

// A bundle of art that does not open leaves the window without that art, logged, and the window is still made.
TEST_F(BundleResourceTest, AWindowWhoseArtBundleDoesNotOpenIsMadeWithoutThatArt) {
  engine::Node* window = XResource::AllocOrNewInstanceGo("UI/Pic", nullptr, true);
  ASSERT_NE(window, nullptr);
  EXPECT_NO_THROW(engine::tpl::FindNode(*window, "m_imgPic"));
  // At least one, since the number of attempts to open the bundle is left open; the message about
  // the sprite must appear exactly once.
  EXPECT_GE(record->Count("load assetbundle art failed"), 1);
  EXPECT_EQ(record->Count("sprite art/pic is left out of its window: its bundle does not open or read"), 1);
}

TEST_F(BundleResourceTest, ShadersComeFromTheShaderBundleAndAMissIsRemembered) {
  EXPECT_NE(loader->FindShader("Lit"), nullptr);
  // Found even though shader_path_info.bytes does not mention it.
  EXPECT_NE(loader->FindShader("Unlit"), nullptr);
  EXPECT_EQ(loader->FindShader("Toon"), nullptr);
  // The loader itself answers null for Toon, while XResource falls back to the engine.
  EXPECT_EQ(XResource::FindShader("Toon")->AssetName(), "Toon");  // the engine's own by name
  // One preload for all the look-ups, the miss included; the 2 stands for Lit and Unlit.
  EXPECT_EQ(record->Count("Preload shader count:2"), 1);
}

TEST_F(BundleResourceTest, ASceneIsBuiltFromItsBundle) {
  std::vector<float> progress;
  bool loaded = false;
  // The callbacks refer to progress and loaded, so the test must not leave this scope while the
  // task is running.
  loader->GetNode().GetComponent<engine::TaskHost>()->StartTask(
      "scene", EngineSceneLoader::LoadSceneAsync(
                   "Arena", [&](float value) { progress.push_back(value); }, [&] { loaded = true; }));
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  EXPECT_EQ(world.ActiveScene(), "Arena");
  EXPECT_FALSE(SceneAssetLoader::Instance().haveError());
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);
  // Progress may repeat a value but must not fall back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // 0.5 has an exact float representation, so searching for it by equality is reliable.
  EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
}

TEST_F(BundleResourceTest, AFailedSceneBundleIsReportedAndTheSceneIsNotOpened) {
  bool loaded = false;
  engine::TaskHandle task = loader->GetNode().GetComponent<engine::TaskHost>()->StartTask(
      "scene", EngineSceneLoader::LoadSceneAsync("Broken", [](float) {}, [&] { loaded = true; }));
  // Waits for the task and not for loaded, which stays false on failure; StepUntil has no time
  // limit and would never return.
  ASSERT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
  EXPECT_FALSE(loaded);
  EXPECT_NE(world.ActiveScene(), "Broken");
  // An ASSERT, because the next line dereferences the error text.
  ASSERT_TRUE(SceneAssetLoader::Instance().haveError());
  EXPECT_NE(SceneAssetLoader::Instance().lastError()->find("Broken"), std::string::npos);
  EXPECT_FALSE(SceneAssetLoader::Instance().LoadSceneAssetBundle("Missing", false));
  // The message shows the full path that the bare name Missing was expanded to before the look-up.
  EXPECT_EQ(record->Count("Load depends asset failed, scene path[Assets/Scenes/Missing.scene]"), 1);
}

}  // namespace
