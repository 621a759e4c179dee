// The community window's entries and the message each hands to the platform; the app-store privilege window's
// buttons by the role's progress, with the claim waiting out the residence time; and what a logout leaves of both.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../framework/login/LoginSamples.h"
#include "../../framework/ui/UITestSupport.h"
#include "GameLogic/commerce/community/CommunityDataMgr.h"
#include "GameLogic/commerce/community/CommunityUI.h"
#include "GameLogic/commerce/yybact/YYBActNetMgr.h"
#include "GameLogic/commerce/yybact/YYBActUI.h"

namespace LumoGame {
namespace {

// The hidden entry and Chat share ID 2 and differ in Visible, so hiding has to follow each entry's
// own flag. Hidden sits in the middle, which puts it at index 1 of the window's items.
net::CSConmunityConfigData ThreeEntries() {
  return {
      .ConmunityConfigList = {
          {.ID = 1, .Name = "Forum", .LogoIcon = "icon_community_forum", .URL = "https://a.example/f", .Visible = 1},
          {.ID = 2, .Name = "Hidden", .LogoIcon = "icon_community_chat", .URL = "https://a.example/h", .Visible = 0},
          {.ID = 2, .Name = "Chat", .LogoIcon = "icon_community_chat", .URL = "https://a.example/c", .Visible = 1}}};
}

// Runs the community and privilege windows on the desktop platform without a server: tests push
// configuration and state into the managers, then step frames until the window reflects them.
class SocialPiecesTest : public testing::UITest {
 protected:
  SocialPiecesTest() { testing::UseDesktopPlatform(); }
  // Both managers are singletons that outlive the fixture, so logging out here keeps one test's
  // entries and privilege state from reaching the next.
  ~SocialPiecesTest() override {
    CommunityNetMgr::Instance().OnRoleLogout();
    YYBActNetMgr::Instance().OnRoleLogout();
  }
  bool Shown(const std::string& window, const std::string& path) {
    // Asks for activity in the whole hierarchy, so a button under an inactive parent counts as not
    // shown.
    return driver.Find(PathOf(window, path)).ActiveInHierarchy();
  }
  // The privilege's configuration reply and state push, as the session would deliver them.
  void Privilege(uint8_t state, uint32_t residence) {
    YYBActNetMgr& act = YYBActNetMgr::Instance();
    // The configuration goes in before the state, so the residence time is already known when the
    // state arrives.
    act.HandleYYBActCfg({.IsOpen = 1,
                         .Booty = {.AwardItem = {{.AwardItemType = 3, .AwardItemCnt = 50}}},
                         .Url = "https://store.example/privilege",
                         .ResidenceTime = residence});
    act.HandleYYBActData({.State = state});
  }
};

TEST_F(SocialPiecesTest, TheCommunityWindowLaysOutEveryEntryAndHidesTheInvisibleOne) {
  CommunityDataMgr& community = CommunityDataMgr::Instance();
  // Relies on no earlier test having left a configuration in the singleton.
  EXPECT_FALSE(community.GetFbCommunityCfg().has_value());
  community.UpdateCommunityCfg(ThreeEntries());
  ASSERT_TRUE(community.GetFbCommunityCfg().has_value());
  EXPECT_EQ(community.GetFbCommunityCfg()->Name, "Forum");

  mgr().ShowWindowAsync<CommunityUI>([](CommunityUI* window) { window->Init(); });
  driver.Step(12);
  auto* window = mgr().GetWindow<CommunityUI>();
  ASSERT_NE(window, nullptr);
  // The invisible entry still gets an item; it is only deactivated, so item indexes match the
  // configuration's order.
  ASSERT_EQ(window->Items().size(), 3u);
  EXPECT_TRUE(window->Items()[0]->gameObject()->ActiveSelf());
  EXPECT_FALSE(window->Items()[1]->gameObject()->ActiveSelf());
  EXPECT_TRUE(window->Items()[2]->gameObject()->ActiveSelf());
  driver.Screenshot("community-window");

  // Another role starts without the first role's entries.
  CommunityNetMgr::Instance().OnRoleLogout();
  EXPECT_FALSE(community.GetFbCommunityCfg().has_value());
}

TEST(CommunityBtnItemTest, EachEntryHandsItsJumpAndAddressToThePlatform) {
  struct Case {
    int32_t id;
    const char* jump;
  };
  // This test has no UI fixture, so it registers a JSON implementation itself, but keeps one that
  // is already there.
  if (ZJson::Imp() == nullptr) ZJson::RegistImp(std::make_shared<JsonImp>());
  // Ids 1 and 2 have different jumps; 0 and 7 belong to neither, yet their messages must still
  // carry the address.
  for (const Case c : {Case{1, "FBJump"}, Case{2, "DCJump"}, Case{0, ""}, Case{7, ""}}) {
    const std::string message = CommunityBtnItem::JumpMessage({.ID = c.id, .URL = "https://a.example/x"});
    const auto json = nlohmann::json::parse(message);
    EXPECT_EQ(json.at("CustomDataType"), c.jump) << c.id;
    EXPECT_EQ(json.at("CustomDataValue"), "https://a.example/x");
    // Order is checked on the raw text because nlohmann's default object sorts its keys and would
    // hide the order in which they were written.
    EXPECT_LT(message.find("CustomDataType"), message.find("CustomDataValue")) << "the jump comes first";
  }
}

TEST_F(SocialPiecesTest, AVisitShowsTheClaimOnlyAfterTheResidenceTimeAndAClaimedRewardOnlyItsMark) {
  YYBActNetMgr& act = YYBActNetMgr::Instance();
  // State 0 with a residence time of two seconds: the visit button shows and the claim does not.
  Privilege(0, 2);
  ASSERT_EQ(act.YYBActAwardList().size(), 1u);
  mgr().ShowWindowAsync<YYBActUI>();
  driver.Step(12);
  ASSERT_NE(mgr().GetWindow<YYBActUI>(), nullptr);
  EXPECT_TRUE(Shown("YYBActUI", "CenterPanel/ButtonNode/m_btnGoTo"));
  EXPECT_FALSE(Shown("YYBActUI", "CenterPanel/ButtonNode/m_btnGetAward"));
  driver.Screenshot("yybact-window");

  act.HandleYYBActData({.State = 1});
  driver.Step(60);  // a second: still waiting out the two seconds
  EXPECT_TRUE(Shown("YYBActUI", "CenterPanel/ButtonNode/m_btnGoTo"));
  // With the 60 frames above this makes 180, about three seconds since state 1 arrived, which is
  // past the two-second wait, so the claim replaces the visit button.
  driver.Step(120);
  EXPECT_FALSE(Shown("YYBActUI", "CenterPanel/ButtonNode/m_btnGoTo"));
  EXPECT_TRUE(Shown("YYBActUI", "CenterPanel/ButtonNode/m_btnGetAward"));

  // State 2 needs no waiting: a few frames are enough for the claimed mark to replace the claim
  // button.
  act.HandleYYBActData({.State = 2});
  driver.Step(12);
  EXPECT_TRUE(Shown("YYBActUI", "CenterPanel/ButtonNode/m_btnHasAward"));
  EXPECT_FALSE(Shown("YYBActUI", "CenterPanel/ButtonNode/m_btnGetAward"));

  act.OnRoleLogout();
  EXPECT_TRUE(act.YYBActAwardList().empty());
  EXPECT_EQ(act.ActState(), 0);
  EXPECT_TRUE(act.Url().empty());
  EXPECT_EQ(act.DelayTime(), 0u);
}

TEST(YYBActUITest, OnlyWebAddressesGoToTheBrowser) {
  EXPECT_TRUE(YYBActUI::IsWebAddress("https://store.example/p"));
  EXPECT_TRUE(YYBActUI::IsWebAddress("http://store.example/p"));
  // Having a scheme is not enough: file and javascript addresses are refused, while both http and
  // https pass.
  EXPECT_FALSE(YYBActUI::IsWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(YYBActUI::IsWebAddress("javascript:alert(1)"));
  EXPECT_FALSE(YYBActUI::IsWebAddress(""));
}

}  // namespace
}  // namespace LumoGame
