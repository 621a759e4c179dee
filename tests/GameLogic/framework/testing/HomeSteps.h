#pragma once

// Steps that many game tests share: the veteran logged in by taps and waiting at home, a sample player's detail
// opened from the level board, the second player of a test
// where two clients meet, an icon of the home screen tapped once it shows, and the server's stored record of the
// logged-in role.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"
#include "devserver/SampleData.h"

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

// The second player of the tests where two clients meet: Mira, on an account of her own whose role is a copy of
// the veteran's made today (so that the store review does not ask her yet), changed by `change`.
struct SecondPlayer {
  static constexpr const char* kAccount = "mira";
  static constexpr const char* kPassword = "silk-road";
  uint32_t uin = 0;
  uint64_t roleId = 0;
};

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

// Waits until the second client has the second player in the game; false when that client ended first.
inline bool WaitForTheSecondPlayer(Game& game, const SecondPlayer& player) {
  game.WaitForServer(
      [&] {
        return game.Server().Game().WithRoleConnection(player.uin, player.roleId, [](auto&) {}) ||
               !game.SecondClientRunning();
      },
      "the second player in the game");
  return game.SecondClientRunning();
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

}  // namespace LumoGame::testing
