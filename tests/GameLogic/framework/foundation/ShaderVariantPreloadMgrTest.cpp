/*
 * Checks that the shader variant preloader warms up a loaded collection and ignores any other
 * asset or null.
 */
#include "GameLogic/framework/foundation/ShaderVariantPreloadMgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace LumoGame {
namespace {

TEST(ShaderVariantPreloadMgrTest, OnlyAnArrivedVariantCollectionIsWarmedUp) {
  auto collection = std::make_shared<ShaderVariantCollection>(std::vector<std::string>{"DISSOLVE_ON"});
  ShaderVariantPreloadMgr::OnCollectionLoaded(std::make_shared<TextAsset>("not a collection"));
  ShaderVariantPreloadMgr::OnCollectionLoaded(nullptr);
  // Shows the collection starts cold, so the later true comes from the callback that receives it.
  EXPECT_FALSE(collection->IsWarmedUp());
  ShaderVariantPreloadMgr::OnCollectionLoaded(collection);
  EXPECT_TRUE(collection->IsWarmedUp());
}

TEST(ShaderVariantPreloadMgrTest, InitKeepsTheSystemWithoutAResourceLayer) {
  EXPECT_TRUE(ShaderVariantPreloadMgr::Instance().OnInit());
}

}  // namespace
}  // namespace LumoGame
