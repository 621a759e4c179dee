/*
 * Runs the real resource implementation against a temporary content folder: cache lists, pooling,
 * streaming files, window preloading and curve files. The fixture registers the implementation and
 * points the resource root at that folder. Tests write small files there, call the static front
 * classes and read the outcome from the cache, the pool or the log. Helpers registered by a single
 * test are taken out again at its end, because they are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "../../../ZavGameLib/resources/ResourceTestSupport.h"
#include "GameComponents/physics/HitScaleCurveUtilImp.h"
#include "GameLogic/framework/foundation/ui/UIWidgetDependMgr.h"
#include "GameLogic/framework/resources/HitScaleCurveAsset.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/WebGLHelperImp.h"

using namespace ZavGame;
using namespace LumoGame;

namespace {

class ResourcesImpTest : public restest::ResourceTest {
 protected:
  // The base goes first because the root is taken from its content folder. TearDown works in the
  // opposite order, so the implementation is gone before the base cleans up.
  void SetUp() override {
    ResourceTest::SetUp();
    ZResources::RegistImp(std::make_shared<ResourcesImp>());
    ResourceFolder::SetRoot(content.root.string());
  }
  void TearDown() override {
    ZResources::RegistImp(nullptr);
    ResourceFolder::SetRoot("");
    ResourceTest::TearDown();
  }
};

TEST_F(ResourcesImpTest, TheCacheConfigurationIsReadFromTheResourcesFolder) {
  std::filesystem::create_directories(content.root / "Config/CacheConfig");
  // The list is read in order up to the element that is not an object. The two before it stay in
  // force, "Late/" after it is dropped, and the failure is logged once.
  content.Write("Config/CacheConfig/need_cache_list.bytes",
                R"([{"asset":"UI/","time":30,"poolcnt":4},{"asset":"Fx/","time":12.5},"broken",{"asset":"Late/"}])");
  // The byte order mark has to be stripped, or the first name would not match "Common". Reading
  // ends at the blank line, so the name after it has no effect.
  content.Write("Config/CacheConfig/need_persist_list.bytes",
                "\xEF\xBB\xBF"
                "Common\n\nIgnored\n");
  ZResources::InitCacheConfig();
  XResCacheMgr& cache = XResCacheMgr::Instance();
  ASSERT_TRUE(cache.IsNeedCache("UI/Main"));
  EXPECT_EQ(cache.IsNeedCache("UI/Main")->cacheTime, 30);
  EXPECT_EQ(cache.IsNeedCache("UI/Main")->maxPoolCnt, 4);
  ASSERT_TRUE(cache.IsNeedCache("Fx/Hit"));
  EXPECT_EQ(cache.IsNeedCache("Fx/Hit")->cacheTime, 0);  // not a whole number
  EXPECT_FALSE(cache.IsNeedCache("Late/x"));             // after the faulty element
  EXPECT_TRUE(cache.IsNeedPersist("A/Common/b"));
  EXPECT_FALSE(cache.IsNeedPersist("A/Ignored"));
  EXPECT_EQ(record->Count("-------------LoadCacheAndTimeConfig failed: Config/CacheConfig/need_cache_list"), 1);
}

TEST_F(ResourcesImpTest, DestroyingAComponentFreesNothingToThePool) {
  CacheTemplate("Fx/Hit", 5);
  engine::Node* go = ZResources::AllocGameObject("Fx/Hit", nullptr);
  ASSERT_NE(go, nullptr);
  auto& host = go->AddComponent<engine::TaskHost>();
  ZResources::DestroyObject(host);
  EXPECT_EQ(ZResources::GetGoPoolObjectCount(), 0);
  EXPECT_FALSE(go->IsDestroyed());
  // Given the node itself, the same call returns it to the pool, and the count goes from 0 to 1.
  ZResources::DestroyObject(*go);
  EXPECT_EQ(ZResources::GetGoPoolObjectCount(), 1);
  ZResources::DestroyObjectByTransform(nullptr);
}

TEST_F(ResourcesImpTest, StreamingAssetsAndTextsReadFromTheirFolder) {
  StreamingAssets::SetPath(content.root.string());
  // The explicit length of 4 keeps the embedded zero, at which a plain literal would end. The text
  // read back stops there and gives "ab".
  content.Write("note.txt", std::string("ab\0c", 4));
  content.Write("empty.txt", "");
  EXPECT_EQ(ZResources::LoadStreamTextAsset("note.txt"), "ab");
  EXPECT_EQ(ZResources::LoadStreamTextAsset("empty.txt"), std::nullopt);
  std::filesystem::create_directories(content.root / "Config");
  content.Write("Config/hello.txt", "hi");
  // The name carries no extension and is still matched to hello.txt under the root set in SetUp.
  EXPECT_EQ(ZResources::LoadTextResource("Config/hello"), "hi");
  EXPECT_EQ(ZResources::LoadTextResource("../outside"), std::nullopt);  // names stay inside the folder
  StreamingAssets::SetPath("");
}

// The window's own path, the extra paths and each window it depends on, in one batch grouped under its name.
class RecordingDepend : public IUIDepend {
 public:
  // The same two names come back for any window. They are bare, and the preload turns them into
  // paths such as UI/RewardItem.
  const std::vector<std::string>& GetUIDepend(const std::string&) override { return m_depends; }
  bool IsForceSyncLoad(const std::string&) override { return false; }
  std::vector<std::string> m_depends{"RewardItem", "CostButton"};
};

TEST_F(ResourcesImpTest, WindowDependenciesPreloadAsOneBatchOfTheSimulatedHelper) {
  EngineResourceWebGLHelpSimCaller::AllowRecreate();
  // Without a registered dependency source no batch is started and null comes back, so callers
  // have to check the result.
  EXPECT_EQ(ZUIDepend::PreloadUIDepend("ShopUI", "UI/ShopUI", nullptr, 10, nullptr), nullptr);  // no implementation
  ZUIDepend::RegistImp(std::make_shared<RecordingDepend>());
  auto helper = EngineResourceWebGLHelpSimCaller::Instance()->Imp();
  ZWebGLHelper::RegistImp(helper);
  std::vector<std::string> extra{"Fx/ShopGlow"};
  WebGLPreloadOperPtr oper = ZUIDepend::PreloadUIDepend("ShopUI", "UI/ShopUI", &extra, 10, nullptr);
  ASSERT_NE(oper, nullptr);
  // The batch finishes only as frames are stepped, and the assertion stops the test if it never
  // does.
  ASSERT_TRUE(StepUntil([&] { return oper->fin; }));  // a simulated batch takes a second of real time
  for (const char* path : {"UI/ShopUI", "Fx/ShopGlow", "UI/RewardItem", "UI/CostButton"}) {
    EXPECT_TRUE(ZWebGLHelper::IsCurrInPreload(path)) << path;
  }
  // This path is in no batch of the test, yet the simulated helper reports it as being preloaded
  // too.
  EXPECT_TRUE(ZWebGLHelper::IsCurrInPreload("Level/Water/Lake"));
  // The window name is the key of the whole group, so one call drops the window's own path, the
  // extra one and both dependencies.
  ZWebGLHelper::ClearPreloadAsset("ShopUI");
  EXPECT_EQ(ZWebGLHelper::GetPreloadResourceCount(), 0);
  ZWebGLHelper::RegistImp(nullptr);
  ZUIDepend::RegistImp(nullptr);
}

TEST(EditorStartupList, AnEmptyAssetMakesTheWholeListUnreadable) {
  // The two entries before the bad one are well formed, but none is kept: the caller gets a
  // complete list or nothing.
  EXPECT_EQ(EngineResourceWebGLHelpSimCaller::ParseStartupList(
                R"({"list":[{"asset":"a","use_count":1},{"asset":"b","from":1},{"asset":""}]})"),
            std::nullopt);
  // Both "use_count" and "from" may be left out. A "from" of 1 reads as FromScene, and the items
  // are filed under the startup group key.
  auto items = EngineResourceWebGLHelpSimCaller::ParseStartupList(R"({"list":[{"asset":"a"},{"asset":"b","from":1}]})");
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[1].m_fromType, AssetBundleLoadFromType::FromScene);
  EXPECT_EQ((*items)[0].m_ownGroupKey, std::vector<std::string>{"zav_start_webgl_key"});
}

}  // namespace

namespace {

TEST_F(ResourcesImpTest, HitScaleCurvesLoadFromTheirCurveFiles) {
  std::filesystem::create_directories(content.root / "Fx");
  // Each line is a time and a value, so 0.5 falls exactly on the middle key and evaluates to 1.5.
  content.Write("Fx/HitScale.curve", "0 1\n0.5 1.5\n1 1\n");
  // The second field is not a number, and the file as a whole is refused: the lookup gives null,
  // just as for a missing file.
  content.Write("Fx/Broken.curve", "0 one\n");
  HitScaleCurveUtilImp curves(&HitScaleCurveAssets::Load);
  auto data = curves.GetHitScaleCurveData("Fx/HitScale");
  ASSERT_NE(data, nullptr);
  const engine::AnimationCurve* curve = data->GetAnimationCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 1.5f);
  EXPECT_EQ(curves.GetHitScaleCurveData("Fx/Broken"), nullptr);
  EXPECT_EQ(curves.GetHitScaleCurveData("Fx/Missing"), nullptr);
  // `data` survives the unload but its curve does not, so holders must ask for the curve each
  // time. The raw `curve` pointer taken earlier must not be used from here on.
  HitScaleCurveAssets::UnloadAll();
  EXPECT_EQ(data->GetAnimationCurve(), nullptr);  // the holder sees the curve go
}

}  // namespace
