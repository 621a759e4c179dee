#include <gtest/gtest.h>

#include "ResourceTestSupport.h"

using namespace ZavGame;

namespace {

// Loads from the resources folder when the game does not use bundles.
class ResourceFolderTest : public restest::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    std::filesystem::create_directories(content.root / "Config");
    for (int i = 0; i < 7; ++i) content.Write("Config/t" + std::to_string(i) + ".txt", "text " + std::to_string(i));
    ResourceFolder::SetRoot(content.root.string());
  }
  void TearDown() override {
    ResourceFolder::SetRoot("");
    ResourceTest::TearDown();
  }
};

TEST_F(ResourceFolderTest, AtMostOneMoreThanTheLimitLoadsAtOnceAndOnePathLoadsOnceAtATime) {
  std::vector<std::string> done;
  auto keep = [&done](AssetPtr asset) {
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    done.push_back(text ? text->Text() : "null");
  };
  for (int i = 0; i < 7; ++i) XResource::LoadAsync("Config/t" + std::to_string(i), typeid(TextAsset), keep, nullptr);
  XResource::LoadAsync("Config/t0", typeid(TextAsset), keep, nullptr);
  world.Step();
  EXPECT_EQ(ResourceInst::Instance()->LoadingCount(), 6);  // a sixth starts while five run; the seventh waits
  world.Step(10);
  EXPECT_EQ(done.size(), 8u);
  EXPECT_EQ(std::count(done.begin(), done.end(), "text 0"), 2);  // the second load of t0 came after the first
}

TEST_F(ResourceFolderTest, ACancelledLoadNeverCallsBackAndCachesNothing) {
  XResCacheMgr::Instance().RegCacheResPath("Config/", 0, 0, 0, 0);
  BAsyncOper oper;
  std::vector<AssetPtr> got;
  XResource::LoadAsync("Config/t1", typeid(TextAsset), [&got](AssetPtr asset) { got.push_back(asset); }, &oper);
  oper.Cancel();
  world.Step(5);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(record->Count("curr operation is cancel: Config/t1"), 1);
  EXPECT_FALSE(XResCacheMgr::Instance().IsResourceCached("Config/t1"));
  // A current one is cached, and the cache answers the next load before it returns.
  XResource::LoadAsync("Config/t1", typeid(TextAsset), [&got](AssetPtr asset) { got.push_back(asset); }, nullptr);
  world.Step(5);
  EXPECT_TRUE(XResCacheMgr::Instance().IsResourceCached("Config/t1"));
  EXPECT_FALSE(XResource::LoadAsync("Config/t1", typeid(TextAsset), nullptr, nullptr).has_value());
  EXPECT_EQ(XResource::LoadAsset<TextAsset>("../outside", nullptr, false), nullptr);
}

}  // namespace
