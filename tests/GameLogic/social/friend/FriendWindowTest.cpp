// The friend windows over the sample friends: the tabs, the rows of each list, the counts of the bottom bars,
// the offline times and what a push redraws.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "FriendSamples.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/social/friend/AddFriendUI.h"
#include "GameLogic/social/friend/FriendItem.h"
#include "GameLogic/social/friend/FriendUI.h"

namespace LumoGame {
namespace {

using Tab = FriendUITabType;

// Opening the window also fills the friend manager and sets the current player, and both outlive
// the window, so TearDown clears them.
class FriendWindowTest : public testing::UITest {
 protected:
  // The samples go in before the window is asked for, so its first drawing already finds them. The
  // tab is chosen in the callback, and the six frames give the asynchronous opening time to
  // finish. The result can be null, so the tests check it.
  FriendUI* OpenFriends(Tab tab) {
    testing::FillFriendSamples();
    mgr().ShowWindowAsync<FriendUI>([tab](FriendUI* window) { window->Init(tab); });
    driver.Step(6);
    return mgr().GetWindow<FriendUI>();
  }
  std::string TextAt(const std::string& path) {
    auto* text = driver.Find(PathOf("FriendUI", path)).GetComponent<engine::ui::Text>();
    return text == nullptr ? "<none>" : text->GetText();
  }
  void TearDown() override {
    FriendMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

TEST_F(FriendWindowTest, TheTabsOutsideTheMiniGameAndTheApplicationsDotOnTheThird) {
  FriendUI* window = OpenFriends(Tab::MyFriend);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Tabs().size(), 4u);
  // 20 gifts a day less the 2 the samples have sent.
  EXPECT_EQ(TextAt("m_goMyFriend/m_textSendCnt"), "Gifts left today: 18");
  EXPECT_EQ(TextAt("m_goMyFriend/friendCnt/m_textFriendCnt"), "Friends: 3/100");
  // Looks the dot up anew at each call, so the same lambda reads the state before and after a
  // change.
  auto red = [&](size_t i) {
    return window->Tabs()[i]->gameObject()->GetTransform().Find("m_goRedNote")->GetNode().ActiveSelf();
  };
  EXPECT_TRUE(red(2));  // applications
  EXPECT_TRUE(red(1));  // stamina
  EXPECT_FALSE(red(0));
  // Cloud Walker is the only applicant. No frame is stepped before the next check, so the dot has
  // to go out within this call.
  FriendMgr::Instance().OnApplyProcessed(900003);
  EXPECT_FALSE(red(2));
}

TEST_F(FriendWindowTest, AFriendWithThreeGiftsWaitingShowsTheirStaminaOnTheCollectButton) {
  ASSERT_NE(OpenFriends(Tab::GetTili), nullptr);
  // 20 collections a day less the 1 already made.
  EXPECT_EQ(TextAt("m_goGetTili/m_textGetCnt"), "Collections left today: 19");
  engine::Node& list = driver.Find(PathOf("FriendUI", "m_rectScrollView"));
  auto texts = list.GetComponentsInChildren<engine::ui::Text>(false);
  bool found = false;
  // The node's name is compared too, so that no other text in the row can match. 3 gifts of 5
  // stamina make "X15".
  for (auto* text : texts) found = found || (text->GetNode().Name() == "m_textCollect" && text->GetText() == "X15");
  EXPECT_TRUE(found);
}

TEST_F(FriendWindowTest, TheEmptyMarkFollowsThePushesAndTheBlackListCount) {
  ASSERT_NE(OpenFriends(Tab::BlankFriend), nullptr);
  EXPECT_EQ(TextAt("m_goHeiMingDan/m_textFriendCnt"), "Blocked: 1/50");
  EXPECT_FALSE(driver.Find(PathOf("FriendUI", "m_goEmpty")).ActiveSelf());
  // An empty push replaces the whole list, so the mark appears and the count falls from 1 to 0
  // while the window stays open.
  FriendMgr::Instance().OnBlackList({});
  driver.Step(2);
  EXPECT_TRUE(driver.Find(PathOf("FriendUI", "m_goEmpty")).ActiveSelf());
  EXPECT_EQ(TextAt("m_goEmpty/m_textEmpty"), "You have blocked nobody.");
  EXPECT_EQ(TextAt("m_goHeiMingDan/m_textFriendCnt"), "Blocked: 0/50");
}

TEST_F(FriendWindowTest, TheGiftsLeftNeverShowBelowZero) {
  testing::FillFriendSamples();
  // 25 sent against 20 a day would leave -5. The window is opened by hand below, because
  // OpenFriends would fill the samples again and set the count back to 2.
  FriendMgr::Instance().OnFriendData({.IsAll = 1, .SendTotalCnt = 25});
  mgr().ShowWindowAsync<FriendUI>([](FriendUI* window) { window->Init(Tab::MyFriend); });
  driver.Step(6);
  EXPECT_EQ(TextAt("m_goMyFriend/m_textSendCnt"), "Gifts left today: 0");
}

// Each shown row's head picture by the friend's name, found from the row's own name text.
std::map<std::string, std::string> HeadsByName(engine::Node& list, const std::vector<std::string>& names) {
  std::map<std::string, std::string> heads;
  for (auto* text : list.GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetNode().Name() != "m_textName") continue;
    for (const std::string& name : names) {
      // The name is searched for within the text, since a row may show more than the bare name.
      if (text->GetText().find(name) == std::string::npos) continue;
      // Climbs from the name to the nearest ancestor that holds the head's place, which is the
      // row; it ends at null if there is none.
      engine::Transform* row = &text->GetNode().GetTransform();
      while (row != nullptr && row->Find("m_tfIcon") == nullptr) row = row->Parent();
      engine::Transform* icon =
          row == nullptr ? nullptr : row->Find("m_tfIcon")->Find("PlayerHeadItem/IconMask/m_imgIcon");
      auto* image = icon == nullptr ? nullptr : icon->GetNode().GetComponent<engine::ui::Image>();
      // A row without a picture is entered as "none", while a friend with no row is missing from
      // the map, so comparing whole maps tells the two apart.
      heads[name] = image != nullptr && image->GetSprite() ? image->GetSprite()->name : "none";
    }
  }
  return heads;
}

// Whether each shown row's online dot is grey, by the player's name.
std::map<std::string, bool> DotsGreyByName(engine::Node& list) {
  std::map<std::string, bool> grey;
  for (auto* text : list.GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetNode().Name() != "m_textName") continue;
    engine::Transform* row = &text->GetNode().GetTransform();
    while (row != nullptr && row->Find("m_rectOnlineGo") == nullptr) row = row->Parent();
    engine::Transform* dot = row == nullptr ? nullptr : row->Find("m_rectOnlineGo")->Find("m_dimgonline");
    const auto* effect = dot == nullptr ? nullptr : dot->GetNode().GetComponent<UIImageEffect>();
    // Cuts the text at " [" to leave the name; without that mark find gives npos and substr keeps
    // the whole text.
    grey[text->GetText().substr(0, text->GetText().find(" ["))] = effect != nullptr && effect->IsGray();
  }
  return grey;
}

// Level is the same for each and the fight value stays 0, so these friends differ only in name,
// head and body.
net::CSOneFriendData HeadFriend(uint64_t id, const std::string& name, uint16_t head, uint8_t sex, int32_t body) {
  return {.RoleBaseData = {.RoleID = id,
                           .WorldID = 1,
                           .RoleName = name,
                           .Level = 30,
                           .BodyType = static_cast<uint8_t>(body),
                           .Head = head,
                           .HeadSex = sex}};
}

TEST_F(FriendWindowTest, ARowFilledForAnotherFriendShowsThatFriendsHead) {
  ASSERT_NE(OpenFriends(Tab::MyFriend), nullptr);
  engine::Node& list = driver.Find(PathOf("FriendUI", "m_rectScrollView"));
  const std::vector<std::string> names = {"Fan Bearer", "Scroll Keeper", "Nameless"};
  // Each push replaces the whole list, so the open window has to fill its rows again for other
  // friends; two frames let it redraw.
  auto push = [&](std::vector<net::CSOneFriendData> rows) {
    FriendMgr::Instance().OnFriendData({.IsAll = 1, .FriendData = std::move(rows)});
    driver.Step(2);
    return HeadsByName(list, names);
  };
  const auto fan = HeadFriend(900011, "Fan Bearer", 1, 0, 2);
  const auto scroll = HeadFriend(900012, "Scroll Keeper", 1001, 1, 1);
  // a head without a row and one without a photo: the default head of the body type
  const auto rowless = HeadFriend(900013, "Nameless", 9, 1, 1);
  // The same role as above with the other body type, so its default head changes from the male to
  // the female one.
  const auto photoless = HeadFriend(900013, "Nameless", 0, 0, 2);
  using Heads = std::map<std::string, std::string>;
  EXPECT_EQ(push({fan, scroll}),
            (Heads{{"Fan Bearer", "head/head_wanderer"}, {"Scroll Keeper", "head/head_novice_m"}}));
  // The same two friends in the other order: the map goes by name, so the expected heads stay the
  // same wherever the rows stand.
  EXPECT_EQ(push({scroll, fan}),
            (Heads{{"Fan Bearer", "head/head_wanderer"}, {"Scroll Keeper", "head/head_novice_m"}}));
  EXPECT_EQ(push({fan, rowless}), (Heads{{"Fan Bearer", "head/head_wanderer"}, {"Nameless", "head/head_novice_m"}}));
  // Both names now take the place of the pair before, and neither may keep that pair's picture.
  EXPECT_EQ(push({scroll, photoless}),
            (Heads{{"Nameless", "head/head_novice_f"}, {"Scroll Keeper", "head/head_novice_m"}}));
}

TEST_F(FriendWindowTest, OfflineTimesByTheirBounds) {
  struct Case {
    int64_t seconds;
    std::string text;
  } cases[] = {{600, "Just now"}, {601, "10 min ago"}, {3600, "60 min ago"}, {3601, "1 h ago"},
               {86401, "1d ago"}, {864000, "10d ago"}, {864001, "Long ago"}};
  // The first argument is the logout time and the second the present. Each upper bound still
  // belongs to the shorter form, and parts are cut off: 601 / 60 gives 10 minutes, 3600 is still
  // 60 minutes and 3601 is 1 hour.
  for (const Case& c : cases) EXPECT_EQ(FriendItem::DisplayOffLineTime(1000, 1000 + c.seconds), c.text) << c.seconds;
  // A logout later than the present gives no length of time, so the plain word is shown.
  EXPECT_EQ(FriendItem::DisplayOffLineTime(2000, 1000), "Offline");
}

TEST_F(FriendWindowTest, TheAddFriendWindowShowsTheRecommendationsThenTheSearchResults) {
  testing::FillFriendSamples();
  auto* window = Open<AddFriendUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->RowCount(), 2u);
  // Its rows have no online text: the dot alone tells the online player from the one away.
  engine::Node& rows = *window->gameObject();
  // The dot follows the online flag of the samples: Cloud Walker is online, Red Lantern is away.
  EXPECT_EQ(DotsGreyByName(rows), (std::map<std::string, bool>{{"Cloud Walker", false}, {"Red Lantern", true}}));
  net::CSFriendSearchRes res;
  // An empty search result takes the place of the recommendations instead of leaving them listed.
  window->UpdateSearchData(FriendSearchResultData(res));
  EXPECT_EQ(window->RowCount(), 0u);
}

}  // namespace
}  // namespace LumoGame
