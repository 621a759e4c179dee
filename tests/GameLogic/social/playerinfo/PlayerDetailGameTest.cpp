// Another player's detail by taps: a ranking row opens it with the role the server describes (its sect and its
// learnt martial moves and pets), a stranger offers the black list and no kick, and the friend button sends the
// application, which the server answers. Its progress line names the chapter the viewed role has won stages of.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Transform.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/SampleData.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kButtons = "PlayerDetailUI/BtnNode/m_rectBtnRoot/";

TEST_F(GameTest, ARankRowOpensThePlayersDetailAndItsFriendButtonApplies) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  OpenADetailFromTheLevelBoard(game, "Iron Willow (sample)");
  ASSERT_NE(ChatSys::Instance().GetOtherPlayerData(), nullptr);
  EXPECT_EQ(ChatSys::Instance().GetOtherPlayerData()->roleName, "Iron Willow (sample)");
  EXPECT_EQ(game.Text("PlayerDetailUI/InfoPanel/m_itemBaseInfoPage/m_textName"), "Iron Willow (sample)");
  EXPECT_EQ(game.Text("PlayerDetailUI/InfoPanel/m_itemBaseInfoPage/m_textmenpai"), "Sect: Azure Peak");
  // The head is the viewed player's, with its level on the badge.
  EXPECT_EQ(game.Text("PlayerDetailUI/InfoPanel/m_itemBaseInfoPage/m_tfIcon/PlayerHeadItem/m_goLv/m_textLv"),
            "Lv." + std::to_string(ChatSys::Instance().GetOtherPlayerData()->Level));
  // Its fighting value is the one its row on the boards shows, not the viewing veteran's.
  const auto* window = UISys::Mgr().GetWindow<PlayerDetailUI>();
  EXPECT_EQ(window->Require("m_textFightVal").GetComponent<engine::ui::Text>()->GetText(),
            std::to_string(devserver::Samples().rankPlayers.at(0).fight));
  // The sample players learnt one move, the falling leaf cut at level 1.
  EXPECT_TRUE(window->Require("m_tfZhaoShi").ActiveInHierarchy());
  const engine::Transform& moves = window->Require("m_tfZhaoShiContent").GetTransform();
  ASSERT_EQ(moves.ChildCount(), 1u);
  EXPECT_EQ(game.Text("PlayerDetailUI/InfoPanel/m_itemEquipInfoPage/ScrollView/Viewport/m_tfContent/m_tfZhaoShi/"
                      "m_tfZhaoShiContent/ZhaoShiItem/m_textLv"),
            "Lv.1");
  // The sample players keep a blue stripe tiger of their own.
  const engine::Transform& pets = window->Require("m_tfChongWuContent").GetTransform();
  ASSERT_EQ(pets.ChildCount(), 1u);
  EXPECT_TRUE(window->Require("m_tfChongWu").ActiveInHierarchy());
  EXPECT_EQ(pets.GetChild(0)->GetChild(0)->Find("m_textNum")->GetNode().GetComponent<engine::ui::Text>()->GetText(),
            "Lv12");
  // All six equipment cells fit inside the equipment page's view before it is scrolled.
  const engine::Rect view = window->Require("ScrollView").GetComponent<engine::ui::RectTransform>()->WorldRect();
  const engine::Transform& equipment = window->Require("m_gridEquip").GetTransform();
  ASSERT_EQ(equipment.ChildCount(), 6u);
  for (size_t i = 0; i < equipment.ChildCount(); ++i) {
    const engine::Rect cell = equipment.GetChild(i)->GetNode().GetComponent<engine::ui::RectTransform>()->WorldRect();
    EXPECT_TRUE(view.Contains(cell.Min()) && view.Contains(cell.Max())) << "equipment cell " << i;
  }
  EXPECT_TRUE(game.Shown(std::string(kButtons) + "m_btnAddblack"));
  EXPECT_FALSE(game.Shown(std::string(kButtons) + "m_btnTeamKick"));
  game.Screenshot("player-detail-game");

  EXPECT_TRUE(game.Shown(std::string(kButtons) + "m_btnAddFriend"));
  game.Tap(std::string(kButtons) + "m_btnAddFriend");
  game.WaitFor([] { return TipShows("Friend request sent."); }, "the application tip");
}

// The veteran's friend is offered no friend request, only the black list and the chat.
TEST_F(GameTest, AFriendsDetailOffersNoFriendRequest) {
  game.Start();
  LoginVeteranByTaps(game);
  OpenADetailFromTheLevelBoard(game, "Jade Sparrow (sample)");
  EXPECT_EQ(game.Text("PlayerDetailUI/InfoPanel/m_itemBaseInfoPage/m_textName"), "Jade Sparrow (sample)");
  EXPECT_FALSE(game.Shown(std::string(kButtons) + "m_btnAddFriend"));
  EXPECT_TRUE(game.Shown(std::string(kButtons) + "m_btnAddblack"));
  EXPECT_TRUE(game.Shown(std::string(kButtons) + "m_btnChat"));
  game.Screenshot("player-detail-friend");
}

// The progress line counts the stages won in the last chapter opened, or, while none of that chapter is won yet, the
// chapter before it, which is then finished. The sample players' roads go as far as their levels: a River town stage
// won of two, the Bamboo road just finished with River town opened, and the veteran's road, River town finished with
// the Iron pass opened.
TEST_F(GameTest, TheDetailsProgressCountsTheLastChapterWithAStageWon) {
  game.Start();
  LoginVeteranByTaps(game);
  const struct {
    const char* name;
    const char* progress;
  } cases[] = {
      {"Cloud Walker (sample)", "Progress: River town 1/2"},
      {"Silver Lotus (sample)", "Progress: Bamboo road 4/4"},
      {"Iron Willow (sample)", "Progress: River town 2/2"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    OpenADetailFromTheLevelBoard(game, each.name);
    EXPECT_EQ(game.Text("PlayerDetailUI/InfoPanel/m_itemBaseInfoPage/m_textjindu"), each.progress);
    game.Tap("PlayerDetailUI/title/m_btnClose");
    game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<PlayerDetailUI>(); }, "the detail closed");
  }
}

}  // namespace
}  // namespace LumoGame::testing
