// The grotto as the veteran meets it, by taps: the challenge page opens it, the start draws the first skills, the
// far boss cell cannot be tapped yet, cells next to opened ones are smashed for stamina, a bomb breaks its area,
// the boss level starts with the grid's skills and buffs, its pause window is the grotto's skill window and its
// end leads back into the grotto, and the stamina purchase counts what is left of the day's five. A logout leaves none
// of the run's crystals.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../endless/PveGameSteps.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/modes/grotto/GrottoGridItem.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoGetSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/res/Currency.h"

namespace LumoGame::testing {
namespace {

MysticalGrottoDataMgr& Grotto() { return MysticalGrottoDataMgr::Instance(); }

GrottoGridItem& Cell(int32_t x, int32_t y) {
  for (GrottoGridItem* cell : UISys::Mgr().GetWindow<MysticalGrottoUI>()->GridItems()) {
    if (cell->PosX() == x && cell->PosY() == y) return *cell;
  }
  throw std::runtime_error("no grotto cell " + std::to_string(x) + "," + std::to_string(y));
}

const net::CSMysticalGrottoGridEntry* Entry(int32_t x, int32_t y) { return Grotto().GetGridData(x, y); }

constexpr const char* kBossName = "MysticalGrottoUI/m_rectContainer/TopNode/m_tfbossName/m_textBossName";

// The sprite of the tier's boss picture.
std::string BossPicture() {
  const auto* picture = UISys::Mgr()
                            .GetWindow<MysticalGrottoUI>()
                            ->Require("m_rectContainer/CenterNode/m_goModel/m_imgUIModel")
                            .GetComponent<engine::ui::Image>();
  return picture->GetSprite() != nullptr ? picture->GetSprite()->name : std::string();
}

// The reward windows of a dig, closed as their mask is tapped.
void CloseRewards(Game& game) {
  for (int i = 0; i < 3 && Open<GetRewardUI>(); ++i) {
    UISys::Mgr().CloseWindow<GetRewardUI>();
    game.Step(20);
  }
}

bool AWindowLoads() {
  const std::vector<UIWindow*>& windows = UISys::Mgr().GetAllWindowList();
  return std::any_of(windows.begin(), windows.end(), [](const UIWindow* w) { return w && w->IsInLoading(); });
}

// A dig's notices open once no cell plays its reveal any more, and a window takes a while to load on a busy
// machine: a player waits for them to show and closes them before the next tap, which they would take.
void CloseTheDigsNotices(Game& game) {
  game.WaitFor(
      [] {
        const auto& cells = UISys::Mgr().GetWindow<MysticalGrottoUI>()->GridItems();
        return std::none_of(cells.begin(), cells.end(),
                            [](const GrottoGridItem* cell) { return cell->IsShowingEff(); });
      },
      "the cells' reveal");
  game.Step(20);  // the grotto looks for a finished reveal every tenth of a second
  game.WaitFor([] { return !AWindowLoads(); }, "the dig's notices");
  CloseRewards(game);
}

// Whether a text under the node, as a rich text lays its rows out, holds `wanted`.
bool HoldsText(const engine::Node& node, const std::string& wanted) {
  const auto* text = node.GetComponent<engine::ui::Text>();
  if (text != nullptr && text->GetText().find(wanted) != std::string::npos) return true;
  const engine::Transform& transform = node.GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) {
    if (HoldsText(transform.GetChild(i)->GetNode(), wanted)) return true;
  }
  return false;
}

// Taps a closed cell and waits for the server's push that opens it; the notices that follow are closed.
void SmashCell(Game& game, int32_t x, int32_t y) {
  game.TapNode(*Cell(x, y).gameObject());
  game.WaitForServer([x, y] { return Entry(x, y) != nullptr && Entry(x, y)->State != 0; }, "the cell opened");
  CloseTheDigsNotices(game);
}

void OpenGrotto(Game& game) {
  TapChallenge(game, 114);
  game.WaitFor([] { return Open<MysticalGrottoUI>(); }, "the grotto");
  game.Step(10);
}

TEST_F(GameTest, TheGrottoStartsDigsToItsBossThroughABombAndFightsItWithTheSkillWindowAsPause) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.grotto = {}; });
  OpenGrotto(game);
  game.Screenshot("grotto-game-before-start");
  // Before the run starts there is no tier to preview and no grid to dig: their frames wait with them.
  const MysticalGrottoUI& lobby = *UISys::Mgr().GetWindow<MysticalGrottoUI>();
  EXPECT_FALSE(lobby.Require("m_rectContainer/RweNode").ActiveSelf());
  EXPECT_FALSE(lobby.Require("m_rectContainer/BottomNode/ScrollView").ActiveSelf());
  game.TapText("Enter the grotto");
  game.WaitForServer([] { return Grotto().m_mysticalGrottoData.m_isStart; }, "the run started");
  // Tier 1 resets the skills: the skill choice opens with the three skills drawn.
  game.WaitFor([] { return Open<MysticalGrottoGetSkillUI>(); }, "the skill choice");
  game.Step(10);
  EXPECT_EQ(UISys::Mgr().GetWindow<MysticalGrottoGetSkillUI>()->Cards().size(), 3u);
  game.Screenshot("grotto-game-skills");
  game.Tap("MysticalGrottoGetSkillUI/m_btnClose");
  game.WaitFor([] { return !Open<MysticalGrottoGetSkillUI>(); }, "the skill choice closed");
  EXPECT_FALSE(Grotto().isFirstStart);

  // The boss far from the entrance is known but out of reach.
  game.TapNode(*Cell(1, 1).gameObject());
  game.WaitFor([] { return TipShows("Open a neighbouring cell first to reach the boss."); }, "the boss tip");
  EXPECT_EQ(Grotto().m_mysticalGrottoData.m_stma, 10u);

  // Left from the entrance to the corner, then up to the bomb.
  for (auto [x, y] : {std::pair{2, 4}, std::pair{1, 4}, std::pair{1, 3}, std::pair{1, 2}}) SmashCell(game, x, y);
  EXPECT_EQ(Grotto().m_mysticalGrottoData.m_stma, 6u);
  EXPECT_GT(Grotto().m_mysticalGrottoData.m_crystal, 0u) << "the booty cell at (1, 4)";
  ASSERT_EQ(Entry(1, 2)->State, 2) << "the bomb lies unused";
  game.Screenshot("grotto-game-bomb");
  // The bomb burns for two seconds, then asks the server, which breaks its three by three area.
  game.TapNode(*Cell(1, 2).gameObject());
  game.WaitForServer([] { return Entry(2, 1) != nullptr && Entry(2, 1)->State == 4; }, "the bomb's area opened");
  EXPECT_EQ(Entry(1, 2)->State, 3);
  EXPECT_EQ(Entry(1, 1)->State, 0) << "the boss stays to be smashed";
  CloseTheDigsNotices(game);
  SmashCell(game, 1, 1);
  EXPECT_EQ(Grotto().m_mysticalGrottoData.m_levelID, 9101);
  game.Step(300);  // the boss reveal
  game.Screenshot("grotto-game-boss");
  // The card names and draws the boss its battle brings: the stone golem.
  EXPECT_EQ(game.Text(kBossName), "Boss: Stone golem");
  EXPECT_EQ(BossPicture(), "ui/icon_golem");

  // The opened, unbeaten boss starts its level; the server's grotto block brings the run's skills and buffs.
  game.TapNode(*Cell(1, 1).gameObject());
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsMysticalGrotto(); },
               "the grotto battle");
  game.Step(120);
  // The battle learned the run's skills, and the skill windows list them among the held.
  const BattleCore::StartLevelParam* start = BattleCoreSys::Instance().GetStartParam();
  ASSERT_TRUE(start != nullptr && start->m_mysticalGrottoCsParam != nullptr);
  const std::vector<BattleCore::LevelBoxSkillData>& runSkills = start->m_mysticalGrottoCsParam->SkillList;
  EXPECT_FALSE(runSkills.empty());
  const BattleRunData* own = BattleSys::Instance().RunDatas().GetRunData(0);
  ASSERT_NE(own, nullptr);
  for (const BattleCore::LevelBoxSkillData& skill : runSkills) {
    const auto id = static_cast<uint32_t>(skill.SkillID);
    EXPECT_EQ(BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(own->GetRoleID(), id), skill.SkillLv) << id;
    EXPECT_NE(std::ranges::find(own->GetSkillList(), id), own->GetSkillList().end()) << id;
  }
  engine::Node* pause = UISys::Mgr().GetWindow<BattleMainUI>()->gameObject()->FindByName("m_btnPause");
  ASSERT_NE(pause, nullptr);
  game.TapNode(*pause);
  game.WaitFor([] { return Open<MysticalGrottoSkillUI>(); }, "the grotto's pause window");
  EXPECT_TRUE(UISys::Mgr().GetWindow<MysticalGrottoSkillUI>()->IsBattle());
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  game.Screenshot("grotto-game-pause");
  // The pause window's continue lets the battle go on, and the boss is fought down by taps; the server re-runs the
  // report and counts the boss beaten.
  game.Tap("MysticalGrottoSkillUI/btnNode/m_btnBattleContinue");
  game.WaitFor([] { return !Open<MysticalGrottoSkillUI>() && !BattleSys::Instance().IsPause(); }, "the battle again");
  PlayToResult(game);
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  game.WaitForServer([] { return Grotto().m_mysticalGrottoData.m_isSucc; }, "the boss beaten");
  game.Step(90);
  game.Screenshot("grotto-game-result");
  game.WaitForNode("BattleResultUI/m_btnClose");  // shown two seconds after the result
  game.Tap("BattleResultUI/m_btnClose");
  // Out of the grotto's battle, the closed pause window has released the pause, and the way home leads back into
  // the grotto.
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle's end");
  EXPECT_FALSE(BattleSys::Instance().IsPause());
  EXPECT_FALSE(Open<MysticalGrottoSkillUI>());
  game.WaitFor([] { return Open<MysticalGrottoUI>(); }, "the grotto again");
  game.Step(30);
  game.Screenshot("grotto-game-back");

  // The beaten boss leads down: the second tier digs a layout of its own towards a sect master, drawn in shadow
  // until found, then by his own picture and name.
  game.TapNode(*Cell(1, 1).gameObject());
  game.WaitForServer([] { return Grotto().m_mysticalGrottoData.m_tier == 2; }, "the second tier");
  game.Step(30);
  EXPECT_EQ(Grotto().m_mysticalGrottoData.m_gridID, 9103u);
  EXPECT_EQ(game.Text(kBossName), "A sect master waits below");
  EXPECT_EQ(BossPicture(), "grotto/sect_master");
  game.Screenshot("grotto-game-tier2-shadow");
  SmashCell(game, 3, 3);  // the compass beside the entrance
  CloseTheDigsNotices(game);
  game.TapNode(*Cell(3, 3).gameObject());
  game.WaitForServer([] { return Entry(5, 1) != nullptr && Entry(5, 1)->State != 0; }, "the boss shown");
  game.Step(120);
  EXPECT_EQ(game.Text(kBossName), "Boss: Master Sha");
  EXPECT_EQ(BossPicture(), "grotto/sect_master");
  game.Screenshot("grotto-game-tier2-boss");
}

TEST_F(GameTest, TheStaminaPurchaseCountsWhatIsLeftAndALogoutTakesTheCrystalsAway) {
  const ClockClearOfTheDaysTurns clock;
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.diamond = 500;
    role.grotto = {.started = true,
                   .tier = 2,
                   .gridId = 9101,
                   .weaponLevel = 1,
                   .stma = 4,
                   .buyStma = 2,
                   .resets = 1,
                   .crystal = 40,
                   .day = ClockClearOfTheDaysTurns::GrottoDay(),
                   .cells = {{.x = 3, .y = 4, .type = 1, .state = 1, .id = 91001}}};
  });
  OpenGrotto(game);
  EXPECT_EQ(CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_MYSTICAL_GROTTO_CRYSTAL), 40u);
  game.Screenshot("grotto-game-tier2");
  game.WaitOutTheChargeGuard();
  game.Tap("MysticalGrottoUI/m_rectContainer/BottomNode/m_tfCntInfo/m_btnBuyChallengeCnt");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the purchase question");
  game.Step(10);
  EXPECT_TRUE(
      HoldsText(UISys::Mgr().GetWindow<ButtonTipTitleConfirmUI>()->Require("m_richTextContent"), "3 left today"))
      << "two of five bought, at step 3 of the ladder";
  game.Screenshot("grotto-game-buy");
  game.TapText("Confirm");
  game.WaitForServer([] { return Grotto().m_mysticalGrottoData.m_stma == 9; }, "the bought stamina");
  EXPECT_EQ(Grotto().m_mysticalGrottoData.m_buyStmaCnt, 3u);
  EXPECT_EQ(CurPlayerData()->Diamond(), 450u) << "step 3 of the ladder";

  UISys::Mgr().CloseAllWindow(true);
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return Open<PersonSettingUI>(); }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Open<MainLoginUI>(); }, "the login window");
  EXPECT_EQ(Grotto().m_mysticalGrottoData.m_crystal, 0u);
  EXPECT_FALSE(Grotto().m_mysticalGrottoData.m_isStart);
  EXPECT_FALSE(Grotto().IsHaveRed());
}

}  // namespace
}  // namespace LumoGame::testing
