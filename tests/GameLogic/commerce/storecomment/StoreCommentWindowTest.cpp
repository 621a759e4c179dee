// The store review window on each platform: the Android block with its reward and the claim's label, look and
// red point; the iOS block, whose review is never rewarded; and the rules that offer the guide.

#include <gtest/gtest.h>

#include "../../framework/login/LoginSamples.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/platform/Platform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentUI.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"

namespace LumoGame {
namespace {

// Feeds sample server pushes straight into the StoreCommentDataMgr singleton and reads the outcome
// back from the window's nodes and the manager's own answers. The fixture loads the config, and
// the window tests choose a platform and push a state before they open the window. Later states
// are pushed while it stays open, so a few frames must pass before its nodes are read again. The
// manager and the platform flags outlive a test, hence the clean-up in the destructor.
net::CSStoreCommentGuideConfigNotify Config() {
  return {.IOSTextDesc = "Enjoying the journey? A few words in the store help other travellers find us.",
          .AndroidRewardTextDesc = "Rate the game in the store and take a gift for your trouble.",
          .BootyAwardList = {
              .AwardItem = {{.AwardItemType = 3, .AwardItemCnt = 100}, {.AwardItemType = 2, .AwardItemCnt = 20000}}}};
}

// State(true, false) is the case where a reward can be waiting: reviewed, not yet claimed. The
// guide counts as open in every state built here.
net::CSStoreCommentGuideDataNotify State(bool commented, bool taken) {
  return {.IsOpen = 1, .IsCommented = static_cast<uint8_t>(commented), .IsGetAward = static_cast<uint8_t>(taken)};
}

class StoreCommentWindowTest : public testing::UITest {
 protected:
  // The config is pushed anew for each test, because the logout in the destructor drops it.
  StoreCommentWindowTest() {
    testing::UseDesktopPlatform();
    guide.UpdateStoreCommentConfig(Config());
  }
  ~StoreCommentWindowTest() override {
    guide.OnRoleLogout();
    engine::platform::ResetFlags();
    ZavPlatform::Init();
  }
  // With neither flag set the platform is the desktop: UsePlatform(false, false) yields pc = true.
  // ZavPlatform::Init follows the flags so that the game's own view of the platform changes with
  // them.
  void UsePlatform(bool android, bool ios) {
    engine::platform::SetFlags({.pc = !android && !ios, .android = android, .ios = ios});
    ZavPlatform::Init();
  }
  // The window opens asynchronously, so the result is null if it is not up after twelve frames;
  // callers assert on it before reading nodes.
  StoreCommentUI* Open() {
    mgr().ShowWindowAsync<StoreCommentUI>();
    driver.Step(12);
    return mgr().GetWindow<StoreCommentUI>();
  }
  engine::Node& Node(const std::string& path) { return driver.Find(PathOf("StoreCommentUI", path)); }
  // A node under a hidden parent counts as hidden, even if it is active itself.
  bool Shown(const std::string& path) { return Node(path).ActiveInHierarchy(); }
  std::string Label() { return Node("m_btnToReivew/m_textBtnDesc").GetComponent<engine::ui::Text>()->GetText(); }
  // A button without the effect component counts as coloured, so a button that was never greyed
  // passes too.
  bool Grey() {
    auto* effect = Node("m_btnToReivew").GetComponent<UIImageEffect>();
    return effect != nullptr && effect->IsGray();
  }

  StoreCommentDataMgr& guide = StoreCommentDataMgr::Instance();
};

// The desktop rewards a review as Android does, so it shows the same text, rewards and claim, never an empty frame.
TEST_F(StoreCommentWindowTest, OnAndroidAndTheDesktopTheReviewedRoleClaimsWithAColouredButtonUntilTheRewardIsTaken) {
  for (const bool android : {true, false}) {
    SCOPED_TRACE(android ? "android" : "desktop");
    const std::string shot = android ? "storecomment-android" : "storecomment-desktop";
    UsePlatform(android, false);
    // The second round needs this reset, since the first ends with the reward taken.
    guide.UpdateStoreCommentData(State(false, false));
    StoreCommentUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown("m_goAndroidActive"));
    EXPECT_FALSE(Shown("m_goIOSActive"));
    EXPECT_EQ(Node("m_goAndroidActive/m_textAndroid").GetComponent<engine::ui::Text>()->GetText(),
              Config().AndroidRewardTextDesc);
    // One for each AwardItem entry in Config().
    EXPECT_EQ(window->AwardItems().size(), 2u);
    EXPECT_EQ(Label(), "Rate now");
    EXPECT_FALSE(Grey());
    driver.Screenshot(shot);

    // The window is not reopened: the push alone has to change its label and red point.
    guide.UpdateStoreCommentData(State(true, false));
    driver.Step(2);
    EXPECT_EQ(Label(), "Take the reward");
    EXPECT_FALSE(Grey());
    EXPECT_TRUE(Shown("m_btnToReivew/m_itemRedPoint"));
    EXPECT_TRUE(guide.HaveAwardToGet());
    driver.Screenshot(shot + "-claim");

    guide.UpdateStoreCommentData(State(true, true));
    driver.Step(2);
    EXPECT_TRUE(Grey());
    EXPECT_FALSE(Shown("m_btnToReivew/m_itemRedPoint"));
    EXPECT_FALSE(guide.HaveAwardToGet());
    mgr().CloseAllWindow(true);
    driver.Step(2);
  }
}

TEST_F(StoreCommentWindowTest, OnIosAReviewIsNeverRewardedAndTheButtonGreysOnceMade) {
  UsePlatform(false, true);
  guide.UpdateStoreCommentData(State(false, false));
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown("m_goIOSActive"));
  EXPECT_FALSE(Shown("m_goAndroidActive"));
  EXPECT_FALSE(Grey());
  driver.Screenshot("storecomment-ios");
  // The same state that offers the claim on Android and the desktop greys the button here and
  // leaves its label alone.
  guide.UpdateStoreCommentData(State(true, false));
  driver.Step(2);
  EXPECT_EQ(Label(), "Rate now");
  EXPECT_TRUE(Grey());
  EXPECT_FALSE(guide.HaveAwardToGet());
}

TEST_F(StoreCommentWindowTest, WithoutItsStateTheGuideIsNotOfferedAndALogoutForgetsTheStateButNotTheReward) {
  // The constructor has pushed the config but no state, which shows that the config by itself does
  // not offer the guide.
  EXPECT_FALSE(guide.CheckFuncOpen());
  guide.UpdateStoreCommentData(State(true, false));
  EXPECT_TRUE(guide.HaveAwardToGet()) << "the desktop is no iPhone";
  guide.OnRoleLogout();
  EXPECT_EQ(guide.GetData(), nullptr);
  EXPECT_EQ(guide.GetConfig(), nullptr);
  EXPECT_FALSE(guide.HaveAwardToGet());
  // The award list outlasts the config it came from: GetConfig() is already null, yet both entries
  // remain.
  EXPECT_EQ(guide.GetBootyAwardList().size(), 2u);
}

}  // namespace
}  // namespace LumoGame
