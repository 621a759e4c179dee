// The windows' platform branches: the iPhone's offer of a store review after the level-up pop-up, and the login's
// social-page button of SDK builds. Elsewhere neither reaches the platform.

#include <gtest/gtest.h>

#include "Engine/content/ContentLibrary.h"
#include "Engine/platform/Platform.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/events/ILevelUpUI.h"
#include "GameLogic/framework/login/LoginSamples.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/platform/RecordingHttp.h"
#include "GameLogic/framework/platform/RecordingNativeHost.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "ZavGameLib/resources/XResource.h"

namespace LumoGame {
namespace {

using testing::RecordingHttp;

// Compares the whole text, so a label reading "Review now" would not count as "Review".
bool Shows(engine::Node& root, const std::string& text) {
  for (const auto* shown : root.GetComponentsInChildren<engine::ui::Text>(true)) {
    if (shown->GetText() == text) return true;
  }
  return false;
}

constexpr uint32_t kReviewLevel = 10;  // the sample's level of the review offer

class PlatformWindowsTest : public testing::UITest {
 protected:
  // The recorder exists before this body runs, because its member initialiser comes first, so it
  // can be registered here. A JSON implementation left by an earlier test is kept. The player
  // starts at level 10, which lets a test that never touches the level still meet the review
  // condition.
  PlatformWindowsTest() {
    testing::UseDesktopPlatform();
    if (ZJson::Imp() == nullptr) ZJson::RegistImp(std::make_shared<JsonImp>());
    ZHttpRequest::RegistImp(http);
    MakePlatformConfig();
    PlatformConfigMgr::Instance().LoadPlatformInfo(
        R"({"Platform":[{"Name":"dev","CheckCommentPath":"http://127.0.0.1:1/comment"}]})", "dev");
    CreateCurPlayerData().SetLevel(kReviewLevel);
  }
  // The registrations, flags and page id touched here are process-wide, so whatever a test changed
  // must be undone before the next fixture is built. Init follows the flag reset, in the same
  // order as in the social-page test: flags first, then Init.
  ~PlatformWindowsTest() override {
    DropCurPlayerData();
    ZHttpRequest::RegistImp(nullptr);
    ZZavLib::RegistImp(nullptr);
    testing::RemoveNativeHost();
    engine::platform::ResetFlags();
    ZavPlatform::Init();
    BaseConfigInfo::SocialPageID.reset();
  }

  // Opens and closes the level-up pop-up at the player's level, as the home queue does.
  void ShowAndCloseLevelUp() {
    // At level 10 this announces the step from 9 to 10. The player's level must therefore be set
    // before the call.
    GameEvent::Get<ILevelUpUI>()->ShowLevelUpUI(CurPlayerData()->Level() - 1, CurPlayerData()->Level());
    driver.Step(3);
    GameEvent::Get<ILevelUpUI>()->CloseLevelUpUI();
    driver.Step(2);
  }

  // The configuration's first use reads the built content's resource; no channel is picked until the test gives
  // its own.
  static void MakePlatformConfig() {
    // The configuration is a singleton that outlives the fixture, so the swap of globals below
    // runs for the first fixture that finds none and is skipped afterwards.
    if (PlatformConfigMgr::HasInstance()) return;
    const std::string oldRoot = ZavGame::ResourceFolder::Root();
    const auto oldName = BaseConfigInfo::PlatformName;
    ZavGame::ResourceFolder::SetRoot(engine::ContentLibrary::DefaultRoot().string());
    ZResources::RegistImp(std::make_shared<EditorNotRunResourcesImp>());
    BaseConfigInfo::PlatformName.reset();
    PlatformConfigMgr::Instance();
    // The name and the root return to their saved values, while the resource implementation is
    // cleared, not restored. Code that needs one after this point has to register its own.
    BaseConfigInfo::PlatformName = oldName;
    ZResources::RegistImp(nullptr);
    ZavGame::ResourceFolder::SetRoot(oldRoot);
  }

  // Shared with the registry, so a test can read the addresses and call the kept handler after the
  // request was made.
  std::shared_ptr<RecordingHttp> http = std::make_shared<RecordingHttp>();
};

// Two conditions must hold together: the iOS flag and a level of exactly 10. Level 11 on iOS and
// level 10 on a desktop each leave the list of addresses empty.
TEST_F(PlatformWindowsTest, OnlyAnIphoneAtTheReviewLevelAsksWhetherTheDeviceHasReviewed) {
  struct Case {
    bool ios;
    uint32_t level;
    bool asks;
  };
  for (const Case c :
       {Case{true, kReviewLevel, true}, Case{true, kReviewLevel + 1, false}, Case{false, kReviewLevel, false}}) {
    engine::platform::SetFlags({.pc = !c.ios, .ios = c.ios});
    CurPlayerData()->SetLevel(c.level);
    // The recorder lives for the whole test, so the addresses of the previous case have to go
    // before this one is judged.
    http->urls.clear();
    ShowAndCloseLevelUp();
    // The expected address is the CheckCommentPath given in the constructor plus a query with an
    // empty value. Comparing the whole list also catches a second request.
    EXPECT_EQ(http->urls,
              c.asks ? std::vector<std::string>{"http://127.0.0.1:1/comment?idfa="} : std::vector<std::string>{})
        << c.ios << " " << c.level;
  }
}

// The offer needs a successful result and an is_comment other than 1: both 0 and 2 offer, while a
// missing key or unreadable text does not. The timeout row carries a body that would offer on its
// own, which shows that the result code counts too.
TEST_F(PlatformWindowsTest, TheStoreReviewIsOfferedUnlessTheServiceSaysTheDeviceHasReviewed) {
  struct Case {
    CSMsgResult result;
    const char* answer;
    bool offered;
  };
  const Case cases[] = {
      {CSMsgResult::NoError, R"({"is_comment":0})", true},
      {CSMsgResult::NoError, R"({"is_comment":2})", true},
      {CSMsgResult::NoError, R"({"is_comment":1})", false},
      {CSMsgResult::NoError, R"({"other":0})", false},
      {CSMsgResult::NoError, "not json", false},
      {CSMsgResult::PingTimeOut, R"({"is_comment":0})", false},
  };
  engine::platform::SetFlags({.pc = false, .ios = true});
  for (const Case& c : cases) {
    ShowAndCloseLevelUp();
    // Without a handler there is nothing to answer, so the test stops here instead of calling an
    // empty one.
    ASSERT_TRUE(http->last);
    http->last(c.result, c.answer);
    driver.Step(3);
    auto* dialog = mgr().GetWindow<ButtonTipTitleConfirmUI>();
    EXPECT_EQ(dialog != nullptr, c.offered) << c.answer;
    // The expectation above does not end the test, so the pointer still has to be checked before
    // it is used.
    if (dialog != nullptr) {
      EXPECT_TRUE(Shows(*dialog->gameObject(), "Review") && Shows(*dialog->gameObject(), "Not now"));
      // A dialog left open would be found by the next case and pass for its answer.
      mgr().CloseWindow<ButtonTipTitleConfirmUI>();
      driver.Step(2);
    }
  }
}

// The SDK opens the page that the packaged configuration names; a build without the SDK sends nothing.
TEST_F(PlatformWindowsTest, TheSocialPageButtonSendsThePageOfTheConfigurationToTheSdk) {
  BaseConfigInfo::SocialPageID = "lumo.page";
  for (bool sdk : {false, true}) {
    engine::platform::SetFlags({.pc = true, .sdk = sdk});
    // Each pass gets a new host with an empty record, so a call from one pass cannot be counted in
    // the other.
    auto native = testing::InstallNativeHost();
    native->WithLibrary();
    // The SDK class is present in both passes. What silences the first pass is thus the build's
    // flag and the IsSDKVersion answer, not a missing class.
    native->WithSdk();
    native->answers["ZavLibObj.IsSDKVersion"] = sdk;
    ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
    ZavPlatform::Init();
    mgr().ShowWindowAsync<MainLoginUI>();
    driver.Step(30);  // a player sees the window before tapping it: the last tap's burst does not reach it
    engine::Node& button = driver.Find(PathOf("MainLoginUI", "m_rectContainer/m_btnFacebook"));
    button.SetActive(true);  // shown in the TW area only
    native->history.clear();
    TapAt(driver.WindowPoint(button));
    const std::string deal = std::string(SDKLib::kSdkClass) + ".DealMessage";
    // This has to stop the test on a mismatch, because LastArgs throws for a call that was never
    // recorded.
    ASSERT_EQ(native->Count(deal), sdk ? 1 : 0);
    if (sdk) {
      const NativeArgs& args = native->LastArgs(deal);
      // A NativeValue compares its held type as well as its number, hence the explicit int32_t.
      EXPECT_EQ(args.at(0), NativeValue(int32_t{1000}));
      // The message is compared as text, so the order of the keys and the absence of spaces
      // matter.
      EXPECT_EQ(args.at(1), NativeValue(std::string(R"({"CustomDataType":"FBJump","CustomDataValue":"lumo.page"})")));
    }
    mgr().CloseWindow<MainLoginUI>();
    driver.Step(2);
  }
}

}  // namespace
}  // namespace LumoGame
