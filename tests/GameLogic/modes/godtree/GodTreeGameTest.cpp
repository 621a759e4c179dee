// The god tree as the veteran meets it, by taps: the challenge page opens it; the run's ticket count goes to the
// server on opening and with every add, up to the three tickets held; the skill is bought through its tip with
// what is left of the day; the fight starts the god-tree battle with the server's block; in the rest wave a tap on
// the player's own empty bed opens the build panel, whose offer builds the machine that then stands on the bed, a
// second tap opens its level-up and destroy, and a tap on the other player's bed opens nothing; and the battle
// left is re-run by the server and answered. In a team the battle runs over the relay with the god tree's block,
// each player on its seat's spawn point and with its seat's bed. A friend's invitation to a god-tree difficulty,
// taken on the level page, opens the god tree on that difficulty as the friend's team member.

#include <gtest/gtest.h>

#include <ctime>

#include "../endless/PveGameSteps.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/kernel/Battle.h"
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
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleui/BattleGodTreePage.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/modes/godtree/GodTreeBuyTipUI.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/modes/godtree/GodTreeSelectUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Level.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kVeteranUin = 10001;

devserver::StoredGodTree ServerTree(Game& game) { return game.Server().Accounts().RoleOf(kVeteranUin, 1)->godTree; }

BattleCore::BattleGodTreeLevelLogic* Logic() {
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  return battle ? dynamic_cast<BattleCore::BattleGodTreeLevelLogic*>(battle->Logic()) : nullptr;
}

bool InRestWave() {
  auto* logic = Logic();
  auto* waves = logic ? logic->GetCurLevelMonsterMgr() : nullptr;
  return waves != nullptr && waves->GetCurWave() != nullptr && waves->GetCurWave()->IsReposeWave();
}

// The build slot of a bed index, as the map's visuals registered it.
LevelItemVisual* Bed(int32_t index) {
  for (LevelItemVisual* visual : GodTreeDataMgr::Instance().AllCreatePos()) {
    auto* bed = dynamic_cast<BattleCore::MapItemBedEntity*>(visual->BindEntity());
    if (bed != nullptr && bed->Index() == index) return visual;
  }
  return nullptr;
}

// A click on the map where the battle camera shows the bed: the input system reads the mouse in the desktop build.
void TapBed(Game& game, const LevelItemVisual& bed) {
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  ASSERT_NE(camera, nullptr);
  const glm::ivec2 size = engine::Screen::Size();
  const engine::Vec3 screen = camera->WorldToScreenPoint(bed.Position(), size);
  ASSERT_TRUE(screen.x > 0 && screen.x < static_cast<float>(size.x) && screen.y > 0 && screen.y < size.y)
      << "the bed is on screen";
  DesktopInput(game).Click({screen.x, static_cast<float>(size.y) - screen.y});  // window pixels, y down
  game.Step(2);
}

BattleShenJiOperateWidget* OperateWidget() {
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  for (UIWindowBase* child : hud ? hud->Children() : std::vector<UIWindowBase*>{}) {
    if (auto* page = dynamic_cast<BattleGodTreePage*>(child)) return page->OperateWidget();
  }
  return nullptr;
}

void OpenGodTree(Game& game) {
  TapChallenge(game, 116);
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree");
  game.Step(20);
}

TEST_F(GameTest, TheGodTreeSetsItsTicketsBuysASkillAndFightsWithItsBedsTappable) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.diamond = 500;
    role.godTree = {.warShenJi = 1,
                    .tickets = 3,
                    .selectSkills = 2,
                    .day = static_cast<uint32_t>(std::time(nullptr)) / 86400};  // the server's day of the counts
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

  // The fight: the server's block brings the skill and the ShenJi into the god-tree battle.
  game.Tap("GodTreeMainUI/bottom/m_btnFight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsGodTree(); },
               "the god-tree battle");
  game.WaitFor([] { return Bed(1) != nullptr && Bed(2) != nullptr; }, "the two beds on the map");
  game.WaitFor(InRestWave, "the rest wave", 20000);
  game.Screenshot("godtree-game-battle");
  // The captain's empty bed opens the build panel, whose first offer is the run's own ShenJi: a tap builds it.
  ASSERT_NE(OperateWidget(), nullptr);
  EXPECT_FALSE(OperateWidget()->gameObject()->ActiveSelf());
  auto* ownBed = dynamic_cast<BattleCore::MapItemBedEntity*>(Bed(1)->BindEntity());
  ASSERT_FALSE(ownBed->HaveBuilding());
  TapBed(game, *Bed(1));
  game.WaitFor([] { return OperateWidget()->gameObject()->ActiveSelf(); }, "the build panel");
  ASSERT_TRUE(OperateWidget()->InfoShown());
  EXPECT_FALSE(OperateWidget()->OperateShown());
  const std::vector<BattleShenJiInfoItem*>& offers = OperateWidget()->InfoItems();
  ASSERT_EQ(offers.size(), 3u) << "the own ShenJi and library 40's two frames";
  EXPECT_EQ(offers[0]->ShenJiId(), 1u);
  EXPECT_EQ(offers[0]->Require("m_textCost").GetComponent<engine::ui::Text>()->GetText(), "Yours") << "built free";
  EXPECT_EQ(offers[1]->Require("m_textCost").GetComponent<engine::ui::Text>()->GetText(), "40");
  game.Screenshot("godtree-game-build");
  game.TapNode(*offers[0]->gameObject());
  game.WaitFor([&] { return ownBed->HaveBuilding(); }, "the machine on bed 1");
  EXPECT_FALSE(OperateWidget()->gameObject()->ActiveSelf()) << "the panel closes with its order";
  const BattleCore::GodTreeShenJiData& machine = Logic()->Machines().at(1);
  game.WaitFor([&] { return ActorManager::Instance().GetActorByEntity(machine.Entity.Get()) != nullptr; },
               "the machine's model");
  const engine::Vec3 standsAt = ActorManager::Instance().GetActorByEntity(machine.Entity.Get())->Position();
  EXPECT_NEAR(standsAt.x, Bed(1)->Position().x, 0.5f);
  EXPECT_NEAR(standsAt.z, Bed(1)->Position().z, 0.5f);

  // The built bed opens its level-up and destroy; the catcher closes it; the other player's bed opens nothing.
  TapBed(game, *Bed(1));
  game.WaitFor([] { return OperateWidget()->gameObject()->ActiveSelf(); }, "the operate panel");
  EXPECT_TRUE(OperateWidget()->OperateShown());
  EXPECT_FALSE(OperateWidget()->InfoShown());
  EXPECT_EQ(OperateWidget()->CurOperateId(), 1u);
  EXPECT_FALSE(OperateWidget()->Require("m_rectTaOperate/m_btnLvUp/m_goCostLvUp").ActiveSelf())
      << "the own ShenJi has no levels to buy";
  EXPECT_FALSE(OperateWidget()->Require("m_rectTaOperate/m_btnDestroy/m_goCostDestroy").ActiveSelf())
      << "and returns nothing";
  game.Screenshot("godtree-game-operate");
  game.TapNode(OperateWidget()->Require("m_btnReset"));
  game.WaitFor([] { return !OperateWidget()->gameObject()->ActiveSelf(); }, "the panel closed");
  TapBed(game, *Bed(2));
  game.Step(10);
  EXPECT_FALSE(OperateWidget()->gameObject()->ActiveSelf()) << "the other player's bed opens nothing";

  // Left through the pause window: the server re-runs the report before it answers.
  LeaveBattleToResult<BattleResultUI>(game);
  game.Screenshot("godtree-game-result");
  EXPECT_EQ(ServerTree(game).tickets, 3) << "a battle left is no win and keeps the tickets";
  game.WaitForNode("BattleResultUI/m_btnClose");
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle's end");
}

// In a team the battle runs over the relay, and the god tree's block still comes with it: the beds follow the
// plan, each the bed of its seat's player, and the veteran, at the second seat, stands at the second spawn point
// and may work only its own bed.
TEST_F(GameTest, ATeamsGodTreeBattleOverTheRelayGivesEachSeatItsSpawnPointAndItsOwnBed) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.godTree = {.warShenJi = 1}; });
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  TeamNetMsgMgr::Instance().AccpetInviteBattleReq(777007, 9401, 1, 1);
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the team");
  LevelNetMsgMgr::Instance().StartLevelReq(9401, 1);
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's god-tree battle");
  ASSERT_TRUE(BattleSys::Instance().IsMulti());
  ASSERT_NE(Logic(), nullptr);
  ASSERT_NE(Logic()->GetGodTreeParam(), nullptr) << "the server's god-tree block";
  EXPECT_EQ(Logic()->GetGodTreeParam()->ShenJiLibraryID, 40u);
  game.WaitFor([] { return Bed(1) != nullptr && Bed(2) != nullptr; }, "the two beds on the map");
  BattleCore::ActorEntity* self = BattleCoreSys::Instance().GetCurrCtrlEntity();
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->Position().x.AsInt(), 2) << "the second seat's spawn point";
  auto* captainsBed = dynamic_cast<BattleCore::MapItemBedEntity*>(Bed(1)->BindEntity());
  auto* ownBed = dynamic_cast<BattleCore::MapItemBedEntity*>(Bed(2)->BindEntity());
  EXPECT_FALSE(captainsBed->CheckIsOwnActor(self));
  EXPECT_TRUE(ownBed->CheckIsOwnActor(self));
  game.Step(30);  // the loading screen fades
  game.Screenshot("godtree-game-team-battle");
  // The captain's bed lies at the edge of the veteran's view: a touch there reaches the hit test as its point.
  GodTreeDataMgr::Instance().OnClickScreenHandel(Bed(1)->Position());
  game.Step(10);
  EXPECT_FALSE(OperateWidget()->gameObject()->ActiveSelf()) << "the captain's bed opens nothing";
  TapBed(game, *Bed(2));
  game.WaitFor([] { return OperateWidget()->gameObject()->ActiveSelf(); }, "the own bed's build panel");
  game.Screenshot("godtree-game-team-build");
  BattleSys::Instance().LeaveBattle(true);
  TeamNetMsgMgr::Instance().LeaveBattleTeamReq([] {});
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team left");
}

// A friend online invites the veteran to the god tree's second difficulty, as the server pushes it.
void PushGodTreeInvitation(Game& game) {
  net::CSNotifyInviteBattle invite{.InviteRoleBaseData = {.RoleID = 7000001, .WorldID = 1, .RoleName = "Mei Ling"},
                                   .LevelID = 9401,
                                   .LevelDiffcult = 2};
  game.Server().Game().PushToAll(net::BuildCSMsg(std::move(invite), 0));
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

}  // namespace
}  // namespace LumoGame::testing
