#pragma once

// Steps that many game tests share: the veteran logged in by taps and waiting at home, a sample player's detail
// opened from the level board, the second player of a test
// where two clients meet, an icon of the home screen tapped once it shows, and the server's stored record of the
// logged-in role, diamonds given to it, and the server's clock held clear of the days' turns.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"
#include "devserver/store/SampleData.h"

namespace LumoGame::testing {

// Opens the level board and, from the row of the sample player `name`, that player's detail.
inline void OpenADetailFromTheLevelBoard(Game& game, const char* name) {
  GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(101, true);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  game.Step(10);
  game.TapText(name);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PlayerDetailUI>(); }, "the player detail");
  game.Step(20);
}

// Logs the started client in on an account whose role has played already, as a player does, and waits at home.
inline void LoginByTaps(Game& game, const std::string& account, const std::string& password) {
  game.Authenticate(account, password);
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The home's buttons open as the answers to the login's last requests arrive.
  game.WaitForAnswers();
  game.Step(60);
}

inline void LoginVeteranByTaps(Game& game) { LoginByTaps(game, "veteran", "veteran"); }

// Logs the started client in on a new account, creates its role under the offered name, skips the opening story
// and battle, and waits at home.
inline void CreateANewRoleByTaps(Game& game, const std::string& account, const std::string& password) {
  game.Authenticate(account, password);
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Lin Feng");
  game.TapText("Create");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
}

// The second player of the tests where two clients meet: Mira, on an account of her own, with a role she makes in
// her own client by taps, or one given her by `GiveTheSecondPlayerARole`.
struct SecondPlayer {
  static constexpr const char* kAccount = "mira";
  static constexpr const char* kPassword = "silk-road";
  uint32_t uin = 0;
  uint64_t roleId = 0;
};

// The second player logs in again on the client folder of her killed game, which kept her account's name in the
// account form and her answer to the agreement: she types her password only, and starts. The caller waits for where
// the login leads.
inline void SecondPlayerLogsInAgainByTaps(Game& game) {
  const std::string panel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
  game.WaitFor([&] { return game.Shown(panel + "m_inputPwd"); }, "the account form");
  const UIWindow& login = *UISys::Mgr().GetWindow<MainLoginUI>();
  EXPECT_EQ(login.Require("m_rectContainer/m_itemSwitchActFrame/m_inputUser")
                .GetComponent<engine::ui::InputField>()
                ->GetText(),
            SecondPlayer::kAccount);
  game.Type(panel + "m_inputPwd", SecondPlayer::kPassword);
  game.Tap(panel + "m_btnLogin");
  game.WaitForServer([&] { return game.Shown("MainLoginUI/m_rectContainer/m_btnSelectSrv"); }, "the world button");
  game.CloseLoginTexts();
  constexpr std::string_view kAgreement = "m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy";
  if (!login.Require(kAgreement).GetComponent<engine::ui::Toggle>()->IsOn()) {
    game.Tap("MainLoginUI/" + std::string(kAgreement));
  }
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
}

// Gives the second player a copy of the veteran's role made today (so that the store review does not ask her yet),
// changed by `change`.
inline SecondPlayer GiveTheSecondPlayerARole(Game& game, const std::function<void(devserver::StoredRole&)>& change) {
  devserver::AccountStore& accounts = game.Server().Accounts();
  const uint32_t uin = accounts.Authenticate(SecondPlayer::kAccount, SecondPlayer::kPassword)->uin;
  std::optional<devserver::StoredRole> created = accounts.CreateRole(uin, 1, "Mira", 2);
  EXPECT_TRUE(created.has_value());
  if (!created) return {};
  devserver::StoredRole mira = devserver::Samples().veteran;
  mira.roleId = created->roleId;
  mira.worldId = 1;
  mira.name = "Mira";
  mira.bodyType = 2;
  mira.friends = {};
  mira.createTime = created->createTime;
  mira.tourStart = created->tourStart;
  change(mira);
  accounts.UpdateRole(uin, mira);
  return {.uin = uin, .roleId = mira.roleId};
}

// Waits until the second client has made the second player's own role by taps: her account and role as the server
// keeps them, with no role when that client ended first.
inline SecondPlayer WaitForTheSecondPlayersOwnRole(Game& game) {
  const uint32_t uin = game.Server().Accounts().Authenticate(SecondPlayer::kAccount, SecondPlayer::kPassword)->uin;
  uint64_t roleId = 0;
  game.WaitForServer(
      [&] {
        std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, 1);
        if (role && role->name == "Mira") roleId = role->roleId;
        return roleId != 0 || !game.SecondClientRunning();
      },
      "Mira's new role");
  return {.uin = uin, .roleId = roleId};
}

// Waits until the second client has the second player in the game; false when that client failed first. A client
// that ended with its test passed had her in the game, though it may have done its part before this looked.
inline bool WaitForTheSecondPlayer(Game& game, const SecondPlayer& player) {
  bool seen = false;
  game.WaitForServer(
      [&] {
        seen = game.Server().Game().WithRoleConnection(player.uin, player.roleId, [](auto&) {});
        return seen || !game.SecondClientRunning();
      },
      "the second player in the game");
  return seen || game.FinishSecondClient();
}

// Starts the client and logs the veteran in: the test then stands at home.
inline void EnterHomeAsVeteran(Game& game) {
  game.Start();
  LoginVeteranByTaps(game);
}

// On a later day of the world the home asks once for a review; a player closes it.
inline void CloseTheReviewRequest(Game& game) {
  game.Step(30);
  UIWindow* review = UISys::Mgr().GetUIWindowByType("StoreCommentUI");
  if (review == nullptr) return;
  game.TapNode(*review->gameObject()->FindByName("m_btnClose"));
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("StoreCommentUI") == nullptr; }, "the review request closed");
}

// An icon of the home screen by its node name ("FUNC_TYPE_342"), or null.
inline engine::Node* HomeIcon(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  return home == nullptr ? nullptr : home->gameObject()->FindByName(name);
}

// Waits until the home icon shows and taps it.
inline void TapHomeIcon(Game& game, const char* name) {
  game.WaitFor([name] { return HomeIcon(name) != nullptr && HomeIcon(name)->ActiveInHierarchy(); }, name);
  game.TapNode(*HomeIcon(name));
}

// The sign-in window opened from its home icon, with its rows laid out.
inline SignInWelfarePageUI& OpenTheSignIn(Game& game) {
  TapHomeIcon(game, "FUNC_TYPE_306");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SignInUI>(); }, "the sign-in window");
  SignInWelfarePageUI* page = nullptr;
  game.WaitFor(
      [&] {
        page = UISys::Mgr().GetWindow<SignInUI>()->PageMgr()->GetChildPage<SignInWelfarePageUI>();
        return page != nullptr && !page->Rows().empty();
      },
      "the sign-in page");
  game.Step(20);
  return *page;
}

// The server's stored role of the logged-in client, found by its role id among the sample accounts.
inline devserver::StoredRole StoredRoleOf(Game& game) {
  constexpr int32_t kWorld = 1;
  constexpr uint32_t kFirstUin = 10001;
  const uint64_t roleId = CurPlayerData()->roleid;
  for (uint32_t uin = kFirstUin; uin < kFirstUin + 100; ++uin) {
    std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, kWorld);
    if (role && role->roleId == roleId) return *role;
  }
  ADD_FAILURE() << "no stored role " << roleId;
  return {};
}

// Restarts the server under the logged-in client (the same data folder, as a new process) and waits until the client
// has come back by itself and the restarted server plays its role, its answers all in.
// The server restarts under the client, which finds the connection lost and reconnects by itself: waits until the
// reconnection's account login is answered.
inline void RestartTheServerUntilTheReconnection(Game& game) {
  game.RestartServer();
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitForServer([] { return GameClient::Instance().IsEntered(); }, "the reconnection");
}

// Waits until the client's role plays on the server again and every answer has come.
inline void WaitForTheRoleBackOnTheServer(Game& game) {
  const uint32_t uin = DataCenterSys::Instance().AccountUin();
  const uint64_t roleId = CurPlayerData()->roleid;
  game.WaitForServer(
      [&] { return game.Server().Game().WithRoleConnection(uin, roleId, [](devserver::GameConnection&) {}); },
      "the role back on the restarted server");
  game.WaitForAnswers();
}

// The same, until the role plays on the restarted server and every answer has come.
inline void RestartTheServerUnderTheClient(Game& game) {
  RestartTheServerUntilTheReconnection(game);
  WaitForTheRoleBackOnTheServer(game);
}

// Gives the logged-in role diamonds, on the server's stored role and the client's alike.
inline void GiveDiamonds(Game& game, uint32_t diamonds) {
  PlayerData* player = CurPlayerData();
  ASSERT_NE(player, nullptr);
  const uint32_t uin = DataCenterSys::Instance().AccountUin();
  std::optional<devserver::StoredRole> role =
      game.Server().Accounts().RoleOf(uin, static_cast<int32_t>(player->WorldID));
  ASSERT_TRUE(role.has_value());
  role->diamond += diamonds;
  game.Server().Accounts().UpdateRole(uin, *role);
  player->SetDiamond(role->diamond);
}

// Holds the development server's clock, which the client follows, at the first 08:00 UTC from now on while it lives,
// clear of the features' daily turns (00:00, 05:00, 12:00, 16:00 and 21:00 UTC): the day counts a test stores stay
// the days the server finds all through the test. Made before the game starts, so that the server's watch of the
// days begins on the held clock. The game fixture holds every test's clock clear of the turns already; this holds a
// test at one hour whatever the time of the run. Ends on the clock it found.
class ClockClearOfTheDaysTurns {
 public:
  ClockClearOfTheDaysTurns() {
    constexpr int64_t kDay = devserver::kDaySeconds;
    constexpr int64_t kAt = 8 * 3600;
    const int64_t now = std::time(nullptr);
    const int64_t held = (now - kAt + kDay - 1) / kDay * kDay + kAt;
    devserver::SetClockOffset(held - now);
  }
  ~ClockClearOfTheDaysTurns() { devserver::SetClockOffset(m_found); }
  ClockClearOfTheDaysTurns(const ClockClearOfTheDaysTurns&) = delete;
  ClockClearOfTheDaysTurns& operator=(const ClockClearOfTheDaysTurns&) = delete;

  // The server's time and its calendar day (from 00:00 UTC) on the held clock.
  static uint32_t Now() { return devserver::Now(); }
  static uint32_t CalendarDay() { return devserver::Now() / devserver::kDaySeconds; }
  // The server day, which begins at 21:00 UTC.
  static uint32_t ServerDay() { return devserver::DayOf(devserver::Now()); }
  // The grotto's day, which begins at 12:00 UTC.
  static uint32_t GrottoDay() { return (devserver::Now() - kNoon) / devserver::kDaySeconds; }

 private:
  static constexpr uint32_t kNoon = 12 * 3600;
  const int64_t m_found = devserver::ClockOffset();
};

}  // namespace LumoGame::testing
