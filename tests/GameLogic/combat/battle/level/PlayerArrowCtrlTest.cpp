/*
 * Drives the arrow controller for one player, first through creation requests and then through
 * arrows handed in directly. An on-screen player is only put on the waiting list, and a player
 * holds at most one arrow.
 */
#include "GameLogic/combat/battle/level/PlayerArrowCtrl.h"

#include <gtest/gtest.h>

#include "GameLogic/combat/battle/actor/GameActorKinds.h"

namespace LumoGame {
namespace {

struct Arrow : IPlayerArrow {
  explicit Arrow(int& removed) : removed(removed) {}
  void Init(GamePlayer&) override {}
  void ShowArrow(GamePlayer&) override {}
  void Update() override {}
  void RemovePlayerArrow() override { ++removed; }
  int& removed;
};

TEST(PlayerArrowCtrlTest, APlayerOnScreenWaitsOnceAndLeavesNoArrowBehind) {
  PlayerArrowCtrl arrows;
  int removed = 0;
  arrows.SetArrowFactory([&] { return std::make_unique<Arrow>(removed); });
  GamePlayer player;  // no logic object yet: it counts as on screen
  arrows.CreatePlayerArrow(&player);
  arrows.CreatePlayerArrow(&player);
  EXPECT_TRUE(arrows.IsWaiting(&player));
  EXPECT_FALSE(arrows.HasArrow(&player));
  EXPECT_FALSE(PlayerArrowCtrl::IsArrowOutScreen(engine::Vec3(0)));

  arrows.AddArrow(&player, std::make_unique<Arrow>(removed));
  arrows.AddArrow(&player, std::make_unique<Arrow>(removed));  // a second arrow is refused and freed
  // The refused arrow gets its removal call during the add, so the count is already 1 while the
  // first arrow is still held; removing that one makes it 2.
  EXPECT_EQ(removed, 1);
  arrows.RemoveArrow(&player);
  EXPECT_EQ(removed, 2);
  EXPECT_FALSE(arrows.HasArrow(&player));
  EXPECT_FALSE(arrows.IsWaiting(&player));
}

}  // namespace
}  // namespace LumoGame
