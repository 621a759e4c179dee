/*
 * Checks what the game takes its platform to be under different build flags, native library
 * answers, mini-game hosts and debug switches, and what follows for the skill editor and
 * synchronous loading. Use puts one combination in place and finishes with ZavPlatform::Init; the
 * tests then question ZavPlatform and ZPlatform. All of this is shared static state. The fixture
 * puts back the flags, registrations and notch and mini-game switches, while tests that change
 * GameCoreConfig, the skill editor flag or the log level restore those themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../core/CoreTestSupport.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "RecordingNativeHost.h"

namespace LumoGame {
namespace {

using engine::platform::PlatformFlags;

// A minimal host that reports a running mini-game; storage reads give an empty string and writes
// are dropped.
class HostedMiniGame : public IMiniGameHost {
 public:
  bool IsMiniGame() override { return true; }
  std::string GetStorageSync(const std::string&) override { return ""; }
  void SetStorageSync(const std::string&, const std::string&) override {}
};

class PlatformTest : public ::testing::Test {
 protected:
  // Without this registration the ZPlatform questions would be false whatever the flags say.
  void SetUp() override { ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>()); }
  void TearDown() override {
    engine::platform::ResetFlags();
    ZZavLib::RegistImp(nullptr);
    testing::RemoveNativeHost();
    ZPlatform::RegistImp(nullptr);
    MiniGameLib::RegistImp(nullptr);
    ZavPlatform::debugNotchScreen = ZavPlatform::debugWXScreen = false;
    // Comes last, as in Use, once the flags and registrations are back in place.
    ZavPlatform::Init();
  }
  // The flags choose the platform; a phone build with the SDK or a notch also answers so through its library.
  static void Use(const PlatformFlags& flags) {
    engine::platform::SetFlags(flags);
    // A test may call Use several times, so the library of an earlier phone has to go before a
    // build without one is set up.
    ZZavLib::RegistImp(nullptr);
    if (flags.sdk || flags.notchScreen) {
      auto host = testing::InstallNativeHost();
      host->WithLibrary();
      // Both answers are set because either flag alone installs the library: a phone with only a
      // notch must still answer that it is no SDK build.
      host->answers["ZavLibObj.IsSDKVersion"] = flags.sdk;
      host->answers["DeviceMgr.HasNotchInScreen"] = flags.notchScreen;
      ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
    }
    ZavPlatform::Init();
  }
};

TEST_F(PlatformTest, TheDesktopBuildIsAPcThatIsNeitherEditorNorSdk) {
  engine::platform::ResetFlags();
  ZavPlatform::Init();
  EXPECT_TRUE(ZavPlatform::IsPcPlatform());
  EXPECT_TRUE(ZavPlatform::IsPcOrEditorPlatform());
  EXPECT_FALSE(ZavPlatform::IsEditorPlatform());
  EXPECT_FALSE(ZavPlatform::IsSDKVersion());
  EXPECT_FALSE(ZavPlatform::IsAndroidPlatform() || ZavPlatform::IsIosPlatform());
}

// Each row turns pc off. The editor row shows that the combined PC-or-editor question can be true
// while the plain PC one is false.
TEST_F(PlatformTest, EveryBranchIsReachedByItsFlags) {
  struct Case {
    const char* name;
    PlatformFlags flags;
    bool pcOrEditor, editor, pc, android, ios, web;
  };
  for (const Case& c : {
           Case{"editor", {.pc = false, .editor = true}, true, true, false, false, false, false},
           Case{"android", {.pc = false, .android = true, .sdk = true}, false, false, false, true, false, false},
           Case{"ios", {.pc = false, .ios = true}, false, false, false, false, true, false},
           Case{"web", {.pc = false, .web = true}, false, false, false, false, false, true},
       }) {
    // Names the row in a failure message, as the expectations are the same lines for each row.
    SCOPED_TRACE(c.name);
    Use(c.flags);
    EXPECT_EQ(ZavPlatform::IsPcOrEditorPlatform(), c.pcOrEditor);
    EXPECT_EQ(ZavPlatform::IsEditorPlatform(), c.editor);
    EXPECT_EQ(ZavPlatform::IsPcPlatform(), c.pc);
    EXPECT_EQ(ZavPlatform::IsAndroidPlatform(), c.android);
    EXPECT_EQ(ZavPlatform::IsIosPlatform(), c.ios);
    EXPECT_EQ(ZPlatform::IsWebGLMode(), c.web);
    // Only the android row sets sdk, so only there does a library give the answer; the other rows
    // have none registered and must read false.
    EXPECT_EQ(ZavPlatform::IsSDKVersion(), c.flags.sdk);
  }
}

TEST_F(PlatformTest, WithoutAnImplementationEveryTestIsFalse) {
  ZPlatform::RegistImp(nullptr);
  GameCoreConfig::UseAssetBundle = true;
  EXPECT_FALSE(ZPlatform::IsPcOrEditorPlatform() || ZPlatform::IsPcPlatform() || ZPlatform::IsEditorPlatform() ||
               ZPlatform::IsAndroidPlatform() || ZPlatform::IsIosPlatform() || ZPlatform::IsWebGLPlatform() ||
               ZPlatform::IsWebGLMode() || ZPlatform::IsSmallPkg());
  // The asset bundle question is the exception: it is true here with no implementation registered.
  EXPECT_TRUE(ZPlatform::IsUseAssetBundle());
  // Quitting and vibrating must simply return when there is no implementation.
  ZPlatform::QuitGame();
  ZPlatform::Vibrate();
  GameCoreConfig::UseAssetBundle = false;
}

// On the SDK build the library says no notch, and the debug switch cannot override it. A phone
// with a notch answers true with the switch off, and the desktop build simply follows the switch.
TEST_F(PlatformTest, NotchScreenFollowsTheDebugSwitchOnlyWithoutTheSdk) {
  Use({.pc = false, .android = true, .sdk = true});
  ZavPlatform::debugNotchScreen = true;
  EXPECT_FALSE(ZavPlatform::IsNotchScreen());
  Use({.pc = false, .android = true, .notchScreen = true});
  ZavPlatform::debugNotchScreen = false;
  EXPECT_TRUE(ZavPlatform::IsNotchScreen());
  Use({});
  EXPECT_FALSE(ZavPlatform::IsNotchScreen());
  ZavPlatform::debugNotchScreen = true;
  EXPECT_TRUE(ZavPlatform::IsNotchScreen());
}

// The same host counts on the web build but not on the desktop one. Removing it takes effect at
// once, without another Init, and the debug switch then makes the answer true with no host at all.
TEST_F(PlatformTest, MiniGameScreenNeedsAHostOffThePc) {
  MiniGameLib::RegistImp(std::make_shared<HostedMiniGame>());
  Use({});
  EXPECT_FALSE(ZavPlatform::IsMiniGameScreen());
  Use({.pc = false, .web = true});
  EXPECT_TRUE(ZavPlatform::IsMiniGameScreen());
  MiniGameLib::RegistImp(nullptr);
  EXPECT_FALSE(ZavPlatform::IsMiniGameScreen());
  ZavPlatform::debugWXScreen = true;
  EXPECT_TRUE(ZavPlatform::IsMiniGameScreen());
}

// Outside the editor the flag reads false even just after being set to true. It is set again after
// the switch to the editor, so the test does not depend on the earlier value being kept.
TEST_F(PlatformTest, TheSkillEditorFlagIsOnlyOnInTheEditor) {
  Use({});
  GameRuntime::SetIsSkillEditor(true);
  EXPECT_FALSE(GameRuntime::IsSkillEditor());
  Use({.pc = false, .editor = true});
  GameRuntime::SetIsSkillEditor(true);
  EXPECT_TRUE(GameRuntime::IsSkillEditor());
  // TearDown leaves this flag alone, so it is cleared here.
  GameRuntime::SetIsSkillEditor(false);
}

// A refusal shows in two ways depending on the log level: at 4 the call returns false, at 20 it
// throws BFatalError. With asset bundles on, the same path is allowed even at level 20.
TEST_F(PlatformTest, SyncLoadsAreRefusedOnlyInTheEditorsWebSimulation) {
  const uint32_t savedLevel = BLogger::GetLevel();
  GameCoreConfig::UseAssetBundle = false;
  EXPECT_TRUE(ZResources::IsCanSyncLoad("UI/Main"));
  engine::platform::SetFlags({.pc = false, .editor = true, .web = true});
  BLogger::SetLevel(4);
  EXPECT_FALSE(ZResources::IsCanSyncLoad("UI/Main"));
  BLogger::SetLevel(20);
  EXPECT_THROW(ZResources::IsCanSyncLoad("UI/Main"), BFatalError);
  GameCoreConfig::UseAssetBundle = true;
  EXPECT_TRUE(ZResources::IsCanSyncLoad("UI/Main"));
  // The EXPECT checks above do not end the test when they fail, so these two values are still
  // restored then.
  GameCoreConfig::UseAssetBundle = false;
  BLogger::SetLevel(savedLevel);
}

// Needs no fixture, as only strings are compared. "Lumo_app_and_xx" is refused although it begins
// like the accepted "Lumo_app_and_tt_small", so a shared prefix is not enough.
TEST(PlatformNameDefineTest, GroupsCompareExactly) {
  EXPECT_TRUE(PlatformNameDefine::IsPlatformArea1("guanwang_small"));
  EXPECT_FALSE(PlatformNameDefine::IsPlatformArea1("Guanwang"));
  EXPECT_TRUE(PlatformNameDefine::IsPlatformArea2("ios"));
  EXPECT_TRUE(PlatformNameDefine::IsPlatformArea4("Lumo_app_and_tt_small"));
  EXPECT_FALSE(PlatformNameDefine::IsPlatformArea4("Lumo_app_and_xx"));
  EXPECT_TRUE(PlatformNameDefine::IsPlatformArea_Gat_31("gat"));
}

}  // namespace
}  // namespace LumoGame
