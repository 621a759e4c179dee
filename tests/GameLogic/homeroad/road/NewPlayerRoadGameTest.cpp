// The new player's whole road in the real client against the development server, by mouse and keyboard: role
// creation, the opening story, level 1011 played to its end, the result, the home screen and the next stage, 1012,
// played to its end too, a skill offered at each level-up of both. A second start of the program then goes straight
// home, on the stage after them, with what the server holds.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/plot/PlotUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kAccount = "roadie";
constexpr const char* kPassword = "pine-road";
constexpr int32_t kWorld = 1;

template <class T>
bool WindowOpen() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// The server's stored role of the logged-in account.
std::optional<devserver::StoredRole> StoredRoleOfPlayer(Game& game) {
  return game.Server().Accounts().RoleOf(DataCenterSys::Instance().CurrAccount().m_uin, kWorld);
}

// The client's role against the server's stored one: level, experience, gold and every item of the bag.
void ExpectTheServersRole(Game& game) {
  std::optional<devserver::StoredRole> stored = StoredRoleOfPlayer(game);
  ASSERT_TRUE(stored.has_value());
  const PlayerData& player = *CurPlayerData();
  EXPECT_EQ(player.Level(), stored->level);
  EXPECT_EQ(player.Exp, stored->exp);
  EXPECT_EQ(player.Gold, stored->gold);
  for (const devserver::StoredItem& item : stored->items) {
    EXPECT_EQ(player.GetItemNum(item.itemId), devserver::ItemCount(*stored, item.itemId)) << "item " << item.itemId;
  }
}

// The result's experience bar ends on the role's level and experience as the server holds them after the win.
void ExpectTheResultsExperience(Game& game) {
  game.WaitFor([] { return WindowOpen<BattleResultUI>(); }, "the result window", 3000);
  game.WaitForNode("BattleResultUI/m_btnClose");  // by then the bar has ended its climb
  std::optional<devserver::StoredRole> stored = StoredRoleOfPlayer(game);
  ASSERT_TRUE(stored.has_value());
  const ResDef::PlayerExpConfig* row = PlayerExpConfigMgr::Instance().GetPlayerExpConfig(stored->level);
  ASSERT_NE(row, nullptr);
  EXPECT_GT(stored->level, 1u) << "the first stage's experience fills the first level";
  auto text = [](std::string_view name) {
    engine::Node* node = UISys::Mgr().GetWindow<BattleResultUI>()->Lookup(name);
    auto* label = node ? node->GetComponent<engine::ui::Text>() : nullptr;
    return label ? label->GetText() : std::string("(no text)");
  };
  EXPECT_EQ(text("m_textHeroLevel"), std::to_string(stored->level));
  EXPECT_EQ(text("m_textExp"), std::to_string(stored->exp) + "/" + std::to_string(row->Exp));
}

// Counts the level-up choices that the battle screens are asked to show.
struct LevelUpChoices : lumo::Tracked {
  LevelUpChoices() { GameEvent::AddListener(IBattleUI_Event::ShowRandomSkillUI.Id(), this, &LevelUpChoices::On); }
  void On(const BattleCore::LevelEventParam&) { ++shown; }
  // Each level the hero gained in the battle came with its choice; a level-up on the battle's last blow may see the
  // battle end before its choice shows.
  void ExpectOnePerLevelUp(std::string_view stage) {
    const BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
    ASSERT_NE(hero, nullptr) << stage;
    const int gained = hero->Data().ExpLevel() - 1;
    EXPECT_GT(gained, 0) << stage;
    EXPECT_GE(shown, gained - 1) << stage << ": " << gained << " level-ups, " << shown << " choices";
    shown = 0;
  }
  int shown = 0;
};

BattleMainUI* Hud() { return UISys::Mgr().GetWindow<BattleMainUI>(); }

// Stage 1012's field is wider than the screen: its ranged ghosts come back into sight and its boss raises the
// HUD's boss bar; the stage is won before its time limit and the home screen moves on to the next.
void PlayTheSecondStage(Game& game, DesktopInput& input, LevelUpChoices& choices) {
  if (!PlayUntil(game, input, [] { return Hud() != nullptr && Hud()->IsShowingBossHp(); }, "the boss's bar")) return;
  EXPECT_TRUE(game.Shown("BattleMainUI/m_rectContainer/m_goBossHp"));
  game.Screenshot("road-second-boss");
  PlayToTheEnd(game, input);
  choices.ExpectOnePerLevelUp("the second stage");
  LeaveThroughTheResult(game, "road-second-result");
  const std::optional<devserver::StoredRole> stored = StoredRoleOfPlayer(game);
  ASSERT_TRUE(stored.has_value());
  ASSERT_TRUE(stored->stageWins.contains(1012)) << "the server holds the second stage as won";
  game.WaitFor([] { return SelectedStage() == 1013; }, "the third stage selected at home");
}

TEST_F(GameTest, ANewPlayerWalksFromRoleCreationThroughTheFirstStageToTheSecond) {
  ErrorLog errors;
  LevelUpChoices choices;
  DesktopInput input(game);
  game.Start();
  game.LoginAs(kAccount, kPassword, "Loopback", "Lan");
  game.WaitFor([] { return WindowOpen<PlotUI>(); }, "the opening story");
  game.Step(30);
  game.Screenshot("road-opening-story");

  // The story plays its pages and leads into level 1011.
  WaitForBattle(game);
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), 1011u);
  const uint32_t goldBefore = CurPlayerData()->Gold;
  game.Step(60);
  game.Screenshot("road-first-battle");
  // The first waves come on the clock, so a walk to the top wall holds nothing back: the hero stands there whole,
  // head and all, on the screen.
  WalkToEdge(game, input, SDLK_UP, "road-first-top");
  PlayToTheEnd(game, input);
  choices.ExpectOnePerLevelUp("the first stage");
  ExpectTheResultsExperience(game);
  LeaveThroughTheResult(game, "road-first-result");
  EXPECT_GT(CurPlayerData()->Gold, goldBefore) << "the won stage paid";
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
  CloseTheLevelUpWindow(game, "road-home-level-up");

  game.WaitFor([] { return SelectedStage() == 1012; }, "the next stage selected at home");
  game.WaitFor([] { return !WindowOpen<LoadingUI>(); }, "the loading screen to close");
  game.Screenshot("road-home-next-stage");
  EnterSelectedStage(game);
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), 1012u);
  game.Screenshot("road-second-battle");
  PlayTheSecondStage(game, input, choices);
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
  ExpectTheServersRole(game);

  EXPECT_TRUE(game.RunSecondStart("GameTest.TheRoadsSecondStartGoesHomeOnTheNextStage"));
}

// Run by the test above in a process of its own, on the first start's folder.
TEST_F(GameTest, TheRoadsSecondStartGoesHomeOnTheNextStage) {
  if (Game::InheritedFolder().empty()) GTEST_SKIP() << "only as the second start of another test";
  ErrorLog errors;
  game.Start();
  // The account panel opens filled in with the account; the password is asked again, as no secret service keeps
  // it here.
  const std::string panel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
  game.WaitForNode(panel + "m_inputUser");
  EXPECT_EQ(game.Text(panel + "m_inputUser/m_textValue"), kAccount);
  game.Type(panel + "m_inputPwd", kPassword);
  game.Tap(panel + "m_btnLogin");
  game.WaitForNode("MainLoginUI/m_rectContainer/m_btnSelectSrv");
  game.CloseLoginTexts();
  // The agreement, accepted on the first start, stays accepted.
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return WindowOpen<GameMainUI>() || WindowOpen<PlotUI>(); }, "home");
  EXPECT_FALSE(WindowOpen<PlotUI>()) << "the story is told once";
  game.WaitFor([] { return SelectedStage() != 0; }, "the level page");
  EXPECT_EQ(SelectedStage(), 1013u);
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  ExpectTheServersRole(game);
  game.WaitFor([] { return !WindowOpen<LoadingUI>(); }, "the loading screen to close");
  game.Screenshot("road-second-start");
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

}  // namespace
}  // namespace LumoGame::testing
