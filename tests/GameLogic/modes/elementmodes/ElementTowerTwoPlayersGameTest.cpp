// Two players climb today's element tower in one team, each in a client of its own on one server, by taps: the
// veteran invites Mira from the elite chapters' empty seat and then, as the team's captain, starts the tower from the
// role page's "More" list, taking both into one battle. Each gets the skill choice of its own battle, with the skills
// listed; each takes them with the start button (a team's choice counts down and does not hold the battle), and each
// member's skills are then in the battle on both clients. Both play the floor to its won result, its guard felled on
// the floor's clock; each result shows each member's own kills, which the server's re-run of the team's battle bears
// out, so that the floor counts for both.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../social/teaminvite/InviteSteps.h"
#include "../endless/PveGameSteps.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/combat/battleui/pages/PlayerKillInfoItem.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerClimbsTheElementTowerInTheVeteransTeam";
constexpr uint32_t kTowerVeteranUin = 10001;
// The floor's clock, as its level tables set it: its guard, whose fall wins the floor, comes a minute into the
// battle, and the floor is lost at its time limit. How soon after the guard's coming the bots fell it hangs on how
// fast each client plays against the relay's frames, which come on the wall clock: the machine's, not the game's.
constexpr float kGuardComesAt = 60.0f;
constexpr float kFloorTimeLimit = 150.0f;

// A member's result: its own kills, the kills of the mate's row, and the battle's time.
struct TowerResult {
  int kills = 0;
  int mateKills = 0;
  float seconds = 0;
};

// The skills another member took, as the server gave them; empty while it has taken none (or where the test cannot
// ask the server).
using MateSkills = std::function<std::vector<uint32_t>()>;

BattleCore::BattleLevelLogic& TheBattlesLogic() { return *BattleCoreSys::Instance().GetCurrBattle()->Logic(); }

// Every member's pick has reached this client's battle through the relay's frames: each has learnt its skills.
bool EveryMemberTookItsSkills() {
  const BattleCore::BattleContext* context = BattleCoreSys::Instance().Context();
  if (context == nullptr || BattleCoreSys::Instance().GetCurrBattle() == nullptr) return false;
  const auto& players = context->actorMgr->GetPlayerEntityList();
  return players.size() == 2 && std::ranges::all_of(players, [](const BattleCore::PlayerEntity* player) {
           return TheBattlesLogic().HasTakenStartSkills(player->m_roleId);
         });
}

// Each skill is in use in the battle for the member of `roleId`: learnt at its first level at least.
void ExpectSkillsInTheBattle(uint64_t roleId, const std::vector<uint32_t>& skills, const std::string& whose) {
  EXPECT_EQ(skills.size(), 3u) << whose;
  for (uint32_t skill : skills) EXPECT_GE(TheBattlesLogic().GetPlayerSkillLevel(roleId, skill), 1) << whose << skill;
}

// The kills this client's battle counted for each member, by role; the report that the server re-runs carries them.
std::map<uint64_t, int> KillsInTheBattle() {
  std::map<uint64_t, int> kills;
  const BattleCore::BattleContext* context = BattleCoreSys::Instance().Context();
  if (context == nullptr) return kills;
  for (const BattleCore::PlayerEntity* player : context->actorMgr->GetPlayerEntityList())
    kills[player->m_roleId] = static_cast<int>(player->killMonsterNumber());
  return kills;
}

// The result shows this member's own count in its figure, and each member's in its row, its own first; the team's
// kills are more than none, whoever struck the blows (one member may take them all).
TowerResult ReadTheResultsKills(const BattleResultUI& result, uint64_t ownRoleId,
                                const std::map<uint64_t, int>& counted, const std::string& name) {
  TowerResult read;
  engine::Node* figure = result.gameObject()->FindByName("m_textKillNum");
  EXPECT_NE(figure, nullptr);
  const auto* label = figure ? figure->GetComponent<engine::ui::Text>() : nullptr;
  read.kills = label ? std::stoi(label->GetText()) : -1;
  EXPECT_EQ(counted.size(), 2u) << name << ": two members in the battle";
  EXPECT_EQ(read.kills, counted.contains(ownRoleId) ? counted.at(ownRoleId) : -1) << name << "'s own figure";
  std::vector<const PlayerKillInfoItem*> rows;
  for (const PlayerKillInfoItem* row : result.KillRows())
    if (row->gameObject()->ActiveSelf()) rows.push_back(row);
  EXPECT_EQ(rows.size(), 2u) << name << ": a row for each member";
  if (!rows.empty()) {
    EXPECT_EQ(rows.front()->PlayerData().RoleID, ownRoleId) << name << "'s own row comes first";
  }
  for (const PlayerKillInfoItem* row : rows) {
    const net::CSFinLevelStatDataEntry& entry = row->PlayerData();
    EXPECT_EQ(entry.KillMonsterNum, counted.contains(entry.RoleID) ? counted.at(entry.RoleID) : -1)
        << name << ": the row of role " << entry.RoleID;
    if (entry.RoleID != ownRoleId) read.mateKills = entry.KillMonsterNum;
  }
  EXPECT_GT(read.kills + read.mateKills, 0) << name << ": the floor was won without a kill";
  return read;
}

// In the tower's battle: the skill choice lists this player's own offer and takes it with the start button, and
// every member's taken skills are then in this client's battle; then the floor is played to its result.
TowerResult ClimbTheTowersFloor(Game& game, const std::string& name, uint64_t mateRoleId, const MateSkills& mate) {
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's tower battle");
  EXPECT_TRUE(BattleSys::Instance().IsMulti()) << "one battle for both";
  game.WaitFor([] { return Open<ElementTeamQuickSkillUI>(); }, "the tower's skill choice");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems().size() == 3; },
                     "the offered skills listed");
  for (const PauseUISkillItem* item : UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems())
    EXPECT_TRUE(item->gameObject()->ActiveInHierarchy()) << "a skill without its row";
  game.Step(10);
  game.Screenshot("elementtower-two-" + name + "-skills");
  game.Tap("ElementTeamQuickSkillUI/m_btnStart");
  game.WaitForServer([] { return !Open<ElementTeamQuickSkillUI>(); }, "the skills taken");
  const std::vector<uint32_t> taken = BattleSys::Instance().XYSkillList;
  game.WaitForServer(EveryMemberTookItsSkills, "every member's skills in the battle");
  const BattleCore::ActorEntity* own = BattleCoreSys::Instance().GetCurrCtrlEntity();
  EXPECT_NE(own, nullptr);
  const uint64_t ownRoleId = own != nullptr ? BattleCore::BattleLevelLogic::RoleIdOf(*own) : 0;
  if (own != nullptr) ExpectSkillsInTheBattle(ownRoleId, taken, name + "'s own: ");
  if (mate) ExpectSkillsInTheBattle(mateRoleId, mate(), "the mate's skills: ");
  PlayToResult(game);
  const std::map<uint64_t, int> counted = KillsInTheBattle();
  game.Step(90);
  game.Screenshot("elementtower-two-" + name + "-result");
  BattleResultUI* result = UISys::Mgr().GetWindow<BattleResultUI>();
  EXPECT_TRUE(result->IsWin());
  TowerResult read = ReadTheResultsKills(*result, ownRoleId, counted, name);
  read.seconds = BattleSys::Instance().GetShownBattleTime();
  return read;
}

// The level page's team panel of the elite chapters, once it shows.
const LevelPageMakeTeamUI* TheLevelPagesTeamPanel() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  return page == nullptr || !page->gameObject()->ActiveInHierarchy() ? nullptr : page->MakeTeamPanel();
}

// The role page's "More" button, once it shows.
engine::Node* TheRolePagesMoreButton() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  HomeChildPage* page = home == nullptr ? nullptr : home->GetChildPage(BtnRole);
  engine::Node* button = page == nullptr ? nullptr : page->gameObject()->FindByName("m_btnMore");
  return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
}

// The floor was won once its guard had come and before its time ran out, on the battle's own clock.
void ExpectTheFloorWonOnItsClock(const TowerResult& result, const std::string& name) {
  EXPECT_GE(result.seconds, kGuardComesAt) << name << ": won before the guard came";
  EXPECT_LE(result.seconds, kFloorTimeLimit) << name << ": won past the floor's time";
}

TEST_F(GameTest, TwoPlayersClimbTheElementTowerInOneTeam) {
  const ClockClearOfTheDaysTurns clock;  // the floor paid counts for the day the test reads it on
  game.Start();
  // The elite chapters, whose page shows the team's seats, open once the road's second chapter is won; both have won
  // it, since the server refuses an invitation to an elite stage that the invited player has not reached.
  devserver::StoredRole veteran = *game.Server().Accounts().RoleOf(kTowerVeteranUin, 1);
  devserver::OpenAllStages(veteran);
  game.Server().Accounts().UpdateRole(kTowerVeteranUin, veteran);
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, devserver::OpenAllStages);
  LoginVeteranByTaps(game);
  game.StartSecondClient(kSecondPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  game.WaitForServer([] { return ElementTeamDataMgr::Instance().GetTodayTower() != 0; }, "today's tower");

  game.TapText("Elite");
  game.WaitFor([] { return TheLevelPagesTeamPanel() != nullptr; }, "the elite chapters' seats");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *TheLevelPagesTeamPanel(), mira.roleId))
      << "the second player's test ended early";
  ASSERT_TRUE(TeamSys::Instance().IsTeammate(mira.roleId));
  game.Screenshot("elementtower-two-team");

  // The team stays while its captain goes to the role page, whose "More" list holds the tower.
  game.TapText("Role");
  game.WaitFor([] { return TheRolePagesMoreButton() != nullptr; }, "the role page's More button");
  game.TapNode(*TheRolePagesMoreButton());
  game.WaitFor([] { return Open<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  ASSERT_TRUE(TeamSys::Instance().IsTeammate(mira.roleId)) << "the team dropped on the way to the tower";
  game.Screenshot("elementtower-two-more");
  game.TapText("Element tower");
  devserver::AccountStore& accounts = game.Server().Accounts();
  const TowerResult own = ClimbTheTowersFloor(game, "veteran", mira.roleId, [&] {
    std::vector<uint32_t> skills;
    devserver::MarkRunningBattle(accounts, mira.roleId, [&](devserver::ServerBattle& b) { skills = b.startSkills; });
    return skills;
  });
  ExpectTheFloorWonOnItsClock(own, "veteran");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  // The re-run of the team's battle, with each member's skills, bears out both members' won floor.
  const auto tower = static_cast<uint32_t>(ElementTeamDataMgr::Instance().GetTodayTower());
  for (uint32_t uin : {kTowerVeteranUin, mira.uin}) {
    const devserver::StoredElementTeam team = accounts.RoleOf(uin, 1)->elementModes.elementTeam;
    EXPECT_EQ(team.battles, 1) << uin;
    EXPECT_GT(team.towers.contains(tower) ? team.towers.at(tower).dailyMaxFloor : 0, 0u) << uin << " was not paid";
  }
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerClimbsTheElementTowerInTheVeteransTeam) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  TakeTheInvitationFromTheLevelPage(game);
  ExpectTheFloorWonOnItsClock(ClimbTheTowersFloor(game, "mira", 0, {}), "mira");
}

}  // namespace
}  // namespace LumoGame::testing
