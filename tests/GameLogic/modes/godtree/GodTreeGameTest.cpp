// The god tree as the veteran meets it, by taps: the challenge page opens it; the run's ticket count goes to the
// server on opening and with every add, up to the three tickets held; the skill is bought through its tip with
// what is left of the day; the fight starts the god-tree battle with the server's block; in the rest wave a tap on
// the player's own empty bed opens the build panel, whose offer builds the machine that then stands on the bed, a
// second tap opens its level-up and destroy, and the second seat's bed opens too, the veteran being alone; and the
// battle left is re-run by the server and answered. Played through alone, the first wave's kills bring the spirit
// energy that a library frame costs, the rest wave ends on the player's word, and the win is paid once re-run. In a
// team the battle runs over the relay with the god tree's block, each player on its seat's spawn point and with its
// seat's bed. A friend's invitation to a god-tree difficulty, taken on the level page, opens the god tree on that
// difficulty as the friend's team member.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "../../homeroad/road/RoadSteps.h"
#include "../../social/team/SampleInvitation.h"
#include "../endless/PveGameSteps.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "Engine/render/Camera.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/actor/HpBar.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleGodTreePage.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/modes/godtree/GodTreeAchieveUI.h"
#include "GameLogic/modes/godtree/GodTreeBuyTipUI.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/modes/godtree/GodTreeSelectUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Level.h"
#include "GameProto/res/GodTree.h"
#include "GodTreeGameSteps.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kVeteranUin = 10001;

devserver::StoredGodTree ServerTree(Game& game) { return game.Server().Accounts().RoleOf(kVeteranUin, 1)->godTree; }

TEST_F(GameTest, TheGodTreeSetsItsTicketsBuysASkillAndFightsWithItsBedsTappable) {
  const ClockClearOfTheDaysTurns clock;
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.diamond = 500;
    role.godTree = {.warShenJi = 1,
                    .tickets = 3,
                    .selectSkills = 2,
                    .day = ClockClearOfTheDaysTurns::CalendarDay()};  // the server's day of the counts
  });
  OpenGodTree(game);
  GodTreeMainUI* window = UISys::Mgr().GetWindow<GodTreeMainUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->MakeTeam(), nullptr);
  const engine::Node& buildModel = window->MakeTeam()->SelfBuild()->Require("m_rectModel");
  game.WaitFor([&] { return buildModel.ActiveSelf(); }, "the war ShenJi's model in the own build cell");
  game.Screenshot("godtree-game-main");
  game.WaitForServer([&] { return ServerTree(game).useTickets == 1; }, "the run's first ticket");
  EXPECT_EQ(window->NowAwardTicketCnt(), 1);
  for (uint32_t expected : {2u, 3u}) {
    game.Tap("GodTreeMainUI/m_goUseTicket/m_btnAdd");
    game.WaitForServer([&] { return ServerTree(game).useTickets == expected; }, "the ticket count");
  }
  game.Tap("GodTreeMainUI/m_goUseTicket/m_btnAdd");
  game.Step(20);
  EXPECT_EQ(window->NowAwardTicketCnt(), 3) << "three tickets held";
  EXPECT_EQ(ServerTree(game).useTickets, 3u);

  // The own build cell opens the ShenJi; the own skill cell the skills, whose choice goes through the tip with
  // two of the day's five used.
  GodTreeMakeTeamUI* team = window->MakeTeam();
  game.TapNode(*team->SelfBuild()->gameObject());
  game.WaitFor([] { return Open<GodTreeShenJiSelectUI>(); }, "the ShenJi selection");
  game.WaitForNode("GodTreeShenJiSelectUI/bg/detail/m_rectModel");  // the war ShenJi's model, once loaded
  {
    GodTreeShenJiSelectUI* select = UISys::Mgr().GetWindow<GodTreeShenJiSelectUI>();
    const engine::Vec3 feet = select->Require("bg/detail/m_rectModel/UIActorSkeletonWidget").GetTransform().Position();
    EXPECT_TRUE(engine::ui::RectTransform::Of(select->Require("bg/detail")).WorldRect().Contains({feet.x, feet.y}))
        << "the model stands in the detail panel";
  }
  game.Screenshot("godtree-game-shenji");
  game.Tap("GodTreeShenJiSelectUI/bg/m_btnClose");
  game.WaitFor([] { return !Open<GodTreeShenJiSelectUI>(); }, "the ShenJi selection closed");
  game.TapNode(*team->SelfSkill()->gameObject());
  game.WaitFor([] { return Open<GodTreeSkillSelectUI>(); }, "the skill selection");
  game.Step(10);
  GodTreeSkillSelectUI* skills = UISys::Mgr().GetWindow<GodTreeSkillSelectUI>();
  ASSERT_EQ(skills->Items().size(), 3u);
  game.TapNode(*skills->Items()[2]->gameObject());
  game.Tap("GodTreeSkillSelectUI/bg/m_goBattle/m_btnBattle");
  game.WaitFor([] { return Open<GodTreeBuyTipUI>(); }, "the skill's buy tip");
  game.Step(10);
  EXPECT_EQ(UISys::Mgr().GetWindow<GodTreeBuyTipUI>()->Surplus(), 3);
  game.Screenshot("godtree-game-buytip");
  game.Tap("GodTreeBuyTipUI/bg/buttons/m_btnConfirm");
  game.WaitForServer([&] { return ServerTree(game).selectSkills == 3; }, "the bought skill");
  EXPECT_EQ(ServerTree(game).warSkill, 6231u);
  EXPECT_EQ(game.Server().Accounts().RoleOf(kVeteranUin, 1)->diamond, 470u) << "step 3 of the ladder";
  game.WaitFor([] { return !Open<GodTreeBuyTipUI>() && !Open<GodTreeSkillSelectUI>(); }, "the windows closed");
  game.WaitFor([] { return GodTreeDataMgr::Instance().GetCurWarSkillId() == 6231; }, "the pushed skill");

  // The fight: the server's block brings the skill and the ShenJi into the god-tree battle, whose first wave's six
  // spirits each leave a crystal of spirit energy.
  const uint32_t valueBefore = ServerTree(game).achieveVal;
  game.Tap("GodTreeMainUI/bottom/m_btnFight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsGodTree(); },
               "the god-tree battle");
  game.WaitFor([] { return GodTreeBed(1) != nullptr && GodTreeBed(2) != nullptr; }, "the two beds on the map");
  // Outside the rest wave the panel opens, but an order is refused with its reason and nothing is built.
  game.Step(30);  // the loading screen fades
  ExpectTheBedFramed(*GodTreeBed(1));
  ExpectTheBedFramed(*GodTreeBed(2));
  TapGodTreeBed(game, *GodTreeBed(1));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the build panel in the first wave");
  game.TapNode(*GodTreeOperateWidget()->InfoItems()[0]->gameObject());
  game.WaitFor([] { return TipShows("Machines are built in the rest wave."); }, "the first wave's refusal");
  game.Step(10);
  EXPECT_TRUE(GodTreeLogic()->Machines().empty());
  TapBesideThePanels(game);
  game.WaitFor([] { return !GodTreeOperateWidget()->gameObject()->ActiveSelf(); }, "the panel closed");
  DesktopInput input(game);
  if (!PlayUntil(game, input, InGodTreeRestWave, "the first wave fallen")) return;
  game.WaitFor([] { return HeldSpiritEnergy() >= 40; }, "the first wave's crystals", 600);
  game.Step(60);  // the last crystals fly in
  EXPECT_TRUE(GodTreePage()->Require("m_btnNextWave").ActiveSelf()) << "the rest wave waits for the player";
  EXPECT_EQ(GodTreePageText("m_goEnergy/m_textEnergy"), "Spirit energy " + std::to_string(HeldSpiritEnergy()));
  game.Screenshot("godtree-game-battle");
  // The captain's empty bed opens the build panel, whose first offer is the run's own ShenJi: a tap builds it.
  ASSERT_NE(GodTreeOperateWidget(), nullptr);
  EXPECT_FALSE(GodTreeOperateWidget()->gameObject()->ActiveSelf());
  auto* ownBed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(1)->BindEntity());
  ASSERT_FALSE(ownBed->HaveBuilding());
  TapGodTreeBed(game, *GodTreeBed(1));
  game.WaitFor([] { return GodTreeOperateWidget()->gameObject()->ActiveSelf(); }, "the build panel");
  ASSERT_TRUE(GodTreeOperateWidget()->InfoShown());
  EXPECT_FALSE(GodTreeOperateWidget()->OperateShown());
  const std::vector<BattleShenJiInfoItem*>& offers = GodTreeOperateWidget()->InfoItems();
  ASSERT_EQ(offers.size(), 3u) << "the own ShenJi and library 40's two frames";
  EXPECT_EQ(offers[0]->ShenJiId(), 1u);
  EXPECT_EQ(offers[0]->Require("m_textCost").GetComponent<engine::ui::Text>()->GetText(), "Yours") << "built free";
  EXPECT_EQ(offers[1]->Require("m_textCost").GetComponent<engine::ui::Text>()->GetText(), "40");
  game.Screenshot("godtree-game-build");
  game.TapNode(*offers[0]->gameObject());
  game.WaitFor([&] { return ownBed->HaveBuilding(); }, "the machine on bed 1");
  EXPECT_FALSE(GodTreeOperateWidget()->gameObject()->ActiveSelf()) << "the panel closes with its order";
  const BattleCore::GodTreeShenJiData& machine = GodTreeLogic()->Machines().at(1);
  game.WaitFor([&] { return ActorManager::Instance().GetActorByEntity(machine.Entity.Get()) != nullptr; },
               "the machine's model");
  const engine::Vec3 standsAt = ActorManager::Instance().GetActorByEntity(machine.Entity.Get())->Position();
  EXPECT_NEAR(standsAt.x, GodTreeBed(1)->Position().x, 0.5f);
  EXPECT_NEAR(standsAt.z, GodTreeBed(1)->Position().z, 0.5f);

  // The built bed opens its level-up and destroy.
  TapGodTreeBed(game, *GodTreeBed(1));
  game.WaitFor([] { return GodTreeOperateWidget()->gameObject()->ActiveSelf(); }, "the operate panel");
  EXPECT_TRUE(GodTreeOperateWidget()->OperateShown());
  EXPECT_FALSE(GodTreeOperateWidget()->InfoShown());
  EXPECT_EQ(GodTreeOperateWidget()->CurOperateId(), 1u);
  EXPECT_FALSE(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnLvUp/m_goCostLvUp").ActiveSelf())
      << "the own ShenJi has no levels to buy";
  EXPECT_FALSE(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnDestroy/m_goCostDestroy").ActiveSelf())
      << "and returns nothing";
  game.Screenshot("godtree-game-operate");
  // The back key closes the panel, the part on top, and asks nothing about leaving the game.
  SDKCallback::OnBackBtnClick();
  game.WaitFor([] { return !GodTreeOperateWidget()->gameObject()->ActiveSelf(); }, "the panel closed");
  game.Step(5);
  EXPECT_FALSE(Open<ButtonTipTitleConfirmUI>()) << "no question about leaving the game";
  EXPECT_FALSE(BattleSys::Instance().IsPause());

  // Alone in the battle, the second seat's bed is the veteran's too: a library frame is bought there.
  const int64_t held = SteadySpiritEnergy(game);
  auto* secondBed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(2)->BindEntity());
  TapGodTreeBed(game, *GodTreeBed(2));
  game.WaitFor([] { return GodTreeOperateWidget()->gameObject()->ActiveSelf(); }, "the second bed's build panel");
  ASSERT_TRUE(GodTreeOperateWidget()->InfoShown());
  EXPECT_TRUE(PanelClearsTheLowerControls("m_rectTaInfo"))
      << "the build panel keeps clear of the skill and transformation buttons";
  // The own ShenJi fights on bed 1: it is not offered again.
  const std::vector<BattleShenJiInfoItem*>& frames = GodTreeOperateWidget()->InfoItems();
  ASSERT_EQ(frames.size(), 2u) << "library 40's two frames only";
  for (const BattleShenJiInfoItem* frame : frames) EXPECT_NE(frame->ShenJiId(), 1u) << "the own ShenJi a second time";
  game.WaitFor(BuildPanelFitsItsOffers, "the panel fitted round two offers (not the room of three)");
  game.Screenshot("godtree-game-build-second");
  game.TapNode(*frames[0]->gameObject());
  game.WaitFor([&] { return secondBed->HaveBuilding(); }, "the frame on bed 2");
  EXPECT_TRUE(GodTreeLogic()->Machines().at(2).IsFormSys);
  EXPECT_EQ(HeldSpiritEnergy(), held - 40);
  game.Step(1);
  EXPECT_EQ(GodTreePageText("m_goEnergy/m_textEnergy"), "Spirit energy " + std::to_string(held - 40))
      << "the readout takes the price at once";

  // Its level-up costs 30, more than is left: the panel says so and the battle is asked nothing.
  const int64_t left = HeldSpiritEnergy();
  ASSERT_LT(left, 30);
  TapGodTreeBed(game, *GodTreeBed(2));
  game.WaitFor([] { return GodTreeOperateWidget()->OperateShown(); }, "the frame's operate panel");
  EXPECT_TRUE(PanelClearsTheLowerControls("m_rectTaOperate"))
      << "the operate panel keeps clear of the skill and transformation buttons";
  EXPECT_EQ(GodTreeOperateWidget()
                ->Require("m_rectTaOperate/m_btnLvUp/m_goCostLvUp/m_textCostLvUp")
                .GetComponent<engine::ui::Text>()
                ->GetText(),
            "30");
  game.TapNode(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnLvUp"));
  const std::string refusal = "Not enough spirit energy: " + std::to_string(left) + " of 30.";
  game.WaitFor([&] { return TipShows(refusal); }, "the refusal's reason");
  EXPECT_EQ(GodTreePageText("m_goEnergy/m_textEnergy"), "Spirit energy " + std::to_string(left))
      << "the readout shows the energy the refusal names, the frame's price already taken";
  game.Screenshot("godtree-game-refusal");
  game.Step(10);
  EXPECT_EQ(GodTreeLogic()->Machines().at(2).StrongLv, 1u);
  EXPECT_EQ(HeldSpiritEnergy(), left) << "nothing charged";
  TapBesideThePanels(game);
  game.WaitFor([] { return !GodTreeOperateWidget()->gameObject()->ActiveSelf(); },
               "the panel closed by a tap beside it");

  // The player ends the rest wave: its income is paid and the second wave comes; in the second rest wave the
  // income and the second wave's crystals level the frame up, unless it fell in the wave: then its level-up says
  // why and charges nothing.
  game.TapNode(GodTreePage()->Require("m_btnNextWave"));
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the second wave");
  EXPECT_EQ(HeldSpiritEnergy(), left + 50);
  int32_t frameDamage = 0;
  auto watchFrame = [&frameDamage] {
    const auto& machines =
        GodTreeLogic() != nullptr ? GodTreeLogic()->Machines() : std::map<int32_t, BattleCore::GodTreeShenJiData>{};
    auto frame = machines.find(2);
    if (frame != machines.end() && frame->second.Entity.Get() != nullptr)
      frameDamage = std::max(frameDamage, frame->second.Entity.Get()->RealTotalDamage());
  };
  const bool secondFallen = PlayUntil(
      game, input,
      [&] {
        watchFrame();
        return InGodTreeRestWave();
      },
      "the second wave fallen");
  if (!secondFallen) return;
  game.WaitFor([&] { return HeldSpiritEnergy() >= left + 50 + 30; }, "the second wave's crystals", 600);
  const int64_t second = SteadySpiritEnergy(game);  // the last crystals fly in
  TapGodTreeBed(game, *GodTreeBed(2));              // the veteran may stand far from it after the second wave
  game.WaitFor([] { return GodTreeOperateWidget()->OperateShown(); }, "the frame's operate panel");
  const BattleCore::NpcEntity* frame = GodTreeLogic()->Machines().at(2).Entity.Get();
  const bool fell = frame == nullptr || frame->IsDied();
  game.TapNode(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnLvUp"));
  if (fell) {
    game.WaitFor([] { return TipShows("This machine has fallen: pull it down to build again."); }, "the reason");
    game.Step(10);
    EXPECT_EQ(GodTreeLogic()->Machines().at(2).StrongLv, 1u);
    EXPECT_EQ(HeldSpiritEnergy(), second) << "nothing charged for a fallen frame";
    TapBesideThePanels(game);
  } else {
    game.WaitFor([] { return GodTreeLogic()->Machines().at(2).StrongLv == 2; }, "the frame's second level");
  }
  const int64_t spent = fell ? 0 : 30;
  EXPECT_EQ(HeldSpiritEnergy(), second - spent);

  // The player ends the second rest wave: its income is paid and the last wave comes; the frame fights beside the
  // veteran in the second wave and the last, to the win.
  game.TapNode(GodTreePage()->Require("m_btnNextWave"));
  game.WaitFor([] { return !InGodTreeRestWave(); }, "the last wave");
  EXPECT_EQ(HeldSpiritEnergy(), second - spent + 50);
  PlayUntilOrTheEnd(game, input, [&] {
    watchFrame();
    return false;
  });
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window", 3000);
  EXPECT_GT(frameDamage, 0) << "the frame fought";
  game.WaitForServer([&] { return ServerTree(game).achieveVal == valueBefore + 10; }, "the win, re-run and paid");
  EXPECT_EQ(ServerTree(game).achieves.at(9402).progress, 2) << "the two machines built count for their feat";
  EXPECT_EQ(ServerTree(game).tickets, 2)
      << "the one ticket used: the skill's push of the counts set the run's back to one";
  game.WaitForNode("BattleResultUI/m_btnClose");
  game.Screenshot("godtree-game-result");
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle's end");
}

// The veteran enters the god tree alone, with her war ShenJi, and its battle shows with the beds on the map.
void EnterTheGodTreeAlone(Game& game) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.godTree = {.warShenJi = 1, .tickets = 3, .day = ClockClearOfTheDaysTurns::CalendarDay()};
  });
  OpenGodTree(game);
  game.Tap("GodTreeMainUI/bottom/m_btnFight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsGodTree(); },
               "the god-tree battle");
  game.WaitFor([] { return GodTreeBed(2) != nullptr; }, "the beds on the map");
  game.Step(30);  // the loading screen fades
}

// The veteran fights the god tree alone through the first wave to the rest wave.
bool FightAloneToTheFirstRestWave(Game& game) {
  EnterTheGodTreeAlone(game);
  DesktopInput input(game);
  return PlayUntil(game, input, InGodTreeRestWave, "the first wave fallen");
}

// Given up alone, the god tree is lost and pays nothing: its result says so inside the reward frame, which stands
// where a win lists its rewards, rather than leaving a gap there.
TEST_F(GameTest, AGodTreeBattleGivenUpAloneSaysInItsRewardFrameThatItEarnedNothing) {
  const ClockClearOfTheDaysTurns clock;
  EnterTheGodTreeAlone(game);
  game.TapNode(UISys::Mgr().GetWindow<BattleMainUI>()->Require("m_rectContainer/m_btnPause"));
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit question");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
  game.WaitForServer([] { return Open<BattleResultUI>(); }, "the lost battle's result");
  EXPECT_FALSE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  game.WaitForNode("BattleResultUI/m_btnClose");
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->RewardItems().empty()) << "nothing paid";
  EXPECT_TRUE(game.Shown("BattleResultUI/m_rectRewardNode")) << "the reward frame";
  EXPECT_TRUE(game.Shown("BattleResultUI/m_rectRewardNode/m_textNoReward")) << "the line saying nothing was earned";
  EXPECT_EQ(game.Text("BattleResultUI/m_rectRewardNode/m_textNoReward"), "Nothing earned this battle");
  game.Screenshot("godtree-game-result-lost");
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle's end");
}

// A frame whose NPC fell in the fight keeps its bed, as the battle keeps it until it is pulled down: its level-up
// shows no price and says why, instead of charging the energy for nothing.
TEST_F(GameTest, AFallenFramesLevelUpSaysWhyAndChargesNothing) {
  const ClockClearOfTheDaysTurns clock;
  if (!FightAloneToTheFirstRestWave(game)) return;
  game.WaitFor([] { return HeldSpiritEnergy() >= 40; }, "the first wave's crystals", 600);
  SteadySpiritEnergy(game);
  auto* bed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(2)->BindEntity());
  TapGodTreeBed(game, *GodTreeBed(2));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the build panel");
  game.TapNode(*GodTreeOperateWidget()->InfoItems()[1]->gameObject());  // a library frame
  game.WaitFor([&] { return bed->HaveBuilding(); }, "the frame on bed 2");
  BattleCore::NpcEntity* frame = GodTreeLogic()->Machines().at(2).Entity.Get();
  ASSERT_NE(frame, nullptr);
  frame->KillMe();  // the frame falls, as to the monsters of a wave
  game.Step(10);

  const int64_t held = SteadySpiritEnergy(game);
  TapGodTreeBed(game, *GodTreeBed(2));
  game.WaitFor([] { return GodTreeOperateWidget()->OperateShown(); }, "the fallen frame's operate panel");
  EXPECT_FALSE(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnLvUp/m_goCostLvUp").ActiveSelf())
      << "a level-up with a price";
  game.TapNode(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnLvUp"));
  game.WaitFor([] { return TipShows("This machine has fallen: pull it down to build again."); }, "the reason");
  game.Step(10);
  EXPECT_EQ(GodTreeLogic()->Machines().at(2).StrongLv, 1u);
  EXPECT_EQ(HeldSpiritEnergy(), held) << "nothing charged";
}

// The ShenJi ids the open build panel offers.
std::vector<uint32_t> OfferedShenJi() {
  std::vector<uint32_t> ids;
  for (const BattleShenJiInfoItem* offer : GodTreeOperateWidget()->InfoItems()) ids.push_back(offer->ShenJiId());
  return ids;
}

// The run's own ShenJi that fell in the fight keeps its bed, as the battle keeps a fallen machine until it is pulled
// down: another bed does not offer it again until the player pulls down the first, and then does.
TEST_F(GameTest, AFallenOwnShenJiHoldsItsBedUntilPulledDownAndIsOfferedAgainThen) {
  const ClockClearOfTheDaysTurns clock;
  if (!FightAloneToTheFirstRestWave(game)) return;
  auto* firstBed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(1)->BindEntity());
  TapGodTreeBed(game, *GodTreeBed(1));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the first bed's build panel");
  ASSERT_EQ(OfferedShenJi().front(), 1u) << "the own ShenJi offered first";
  game.TapNode(*GodTreeOperateWidget()->InfoItems()[0]->gameObject());
  game.WaitFor([&] { return firstBed->HaveBuilding(); }, "the own ShenJi on bed 1");
  BattleCore::NpcEntity* machine = GodTreeLogic()->Machines().at(1).Entity.Get();
  ASSERT_NE(machine, nullptr);
  machine->KillMe();  // it falls, as to the monsters of a wave
  game.WaitFor([] { return GodTreeLogic()->Machines().at(1).Entity.Get() == nullptr; }, "the fallen NPC gone");

  TapGodTreeBed(game, *GodTreeBed(2));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the second bed's build panel");
  std::vector<uint32_t> offered = OfferedShenJi();
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 1u), 0) << "the fallen own ShenJi offered for a second bed";
  TapBesideThePanels(game);
  game.WaitFor([] { return !GodTreeOperateWidget()->gameObject()->ActiveSelf(); }, "the panel closed");

  // The first bed still holds it, though it looks empty: its level-up says why, its destroy pulls it down, and the
  // own ShenJi may then be built again.
  TapGodTreeBed(game, *GodTreeBed(1));
  game.WaitFor([] { return GodTreeOperateWidget()->OperateShown(); }, "the fallen ShenJi's operate panel");
  game.TapNode(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnLvUp"));
  game.WaitFor([] { return TipShows("This machine has fallen: pull it down to build again."); }, "the reason");
  ASSERT_TRUE(GodTreeOperateWidget()->OperateShown()) << "the panel stays for its destroy";
  game.TapNode(GodTreeOperateWidget()->Require("m_rectTaOperate/m_btnDestroy"));
  game.WaitFor([&] { return !firstBed->HaveBuilding(); }, "bed 1 freed");
  TapGodTreeBed(game, *GodTreeBed(2));
  game.WaitFor([] { return GodTreeOperateWidget()->InfoShown(); }, "the second bed's build panel again");
  offered = OfferedShenJi();
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 1u), 1) << "the own ShenJi pulled down and offered again";
}

// In a team the battle runs over the relay, and the god tree's block still comes with it: the beds follow the
// plan, each the bed of its seat's player, and the veteran, at the second seat, stands at the second spawn point
// and may work only its own bed.
TEST_F(GameTest, ATeamsGodTreeBattleOverTheRelayGivesEachSeatItsSpawnPointAndItsOwnBed) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.godTree = {.warShenJi = 1}; });
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  const uint64_t inviter = InviteFromASample(game.Server().Game(), 9401, 1);
  ASSERT_NE(inviter, 0u) << "a sample friend near the veteran's level";
  TeamNetMsgMgr::Instance().AccpetInviteBattleReq(inviter, 9401, 1, 1);
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the team");
  LevelNetMsgMgr::Instance().StartLevelReq(9401, 1);
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's god-tree battle");
  ASSERT_TRUE(BattleSys::Instance().IsMulti());
  ASSERT_NE(GodTreeLogic(), nullptr);
  ASSERT_NE(GodTreeLogic()->GetGodTreeParam(), nullptr) << "the server's god-tree block";
  EXPECT_EQ(GodTreeLogic()->GetGodTreeParam()->ShenJiLibraryID, 40u);
  game.WaitFor([] { return GodTreeBed(1) != nullptr && GodTreeBed(2) != nullptr; }, "the two beds on the map");
  BattleCore::ActorEntity* self = BattleCoreSys::Instance().GetCurrCtrlEntity();
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->Position().x.AsInt(), 2) << "the second seat's spawn point";
  auto* captainsBed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(1)->BindEntity());
  auto* ownBed = dynamic_cast<BattleCore::MapItemBedEntity*>(GodTreeBed(2)->BindEntity());
  EXPECT_FALSE(captainsBed->CheckIsOwnActor(self));
  EXPECT_TRUE(ownBed->CheckIsOwnActor(self));
  game.Step(30);  // the loading screen fades
  game.Screenshot("godtree-game-team-battle");
  // The captain's bed lies at the edge of the veteran's view: a touch there reaches the hit test as its point.
  GodTreeDataMgr::Instance().OnClickScreenHandel(GodTreeBed(1)->Position());
  game.Step(10);
  EXPECT_FALSE(GodTreeOperateWidget()->gameObject()->ActiveSelf()) << "the captain's bed opens nothing";
  TapGodTreeBed(game, *GodTreeBed(2));
  game.WaitFor([] { return GodTreeOperateWidget()->gameObject()->ActiveSelf(); }, "the own bed's build panel");
  game.Screenshot("godtree-game-team-build");
  BattleSys::Instance().LeaveBattle(true);
  TeamNetMsgMgr::Instance().LeaveBattleTeamReq([] {});
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team left");
}

// A sample friend invites the veteran to the god tree's second difficulty, as the server sends it.
void PushGodTreeInvitation(Game& game) {
  ASSERT_NE(InviteFromASample(game.Server().Game(), 9401, 2), 0u) << "a sample friend near the veteran's level";
}

TEST_F(GameTest, AGodTreeInvitationTakenOnTheLevelPageOpensTheGodTreeOnItsDifficultyAsAMember) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.godTree = {.warShenJi = 1, .tickets = 1}; });
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  PushGodTreeInvitation(game);
  game.WaitFor([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the friend's invitation");
  engine::Node* inviteButton = UISys::Mgr().GetWindow<GameMainUI>()->gameObject()->FindByName("m_btnTeamInvite");
  ASSERT_NE(inviteButton, nullptr);
  game.WaitFor([&] { return inviteButton->ActiveInHierarchy(); }, "the level page's invitation button");
  game.TapNode(*inviteButton);
  game.WaitFor([] { return Open<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "the invitation row");
  game.Step(10);
  TeamInviteInfoUIItem* row = UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
  EXPECT_NE(row->MissionText().find("God tree"), std::string::npos) << row->MissionText();
  game.Screenshot("godtree-game-invitation");
  game.TapNode(*row->gameObject()->FindByName("m_btnAccept"));

  // The team's data names the god-tree level: the level page opens the god tree on the invitation's difficulty,
  // where the member may leave or urge but not start the fight.
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the friend's team");
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree of the team");
  GodTreeMainUI* window = UISys::Mgr().GetWindow<GodTreeMainUI>();
  game.WaitFor([&] { return window->CurSelectIdx() == 1; }, "the second difficulty");
  game.WaitFor([&] { return window->MakeTeam() != nullptr; }, "the team widget");
  game.Step(40);  // the widget's own check of the team state runs once a second
  EXPECT_FALSE(game.Shown("GodTreeMainUI/bottom/m_btnFight"));
  EXPECT_TRUE(game.Shown("GodTreeMainUI/bottom/m_btnLeave"));
  EXPECT_TRUE(game.Shown("GodTreeMainUI/bottom/m_btnUrge"));
  GodTreeMakeTeamUI* team = window->MakeTeam();
  EXPECT_EQ(team->SelfBuild()->gameObject()->Parent()->Name(), "m_btnInvite_1") << "the member sits at seat 1";
  game.Screenshot("godtree-game-member");

  // Leaving asks first; the team ends and the window shows the fight again.
  game.Tap("GodTreeMainUI/bottom/m_btnLeave");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the leave confirmation");
  game.Step(10);
  game.Tap("ButtonTipTitleConfirmUI/bkg/BtnGrid/btn1");
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team left");
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree still open");
  game.WaitForNode("GodTreeMainUI/bottom/m_btnFight");
  EXPECT_FALSE(game.Shown("GodTreeMainUI/bottom/m_btnLeave"));
}

// A feat claimed pays its reward and shows it in the reward window; a level reward the same.
// A tap on a difficulty's label, as a player taps it, chooses it: the carousel glides there and the page shows its
// recommended power; a tap back on the first chooses that again.
TEST_F(GameTest, ATapOnADifficultysLabelChoosesIt) {
  LoginVeteran(game, [](devserver::StoredRole&) {});
  OpenGodTree(game);
  GodTreeMainUI* window = UISys::Mgr().GetWindow<GodTreeMainUI>();
  ASSERT_NE(window, nullptr);
  const std::string recommend = "GodTreeMainUI/m_goDifficulty/m_textRecommend";
  game.WaitForText(recommend, "Recommended power: 1200");
  for (const auto& [label, index, power] :
       {std::tuple{"Difficulty 2", 1, "3600"}, std::tuple{"Difficulty 3", 2, "9000"},
        std::tuple{"Difficulty 1", 0, "1200"}}) {
    game.TapText(label);
    game.WaitFor([&] { return window->CurSelectIdx() == index && !window->CarouselMoving(); }, label);
    EXPECT_EQ(game.Text(recommend), std::string("Recommended power: ") + power) << label;
    if (index == 1) game.Screenshot("godtree-game-difficulty-tapped");
  }
}

TEST_F(GameTest, AClaimedFeatAndAchievementLevelShowTheirRewardsInTheRewardWindow) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.godTree = {.achieveVal = 10, .historyVal = 10, .achieves = {{9401, {.progress = 1}}}};
  });
  OpenGodTree(game);
  game.Tap("GodTreeMainUI/bottom/m_btnAchieve");
  game.WaitFor([] { return Open<GodTreeAchieveUI>() && !UISys::Mgr().GetWindow<GodTreeAchieveUI>()->Items().empty(); },
               "the feats");
  game.Step(10);
  GodTreeAchieveUIItem* first = UISys::Mgr().GetWindow<GodTreeAchieveUI>()->Items().front();
  ASSERT_EQ(first->Info()->BaseConfig().ID, 9401u) << "the claimable feat first";
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapNode(*first->gameObject()->FindByName("m_btnGet"));
  game.WaitForServer([] { return Open<GetRewardUI>(); }, "the feat's reward window");
  game.Step(30);
  game.Screenshot("godtree-game-feat-reward");
  const std::vector<RewardItemEquip*>& rows = UISys::Mgr().GetWindow<GetRewardUI>()->Rows();
  EXPECT_EQ(std::ranges::count_if(rows, [](const RewardItemEquip* row) { return row->gameObject()->ActiveSelf(); }), 1);
  // The reward window comes with the answer; the purse with the role's push after it.
  game.WaitForServer([&] { return CurPlayerData()->Diamond() == diamonds + 30; }, "the feat's diamonds");
  EXPECT_TRUE(ServerTree(game).achieves.at(9401).drawn);
  UISys::Mgr().CloseWindow<GetRewardUI>();

  // The first achievement level, reached at 10, pays 5000 gold through the same window.
  game.Tap("GodTreeAchieveUI/bg/level/m_btnPreview");
  game.WaitFor([] { return Open<GodTreeAchieveLevelAwardUI>(); }, "the achievement levels");
  game.Step(10);
  const uint64_t gold = game.Server().Accounts().RoleOf(kVeteranUin, 1)->gold;
  GodTreeAchieveLevelAwardUIItem* level = UISys::Mgr().GetWindow<GodTreeAchieveLevelAwardUI>()->Items().front();
  game.TapNode(*level->gameObject()->FindByName("m_btnGet"));
  game.WaitForServer([] { return Open<GetRewardUI>(); }, "the level's reward window");
  EXPECT_EQ(game.Server().Accounts().RoleOf(kVeteranUin, 1)->gold, gold + 5000);
  game.Step(30);
  game.Screenshot("godtree-game-level-reward");
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.Step(10);
}

}  // namespace
}  // namespace LumoGame::testing
