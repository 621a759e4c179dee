// The forms by taps alone, against the development server: the veteran is refused the ghost without its token,
// activates the golem with one, and places it in the first fight slot.

#include <gtest/gtest.h>

#include "../costume/RolePage.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenFightUI.h"
#include "GameLogic/growth/bianshen/BianShenUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kGolem = 1, kGhost = 2;

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

const BianShenInfo* Form(uint32_t type) { return CurPlayerData()->BianShenData().GetBianShenInfo(type); }

BianShenItem& Cell(uint32_t type) {
  for (BianShenItem* item : Window<BianShenUI>()->Items()) {
    if (item->Type() == type) return *item;
  }
  throw std::runtime_error("no cell for form " + std::to_string(type));
}

TEST_F(GameTest, AFormIsRefusedWithoutItsTokenActivatedWithOneAndPlacedInASlot) {
  OpenVeteranRolePage(game);
  game.TapStripButton("Forms");
  game.WaitFor([] { return Window<BianShenUI>() != nullptr; }, "the form window");
  game.Step(20);
  game.Screenshot("forms-game-window");

  game.TapNode(*Cell(kGhost).gameObject());
  game.Step(5);
  game.TapText("Activate");
  game.WaitFor([] { return TipShows("Not enough items."); }, "the shortage tip");
  game.Step(30);
  EXPECT_FALSE(Form(kGhost)->IsActive());

  game.TapNode(*Cell(kGolem).gameObject());
  game.Step(5);
  game.TapText("Activate");
  game.WaitFor([] { return TipShows("Activated!"); }, "the activation tip");
  game.WaitFor([] { return Form(kGolem)->IsActive(); }, "the golem active");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(40101) == 0u; }, "the golem's shard paid");
  game.Step(20);

  game.TapText("Fight");
  game.WaitFor([] { return Window<BianShenFightUI>() != nullptr; }, "the fight-slot window");
  game.Step(10);
  game.Screenshot("forms-game-fight-slots");
  // The slot is picked once the activation tip has gone, as a player would.
  game.WaitFor([] { return !TipShows("Activated!"); }, "the activation tip gone");
  game.TapNode(Window<BianShenFightUI>()->Items()[0]->Require("m_btnClick"));
  game.Tap("BianShenFightUI/m_btnEquip");
  game.WaitFor([] { return Window<BianShenFightUI>() == nullptr; }, "the fight-slot window closed");
  ASSERT_EQ(CurPlayerData()->BianShenData().BianShenFightList().size(), 1u);
  EXPECT_EQ(CurPlayerData()->BianShenData().BianShenFightList()[0], kGolem);
  game.Step(10);
  EXPECT_TRUE(Cell(kGolem).Require("m_goFighting").ActiveInHierarchy());
  game.Screenshot("forms-game-fighting");
}

}  // namespace
}  // namespace LumoGame::testing
