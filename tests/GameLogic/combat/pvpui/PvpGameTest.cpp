// The arena over loopback: the standing that follows the role login, rewards claimed by tapping, the arena's line
// in the role page's More list, and a match that goes from waiting to ready, into the battle and to its result.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/combat/pvpui/PvpAwardUI.h"
#include "GameLogic/combat/pvpui/PvpBattleResultUI.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/RewardSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameProto/net/Pvp.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

size_t ClaimedDaily() {
  size_t claimed = 0;
  for (const auto& entry : PvpDataMgr::Instance().GetPvpDailyAwardcfg())
    claimed += PvpDataMgr::Instance().DailyAwardIsGet(entry) ? 1 : 0;
  return claimed;
}

// A claim of several rewards shows each kind once, with the sum of what they pay of it.
void ExpectEachRewardOnce(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end()) << ::testing::PrintToString(names);
}

// The veteran logs in and stands at home with the arena standing received.
void EnterHomeAsTheVeteran(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitFor([] { return PvpDataMgr::Instance().GetPvpNotifyStatisticData() != nullptr; }, "the arena standing");
}

// The veteran's sample season has daily, division and battle-count rewards to claim.
TEST_F(GameTest, TheArenaStandingFollowsTheLoginAndRewardsAreClaimedByTap) {
  EnterHomeAsTheVeteran(game);
  PvpDataMgr& data = PvpDataMgr::Instance();
  EXPECT_EQ(data.GetCurDivisionID(), 3);
  EXPECT_EQ(data.GetAreaInfoList().size(), 3u);
  auto wealth = [] { return CurPlayerData()->Gold + CurPlayerData()->Diamond(); };
  const uint32_t before = wealth();

  IPvpUI_Event::ShowWuLinMengZhuDaliyUI.Send();
  game.WaitForNode("PvpDailyAwardUI/BtnNode/m_btnQuickGet");
  game.Screenshot("pvp-daily-rewards-live");
  game.TapText("Claim");  // the first row: claimable rows come first
  game.WaitFor([] { return ClaimedDaily() == 1; }, "one daily reward claimed");
  game.WaitFor([&] { return wealth() > before; }, "the reward paid");
  EXPECT_TRUE(data.DailyAwardIsNeedRed());
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(5);
  game.Tap("PvpDailyAwardUI/BtnNode/m_btnQuickGet");
  game.WaitFor([&] { return !data.DailyAwardIsNeedRed(); }, "every daily reward claimed");
  EXPECT_EQ(ClaimedDaily(), 2u);
  ExpectEachRewardOnce(RewardNamesShown(game));

  // The season window claims the reached divisions and battle counts together.
  UISys::Mgr().CloseWindow("GetRewardUI");
  UISys::Mgr().CloseWindow("PvpDailyAwardUI");
  IPvpUI_Event::ShowWulinMengZhuAwardUI.Send();
  game.WaitForNode("PvpAwardUI/m_goBtnNode/m_btnQuickGet");
  ASSERT_TRUE(data.DuanweiAwardIsNeedRed());
  game.Tap("PvpAwardUI/m_goBtnNode/m_btnQuickGet");
  game.WaitFor([&] { return !data.DuanweiAwardIsNeedRed() && !data.HuoYueAwardIsNeedRed(); }, "the season rewards");
  const std::vector<std::string> season = RewardNamesShown(game);
  EXPECT_FALSE(season.empty()) << "the window names what the claim paid";
  ExpectEachRewardOnce(season);
  game.Screenshot("pvp-season-claimed");
}

// No screen opens the arena's windows: the role page's More list has a line for its season rewards.
TEST_F(GameTest, TheArenaOpensFromTheRolePagesMoreListAndClosesAgain) {
  EnterHomeAsTheVeteran(game);
  game.Step(60);
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip");
  game.Step(30);
  game.TapText("More");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.TapText("Arena");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PvpAwardUI>(); }, "the arena's season rewards");
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<RoleMoreUI>());
  game.Step(20);
  game.Screenshot("pvp-season-rewards-from-more");
  game.Tap("PvpAwardUI/ImageTitle/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<PvpAwardUI>(); }, "the season rewards closed");
}

TEST_F(GameTest, AMatchGoesFromWaitingToReadyIntoTheBattleAndToItsResult) {
  game.Start();
  game.LoginAs("arena-match", "jade-path", "Loopback", "Kai");
  // Matching starts from the home screen: the opening story would try to enter its battle meanwhile.
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  PvpSys& pvp = PvpSys::Instance();
  const uint64_t self = CurPlayerData()->roleid;
  // The automatic confirm of the found match is answered, but the match waits for the player's own tap.
  devserver::GameService& server = game.Server().Game();
  // The client never asks to match: the requests stand in for the server deciding it. The server's own handler
  // finds the team at once, and the tip goes a second after matching ends: first the matching alone, whose tip
  // shows its timer while it lasts.
  server.Script(net::CSPvpStartMatchReq::kCmd, [](devserver::GameContext& c) {
    c.Reply(net::CSPvpStartMatchRes{});
    c.Push(net::CSNotifyMatchPlayerStatus{.Status =
                                              static_cast<int32_t>(net::MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH)});
  });
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSPvpStartMatchReq{}));
  game.WaitForNode("PvpMatchTipUI/m_tfMatchingNode/bg/m_textPvpMatchTime");
  server.ClearScripts();
  server.Script(net::CSPvpConfirmMatchReq::kCmd,
                [](devserver::GameContext& c) { c.Reply(net::CSPvpConfirmMatchRes{}); });
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSPvpStartMatchReq{}));
  game.WaitFor([&] { return pvp.GetMatchPlayerData(self) != nullptr; }, "the match team");
  EXPECT_EQ(pvp.MatchState, net::MatchPlayerStatus::MATCH_PLAYER_STATUS_TEAM);

  IPvpUI_Event::ShowPvpMatchWaitReadyUI.Send({pvp.MatchTeamPlayerDatas()});
  game.WaitForNode("PvpMatchWaitReadyUI/Context/m_goBtnNode/m_btnConfirm");
  EXPECT_FALSE(game.Shown("PvpMatchWaitReadyUI/Context/m_goReadyTipsNode"));
  EXPECT_FALSE(game.Shown("PvpMatchWaitReadyUI/Context/m_tfPlayerIconRoot/m_itemPlayer2"));
  game.Screenshot("pvp-match-wait-live");

  // The automatic confirm is answered by the script before the server's own handler takes over.
  game.WaitForAnswers();
  server.ClearScripts();
  game.Tap("PvpMatchWaitReadyUI/Context/m_goBtnNode/m_btnConfirm");
  game.WaitFor([&] { return pvp.GetBattlePlayerData(self) != nullptr; }, "the battle's players");
  EXPECT_TRUE(pvp.GetMatchPlayerData(self)->IsReady());
  game.WaitFor([&] { return pvp.MatchState == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE; }, "matching over");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("PvpMatchWaitReadyUI") == nullptr; }, "the window closed");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("PvpMatchTipUI") == nullptr; }, "the tip closed");

  net::CSPvpBattleFinRes fin;
  fin.StatisticResult.PlayerData = {{.RoleID = self, .ScoreDelta = 21, .Rank = 1}};
  server.PushToAll(net::BuildCSMsg(std::move(fin), 0));
  game.WaitFor([] { return UISys::Mgr().GetWindow<PvpBattleResultUI>() != nullptr; }, "the result window");
  game.Step(5);
  auto* result = UISys::Mgr().GetWindow<PvpBattleResultUI>();
  EXPECT_EQ(result->CurRank(), 1);
  bool scoreShown = false;
  for (auto* text : result->gameObject()->GetComponentsInChildren<engine::ui::Text>(false))
    scoreShown |= text->GetText() == "0 (<color=#30AB6D>+21</color>)";
  EXPECT_TRUE(scoreShown) << "the player's row shows the score and its rise";
  game.Screenshot("pvp-battle-result-live");
}

}  // namespace
}  // namespace LumoGame::testing
