// The windows' calls into the mini-game host: in the mini-game edition each reaches the host with its arguments
// and the host's answer takes effect; on the desktop, where no host is installed, the windows behave as before.

#include <gtest/gtest.h>

#include "Engine/platform/Platform.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/commonui/AsyncWaitingUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/login/LoginSamples.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/platform/RecordingMiniGameHost.h"
#include "GameLogic/framework/platform/RecordingNativeHost.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"

namespace LumoGame {
namespace {

using Lines = std::vector<std::string>;

class MiniGameWindowsTest : public testing::UITest {
 protected:
  MiniGameWindowsTest() {
    testing::UseDesktopPlatform();
    auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
    flags.Login_IsFirstOpenUserPrivacy = 0;
    flags.Login_SetAgreeUserPrivacy = 1;
  }
  ~MiniGameWindowsTest() override {
    // The offset outlives the window system's start, as in the game; the next test starts from the default.
    host->menuButton.bottom = kDefaultOffset;
    UISys::Instance().UpdateWXMuneButtonInfo();
    DropCurPlayerData();
  }

  engine::Node& Node(const std::string& window, const std::string& path) { return driver.Find(PathOf(window, path)); }

  static constexpr int kDefaultOffset = 100;
  testing::ScopedMiniGameHost host;
};

TEST_F(MiniGameWindowsTest, TheMenuButtonsBottomEdgeIsTheOffsetBelowWhichTheLoginWindowLies) {
  host->menuButton = {.width = 87, .height = 32, .left = 280, .right = 367, .top = 48, .bottom = 80};
  UISys::Instance().UpdateWXMuneButtonInfo();
  EXPECT_EQ(host->calls, Lines{"GetWXMenuButtonBoundingClientRect 0 0"});
  EXPECT_EQ(UISys::MiniGameScreenOffset(), 80);
  Open<MainLoginUI>();
  // The content fills the window across, from 80 below its top edge to the bottom.
  const engine::Rect content = engine::ui::RectTransform::Of(Node("MainLoginUI", "m_rectContainer")).WorldRect();
  EXPECT_EQ(content, (engine::Rect{.x = 0, .y = 0, .w = 750, .h = 1334 - 80}));
  driver.Screenshot("minigame-login");
}

TEST_F(MiniGameWindowsTest, TheLoginWindowLaysTheHostsButtonOverStartOnlyWhenTheFirstAskingFails) {
  struct Case {
    bool succeed, first, button;
  };
  for (const Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
    host->calls.clear();
    Open<MainLoginUI>();
    ASSERT_EQ(host->Calls("AuthorizeUserInfo").size(), 1u);
    host->authorize(c.succeed, c.first);
    const Lines made = host->Calls("CreateUserInfoButton");
    ASSERT_EQ(made.size(), c.button ? 1u : 0u) << c.succeed << c.first;
    if (c.button) {
      // Half the start button's point on the screen, less half its size; the host's language, no credentials.
      engine::Node& start = Node("MainLoginUI", "m_rectContainer/m_btnStart");
      const glm::vec2 point = driver.WindowPoint(start);
      const glm::vec2 size = engine::ui::RectTransform::Of(start).Size();
      EXPECT_EQ(made[0], lumo::Format("CreateUserInfoButton {0} {1} {2} {3} zh_CN 0",
                                      static_cast<int>(point.x * 0.5f - size.x * 0.5f),
                                      static_cast<int>((1334 - point.y) * 0.5f - size.y * 0.5f),
                                      static_cast<int>(size.x), static_cast<int>(size.y)));
      host->userInfoTap(true);  // the host's own button: the game does nothing on its tap
    }
    mgr().CloseWindow<MainLoginUI>();
    driver.Step(2);
  }
}

// Without a signed-in account the mini-game's start waits for the sign-in; both builds without the SDK ask for
// the account.
TEST_F(MiniGameWindowsTest, StartWithoutAnAccountWaitsForTheSignInOnlyInTheMiniGame) {
  for (bool miniGame : {true, false}) {
    MiniGameLib::RegistImp(miniGame ? host.host : nullptr);
    Open<MainLoginUI>();
    driver.Step(30);  // the automatic start after a fifth of a second
    auto* wait = mgr().GetWindow<AsyncWaitingUI>();
    EXPECT_EQ(wait != nullptr && wait->RecordNames() == Lines{"account success"}, miniGame);
    EXPECT_TRUE(Node("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame").ActiveSelf());
    if (wait != nullptr) wait->RemoveRecordName("account success");
    mgr().CloseWindow<MainLoginUI>();
    driver.Step(2);
  }
  MiniGameLib::RegistImp(host.host);
}

TEST_F(MiniGameWindowsTest, TheSettingsWindowPlacesTheClubButtonAndHidesItWhileCoveredAndOnClose) {
  CreateCurPlayerData().roleName = "Lan Yue";
  Open<PersonSettingUI>();
  EXPECT_TRUE(Node("PersonSettingUI", "m_goGame").ActiveSelf());
  // m_goGame sits 220 left of and 570 above the centre of the 750 x 1334 window.
  EXPECT_EQ(host->Calls("CreateGameClubButton"), Lines{"CreateGameClubButton 0.207 0.073"});
  GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(false);
  GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(true);
  mgr().CloseWindow<PersonSettingUI>();
  driver.Step(2);
  EXPECT_EQ(host->Calls("HideGameClubButton").size(), 2u);
  EXPECT_EQ(host->Calls("CreateGameClubButton").size(), 2u);
}

// The mini-game's logout first asks for the next world; the desktop logs out at once.
TEST_F(MiniGameWindowsTest, LoggingOutOfTheMiniGameGoesThroughTheWorldList) {
  testing::LoadSampleDirectory(15);
  CreateCurPlayerData().roleName = "Lan Yue";
  for (bool miniGame : {false, true}) {
    MiniGameLib::RegistImp(miniGame ? host.host : nullptr);
    Open<PersonSettingUI>();
    driver.Tap(PathOf("PersonSettingUI", "bottomNode/m_btnLogout"));
    driver.Step(3);
    EXPECT_EQ(mgr().GetWindow<ServerSelectorUI>() != nullptr, miniGame);
    mgr().CloseWindow<PersonSettingUI>();
    driver.Step(2);
  }
  auto* list = mgr().GetWindow<ServerSelectorUI>();
  ASSERT_NE(list, nullptr);
  // The list covers the club button while it is open.
  EXPECT_EQ(host->calls.back(), "HideGameClubButton");
  driver.Tap(PathOf("ServerSelectorUI", "m_btnRecommendSvr"));
  TapAt(driver.WindowPoint(*list->RecommendItems()[1]->gameObject()));
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<ServerSelectorUI>(), nullptr);
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, 3);
}

// The mini-game of an SDK build presses start by itself at the first directory, unless the account is a tester's.
TEST_F(MiniGameWindowsTest, AnSdkMiniGameStartsByItselfOnceUnlessTheAccountIsATesters) {
  struct Case {
    bool sdk, tester;
    int starts;
  };
  const std::string sdkLogin = std::string(SDKLib::kSdkClass) + ".doSdkLogin";
  DataCenterSys& center = DataCenterSys::Instance();
  for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
    engine::platform::SetFlags({.pc = true, .sdk = c.sdk});
    auto native = testing::InstallNativeHost();
    native->WithLibrary();
    native->WithSdk();
    native->answers["ZavLibObj.IsSDKVersion"] = c.sdk;
    ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
    ZavPlatform::Init();
    center.IsNeedAutoLogin = true;
    center.DirMgr().IsWhiteFlag = c.tester;
    Open<MainLoginUI>();
    driver.Step(30);  // the window's own automatic start has run
    native->calls.clear();
    GameEvent::Get<ILoginUI>()->OnLoadDirSuccess();
    GameEvent::Get<ILoginUI>()->OnLoadDirSuccess();
    EXPECT_EQ(native->Count(sdkLogin), c.starts) << c.sdk << c.tester;
    EXPECT_EQ(center.IsNeedAutoLogin, c.starts == 0) << c.sdk << c.tester;
    mgr().CloseWindow<MainLoginUI>();
    driver.Step(2);
  }
  center.IsNeedAutoLogin = true;
  center.DirMgr().IsWhiteFlag = false;
  ZZavLib::RegistImp(nullptr);
  testing::RemoveNativeHost();
  engine::platform::ResetFlags();
  ZavPlatform::Init();
}

}  // namespace
}  // namespace LumoGame
