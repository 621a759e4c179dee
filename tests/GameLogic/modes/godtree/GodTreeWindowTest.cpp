// The god tree's windows over the sample state: a tap on a difficulty, the ticket count of a run, the countdown's end,
// the buy tips' prices and what is left, the skill and ShenJi lists, the achievements in their order and after a
// logout, the level rewards, the difficulty rewards without an activity, the team widget's seats, and the back key in
// a team.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "../../social/teaminvite/SeatLooks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeAchieveUI.h"
#include "GameLogic/modes/godtree/GodTreeAwardUI.h"
#include "GameLogic/modes/godtree/GodTreeBuyTipUI.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/modes/godtree/GodTreeSelectUI.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/GodTree.h"
#include "GameProto/res/Skill.h"
#include "GodTreeSamples.h"

namespace LumoGame {
namespace {

class GodTreeWindowTest : public testing::UITest {
 protected:
  void TearDown() override {
    TeamSys::Instance().OnRoleLogout();
    GodTreeDataMgr::Instance().OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  GodTreeMainUI* OpenMain() {
    mgr().ShowWindowAsync<GodTreeMainUI>([](GodTreeMainUI* window) {
      if (window != nullptr) window->InitData(0, 0);
    });
    driver.Step(6);
    return mgr().GetWindow<GodTreeMainUI>();
  }
  GodTreeBuyTipUI* OpenTip(GodTreeBuyTipEnum type, uint32_t skill) {
    mgr().ShowWindowAsync<GodTreeBuyTipUI>([type, skill](GodTreeBuyTipUI* window) {
      if (window != nullptr) window->Init(type, skill);
    });
    driver.Step(4);
    return mgr().GetWindow<GodTreeBuyTipUI>();
  }
  std::string FightText(GodTreeMainUI& window) {
    return window.Require("bottom/m_btnFight/m_textFight").GetComponent<engine::ui::Text>()->GetText();
  }
};

// A tap on a difficulty chooses it as a swipe onto it does: the carousel glides there, the cell lights up and the
// run takes its level and difficulty. A team member's tap asks to leave the team, as a member's swipe does, and the
// carousel stays on the team's row.
TEST_F(GodTreeWindowTest, ATapOnADifficultyChoosesItAndAMembersTapAsksToLeaveTheTeam) {
  testing::FillGodTreeSample();
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CurSelectIdx(), 0);
  const SelectChapterDataMgr& chosen = SelectChapterDataMgr::Instance();
  for (int32_t index : {1, 2, 0}) {
    TapAt(driver.WindowPoint(*window->DifficultyItems()[static_cast<size_t>(index)]->gameObject()));
    driver.WaitFor([&] { return window->CurSelectIdx() == index && !window->CarouselMoving(); }, 120,
                   "the tapped difficulty chosen");
    for (GodTreeDifficultyItem* cell : window->DifficultyItems())
      EXPECT_EQ(cell->Highlighted(), cell->Index() == index) << index;
    EXPECT_EQ(chosen.CurSelectGodTreeLevelId, 9401u);
    EXPECT_EQ(chosen.CurSelectGodTreeLevelDiffcult, index + 1);
    const glm::vec2 cell = driver.WindowPoint(*window->DifficultyItems()[static_cast<size_t>(index)]->gameObject());
    const glm::vec2 strip = driver.WindowPoint(window->Require("m_goDifficulty/m_scrollDifficulty"));
    EXPECT_NEAR(cell.x, strip.x, 2) << "difficulty " << index + 1 << " centred";
    if (index == 1) driver.Screenshot("godtree-tapped-difficulty");
  }

  // A tap that changes its mind while the carousel glides away from difficulty 1: the last tapped difficulty is
  // chosen, the one chosen before as well as another.
  for (int32_t back : {0, 1}) {
    TapAt(driver.WindowPoint(*window->DifficultyItems()[2]->gameObject()));
    driver.Step(2);
    ASSERT_TRUE(window->CarouselMoving());
    TapAt(driver.WindowPoint(*window->DifficultyItems()[static_cast<size_t>(back)]->gameObject()));
    driver.WaitFor([&] { return !window->CarouselMoving(); }, 120, "the glide's end");
    EXPECT_EQ(window->CurSelectIdx(), back);
    EXPECT_EQ(chosen.CurSelectGodTreeLevelDiffcult, back + 1);
  }

  net::CSBattleTeamPlayerEntry mate{.RoleBaseData = {.RoleID = 7001, .RoleName = "Iron Willow"}, .TeamIndex = 1};
  TeamSys::Instance().OnNotifyTeamPlayerData({.LevelID = 9401, .LevelDiffcult = 1, .TeamPlayerData = {mate}});
  ASSERT_TRUE(TeamSys::Instance().IsInTeam());
  TapAt(driver.WindowPoint(*window->DifficultyItems()[1]->gameObject()));
  driver.Step(10);
  EXPECT_TRUE(mgr().CheckWindowValid<ButtonTipTitleConfirmUI>()) << "asked whether to leave the team";
  EXPECT_EQ(window->CurSelectIdx(), 0) << "the team's row stays chosen";
  EXPECT_TRUE(window->DifficultyItems()[0]->Highlighted());
}

TEST_F(GodTreeWindowTest, ARunUsesOneOfThreeTicketsAtFirstAndAddsUpToTheTicketsHeld) {
  testing::FillGodTreeSample();
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->NowAwardTicketCnt(), 1);
  for (int expected : {2, 3, 3}) {
    driver.Tap(PathOf("GodTreeMainUI", "m_goUseTicket/m_btnAdd"));
    EXPECT_EQ(window->NowAwardTicketCnt(), expected);
  }
  for (int expected : {2, 1, 0, 0}) {
    driver.Tap(PathOf("GodTreeMainUI", "m_goUseTicket/m_btnSub"));
    EXPECT_EQ(window->NowAwardTicketCnt(), expected);
  }
  testing::FillGodTreeCounts(2, 0);  // a push of the counts starts over
  EXPECT_EQ(window->NowAwardTicketCnt(), 0);
  driver.Tap(PathOf("GodTreeMainUI", "m_goUseTicket/m_btnAdd"));
  EXPECT_EQ(window->NowAwardTicketCnt(), 0) << "no ticket held";
  ASSERT_EQ(window->DifficultyItems().size(), 3u);
  EXPECT_EQ(window->LibraryItems().size(), 2u);
  EXPECT_EQ(FightText(*window), "Fight");
  driver.Screenshot("godtree-main");
}

TEST_F(GodTreeWindowTest, AtTheCountdownsEndTheFightButtonReadsClosed) {
  // The window counts down from what is left when it opens, which a busy machine may have cut by a second or
  // two: the test counts from there, not from the seconds it set.
  testing::FillGodTreeSample(30);
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  const int64_t left = window->RecoverTime();
  ASSERT_GT(left, 1);
  for (int64_t second = 1; second < left; ++second) {
    EXPECT_EQ(FightText(*window), "Fight") << second;
    window->UpdateTime();
  }
  EXPECT_EQ(FightText(*window), "Fight");
  window->UpdateTime();
  EXPECT_EQ(FightText(*window), "Closed");
}

TEST_F(GodTreeWindowTest, WithoutAnActivityTheWindowShowsNoDifficultiesAndAClosedFight) {
  testing::OpenGodTreeActivity();
  GodTreeDataMgr::Instance().OnRoleLogout();
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Require("m_goDifficulty").ActiveSelf());
  EXPECT_FALSE(window->Require("m_goLibrary").ActiveSelf());
  EXPECT_EQ(FightText(*window), "Closed");
  EXPECT_EQ(window->Require("top/title/m_textTitleName").GetComponent<engine::ui::Text>()->GetText(),
            "The god tree is not open");
}

TEST_F(GodTreeWindowTest, InitDataSelectsTheMatchingDifficultyOrTheFirstRow) {
  testing::FillGodTreeSample();
  mgr().ShowWindowAsync<GodTreeMainUI>([](GodTreeMainUI* window) {
    if (window != nullptr) window->InitData(9401, 3);
  });
  driver.Step(6);
  GodTreeMainUI* window = mgr().GetWindow<GodTreeMainUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurSelectIdx(), 2);
  EXPECT_TRUE(window->DifficultyItems()[2]->Highlighted());
  EXPECT_FALSE(window->DifficultyItems()[0]->Highlighted());
  window->InitData(9401, 7);
  EXPECT_EQ(window->CurSelectIdx(), 0);
}

TEST_F(GodTreeWindowTest, TheSkillTipShowsTheNextStepsPriceAndWhatIsLeftOfTheDay) {
  testing::FillGodTreeSample();
  GodTreeBuyTipUI* tip = OpenTip(GodTreeBuyTipEnum::BuySkillTip, 6201);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Surplus(), 3) << "two of five used";
  EXPECT_NE(tip->Content().find("30"), std::string::npos) << "step 3 of the ladder: " << tip->Content();
  EXPECT_NE(tip->Content().find("3 left today"), std::string::npos) << tip->Content();
  driver.Screenshot("godtree-buytip");
}

TEST_F(GodTreeWindowTest, ATicketTipAtTheLimitShowsNoneLeftAndConfirmOnlyTips) {
  testing::FillGodTreeSample();
  testing::FillGodTreeCounts(0, 2);
  GodTreeBuyTipUI* tip = OpenTip(GodTreeBuyTipEnum::BuyAwardTicketTip, 0);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Surplus(), 0);
  // A count reported above the limit leaves none too, and the text never shows a negative number.
  testing::FillGodTreeCounts(0, 3);
  tip->Init(GodTreeBuyTipEnum::BuyAwardTicketTip, 0);
  EXPECT_EQ(tip->Surplus(), 0);
  EXPECT_NE(tip->Content().find(" 0 left today"), std::string::npos) << tip->Content();
  tip->OnClickConfirmBtn();
  std::string shown = LastTip();
  std::replace(shown.begin(), shown.end(), '\n', ' ');  // the tip wraps its line
  EXPECT_EQ(shown, "No purchases left today.");
  EXPECT_NE(mgr().GetWindow<GodTreeBuyTipUI>(), nullptr);
}

TEST_F(GodTreeWindowTest, TheSkillListStartsWithTheSkillInBattleAndNeverRepeatsIt) {
  testing::FillGodTreeSample();
  auto* window = Open<GodTreeSkillSelectUI>();
  ASSERT_NE(window, nullptr);
  const auto& cells = window->Items();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->GetSkillBaseConfg()->SkillID, 6211u);
  EXPECT_TRUE(cells[0]->InBattle());
  EXPECT_TRUE(cells[0]->Highlighted());
  EXPECT_EQ(cells[1]->GetSkillBaseConfg()->SkillID, 6201u);
  EXPECT_EQ(cells[2]->GetSkillBaseConfg()->SkillID, 6231u);
  EXPECT_EQ(window->CostText(), "30");
  window->OnClickItem(*cells[2]);
  EXPECT_TRUE(cells[2]->Highlighted());
  EXPECT_FALSE(cells[0]->Highlighted());
  driver.Screenshot("godtree-skills");
}

TEST_F(GodTreeWindowTest, WithoutUnlockedShenJiTheListIsEmptyAndTheBattleButtonHides) {
  ShenJiDataMgr::Instance().OnRoleLogout();  // whatever an earlier test of another suite unlocked
  testing::FillGodTreeSample();
  auto* window = Open<GodTreeShenJiSelectUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->BattleButtonShown());
  window->OnClickBattleBtn();  // sends nothing and keeps the window
  EXPECT_NE(mgr().GetWindow<GodTreeShenJiSelectUI>(), nullptr);
}

TEST_F(GodTreeWindowTest, AchievementsListUndrawnAndClaimableFirstAndShowCappedProgress) {
  testing::FillGodTreeSample();
  auto* window = Open<GodTreeAchieveUI>();
  ASSERT_NE(window, nullptr);
  const auto& cells = window->Items();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0]->Info()->BaseConfig().ID, 9402u) << "claimable first";
  EXPECT_EQ(cells[1]->Info()->BaseConfig().ID, 9403u);
  EXPECT_EQ(cells[3]->Info()->BaseConfig().ID, 9401u) << "drawn last";
  EXPECT_EQ(cells[1]->ProgressText(), "20000/" + TextConfigMgr::Instance().GetThousandFormatStr(20000, 9999, 0))
      << "capped at MaxProgress, in units of ten thousand";
  EXPECT_NE(cells[1]->ProgressText(), "20000/20000");
  EXPECT_FLOAT_EQ(cells[1]->ProgressValue(), 1.0f);
  EXPECT_TRUE(cells[3]->ClaimedShown());
  EXPECT_FALSE(cells[3]->ClaimShown());
  EXPECT_TRUE(window->CanGet());
  EXPECT_EQ(window->LevelText(), "1");
  EXPECT_EQ(window->ProgressText(), "<color=#37ff91>20</color>/10");
  driver.Screenshot("godtree-achieve");
}

TEST_F(GodTreeWindowTest, AfterALogoutAndAnotherLoginNoneOfTheFirstRolesAchievementsShow) {
  testing::FillGodTreeSample();
  GodTreeDataMgr::Instance().OnRoleLogout();
  testing::OpenGodTreeActivity();
  auto* window = Open<GodTreeAchieveUI>();
  ASSERT_NE(window, nullptr);
  for (const GodTreeAchieveUIItem* cell : window->Items()) {
    EXPECT_FALSE(cell->ClaimedShown()) << cell->Info()->BaseConfig().ID;
    EXPECT_EQ(cell->Info()->AchieveEntry().Progress, 0);
  }
  EXPECT_FALSE(window->CanGet());
  EXPECT_EQ(window->LevelText(), "0");
}

TEST_F(GodTreeWindowTest, LevelRewardsShowClaimedReachedAndUnreachedLevels) {
  testing::FillGodTreeSample();
  GodTreeDataMgr::Instance().UpdateGodTreeAchieveLevelAwardData(
      {.AchieveLevelAwardData = {{.AchieveLevel = 1, .IsGetAward = 1}, {.AchieveLevel = 2, .IsGetAward = 0}}});
  auto* window = Open<GodTreeAchieveLevelAwardUI>();
  ASSERT_NE(window, nullptr);
  const auto& cells = window->Items();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells[0]->ClaimedShown());
  EXPECT_TRUE(cells[1]->ClaimShown());
  EXPECT_FALSE(cells[1]->ClaimGrey());
  EXPECT_TRUE(cells[2]->ClaimGrey()) << "level 3 not reached";
  GodTreeDataMgr::Instance().UpdateGodTreeAchieveLevelAwardData(
      {.AchieveLevelAwardData = {{.AchieveLevel = 1, .IsGetAward = 1}, {.AchieveLevel = 2, .IsGetAward = 1}}});
  EXPECT_TRUE(cells[1]->ClaimedShown()) << "a push redraws the rows";
}

TEST_F(GodTreeWindowTest, WithoutAnActivityTheDifficultyRewardsAreThoseOfTheSmallestMap) {
  GodTreeDataMgr::Instance().OnRoleLogout();
  auto* window = Open<GodTreeAwardUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 3u);
  EXPECT_EQ(window->Items()[2]->DifficultText(), "3");
  EXPECT_EQ(window->Items()[0]->RewardCount(), 1u) << "difficulty 1: gold";
  EXPECT_EQ(window->Items()[2]->RewardCount(), 2u) << "difficulty 3: gold and diamonds";
}

TEST_F(GodTreeWindowTest, TheTeamWidgetShowsOneInviteSeatForATeamOfTwoAndOpensOnlyTheOwnCells) {
  testing::FillGodTreeSample();
  ExperiencHellDataMgr::Instance().SetTeamBossPlayerNum(1);
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  GodTreeMakeTeamUI* team = window->MakeTeam();
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->VisibleSeats(), 1u);
  EXPECT_FALSE(team->SelfBuild()->Self()) << "no war ShenJi yet";
  EXPECT_TRUE(team->SelfSkill()->Self());
  EXPECT_TRUE(team->SelfSkill()->BgShown());
  for (GodTreeSkillItem* seat : team->InviteSkills()) EXPECT_FALSE(seat->BgShown()) << "an empty seat";
  for (GodTreeBuildItem* seat : team->InviteBuilds()) EXPECT_FALSE(seat->FrameShown()) << "an empty seat";
  EXPECT_TRUE(team->SelfBuild()->FrameShown());
  team->SelfBuild()->OnClick();
  driver.Step(4);
  EXPECT_EQ(mgr().GetWindow<GodTreeShenJiSelectUI>(), nullptr);
  team->SelfSkill()->OnClick();
  driver.Step(4);
  EXPECT_NE(mgr().GetWindow<GodTreeSkillSelectUI>(), nullptr);
}

// The own seat's cells keep to their places around the card: the ShenJi inside the card's top corner, clear of the
// model, the name and the captain's star, and the skill under the card, over the ticket row.
TEST_F(GodTreeWindowTest, TheSeatsShenJiAndSkillCellsStandClearOfTheCardsModelAndOfEachOther) {
  testing::FillGodTreeSample();
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  GodTreeMakeTeamUI* team = window->MakeTeam();
  ASSERT_NE(team, nullptr);
  engine::Node* card = team->gameObject()->FindByName("SelfIcon");
  ASSERT_NE(card, nullptr);
  auto rectOf = [card](const char* name) {
    engine::Node* node = card->FindByName(name);
    EXPECT_NE(node, nullptr) << name;
    return node ? engine::ui::RectTransform::Of(*node).WorldRect() : engine::Rect{};
  };
  const engine::Rect cardRect = engine::ui::RectTransform::Of(*card).WorldRect();
  const engine::Rect build = rectOf("m_buildItem");
  const engine::Rect skill = rectOf("m_skillItem");
  EXPECT_TRUE(cardRect.Contains(build.Min()) && cardRect.Contains(build.Max())) << "the ShenJi inside the card";
  for (const char* part : {"m_rectSelfModel", "m_textSelfName", "m_imgSelfCaptain"})
    EXPECT_FALSE(testing::RectsOverlap(build, rectOf(part))) << part;
  EXPECT_LE(skill.y + skill.h, cardRect.y + 1) << "the skill under the card";
  const engine::Rect tickets = engine::ui::RectTransform::Of(window->Require("m_goUseTicket")).WorldRect();
  EXPECT_FALSE(testing::RectsOverlap(skill, tickets)) << skill.y << " over the tickets' top " << tickets.y + tickets.h;

  // The captain's mark is not one more of the stars that mark the player's own cells.
  auto spriteOf = [](engine::Node* node) {
    const auto* image = node != nullptr ? node->GetComponent<engine::ui::Image>() : nullptr;
    return image != nullptr && image->GetSprite() != nullptr ? image->GetSprite()->name : std::string();
  };
  const std::string ownMark = spriteOf(card->FindByName("m_buildItem")->FindByName("m_goSelf"));
  EXPECT_NE(ownMark, "");
  EXPECT_NE(spriteOf(card->FindByName("m_imgSelfCaptain")), ownMark) << "the own captain's mark";
  engine::Node* seat = team->gameObject()->FindByName("m_btnInvite_1");
  ASSERT_NE(seat, nullptr);
  EXPECT_NE(spriteOf(seat->FindByName("m_imgFriCaptain")), ownMark) << "a teammate captain's mark";
}

// The war machine chosen for the battle stands centred in its build cell, and the cell stays inside the card.
TEST_F(GodTreeWindowTest, TheOwnWarMachineStandsCentredInItsBuildCellInsideTheCard) {
  testing::FillGodTreeWarMachineSample();
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  engine::Node* card = window->MakeTeam()->gameObject()->FindByName("SelfIcon");
  ASSERT_NE(card, nullptr);
  engine::Node* area = card->FindByName("m_buildItem")->FindByName("m_rectModel");
  ASSERT_NE(area, nullptr);
  driver.WaitFor([area] { return area->ActiveInHierarchy(); }, 120, "the war machine's model");
  driver.Step(2);
  auto rectOf = [](engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); };
  const engine::Rect cell = rectOf(*card->FindByName("m_buildItem"));
  EXPECT_TRUE(testing::RectHolds(rectOf(*card), cell)) << "the cell inside the card";
  const engine::Rect model = rectOf(*area);
  EXPECT_TRUE(testing::RectHolds(cell, model)) << "the model's area inside the cell";
  const engine::Node* root = area->FindByName("UIModelRoot");
  ASSERT_NE(root, nullptr);
  const engine::Vec3 feet = root->GetTransform().Position();
  EXPECT_NEAR(feet.x, model.x + model.w / 2, 2.0f) << "centred across the cell";
  EXPECT_NEAR(feet.y, model.y + model.h / 2, 2.0f) << "standing on the model area's centre";
}

// The captain's seat wears what each team push says he wears: the wings he changes or takes off while the team
// stands, and the refit of his war ShenJi in the seat's build cell.
TEST_F(GodTreeWindowTest, TheCaptainsSeatWearsTheLookOfTheTeamsLatestPush) {
  testing::FillGodTreeSample();
  PlayerData& player = CreateCurPlayerData();  // the team push goes to a member, who has his own seat
  player.roleid = 7100;
  player.roleName = "Swift Crane";
  GodTreeMainUI* window = OpenMain();
  ASSERT_NE(window, nullptr);
  GodTreeMakeTeamUI* team = window->MakeTeam();
  ASSERT_NE(team, nullptr);
  ASSERT_FALSE(team->InviteItems().empty());
  ASSERT_FALSE(team->InviteBuilds().empty());
  constexpr uint32_t kThunderFrame = 101, kThunderFrameModel = 96, kBronzeGolemModel = 91;
  const struct {
    uint32_t wing;
    bool worn;
    uint32_t refit;
    uint32_t shownWing;
    uint32_t buildModel;
  } pushes[] = {
      {testing::kDownWings, true, kThunderFrame, testing::kDownWings, kThunderFrameModel},
      {testing::kCloudWings, true, 0, testing::kCloudWings, kBronzeGolemModel},
      {testing::kCloudWings, false, 0, 0, kBronzeGolemModel},
  };
  for (const auto& push : pushes) {
    net::CSBattleTeamPlayerEntry captain = testing::CaptainWearing(push.wing, push.worn);
    captain.ShowShenJiList = {{.ShenJiID = 1, .RefitID = push.refit}};
    TeamSys::Instance().OnNotifyTeamPlayerData(testing::TeamPushOf(captain, 9401, 1));
    driver.Step(4);
    EXPECT_EQ(testing::FirstSeatsWings(*team), push.shownWing) << push.wing;
    EXPECT_EQ(team->InviteBuilds()[0]->ModelId(), push.buildModel) << push.refit;
  }
  testing::ExpectTheLongestNamesWholeOnTheCaptainsSeat(*team, 9401, [this] { driver.Step(4); });
  driver.Screenshot("godtree-seat-longest-name");
}

// The back key closes the god tree as its close button does: in a team it first asks whether to leave the team, and
// the window and the team stay until the answer, so no team outlives the window unasked; alone it closes at once.
TEST_F(GodTreeWindowTest, TheBackKeyInATeamAsksWhetherToLeaveItAsTheCloseButtonDoes) {
  testing::DesktopScope desktop;
  testing::FillGodTreeSample();
  ASSERT_NE(OpenMain(), nullptr);
  net::CSBattleTeamPlayerEntry mate{.RoleBaseData = {.RoleID = 7001, .RoleName = "Iron Willow"}, .TeamIndex = 1};
  TeamSys::Instance().OnNotifyTeamPlayerData({.LevelID = 424242, .TeamPlayerData = {mate}});
  ASSERT_TRUE(TeamSys::Instance().IsInTeam());
  EXPECT_TRUE(LoginSys::Instance().CheckCloseCurTopUIWindow());
  driver.Step(4);
  EXPECT_TRUE(mgr().CheckWindowValid<ButtonTipTitleConfirmUI>()) << "asked whether to leave the team";
  EXPECT_TRUE(mgr().CheckWindowValid<GodTreeMainUI>());
  EXPECT_TRUE(TeamSys::Instance().IsInTeam());
  EXPECT_TRUE(LoginSys::Instance().CheckCloseCurTopUIWindow());
  driver.Step(4);
  EXPECT_FALSE(mgr().CheckWindowValid<ButtonTipTitleConfirmUI>()) << "the question is refused";
  ASSERT_TRUE(mgr().CheckWindowValid<GodTreeMainUI>());
  TeamSys::Instance().OnRoleLogout();
  EXPECT_TRUE(LoginSys::Instance().CheckCloseCurTopUIWindow());
  driver.Step(4);
  EXPECT_FALSE(mgr().CheckWindowValid<GodTreeMainUI>()) << "alone, the window closes at once";
}

}  // namespace
}  // namespace LumoGame
