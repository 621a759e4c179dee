/*
 * Drives a bundle loader and its pool through synchronous and asynchronous loads, expiry, deferred
 * unloading, enciphered and damaged files, and calls from a foreign thread. The fixture writes
 * bundles and index files to a temporary folder, mounts it, then steps the world until the
 * loader's start-up task ends. Tests load by key and judge the outcome from the pool's contents,
 * reference counts and the recorded log. Since the log runs on for the whole test, a message count
 * covers everything from set-up onwards, and the resident shader bundle is part of the pool
 * totals.
 */
#include <gtest/gtest.h>

#include <thread>

#include "BundleTestSupport.h"
#include "Engine/tasks/TaskHost.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

using namespace ZavGame;
using bundletest::MakeBundle;

namespace {

constexpr const char* kKey = "0123456789abcdefghij";

// Packs the key text into 32-bit words, derives the cipher key from them and runs the cipher in
// place over the whole buffer. The bytes are taken by value, so the caller's bundle stays plain.
std::vector<uint8_t> Encipher(std::vector<uint8_t> bytes, std::string_view keyText) {
  std::vector<uint32_t> words =
      FastXXTEA::ToUInt32Array(std::span(reinterpret_cast<const uint8_t*>(keyText.data()), keyText.size()), false);
  FastXXTEA::DoxxV2(bytes.data(), 0, int32_t(bytes.size()), FastXXTEA::KeyFromWords(words));
  return bytes;
}

// Bundles a -> (b, c), b -> d, c -> d, and a loader and a pool over them.
class BundleLoaderTest : public bundletest::BundleTest {
 protected:
  // The order matters: files are written before Mount, and Init runs after the file system and the
  // pool are in place. Init is a task, so it advances as StepUntil steps frames. A failed ASSERT
  // here keeps the test body from running.
  void SetUp() override {
    BundleTest::SetUp();
    GameCoreConfig::AssetBundleCipherKey = kKey;
    for (const char* key : {"a", "b", "c", "d", "direv_shader"})
      content.Write(std::string(key) + ".ab", MakeBundle(key));
    // Enciphered on disk and also named in enc_list.bytes below, which is how the loader can tell
    // it from the plain bundles.
    content.Write("secret.ab", Encipher(MakeBundle("secret"), kKey));
    std::vector<uint8_t> broken = MakeBundle("broken");
    // Half of a valid bundle: the start is intact, so the refusal is about length ("bundle
    // truncated") and not about the magic.
    broken.resize(broken.size() / 2);
    content.Write("broken.ab", broken);
    // d is reached from a by two routes, through b and through c, which is what makes double
    // loading or double counting visible.
    content.Write("deps.bytes", R"({"a":["b","c"],"b":["d"],"c":["d"],"secret":["d"]})");
    content.Write("resources.bytes", "{}");
    content.Write("enc_list.bytes", R"(["secret.ab"])");
    content.Mount();
    pool = &world.CreateNode("pool").AddComponent<AssetBundlePool>();
    engine::Node& node = world.CreateNode("loader");
    loader = &node.AddComponent<AssetBundleLoader>();
    loader->SetPool(pool);
    node.AddComponent<engine::TaskHost>().StartTask("init", loader->Init(false));
    ASSERT_TRUE(StepUntil([this] { return loader->IsInited(); }));
    AssetBundleUtil::traceAssetBundleDebug = true;
  }
  // The trace flag and the cipher key are static and outlive the fixture, so they are put back for
  // the next test.
  void TearDown() override {
    AssetBundleUtil::traceAssetBundleDebug = false;
    GameCoreConfig::AssetBundleCipherKey.clear();
    BundleTest::TearDown();
  }

  // Takes the bundle key without its ".ab" ending and brings in the dependencies too.
  bool SyncLoad(const std::string& key) {
    return loader->SyncLoadAllDependAsset(key, AssetBundleLoadFromType::FromResource, "test", false);
  }
  // Gives an empty string both when the bundle is not loaded and when the asset is not in it. The
  // payloads here are never empty, so a comparison with "payload of d" fails in either case.
  std::string Text(const std::string& key) {
    std::shared_ptr<AssetBundle> bundle = loader->GetAssetBundle(key);
    if (!bundle) return "";
    BundleAssetPtr asset = bundle->LoadAsset(key + "/asset", "TextAsset");
    return asset ? std::string(asset->bytes.begin(), asset->bytes.end()) : "";
  }
  // Starts an asynchronous load and records what it delivers.
  void LoadAsync(const std::string& key, std::map<std::string, std::shared_ptr<AssetBundle>>& delivered) {
    // The callback keeps a reference to the map, so the map must outlive the load. A failed load
    // is recorded too, as a null bundle, so an entry proves that the load ended and not that it
    // succeeded.
    loader->StartLoadAssetBundleAsync(
        key, {}, AssetBundleLoaded([&delivered](const std::string& path, auto bundle) { delivered[path] = bundle; }),
        "", false);
  }

  AssetBundlePool* pool = nullptr;
  AssetBundleLoader* loader = nullptr;
};

}  // namespace

TEST_F(BundleLoaderTest, ASharedDependencyLoadsOnceOnTheSynchronousPath) {
  ASSERT_TRUE(SyncLoad("a"));
  ASSERT_TRUE(SyncLoad("c"));
  // The space after d ends the key; without it the text would also match a line about
  // direv_shader.
  EXPECT_EQ(record->Count("FastCreateAssetBundle d "), 1);
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 5);  // with the shader bundle that the loader keeps resident
  EXPECT_EQ(Text("d"), "payload of d");
  // a is held by nobody once its load ends; its dependencies are held through it.
  EXPECT_TRUE(pool->IsInUnusedSet("a"));
  // One reference from b and one from c. Loading c a second time added none.
  EXPECT_EQ(pool->TryGetAssetBundle("d")->RefCnt(), 2);
  EXPECT_TRUE(pool->TryGetAssetBundle("direv_shader")->m_persist);
}

TEST_F(BundleLoaderTest, ASharedDependencyIsRequestedOnceBySimultaneousAsynchronousLoads) {
  std::map<std::string, std::shared_ptr<AssetBundle>> delivered;
  LoadAsync("b", delivered);
  // No frame is stepped between the two requests, so the second asks for d before the first has
  // delivered anything.
  LoadAsync("c", delivered);
  // Failed loads fill the map as well, hence the separate check below that both bundles are
  // non-null.
  ASSERT_TRUE(StepUntil([&] { return delivered.size() == 2; }));
  EXPECT_EQ(record->Count("Async Create AssetBundle: d,"), 1);
  EXPECT_TRUE(delivered["b"] && delivered["c"]);
  EXPECT_EQ(Text("d"), "payload of d");
  EXPECT_TRUE(pool->IsInUnusedSet("b"));
  EXPECT_EQ(pool->TryGetAssetBundle("d")->RefCnt(), 2);
}

TEST_F(BundleLoaderTest, BundlesExpireWhileTheirAssetsStayUsable) {
  Seconds(2);
  ASSERT_TRUE(SyncLoad("a"));
  // This shared pointer does not keep d in the pool, which goes by its own reference records. It
  // keeps the object alive so that IsUnloaded can still be asked after the expiry.
  std::shared_ptr<AssetBundle> bundle = loader->GetAssetBundle("d");
  BundleAssetPtr asset = bundle->LoadAsset("d/asset", "TextAsset");
  pool->StartAutoExpire();
  Seconds(15);
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 5);  // not yet expired
  Seconds(15);
  // Freeing a drops its references to b and c, and freeing those takes d from two references to
  // none, so the chain empties from the top: 5 - 4 = 1.
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 1);  // a, then b and c, then d; the shader bundle stays
  EXPECT_TRUE(bundle->IsUnloaded());
  EXPECT_EQ(std::string(asset->bytes.begin(), asset->bytes.end()), "payload of d");
}

TEST_F(BundleLoaderTest, ADeferredUnloadFreesAnUnusedBundleInALaterFrame) {
  ASSERT_TRUE(SyncLoad("a"));
  // The call leaves the bundle in place for now: a is still found in the same frame and is gone
  // after one step.
  pool->UnloadBinAssetBundle("a");
  pool->UnloadBinAssetBundle("d");  // still held by b and c: stays
  EXPECT_NE(pool->TryGetAssetBundle("a"), nullptr);
  world.Step();
  EXPECT_EQ(pool->TryGetAssetBundle("a"), nullptr);
  EXPECT_NE(pool->TryGetAssetBundle("d"), nullptr);
  EXPECT_TRUE(pool->IsInUnusedSet("b"));
  // A single call clears the whole chain: b and c are unused, and freeing them releases d.
  pool->UnloadAllUnused(false);
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 1);
}

TEST_F(BundleLoaderTest, AnEncipheredBundleOpensOnBothPaths) {
  ASSERT_TRUE(SyncLoad("secret"));
  EXPECT_EQ(Text("secret"), "payload of secret");
  // Empties the pool of secret and d, so the asynchronous load below has to open the file again
  // instead of finding the bundle loaded.
  pool->UnloadAllUnused(false);
  ASSERT_EQ(loader->GetAssetBundle("secret"), nullptr);

  std::map<std::string, std::shared_ptr<AssetBundle>> delivered;
  LoadAsync("secret", delivered);
  ASSERT_TRUE(StepUntil([&] { return delivered.count("secret") > 0; }));
  ASSERT_TRUE(delivered["secret"]);
  EXPECT_EQ(Text("secret"), "payload of secret");
}

TEST_F(BundleLoaderTest, AnEncipheredBundleNeedsTheRightKey) {
  // The loader was initialised with the key set, yet clearing it now takes effect: the key is
  // looked up when a bundle is opened.
  GameCoreConfig::AssetBundleCipherKey.clear();
  EXPECT_FALSE(SyncLoad("secret"));
  EXPECT_EQ(record->Count("no bundle cipher key set, cannot open secret.ab"), 1);
  // A wrong key gives no error of its own. The deciphered bytes simply lack the bundle magic, and
  // that is what gets reported. The failure before it did not block this new attempt.
  GameCoreConfig::AssetBundleCipherKey = "jihgfedcba9876543210";
  EXPECT_FALSE(SyncLoad("secret"));
  EXPECT_EQ(record->Count("load enciphered assetbundle secret.ab failed: not a bundle (bad magic)"), 1);
}

TEST_F(BundleLoaderTest, ADamagedBundleIsRefusedWithItsReasonOnBothPaths) {
  EXPECT_FALSE(SyncLoad("broken"));
  EXPECT_EQ(record->Count("load assetbundle broken failed: bundle truncated"), 1);
  EXPECT_FALSE(SyncLoad("missing"));

  std::map<std::string, std::shared_ptr<AssetBundle>> delivered;
  LoadAsync("broken", delivered);
  ASSERT_TRUE(StepUntil([&] { return delivered.count("broken") > 0; }));
  // The wait above has already shown that the key is present, so this null was delivered and is
  // not one that operator[] inserted.
  EXPECT_EQ(delivered["broken"], nullptr);
  // The count runs over the whole test: one line from the synchronous attempt and one from the
  // asynchronous attempt.
  EXPECT_EQ(record->Count("load assetbundle broken failed: bundle truncated"), 2);
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 1);
}

TEST_F(BundleLoaderTest, ALoadWhosePoolIsDestroyedEndsWithoutCallingBack) {
  std::map<std::string, std::shared_ptr<AssetBundle>> delivered;
  LoadAsync("a", delivered);
  // Destroyed before a frame has been stepped, so the load is still under way when its pool goes.
  world.Destroy(pool->GetNode());
  // A fixed number of frames, because there is no event to wait for: the expected outcome is that
  // the callback stays silent.
  for (int frame = 0; frame < 20; ++frame) world.Step();
  EXPECT_TRUE(delivered.empty());
  // The loader was handed a plain pointer to the pool, which is now destroyed, so it is cleared
  // before the loader is torn down.
  loader->SetPool(nullptr);
}

// The pool belongs to the loader's thread: another thread's load must not walk it beside that thread's loads.
TEST_F(BundleLoaderTest, ALoadAskedForFromAnotherThreadIsRefusedAndLeavesThePoolAlone) {
  // Both results start out as the opposite of what is expected, so the checks pass only if the
  // thread really assigned them.
  bool bundleLoaded = true;
  AssetPtr resource = std::make_shared<TextAsset>("untouched");
  std::thread other([&] {
    bundleLoaded = SyncLoad("a");
    resource = loader->LoadResource("ui/a", typeid(TextAsset), true);
  });
  // The join must come before the results are read: it orders the other thread's writes before the
  // checks below.
  other.join();
  EXPECT_FALSE(bundleLoaded);
  EXPECT_EQ(resource, nullptr);
  EXPECT_EQ(record->Count("refused: asked for from a thread other than the loader's"), 2);
  EXPECT_EQ(pool->GetAllAssetBundleCount(), 1);  // the resident shader bundle only
  // The same load succeeds on the fixture's own thread, so the refusal left nothing behind that
  // blocks it.
  EXPECT_TRUE(SyncLoad("a"));
}
