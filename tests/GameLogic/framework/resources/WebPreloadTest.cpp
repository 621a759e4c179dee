/*
 * Drives the web edition's asset preloading end to end: a loopback server hands out small bundles,
 * a batch of paths is preloaded through ZWebGLHelper, and the tests then load the texts
 * synchronously and check the server's request counts and the log record. The fixture brings up
 * the server first, then the network pump and the loader that reads from that server, and the
 * helper last. Downloads move on only while the world is stepped, so waits go through StepUntil.
 * The last test uses the same server for the text file cache, which is loaded by a task of its
 * own.
 */
#include <gtest/gtest.h>

#include "../../../ZavGameLib/resources/ResourceTestSupport.h"
#include "BundleWebServer.h"
#include "Engine/net/Poll.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/framework/resources/WebGLHelperImp.h"
#include "ZavGameLib/bundle/ZavWebGLFileCache.h"

using namespace ZavGame;
using namespace LumoGame;
using bundletest::Bytes;

namespace {

std::vector<uint8_t> TextBundle(const std::string& name, const std::string& text) {
  BundleArchiveWriter writer;
  writer.Add(name, "TextAsset", Bytes(text));
  return writer.Finish();
}

// The web edition over a loopback server: texts in two bundles that share a dependency, and a third on its own.
class WebPreloadTest : public restest::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    engine::platform::PlatformFlags flags;
    // The flags are process-wide, so they are set before the loader starts and TearDown has to
    // reset them for the tests that follow.
    flags.pc = false;
    flags.web = true;
    engine::platform::SetFlags(flags);
    content.Write("texts.ab", TextBundle("a", "alpha"));
    content.Write("more.ab", TextBundle("c", "gamma"));
    content.Write("alone.ab", TextBundle("d", "delta"));
    content.Write("shared.ab", TextBundle("s", "shared"));
    content.Write("direv_shader.ab", TextBundle("none", ""));
    // texts and more both depend on shared, so preloading one asset from each would fetch
    // shared.ab twice if the batch did not share downloads.
    content.Write("deps.bytes", R"({"texts":["shared"],"more":["shared"]})");
    // The resource table lists assets by the hash of their path, not by the path itself, so each
    // key is hashed and quoted for the JSON here.
    auto key = [](const char* path) { return "\"" + AssetBundleUtil::GetPathHash(path) + "\""; };
    content.Write("resources.bytes", "{\"texts\":[" + key("Config/a") + "],\"more\":[" + key("Config/c") +
                                         "],\"alone\":[" + key("Config/d") + "]}");
    server = std::make_unique<restest::BundleWebServer>(content.root);
    pump = std::make_unique<engine::net::NetPump>(world);
    // Captured by value below, so the factory holds no reference to the fixture or to this local,
    // which ends with SetUp.
    std::string base = server->BaseUrl();
    AssetBundleFileMgr::Instance().RegCustomCreateVfs([base] {
      auto vfs = std::make_shared<VfsSystem>();
      vfs->AddVfsDriver(std::make_shared<VfsWebDriver>(base));
      return vfs;
    });
    AssetBundleFileMgr::Instance().Init();
    GameCoreConfig::UseAssetBundle = true;
    loader = AssetBundleLoader::Instance();
    loader->GetNode().AddComponent<engine::TaskHost>().StartTask("init", loader->Init(false));
    ASSERT_TRUE(StepUntil([this] { return loader->IsInited(); }));
    WebGLHelperImpCaller::AllowRecreate();
    ZWebGLHelper::RegistImp(std::make_shared<WebGLHelperImp>());
  }
  void TearDown() override {
    // Goes in the reverse order of SetUp: the helper is taken out first, and the pump goes before
    // the server it was talking to.
    ZWebGLHelper::RegistImp(nullptr);
    pump.reset();
    server.reset();
    engine::platform::ResetFlags();
    ResourceTest::TearDown();
  }

  // Preloads one batch through the facade and waits for it to finish.
  void Preload(const std::vector<std::pair<std::string, int>>& items, const std::string& group = "battle",
               OnPreloadFail onFail = nullptr) {
    ZWebGLHelper::BeginPreload();
    for (const auto& [path, useCount] : items) ZWebGLHelper::AddPreloadAsset(group, path, useCount, false);
    WebGLPreloadOperPtr oper = ZWebGLHelper::EndPreload(4, std::move(onFail));
    // A fatal assertion returns from this helper only, which is why it returns void; the calling
    // test carries on with its own checks.
    ASSERT_NE(oper, nullptr);
    // fin also turns true when a bundle was given up, so this wait serves failing batches as well
    // as good ones.
    ASSERT_TRUE(StepUntil([&] { return oper->fin; }));
  }
  // An empty string stands for a failed load, so the texts that tests read back must not be empty
  // themselves.
  std::string Text(const std::string& path) {
    auto text = XResource::LoadAsset<TextAsset>(path, nullptr, false);
    return text ? text->Text() : "";
  }

  std::unique_ptr<restest::BundleWebServer> server;
  std::unique_ptr<engine::net::NetPump> pump;
};

TEST_F(WebPreloadTest, PreloadsShareADownloadAndServeTheirCountOfSynchronousLoads) {
  EXPECT_EQ(Text("Config/a"), "");  // nothing is loaded synchronously before its preload
  EXPECT_EQ(record->Count("WebGL not support sync load assetbundle"), 1);
  // Config/none is in no bundle of the table. It is logged and left out, the rest of the batch
  // still finishes, and the count of two below covers Config/a and Config/c.
  Preload({{"Config/a", 2}, {"Config/c", 1}, {"Config/none", 1}});
  EXPECT_EQ(server->Requests("shared.ab"), 1);
  EXPECT_EQ(record->Count("Find preload assetbundle failed: Config/none"), 1);
  EXPECT_TRUE(ZWebGLHelper::IsCurrInPreload("Config/a"));
  EXPECT_EQ(ZWebGLHelper::GetPreloadResourceCount(), 2);

  EXPECT_EQ(Text("Config/a"), "alpha");
  EXPECT_EQ(Text("Config/a"), "alpha");  // the second use releases the preload
  EXPECT_FALSE(ZWebGLHelper::IsCurrInPreload("Config/a"));
  // The count of 2 is used up by the two loads above, so a third finds nothing, while Config/c
  // still has its single use.
  EXPECT_EQ(Text("Config/a"), "");
  EXPECT_EQ(Text("Config/c"), "gamma");
}

TEST_F(WebPreloadTest, AGroupPreloadIsReleasedWithItsLastGroup) {
  Preload({{"Config/d", -1}}, "a");
  // The bundle is already held for group a, so group b joins it without a second download, and the
  // asset stays until both groups are cleared.
  Preload({{"Config/d", -1}}, "b");
  EXPECT_EQ(server->Requests("alone.ab"), 1);
  ZWebGLHelper::ClearPreloadAsset("a");
  EXPECT_TRUE(ZWebGLHelper::IsCurrInPreload("Config/d"));
  EXPECT_EQ(Text("Config/d"), "delta");  // a negative count is not used up
  ZWebGLHelper::ClearPreloadAsset("b");
  EXPECT_FALSE(ZWebGLHelper::IsCurrInPreload("Config/d"));
  ZWebGLHelper::BeginPreload();
  // With nothing added there is no operation to wait on, so callers must expect null here.
  EXPECT_EQ(ZWebGLHelper::EndPreload(0, nullptr), nullptr);  // an empty batch
}

TEST_F(WebPreloadTest, AFailingDownloadIsRetriedThenThePlayerIsAsked) {
  // Three failures match the attempts made before the callback is asked; with two, the third
  // attempt would succeed and nobody would be asked.
  server->FailNext("alone.ab", 3);
  std::vector<std::string> asked;
  Preload({{"Config/d", 1}}, "battle", [&](std::shared_ptr<WebGLPreloadFailOper> question) {
    asked.push_back(question->m_path);
    EXPECT_TRUE(question->ConfirmRetry(true));
    EXPECT_FALSE(question->ConfirmRetry(false));  // answered once
  });
  // The question carries the bundle's name without its .ab ending, not the path of the asset.
  EXPECT_EQ(asked, std::vector<std::string>{"alone"});
  EXPECT_EQ(server->Requests("alone.ab"), 4);  // three failures, then the retry the player asked for
  EXPECT_EQ(Text("Config/d"), "delta");
}

TEST_F(WebPreloadTest, GivingUpFinishesTheBatchWithoutTheBundle) {
  // Far more failures than attempts, so a retry made despite the refusal would show as a fourth
  // request.
  server->FailNext("alone.ab", 100);
  Preload({{"Config/d", 1}, {"Config/a", 1}}, "battle",
          [](std::shared_ptr<WebGLPreloadFailOper> question) { question->ConfirmRetry(false); });
  EXPECT_EQ(server->Requests("alone.ab"), 3);
  EXPECT_EQ(record->Count("confirm cancel failed loading"), 1);
  EXPECT_FALSE(ZWebGLHelper::IsCurrInPreload("Config/d"));
  EXPECT_TRUE(ZWebGLHelper::IsCurrInPreload("Config/a"));
}

TEST_F(WebPreloadTest, DownloadedTextsAreKeptUntilFetchedAndAFailedLoadKeepsNothing) {
  ZavWebGLFileCache::AllowRecreate();
  ZavWebGLFileCache* cache = ZavWebGLFileCache::Instance();
  auto& host = cache->GetNode().AddComponent<engine::TaskHost>();
  // extra.bytes is not among the files SetUp writes. The second list names it as one the load can
  // do without, so its absence sets no error and it is fetched as nothing.
  engine::TaskHandle load = host.StartTask("load", cache->StartLoad({"deps.bytes", "extra.bytes"}, {"extra.bytes"}));
  ASSERT_TRUE(StepUntil([&] { return !load.IsRunning(); }));
  EXPECT_FALSE(cache->error());
  EXPECT_EQ(cache->FetchFileContent("deps.bytes"), R"({"texts":["shared"],"more":["shared"]})");
  EXPECT_EQ(cache->FetchFileContent("deps.bytes"), std::nullopt);  // fetched once
  EXPECT_EQ(cache->FetchFileContent("extra.bytes"), std::nullopt);

  // One failure is enough to fail this load, whereas a bundle is tried three times. deps.bytes is
  // not made to fail, yet it is dropped along with the file that did.
  server->FailNext("resources.bytes", 1);
  load = host.StartTask("load", cache->StartLoad({"deps.bytes", "resources.bytes"}, {}));
  ASSERT_TRUE(StepUntil([&] { return !load.IsRunning(); }));
  ASSERT_TRUE(cache->error());
  EXPECT_NE(cache->error()->find("resources.bytes"), std::string::npos);
  EXPECT_EQ(cache->FetchFileContent("deps.bytes"), std::nullopt);
}

}  // namespace
