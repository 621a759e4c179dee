/*
 * Checks that a binder puts the boot text for an id into the text component on its own node, and
 * what it reports when the id or the component is missing. The texts come from the real package,
 * loaded before each test.
 */
#include "GameLogic/framework/ui/text/UITextIDBinder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/EngineTest.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

class UITextIDBinderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // The package directory is a sibling of the directory that holds the test program.
    ReleaseUtil::SetStreamingAssetsDir(
        (fs::canonical("/proc/self/exe").parent_path().parent_path() / "package").string());
    // Reloaded after the directory is set, so the texts are read from there.
    BootTextConfigMgr::Instance().Reload();
  }
};

TEST_F(UITextIDBinderTest, BindsTheBootTextOrShowsTheMissingId) {
  engine::Node& node = world.CreateNode("label");
  auto& label = node.AddComponent<engine::ui::Text>();
  label.SetText("authored");
  auto& binder = node.AddComponent<UITextIDBinder>();
  // With no id set, the authored text stays.
  EXPECT_EQ(binder.LastResult(), TextIDBinderResultType::Zero);
  EXPECT_EQ(label.GetText(), "authored");

  EXPECT_EQ(binder.SetTextID(1002), TextIDBinderResultType::Succ);
  EXPECT_EQ(label.GetText(), BootTextConfigMgr::Instance().GetText(1002).value());
  EXPECT_EQ(binder.SetTextID(7), TextIDBinderResultType::NoID);
  EXPECT_EQ(label.GetText(), "id:7");
}

TEST_F(UITextIDBinderTest, WithoutATextThereIsNoLabel) {
  engine::Node& node = world.CreateNode("bare");
  // 1002 is a known id, so the missing component alone decides the result.
  EXPECT_EQ(node.AddComponent<UITextIDBinder>().SetTextID(1002), TextIDBinderResultType::NoLabel);
}

}  // namespace
}  // namespace LumoGame
