// The ranked boss challenge as the veteran meets it, by taps: the role page's "More" list opens the boss window on
// the role's boss, with the sample players on their places; a challenge of a guardian's place starts a battle that
// the player leaves, the server re-runs it and counts the loss, and the record window shows it. A role that holds
// a place and a season pass well under way logs out, and the next role sees neither place nor pass of the first.

#include <gtest/gtest.h>

#include <optional>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/xianyuan/RecordItem.h"
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanRecordUI.h"
#include "GameLogic/modes/xianyuan/XianYuanUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "XianYuanSamples.h"
#include "devserver/store/SampleData.h"

namespace LumoGame::testing {
namespace {

XianYuanUI* OpenBossWindow(Game& game) {
  RoleMoreUI::Show();  // the role page's "More" button
  game.WaitFor([] { return Open<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.TapText("Ranked boss");
  game.WaitFor([] { return Open<XianYuanUI>(); }, "the ranked boss");
  game.WaitForServer([] { return XianYuanDataMgr::Instance().RankListXianYuanID() == kPeak; }, "the holders");
  game.Step(30);
  return UISys::Mgr().GetWindow<XianYuanUI>();
}

XianYuanItem* RowOfPlace(XianYuanUI& window, const std::string& holder) {
  for (XianYuanItem* row : window.Items()) {
    if (row->ShownName() == holder) return row;
  }
  return nullptr;
}

TEST_F(GameTest, ARankedBossChallengeLeftUnfinishedShowsInTheRecords) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.xianYuan = {}; });
  XianYuanUI* window = OpenBossWindow(game);
  EXPECT_EQ(game.Text("XianYuanUI/m_rectContainer/self/m_textRankVal"), "Not ranked");
  EXPECT_EQ(game.Text("XianYuanUI/m_rectContainer/stage/m_itemFirst/m_textPlayerName"),
            devserver::Samples().rankPlayers.front().name)
      << "a sample player holds the first place";
  game.Screenshot("xianyuan-game-boss");
  EXPECT_EQ(XianYuanDataMgr::Instance().XianYuanData().LeftBattleNum, 3u);

  XianYuanItem* guardian = RowOfPlace(*window, "Peak guard 4");
  ASSERT_NE(guardian, nullptr);
  game.TapNode(*guardian->gameObject()->FindByName("m_btnChallenge"));
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle(); }, "the ranked battle");
  EXPECT_EQ(XianYuanDataMgr::Instance().XianYuanData().LeftBattleNum, 2u) << "counted at its start";
  game.WaitFor([] { return Open<BattleMainUI>(); }, "the battle screen");
  game.Step(60);
  engine::Node* pause = UISys::Mgr().GetWindow<BattleMainUI>()->gameObject()->FindByName("m_btnPause");
  ASSERT_NE(pause, nullptr);
  game.TapNode(*pause);
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
  game.WaitForServer([] { return Open<BattleResultUI>(); }, "the result of the re-run battle");
  game.WaitForNode("BattleResultUI/m_btnClose");
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<GameMainUI>(); }, "home again");
  game.Step(30);

  OpenBossWindow(game);
  game.Tap("XianYuanUI/m_rectContainer/top/m_btnRecord");
  game.WaitFor([] { return Open<XianYuanRecordUI>(); }, "the records");
  game.WaitForServer([] { return !UISys::Mgr().GetWindow<XianYuanRecordUI>()->Rows().empty(); }, "a record");
  game.Step(20);
  EXPECT_EQ(UISys::Mgr().GetWindow<XianYuanRecordUI>()->Rows().front()->Description(),
            "You lost to the guardian of place 4 of Thunder peak.");
  game.Screenshot("xianyuan-game-records");
}

// A guardian's place fought to its end: the place's band and then its guardian come, whose fall wins the battle;
// the result names the mode, counts the kills and pays, and the place is the player's.
TEST_F(GameTest, ARankedBossChallengeFoughtToItsEndWinsThePlace) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.xianYuan = {}; });
  XianYuanUI* window = OpenBossWindow(game);
  XianYuanItem* guardian = RowOfPlace(*window, "Peak guard 7");
  ASSERT_NE(guardian, nullptr);
  game.TapNode(*guardian->gameObject()->FindByName("m_btnChallenge"));
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the ranked battle");
  game.WaitFor([] { return Open<BattleMainUI>(); }, "the battle screen");
  PlayToResult(game);
  game.Step(90);  // the outcome and the rewards show after the title
  game.Screenshot("xianyuan-game-won");
  auto* result = UISys::Mgr().GetWindow<BattleResultUI>();
  EXPECT_TRUE(result->IsWin());
  const auto text = [result](const char* name) {
    return result->gameObject()->FindByName(name)->GetComponent<engine::ui::Text>()->GetText();
  };
  EXPECT_EQ(text("m_textStage"), "Ranked boss");
  EXPECT_NE(text("m_textKillNum"), "0");
  const auto role = game.Server().Accounts().RoleOf(10001, 1);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(role->xianYuan.rank, 7u) << "the guardian's place taken";
}

TEST_F(GameTest, TheNextRoleSeesNoRankedPlaceOrPassOfTheFirst) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    constexpr uint8_t kNormal = 0;
    role.xianYuan = {.bossId = kPeak, .rank = 6};
    role.seasonPass = {.level = 6, .points = 70, .bought = true, .claims = {{{1, kNormal}, 1}, {{2, kNormal}, 1}}};
  });
  game.WaitForServer([] { return XianYuanDataMgr::Instance().XianYuanData().XianYuanRank == 6; },
                     "the veteran's place");
  const XiaKeXingDataMgr& pass = XiaKeXingDataMgr::Instance();
  game.WaitForServer([&] { return pass.GetSelfXiaKeXingLv() == 6; }, "the veteran's pass");
  EXPECT_TRUE(pass.HaveBuyXiaKeLing());
  OpenBossWindow(game);
  EXPECT_EQ(game.Text("XianYuanUI/m_rectContainer/self/m_textRankVal"), "6");
  game.Tap("XianYuanUI/m_rectContainer/top/m_btnBack");
  game.Step(20);
  UISys::Mgr().CloseWindow<XianYuanMainUI>();

  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return Open<PersonSettingUI>(); }, "the settings window");
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Open<MainLoginUI>(); }, "the login window");
  EXPECT_EQ(XianYuanDataMgr::Instance().XianYuanData().XianYuanRank, 0u) << "the place went with the role";
  EXPECT_TRUE(XianYuanDataMgr::Instance().RankData().empty());
  EXPECT_FALSE(pass.CheckDataValid(false)) << "the pass went with the role";

  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnSwitchAccount");
  game.LoginAs("newcomer", "fresh-snow", "Loopback", "Ren");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Open<GameMainUI>(); }, "the new role's home window");
  game.Step(30);
  OpenBossWindow(game);
  EXPECT_EQ(game.Text("XianYuanUI/m_rectContainer/self/m_textRankVal"), "Not ranked");
  game.WaitForServer([&] { return pass.IsXiaKeXingOpen(); }, "the new role's pass");
  EXPECT_EQ(pass.GetSelfXiaKeXingLv(), 1u) << "a role new to the round starts at its first level";
  EXPECT_FALSE(pass.HaveBuyXiaKeLing());
  EXPECT_FALSE(pass.CheckHadGetAward(1, net::XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL));
  EXPECT_EQ(pass.GetFristCanGet(), 0);
}

}  // namespace
}  // namespace LumoGame::testing
