#pragma once

// The look a team panel's seat shows of a teammate, from the team pushes that the tests send: the captain's entry
// with the wings he wears, the wings the seat's model wears, and his name on the seat's plate. Shared by the team
// panels' window tests.

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InvitePlayerItem.h"
#include "GameProto/net/Level.h"
#include "Support/Utf8.h"

namespace LumoGame::testing {

inline constexpr uint32_t kDownWings = 821, kCloudWings = 822;

// The captain, another player, as a team push lists him with his wings, worn or not.
inline net::CSBattleTeamPlayerEntry CaptainWearing(uint32_t wing, bool worn) {
  net::CSBattleTeamPlayerEntry captain{
      .IsWearWing = static_cast<uint8_t>(worn ? 1 : 0), .IsCaptain = 1, .TeamIndex = 0};
  captain.RoleBaseData.RoleID = 7001;
  captain.RoleBaseData.RoleName = "Iron Willow";
  captain.RoleBaseData.WingID = wing;
  return captain;
}

// A team push as the server sends it to a member: the captain at seat 0 and the player at the next free seat.
inline net::CSNotifyTeamPlayerData TeamPushOf(const net::CSBattleTeamPlayerEntry& captain, int32_t levelId,
                                              int32_t difficulty = 0) {
  net::CSBattleTeamPlayerEntry self{.TeamIndex = 1};
  self.RoleBaseData.RoleID = CurPlayerData()->roleid;
  self.RoleBaseData.RoleName = CurPlayerData()->roleName;
  return {.LevelID = levelId, .LevelDiffcult = difficulty, .TeamPlayerData = {captain, self}};
}

// The wings the first seat's model wears; 0 when it wears none, or has no model.
inline uint32_t FirstSeatsWings(const LevelPageMakeTeamUI& panel) {
  const UIActorWidget* model = panel.InviteItems().empty() ? nullptr : panel.InviteItems()[0]->InviteModel();
  auto* actor = model != nullptr ? model->UIActor() : nullptr;
  return actor != nullptr && actor->Display() != nullptr ? actor->Display()->DisplayInfo().Source().m_wingID : 0;
}

// While the team stands the captain changes his wings and then takes them off: the seat follows each push.
inline void ExpectTheCaptainsSeatToFollowHisWings(const LevelPageMakeTeamUI& panel, int32_t levelId,
                                                  const std::function<void()>& step) {
  const std::tuple<uint32_t, bool, uint32_t> pushes[] = {
      {kDownWings, true, kDownWings}, {kCloudWings, true, kCloudWings}, {kCloudWings, false, 0}};
  for (const auto& [wing, worn, shown] : pushes) {
    TeamSys::Instance().OnNotifyTeamPlayerData(TeamPushOf(CaptainWearing(wing, worn), levelId));
    step();
    EXPECT_EQ(FirstSeatsWings(panel), shown) << "wings " << wing << (worn ? " worn" : " taken off");
  }
}

// The captain bears each of the longest names a role may take (twelve wide letters, or six wide signs), with his
// world: the first seat's plate shows it whole, on one line inside the plate, clear of the player's own name.
inline void ExpectTheLongestNamesWholeOnTheCaptainsSeat(const LevelPageMakeTeamUI& panel, int32_t levelId,
                                                        const std::function<void()>& step) {
  for (const std::string name : {"WWWWWWWWWWWW", "龍虎風雲劍俠"}) {
    net::CSBattleTeamPlayerEntry captain = CaptainWearing(0, false);
    captain.RoleBaseData.RoleName = name;
    captain.RoleBaseData.WorldID = 1;
    TeamSys::Instance().OnNotifyTeamPlayerData(TeamPushOf(captain, levelId));
    step();
    ASSERT_FALSE(panel.InviteItems().empty());
    engine::Node* plate = panel.InviteItems()[0]->gameObject()->Find("m_goNamePlate/m_textName");
    ASSERT_NE(plate, nullptr);
    const auto* text = plate->GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetText().find(name), std::string::npos) << text->GetText();
    EXPECT_EQ(text->Layout().lines.size(), 1u) << text->GetText() << " breaks into lines";
    EXPECT_EQ(text->Layout().glyphs.size(), lumo::utf8::Length(text->GetText())) << text->GetText() << " is cut";
    EXPECT_TRUE(TextFitsItsRect(*text)) << text->GetText() << " runs past its plate";
    const std::vector<engine::ui::Text*> own = ShownTexts(*panel.gameObject(), "m_textSelfName");
    ASSERT_EQ(own.size(), 1u) << "the player's own seat shows his name";
    EXPECT_FALSE(RectsOverlap(engine::ui::RectTransform::Of(own[0]->GetNode()).WorldRect(),
                              engine::ui::RectTransform::Of(*plate).WorldRect()))
        << text->GetText() << " lies on the player's own name";
  }
}

}  // namespace LumoGame::testing
