/*
 * Checks the platform layer's flags, screen and safe area, data folder, device id and clipboard.
 * Several of these answers can be overridden for the whole process, so the fixture resets flags,
 * screen and data folder after each test. The screen and clipboard also depend on whether SDL
 * video is running, so tests that start it stop it again at their end.
 */
#include "Engine/platform/Platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include "Engine/platform/TempFolder.h"
#include "Engine/window/Screen.h"

#include <cstdlib>
#include <fstream>

namespace engine::platform {
namespace {

class PlatformTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetFlags();
    ResetScreen();
    ResetDataFolder();
  }
};

TEST_F(PlatformTest, TheDesktopBuildIsAPcThatIsNotTheEditorAndHasNoSdk) {
  const PlatformFlags& flags = Flags();
  EXPECT_TRUE(flags.pc);
  EXPECT_FALSE(flags.editor);
  EXPECT_FALSE(flags.sdk);
  EXPECT_FALSE(flags.android || flags.ios || flags.web);
  EXPECT_TRUE(flags.IsPcOrEditor());
  EXPECT_TRUE(flags.IsDesktop());
}

TEST_F(PlatformTest, TestsCanPretendToBeAnotherPlatform) {
  PlatformFlags phone;
  phone.pc = false;
  phone.android = true;
  phone.sdk = true;
  phone.notchScreen = true;
  SetFlags(phone);
  EXPECT_TRUE(Flags().android);
  EXPECT_TRUE(Flags().sdk);
  EXPECT_FALSE(Flags().IsPcOrEditor());
  EXPECT_FALSE(Flags().IsDesktop());
  // The editor case separates the two queries: with pc off and editor on, IsPcOrEditor holds but
  // IsDesktop does not.
  PlatformFlags editor;
  editor.pc = false;
  editor.editor = true;
  SetFlags(editor);
  EXPECT_TRUE(Flags().IsPcOrEditor());
  EXPECT_FALSE(Flags().IsDesktop());
  ResetFlags();
  EXPECT_TRUE(Flags().IsDesktop());
}

TEST_F(PlatformTest, ScreenAndSafeAreaDefaultToTheCanvasAndCanBeSet) {
  // The defaults hold only without SDL video; once it runs, the screen size comes from the window.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(Screen(), (ScreenSize{750, 1334}));
  EXPECT_EQ(Safe(), (SafeArea{0, 0, 750, 1334}));
  SetScreenSize({1080, 2340});
  // Until a safe area is set, it spans the whole screen, so it grows to 1080 x 2340 along with it.
  EXPECT_EQ(Safe(), (SafeArea{0, 0, 1080, 2340}));
  SetSafeArea({0, 80, 1080, 2200});
  EXPECT_EQ(Screen(), (ScreenSize{1080, 2340}));
  EXPECT_EQ(Safe(), (SafeArea{0, 80, 1080, 2200}));
}

// A desktop's display is usually landscape; the game's screen is its portrait window, whose shape sets the
// battle camera and the canvas.
TEST_F(PlatformTest, WithAWindowTheScreenIsTheWindowNotTheDisplay) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_DisplayMode display;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
  engine::Screen::Set({364, 648}, 96);
  EXPECT_EQ(Screen(), (ScreenSize{364, 648})) << "the display is " << display.w << "x" << display.h;
  EXPECT_EQ(Safe(), (SafeArea{0, 0, 364, 648}));
  engine::Screen::Set({750, 1334}, 96);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(PlatformTest, TheDataFolderFollowsXdgUnlessSet) {
  std::filesystem::path root = engine::testing::MakeTempFolder("lumo-data");
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because the setenv below may invalidate the pointer that getenv returned.
  std::string saved = old != nullptr ? old : "";
  setenv("XDG_DATA_HOME", root.c_str(), 1);
  EXPECT_EQ(DataFolder(), root / "lumo");
  EXPECT_TRUE(std::filesystem::is_directory(root / "lumo"));
  SetDataFolder(root / "custom" / "place");
  EXPECT_EQ(DataFolder(), root / "custom" / "place");
  EXPECT_TRUE(std::filesystem::is_directory(root / "custom" / "place"));
  // Only the null check matters here: a variable that was unset must be removed again, not left as
  // an empty string.
  if (old != nullptr) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  std::filesystem::remove_all(root);
}

TEST_F(PlatformTest, DeviceIdIsStableAndHidesTheMachineId) {
  std::string id = DeviceId();
  EXPECT_EQ(id.size(), 64u);
  EXPECT_EQ(DeviceId(), id);
  std::string machine;
  std::getline(std::ifstream("/etc/machine-id"), machine);
  // Without a readable file the string stays empty, and find would return 0 for it rather than
  // npos, failing the check.
  if (!machine.empty()) {
    EXPECT_EQ(id.find(machine), std::string::npos);
  }
  EXPECT_FALSE(DeviceModel().empty());
}

TEST_F(PlatformTest, ClipboardWorksWithAndWithoutVideo) {
  SetClipboardText("in memory");
  EXPECT_EQ(ClipboardText(), "in memory");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
  }
  SetClipboardText("through SDL");
  EXPECT_EQ(ClipboardText(), "through SDL");
  ScreenSize screen = Screen();
  EXPECT_GT(screen.width, 0);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // With video stopped, the earlier text returns: copying through SDL did not overwrite the one
  // kept in memory.
  EXPECT_EQ(ClipboardText(), "in memory");
}

}  // namespace
}  // namespace engine::platform
