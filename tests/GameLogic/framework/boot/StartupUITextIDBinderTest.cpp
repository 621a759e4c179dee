/*
 * Checks how the binder turns a startup text id into the text of the label on its own node. The
 * fixture points the text configuration at the package folder and reloads it before each test.
 * Each call is then judged by both its result code and what the label shows.
 */
#include "GameLogic/framework/boot/StartupUITextIDBinder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/EngineTest.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "GameLogic/framework/boot/StartupTextDefine.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;
using T = StartupTextDefine;

class StartupUITextIDBinderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // Goes from the executable's folder to its parent and then into "package", so the working
    // directory doesn't matter.
    ReleaseUtil::SetStreamingAssetsDir(
        (fs::canonical("/proc/self/exe").parent_path().parent_path() / "package").string());
    StartupTextConfigMgr::Instance().Reload();
  }
  engine::ui::Text& Label() {
    engine::Node& node = world.CreateNode("label");
    auto& label = node.AddComponent<engine::ui::Text>();
    // Starting with some text proves that the binder really empties the label when it is added.
    label.SetText("authored");
    return label;
  }
};

TEST_F(StartupUITextIDBinderTest, ShowsTheStartupTextWithLineBreaksWhenAskedAndEmptiesAMissingOne) {
  engine::ui::Text& label = Label();
  auto& binder = label.GetNode().AddComponent<StartupUITextIDBinder>();
  EXPECT_EQ(label.GetText(), "") << "id 0 has no text";

  EXPECT_EQ(binder.SetLabel(T::ID_STARTUP_CONFIRM_BUTTON), TextIDBinderResultType::Succ);
  EXPECT_EQ(label.GetText(), "Confirm");
  EXPECT_EQ(binder.SetLabel(T::ID_STARTUP_PREPARE_FAILED), TextIDBinderResultType::Succ);
  // The text holds a backslash followed by an "n". It becomes a real line break once the option is
  // set and the label is updated; "{0}" stays as it is.
  EXPECT_EQ(label.GetText(), "The content could not be prepared:\\n{0}");
  binder.SetNeedNewline(true);
  EXPECT_EQ(binder.UpdateBindLabel(), TextIDBinderResultType::Succ);
  EXPECT_EQ(label.GetText(), "The content could not be prepared:\n{0}");

  EXPECT_EQ(binder.SetLabel(999999), TextIDBinderResultType::NoID);
  EXPECT_EQ(label.GetText(), "");
}

TEST_F(StartupUITextIDBinderTest, WithoutATextThereIsNoLabel) {
  auto& binder = world.CreateNode("bare").AddComponent<StartupUITextIDBinder>();
  EXPECT_EQ(binder.SetLabel(T::ID_STARTUP_CONFIRM_BUTTON), TextIDBinderResultType::NoLabel);
}

}  // namespace
}  // namespace LumoGame
