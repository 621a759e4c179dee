/*
 * Checks the general helpers: reply errors, weighted picks, node layers, the refusal of clients
 * started from a file share, and small maths. The share test changes settings that last for the
 * process, namely the platform implementation, its flags and the share address, and puts them back
 * at its end.
 */
#include "GameLogic/framework/core/ZavUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Engine/platform/Platform.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/platform/ZPlatform.h"

namespace LumoGame {
namespace {

// The name is all this reply type offers, so CheckHaveError can ask nothing more of it.
struct Reply {
  static constexpr std::string_view kName = "CSRoleLoginRes";
};

TEST(ZavUtilTest, RepliesFailWithoutAPackageOrWithAFailedOutcome) {
  int package = 0;
  EXPECT_FALSE(ZavUtil::CheckHaveError<Reply>(0, &package));
  // Either condition is enough: a result other than zero fails with a package present, and a null
  // package fails with result zero.
  EXPECT_TRUE(ZavUtil::CheckHaveError<Reply>(3, &package));
  EXPECT_TRUE(ZavUtil::CheckHaveError<Reply>(0, static_cast<int*>(nullptr)));
}

TEST(ZavUtilTest, WeightedPicksNeverTakeWeightZero) {
  std::vector<int> items{0, 1, 2, 3};
  // Even items weigh nothing, so only 1 and 3 can be drawn.
  std::function<uint32_t(const int&)> zeroFive = [](const int& i) { return i % 2 == 0 ? 0u : 5u; };
  // The picks are random; fifty rounds give a wrong one many chances to show.
  for (int round = 0; round < 50; ++round) {
    auto one = ZavUtil::RandomItem(items, 1, zeroFive, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0] == 1 || one[0] == 3);
    // With `false` an item is not drawn twice, so two picks must be 1 and 3. Their order is
    // random, hence the sort.
    auto two = ZavUtil::RandomItem(items, 2, zeroFive, false);
    std::sort(two.begin(), two.end());
    EXPECT_EQ(two, (std::vector<int>{1, 3}));
    auto all = ZavUtil::RandomItem<int>(items, 4, [](const int&) { return 1u; }, false);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, items);
  }
  EXPECT_TRUE(ZavUtil::RandomItem<int>({}, 3, zeroFive, true).empty());
  // When all weights are zero nothing can be drawn, and the result is empty instead of three
  // picks.
  EXPECT_TRUE(ZavUtil::RandomItem<int>({0, 2}, 3, zeroFive, true).empty());
}

TEST(ZavUtilTest, ChildLayersGoToEveryDescendant) {
  engine::World world;
  engine::Node& root = world.CreateNode("root");
  engine::Node& child = world.CreateNode("child", &root.GetTransform());
  engine::Node& grandchild = world.CreateNode("grandchild", &child.GetTransform());
  // 5 goes to the root alone and 8 to everything below it, at any depth.
  ZavUtil::SetLayer(&root.GetTransform(), 5, 8);
  EXPECT_EQ(root.Layer(), 5);
  EXPECT_EQ(child.Layer(), 8);
  EXPECT_EQ(grandchild.Layer(), 8);
  ZavUtil::SetLayer(&root, 3);
  EXPECT_EQ(grandchild.Layer(), 3);
}

TEST(ZavUtilTest, PcBuildsRefuseTheFileShare) {
  ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  ZavPlatform::Init();
  ZavUtil::SharedMachineAddress = "10.0.0.9";
  // The drive letter counts in either case and with either slash, and the last path is refused for
  // the address set above.
  for (const char* refused : {"M:\\lumo", "m:/lumo", "Z:\\", "/mnt/share/lumo", "//10.0.0.9/lumo"}) {
    EXPECT_FALSE(ZavUtil::CheckValidClient(refused)) << refused;
  }
  for (const char* passed : {"C:\\lumo", "/home/dev/lumo", ""}) {
    EXPECT_TRUE(ZavUtil::CheckValidClient(passed)) << passed;
  }
  engine::platform::SetFlags({.pc = false, .android = true});
  // Init runs again after each change of flags or implementation, so that the check goes by the
  // new platform. The path refused above then passes.
  ZavPlatform::Init();
  EXPECT_TRUE(ZavUtil::CheckValidClient("M:\\lumo"));
  engine::platform::ResetFlags();
  ZavUtil::SharedMachineAddress.clear();
  ZPlatform::RegistImp(nullptr);
  ZavPlatform::Init();
}

TEST(ZavMathTest, FloatsAndVectors) {
  // The factor is held to 1; without that limit 1.5 would give 15.
  EXPECT_EQ(ZavMath::Lerp(0, 10, 1.5f), 10);
  EXPECT_EQ(ZavMath::Clamp(-1, 0, 3), 0);
  // Rounds down towards minus infinity, where a plain cast to int would give 0.
  EXPECT_EQ(ZavMath::FloorToInt(-0.5f), -1);
  EXPECT_EQ(ZavMath::CeilToInt(0.2f), 1);
  // Rounds to three decimals; cutting the rest off would give 1.234.
  EXPECT_FLOAT_EQ(ZavMath::NormalizeFloatVal(1.23456f), 1.235f);
  ZavVector2 v(3, 4);
  EXPECT_FLOAT_EQ(v.magnitude(), 5);
  v.Normalize();
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
  ZavVector2 tiny(1e-7f, 0);
  tiny.Normalize();
  // A vector this short is left as it is: dividing by its length would turn it into (1, 0).
  EXPECT_FLOAT_EQ(tiny.x, 1e-7f);
  EXPECT_TRUE(tiny.IsZero());
  EXPECT_EQ(ZavVector2(1.5f, -2).ToString(), "(1.5, -2)");
}

}  // namespace
}  // namespace LumoGame
