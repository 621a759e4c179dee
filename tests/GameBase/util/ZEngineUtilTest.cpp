/*
 * Exercises a set of static helpers: text hashing, regex and byte conversion, random ranges, and
 * operations on a node tree. The text and random tests need no engine world, while the node tests
 * build small hierarchies in a fresh one and inspect the nodes afterwards. The controller tests
 * end with loading by path, where a deferred load returns null at first and delivers its result
 * through a callback after the world has been stepped.
 */
#include "GameBase/util/ZEngineUtil.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/animation/Animator.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/input/Input.h"
#include "Engine/ui/EventSystem.h"
#include "ZavGameLib/resources/XResource.h"

using LumoGame::ZBitConverter;
using LumoGame::ZEngineUtil;
using LumoGame::ZStringUtil;

TEST(ZEngineUtilText, HashMatchesTheSaveKeys) {
  // The exact value is pinned, so a change to the hash shows up here even if it still tells
  // strings apart.
  EXPECT_EQ(ZEngineUtil::GetHashCodeByString("abc"), 1099313834);
  // Stops at the first NUL, in either unit of a pair.
  EXPECT_EQ(ZEngineUtil::GetHashCodeByString(std::string("ab\0c", 4)), ZEngineUtil::GetHashCodeByString("ab"));
  // The length is passed explicitly because a string built from the bare literal would already end
  // at the NUL. Here the NUL is the second unit of the first pair; in the check above it is the
  // first unit of the second pair.
  EXPECT_EQ(ZEngineUtil::GetHashCodeByString(std::string("a\0c", 3)), ZEngineUtil::GetHashCodeByString("a"));
  // Unsigned arithmetic lets the product wrap modulo 2^32, where a signed overflow would be
  // undefined.
  EXPECT_EQ(ZEngineUtil::GetHashCodeByString(""), static_cast<int32_t>(5381u + 5381u * 1566083941u));
  EXPECT_NE(ZEngineUtil::GetHashCodeByString("abd"), ZEngineUtil::GetHashCodeByString("abc"));
}

TEST(ZEngineUtilText, RegexGroups) {
  const std::string chat = R"(^\[\d+\|.+\|\d+\|\d+\|\d+\|\d+]$)";
  // The pattern has no capture groups, so the list holds just the whole match.
  EXPECT_EQ(ZEngineUtil::GetRegexMatchGroups(chat, "[1|name|2|3|4|5]"), std::vector<std::string>{"[1|name|2|3|4|5]"});
  // No match gives a list with one empty string, not an empty list, so callers can't test for
  // failure with empty().
  EXPECT_EQ(ZEngineUtil::GetRegexMatchGroups(chat, "plain"), std::vector<std::string>{""});
  // The pattern is searched for inside the text, not matched against all of it. Group 0 and group
  // 1 are both "a", and the optional group that took no part keeps its place as an empty string.
  EXPECT_EQ(ZEngineUtil::GetRegexMatchGroups("(a)(b)?", "xa"), (std::vector<std::string>{"a", "a", ""}));
}

TEST(ZEngineUtilText, StringHelpers) {
  std::string plain = "abc";
  EXPECT_FALSE(ZStringUtil::RemoveSurrogate(plain));
  EXPECT_EQ(plain, "abc");
  // The literal is split because a hex escape swallows every hex digit after it, and the letter b
  // is one. The emoji takes four UTF-8 bytes and needs a surrogate pair in UTF-16, so it is
  // removed; the three-byte character stays.
  std::string emoji =
      "a\xF0\x9F\x98\x80"
      "b\xE4\xB8\xAD";  // an emoji, then a basic-plane character
  EXPECT_TRUE(ZStringUtil::RemoveSurrogate(emoji));
  EXPECT_EQ(emoji, "ab\xE4\xB8\xAD");
  // Three bytes of byte order mark and three of text make the length of 6. The NUL inside the text
  // is dropped too, and what follows it is kept.
  EXPECT_EQ(ZStringUtil::RemoveBom(std::string("\xEF\xBB\xBF"
                                               "a\0b",
                                               6)),
            "ab");
  EXPECT_EQ(ZStringUtil::RemoveBom(std::string("a\0\0b", 4)), "ab");
  // Unlike RemoveBom, this conversion ends at the first zero byte, so the x is lost.
  EXPECT_EQ(ZStringUtil::UTF8BytesToString({'h', 'i', 0, 'x'}), "hi");
  // The length is counted in bytes, so one character gives 3.
  EXPECT_EQ(ZEngineUtil::GetUtf8Len("\xE4\xB8\xAD"), 3);
  EXPECT_EQ(ZBitConverter::FloatToIntBits(1.0f), 0x3F800000);
  EXPECT_EQ(ZBitConverter::IntBitsToFloat(0x40490FDB), 3.14159274f);
  std::string guid = ZEngineUtil::GetGuidString();
  ASSERT_EQ(guid.size(), 36u);
  EXPECT_EQ(guid[8], '-');
  EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos);
}

TEST(ZEngineUtilRandom, RangesKeepTheirBounds) {
  for (int i = 0; i < 200; ++i) {
    int v = ZEngineUtil::RandomRangeInt(2, 5);
    // The upper bound is exclusive, except that an empty range such as (4, 4) returns its lower
    // bound.
    EXPECT_TRUE(v >= 2 && v < 5);
    EXPECT_NEAR(glm::length(ZEngineUtil::RandomOnCircle(3)), 3.0f, 1e-4f);
    EXPECT_LE(glm::length(ZEngineUtil::RandomInsideCircle(2)), 2.0f + 1e-4f);
  }
  EXPECT_EQ(ZEngineUtil::RandomRangeInt(4, 4), 4);
}

class ZEngineUtilNodes : public engine::testing::EngineTest {};

TEST_F(ZEngineUtilNodes, FindChildByNameSearchesDepthFirst) {
  engine::Node& root = world.CreateNode("root");
  engine::Node& first = world.CreateNode("first", &root.GetTransform());
  engine::Node& deep = world.CreateNode("x", &first.GetTransform());
  // This x is nearer to the root but comes after the branch under "first", so a breadth-first
  // search would return it instead.
  world.CreateNode("x", &root.GetTransform());
  EXPECT_EQ(ZEngineUtil::FindChildByName(&root.GetTransform(), "x"), &deep.GetTransform());
  EXPECT_EQ(ZEngineUtil::FindChildByName(nullptr, "x"), nullptr);
  EXPECT_EQ(ZEngineUtil::FindChildObject(&root.GetTransform(), "first/x"), &deep);
}

TEST_F(ZEngineUtilNodes, SetLayerSkipsTheIgnoredLayerButVisitsItsChildren) {
  engine::Node& root = world.CreateNode("root");
  engine::Node& kept = world.CreateNode("kept", &root.GetTransform());
  engine::Node& below = world.CreateNode("below", &kept.GetTransform());
  kept.SetLayer(7);
  ZEngineUtil::SetLayer(&root, 3, 7);
  EXPECT_EQ(root.Layer(), 3);
  EXPECT_EQ(kept.Layer(), 7);
  EXPECT_EQ(below.Layer(), 3);
  // By now the layers are 3, 7 and 3, so ignoring 0 skips none of the nodes.
  ZEngineUtil::SetLayer(&root, 5, 0);
  EXPECT_EQ(kept.Layer(), 5);
}

TEST_F(ZEngineUtilNodes, PressActionsAndTouches) {
  engine::Node& button = world.CreateNode("button");
  std::vector<std::string> calls;
  ZEngineUtil::SetPressAction(
      &button, [&calls] { calls.push_back("down"); }, [&calls] { calls.push_back("up"); }, nullptr);
  auto* trigger = button.GetComponent<engine::ui::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  engine::ui::PointerEventData data;
  trigger->OnPointerDown(data);
  trigger->OnPointerUp(data);
  trigger->OnPointerClick(data);  // no click action: nothing
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(ZEngineUtil::GetTouchByFingerId(0));
}

TEST_F(ZEngineUtilNodes, ControllerGoesToTheFirstActiveAnimator) {
  engine::Node& model = world.CreateNode("model");
  engine::Node& hidden = world.CreateNode("hidden", &model.GetTransform());
  engine::Node& shown = world.CreateNode("shown", &model.GetTransform());
  auto& first = hidden.AddComponent<engine::Animator>();
  auto& second = shown.AddComponent<engine::Animator>();
  hidden.SetActive(false);
  auto controller = std::make_shared<engine::AnimatorController>();
  ZEngineUtil::SetAnimatorController(&model, controller);
  EXPECT_EQ(second.Controller(), controller);
  EXPECT_EQ(first.Controller(), nullptr);
  shown.SetActive(false);
  ZEngineUtil::SetAnimatorController(&model, controller);  // none active: the first one at all
  EXPECT_EQ(first.Controller(), controller);
}

TEST_F(ZEngineUtilNodes, AControllerLoadsByPathSynchronouslyOrWhenItCame) {
  // The resource root is static state, so it is set for this test and replaced at its end.
  ZavGame::ResourceFolder::SetRoot(engine::ContentLibrary::DefaultRoot().string());
  ZavGame::ResourceInst::AllowRecreate();
  engine::Node& model = world.CreateNode("model");
  auto& animator = model.AddComponent<engine::Animator>();
  auto controller = ZEngineUtil::SetAnimatorController(&model, "battle/art/actors/anim/hero_man", nullptr, false);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(animator.Controller(), controller);
  EXPECT_EQ(ZEngineUtil::SetAnimatorController(&model, "battle/art/actors/anim/none", nullptr, false), nullptr);

  // Without this the animator would still hold the controller from the synchronous load, and the
  // last check could pass without a new assignment.
  animator.SetController(nullptr);
  std::shared_ptr<const engine::AnimatorController> delivered;
  EXPECT_EQ(ZEngineUtil::SetAnimatorController(&model, "battle/art/actors/anim/hero_man", nullptr, true,
                                               [&](auto loaded) { delivered = loaded; }),
            nullptr);
  world.Step(5);
  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(animator.Controller(), delivered);
  ZavGame::ResourceFolder::SetRoot("");
}
