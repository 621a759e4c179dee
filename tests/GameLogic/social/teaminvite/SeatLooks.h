#pragma once

// The look a team panel's seat shows of a teammate, from the team pushes that the tests send: the captain's entry
// with the wings he wears, and the wings the seat's model wears. Shared by the team panels' window tests.

#include <cstdint>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InvitePlayerItem.h"
#include "GameProto/net/Level.h"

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
    TeamSys::Instance().OnNotifyTeamPlayerData({.LevelID = levelId, .TeamPlayerData = {CaptainWearing(wing, worn)}});
    step();
    EXPECT_EQ(FirstSeatsWings(panel), shown) << "wings " << wing << (worn ? " worn" : " taken off");
  }
}

}  // namespace LumoGame::testing
