// Reconnects as testers met them. Under load: the server stalls, the client gives its attempts up one after
// another, and the stalled server answers them all at once when it goes on, the abandoned ones after the last. After
// a restart: the client reconnects by itself to a server that has not read its role yet. A server stopped longer than
// the attempts last leaves the disconnect prompt, which only its buttons answer. A window opened while the client
// tries to reconnect fills once the server is back, without being opened again; one closed meanwhile asks nothing.

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/Tip_NetDisconn.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameLogic/social/mail/MailUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/EventDailySign.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/RecordingConnection.h"

namespace LumoGame::testing {
namespace {

template <class T>
bool Shown() {
  return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<T>();
}

// The account login of an attempt that the client gave up before the server read it: the connection was opened
// before the client's last one, and the stalled server reads its request only now.
void LogInTheAbandonedAttempt(Game& game, devserver::testing::RecordingConnection& attempt) {
  devserver::GameService& service = game.Server().Game();
  const AuthAccountObject* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  ASSERT_NE(account, nullptr);
  const net::CSPkg login = net::BuildCSMsg(
      net::CSActLoginReq{.Uin = account->uin, .SvrID = 1, .LoginKey = account->loginkey, .Reconnect = 1}, 7);
  ASSERT_TRUE(service.WithRoleConnection(account->uin, CurPlayerData()->roleid, [&](devserver::GameConnection&) {
    service.Attach(attempt);
    devserver::GameContext context{attempt, game.Server().Accounts(), login};
    service.HandlerOf(net::CSActLoginReq::kCmd)(context);
  }));
}

TEST_F(GameTest, AnAttemptGivenUpAndAnsweredLateLeavesTheReconnectedGameWhereItWas) {
  game.Start();
  LoginVeteranByTaps(game);
  const PlayerData* player = CurPlayerData();
  ASSERT_NE(player, nullptr);
  // Kept for the process: the server walks its connections until it stops, after the test.
  static std::vector<std::shared_ptr<devserver::testing::RecordingConnection>> kept;
  auto abandoned = std::make_shared<devserver::testing::RecordingConnection>(game.Server().Game());
  kept.push_back(abandoned);

  // The connection is lost; the client's own attempt brings the role back on a connection of its own.
  game.Server().Game().CutAll();
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitForServer([] { return GameClient::Instance().IsEntered(); }, "the reconnection");
  RoleMoreUI::Show();
  game.WaitFor([] { return Shown<RoleMoreUI>(); }, "the More list");
  game.TapText("Five-element cellar");
  game.WaitFor([] { return Shown<FiveElementCellarUI>(); }, "the cellar");

  LogInTheAbandonedAttempt(game, *abandoned);
  game.StepFor(3);
  game.Screenshot("reconnect-late-attempt");
  EXPECT_TRUE(GameClient::Instance().IsEntered()) << "the client plays on";
  EXPECT_FALSE(Shown<MainLoginUI>()) << "no return to the login window";
  EXPECT_FALSE(Shown<NotEnoughConfirmUI>()) << "no kick-out";
  EXPECT_EQ(CurPlayerData(), player);
  EXPECT_TRUE(Shown<FiveElementCellarUI>());
  EXPECT_TRUE(abandoned->Received<net::CSActLoginRes>().empty()) << "the late attempt is not logged in";
  const std::vector<net::CSActLogoutRes> told = abandoned->Received<net::CSActLogoutRes>();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].GameReason, 1) << "the late attempt hears that the role plays elsewhere";
  EXPECT_TRUE(game.Server().Game().WithRoleConnection(
      DataCenterSys::Instance().AccountUin(), player->roleid,
      [&](devserver::GameConnection& playing) { EXPECT_NE(&playing, abandoned.get()); }));
}

constexpr const char* kClosedTip = "The connection to the world was closed.";
constexpr const char* kReconnectedTip = "Reconnected.";

// A connection lost at home and taken back by the server that kept it: once the reconnection's account login is
// answered, the tip of the loss goes and "Reconnected." takes its place.
TEST_F(GameTest, AReconnectionTheServerKeptSaysSoAndNothingOfTheLossStays) {
  game.Start();
  LoginVeteranByTaps(game);
  game.Server().Game().CutAll();
  game.WaitFor([] { return TipShows(kClosedTip); }, "the tip of the lost connection");
  game.WaitForServer([] { return GameClient::Instance().IsEntered(); }, "the reconnection");
  game.Step(2);
  EXPECT_FALSE(TipShows(kClosedTip)) << "the connection is back";
  game.WaitFor([] { return TipShows(kReconnectedTip); }, "the tip of the reconnection");
  EXPECT_FALSE(TipShows(kClosedTip));
  game.Screenshot("reconnect-home-reconnected");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("TipUI") == nullptr; }, "the tip's end");
  EXPECT_TRUE(Shown<GameMainUI>());
}

void CloseTheSignIn(Game& game) {
  UISys::Mgr().CloseWindow("SignInUI");
  game.WaitFor([] { return !Shown<SignInUI>(); }, "the sign-in window closed");
}

// Day 1 of the sign-in as its slot in the window shows it.
uint8_t DayOneShown(const SignInWelfarePageUI& page) {
  const std::optional<net::CSSignActAwardDataEntry>& entry = page.Rows()[0]->Slot(0)->Entry();
  return entry ? entry->State : 0;
}

// The result of the request, sent over the client's session as a window of the game sends it.
template <class Res, class Req>
int32_t Answer(Game& game, Req req) {
  std::optional<int32_t> ret;
  GameClient::Instance().SendCSMsg(
      ProtoUtil::BuildCSMsg(std::move(req)), Res::kCmd,
      [&](int32_t result, net::CSPkg* msg) {
        const auto* res = msg != nullptr ? msg->Body.Get<Res>() : nullptr;
        ret = result == 0 && res != nullptr ? res->Result.Ret : -1;
      },
      false);
  game.WaitForServer([&] { return ret.has_value(); }, Res::kName);
  return *ret;
}

// A private message to the veteran: a role's conversations are kept too.
void WriteToTheVeteran(Game& game, const std::string& text) {
  const uint32_t veteran = game.Server().Accounts().Authenticate("veteran", "veteran")->uin;
  const net::CSChatSpeakReq message{
      .ChatType = 3, .ToRoleID = game.Server().Accounts().RoleOf(veteran, 1)->roleId, .ToWorldID = 1, .Text = text};
  ASSERT_EQ(Answer<net::CSChatSpeakRes>(game, message), 0);
}

// Day 1 signed before a restart of the server (SIGTERM, the same data folder): the client reconnects by itself,
// every kept state of the role is in the store as it was, the window shows day 1 signed, and signing it again is
// refused and pays nothing.
TEST_F(GameTest, AReconnectAfterTheServerRestartsKeepsTheRolesStatesAndAClaimPaysOnce) {
  game.Start();
  CreateANewRoleByTaps(game, "returner", "jade-path");
  SignInWelfarePageUI& page = OpenTheSignIn(game);
  ASSERT_EQ(DayOneShown(page), 2) << "claimable";
  game.TapNode(*page.Rows()[0]->Slot(0)->gameObject());
  game.WaitFor([] { return WelfareDataMgr::Instance().CurSignDayNum() == 1; }, "day 1 signed");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  CloseTheSignIn(game);
  WriteToTheVeteran(game, "Soon back");
  game.WaitForAnswers();
  const std::map<std::string, std::string> before = StoredRoleOf(game).states;
  for (const devserver::RoleStateKeeper& keeper : game.Server().Game().RoleStateKeepers()) {
    // The secret realm's score is held only between its report and the battle's end, which this role never meets.
    if (keeper.name == "secretRealmReport") continue;
    // The day's taught team battles are counted once the role leads a student's battle, which this role never does.
    if (keeper.name == "taughtToday") continue;
    EXPECT_TRUE(before.contains(keeper.name)) << "the role has no " << keeper.name << " to keep";
  }
  const CurrentRole* player = DataCenterSys::Instance().CurPlayerData();
  const uint32_t gold = StoredRoleOf(game).gold;

  RestartTheServerUnderTheClient(game);
  game.StepFor(12);  // heartbeats, each a request that keeps the role
  EXPECT_EQ(DataCenterSys::Instance().CurPlayerData(), player) << "the same game plays on";
  EXPECT_FALSE(Shown<MainLoginUI>());
  EXPECT_EQ(StoredRoleOf(game).states, before);

  SignInWelfarePageUI& again = OpenTheSignIn(game);
  game.Screenshot("reconnect-restart-sign-in");
  EXPECT_EQ(DayOneShown(again), 1) << "day 1 shows signed";
  EXPECT_NE(Answer<net::CSDailySignActSignRes>(game, net::CSDailySignActSignReq{.SignDay = 1}), 0)
      << "signed once already";
  game.WaitForAnswers();
  EXPECT_EQ(StoredRoleOf(game).gold, gold) << "nothing paid twice";
  EXPECT_EQ(CurPlayerData()->Gold, gold);
  EXPECT_EQ(StoredRoleOf(game).states, before);
  WriteToTheVeteran(game, "Back again");  // and the game plays on
}

constexpr const char* kPromptReconnect = "Tip_NetDisconn/m_goContanier/m_btnReconnect";

bool Entered() { return GameClient::Instance().IsEntered(); }

// The game's clock when the client finds the stopped server gone.
float WaitForTheLoss(Game& game) {
  game.WaitFor([] { return !Entered(); }, "the lost connection");
  return GameTime::unscaledTime;
}

// The server stops (as on SIGTERM) and starts again over its folder eight seconds later, with the session's limits
// of the game's own tables: the client's third attempt, twelve seconds after the loss, finds it, and no prompt
// comes.
TEST_F(GameTest, AServerBackWithinTheAttemptsIsFoundAgainByItself) {
  game.Start();
  LoginVeteranByTaps(game);
  const PlayerData* player = CurPlayerData();
  float lostAt = 0;
  game.RestartServer([&] {
    lostAt = WaitForTheLoss(game);
    game.StepFor(8);
  });
  bool prompted = false;
  game.WaitForServer(
      [&] {
        prompted = prompted || Shown<Tip_NetDisconn>();
        return Entered();
      },
      "the reconnection");
  EXPECT_FALSE(prompted);
  EXPECT_LT(GameTime::unscaledTime - lostAt, 14) << "the third attempt finds the server";
  EXPECT_EQ(CurPlayerData(), player) << "the same game plays on";
  WaitForTheRoleBackOnTheServer(game);
  EXPECT_TRUE(Shown<GameMainUI>());
}

// Past the attempts the prompt stands until the player answers it: the back key leaves it open (a closed prompt
// left the game standing unconnected for good), Reconnect while the server is still down brings it back once that
// attempt is given up, and Reconnect once the server is back plays on with the same game.
TEST_F(GameTest, AServerDownPastTheAttemptsLeavesThePromptWhichOnlyItsButtonsAnswer) {
  DesktopInput input(game);
  game.Start();
  LoginVeteranByTaps(game);
  const PlayerData* player = CurPlayerData();
  game.RestartServer([&] {
    const float lostAt = WaitForTheLoss(game);
    game.WaitFor([] { return Shown<Tip_NetDisconn>(); }, "the disconnect prompt");
    EXPECT_NEAR(GameTime::unscaledTime - lostAt, 18, 1) << "three attempts six seconds apart";
    input.HoldKey(SDLK_ESCAPE, 1);
    game.StepFor(10);
    EXPECT_TRUE(Shown<Tip_NetDisconn>()) << "the back key leaves the question open";
    EXPECT_FALSE(Shown<ButtonTipTitleConfirmUI>()) << "nor asks whether to leave the game";
    game.Screenshot("reconnect-prompt-after-back-key");
    game.Tap(kPromptReconnect);
    game.WaitFor([] { return !Shown<Tip_NetDisconn>(); }, "the prompt to close on Reconnect");
    const float triedAt = GameTime::unscaledTime;
    game.WaitFor([] { return Shown<Tip_NetDisconn>(); }, "the prompt back after the refused attempt");
    EXPECT_NEAR(GameTime::unscaledTime - triedAt, 6, 1);
  });
  game.StepFor(10);
  EXPECT_TRUE(Shown<Tip_NetDisconn>()) << "the player answers the prompt";
  EXPECT_FALSE(Entered());
  game.Tap(kPromptReconnect);
  game.WaitForServer(Entered, "the reconnection");
  EXPECT_FALSE(Shown<Tip_NetDisconn>());
  EXPECT_EQ(CurPlayerData(), player) << "the same game plays on";
  WaitForTheRoleBackOnTheServer(game);
  EXPECT_TRUE(Shown<GameMainUI>());
  game.Screenshot("reconnect-home-after-long-restart");
}

constexpr const char* kNotConnectedTip = "Not connected: the world is out of reach.";
constexpr int32_t kLevelBoard = 101;

// Opens the mail window from home while the client tries to reconnect: its list finds no connection.
MailUI& OpenTheMailUnconnected(Game& game) {
  game.TapText("Mail");
  game.WaitFor([] { return Shown<MailUI>(); }, "the mail window");
  game.WaitFor([] { return TipShows(kNotConnectedTip); }, "the tip that the list found no connection");
  MailUI& window = *UISys::Mgr().GetWindow<MailUI>();
  EXPECT_TRUE(window.Items().empty());
  return window;
}

constexpr size_t kReadMails = 4;

// The veteran's mailbox holds four mails already read: no new mail is told at a login, so the client asks for the
// list only when a window asks for it.
void GiveTheVeteranReadMails(Game& game) {
  auto& accounts = game.Server().Accounts();
  const uint32_t veteran = accounts.Authenticate("veteran", "veteran")->uin;
  auto role = accounts.RoleOf(veteran, 1);
  ASSERT_TRUE(role.has_value());
  role->social.mailsGiven = true;
  role->social.mails.clear();
  for (uint64_t id = 1; id <= kReadMails; ++id) {
    role->social.mails.push_back({.id = id,
                                  .sender = "Elder Mo",
                                  .title = "Letter " + std::to_string(id),
                                  .sendTime = devserver::Now() - 600 + static_cast<uint32_t>(id),
                                  .readTime = devserver::Now() - 60});
  }
  role->social.nextMailId = kReadMails + 1;
  accounts.UpdateRole(veteran, *role);
}

// The server stops (as on SIGTERM) while the veteran is at home; Mail opened during the attempts shows an empty list,
// and once the server is back the same window lists the role's mails.
TEST_F(GameTest, MailOpenedWhileTheClientReconnectsListsTheMailsOnceTheServerIsBack) {
  game.Start();
  GiveTheVeteranReadMails(game);
  LoginVeteranByTaps(game);
  game.WaitForAnswers();
  ASSERT_TRUE(MailDataMgr::Instance().GetMailList().empty()) << "no list asked for at the login";
  lumo::Ref<MailUI> window;
  game.RestartServer([&] {
    WaitForTheLoss(game);
    window = &OpenTheMailUnconnected(game);
    game.StepFor(2);
    EXPECT_TRUE(window->Items().empty());
    game.Screenshot("reconnect-mail-unconnected");
  });
  game.WaitForServer(Entered, "the reconnection");
  game.WaitFor([&] { return window && window->Items().size() == kReadMails; }, "the mails listed in the same window");
  EXPECT_EQ(UISys::Mgr().GetWindow<MailUI>(), window.Get()) << "not opened again";
  game.Step(10);
  game.Screenshot("reconnect-mail-filled");
}

// The ranking window opened during the attempts shows its board once the server is back; a mail window opened and
// closed meanwhile asks nothing.
TEST_F(GameTest, ARankingOpenedWhileTheClientReconnectsShowsItsBoardAndAClosedWindowAsksNothing) {
  game.Start();
  GiveTheVeteranReadMails(game);
  LoginVeteranByTaps(game);
  lumo::Ref<PlayerRankUI> window;
  game.RestartServer([&] {
    WaitForTheLoss(game);
    OpenTheMailUnconnected(game);
    game.Tap("MailUI/m_rectContainer/m_btnClose");
    game.WaitFor([] { return !Shown<MailUI>(); }, "the mail window closed");
    GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(kLevelBoard, true);
    game.WaitFor([] { return Shown<PlayerRankUI>(); }, "the ranking window");
    window = UISys::Mgr().GetWindow<PlayerRankUI>();
    game.StepFor(2);
    EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kLevelBoard), nullptr);
    game.Screenshot("reconnect-rank-unconnected");
  });
  game.WaitForServer(Entered, "the reconnection");
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kLevelBoard) != nullptr; },
               "the level board");
  game.WaitForAnswers();
  game.Step(10);
  ASSERT_TRUE(window) << "the same window";
  EXPECT_EQ(window->CurrentBoard(), kLevelBoard);
  EXPECT_NE(game.Text("PlayerRankUI/m_goSelf/m_imgRankNum/m_textRankNum"), "");
  game.Screenshot("reconnect-rank-filled");
  EXPECT_TRUE(MailDataMgr::Instance().GetMailList().empty()) << "the closed mail window asked for no list";
}

}  // namespace
}  // namespace LumoGame::testing
