#pragma once

// A sample friend's invitation to the player of the client under test, sent as the server sends its sample friends'
// own: the server then takes its accept, which forms the team that the sample player leads.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {

// The invitation of the first sample player near the player's level to the level; answers the sample player's role
// id, or 0 when the client plays no role or no sample player is near enough.
inline uint64_t InviteFromASample(devserver::GameService& service, int32_t levelId, int32_t levelDiffcult) {
  const AuthAccountObject* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  const PlayerData* player = CurPlayerData();
  if (account == nullptr || player == nullptr) return 0;
  uint64_t inviter = 0;
  service.WithRoleConnection(account->uin, player->roleid, [&](devserver::GameConnection& connection) {
    inviter = devserver::InviteFromSample(connection, levelId, levelDiffcult);
  });
  return inviter;
}

// Whether the server still holds an invitation of the inviter to the player, waiting for its answer.
inline bool ServerHoldsInvitationFrom(devserver::GameService& service, uint64_t inviter) {
  const AuthAccountObject* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  const PlayerData* player = CurPlayerData();
  if (account == nullptr || player == nullptr) return false;
  bool holds = false;
  service.WithRoleConnection(account->uin, player->roleid, [&](devserver::GameConnection& connection) {
    holds = devserver::HoldsInvitation(connection, inviter);
  });
  return holds;
}

// Raises the player's stored role to a level that the sample friends team with, as the console's experience would:
// a new hero is further below every one of them than a team allows.
inline void RaiseToTheSampleFriends(devserver::GameService& service, devserver::AccountStore& accounts) {
  constexpr uint32_t kLevel = 20;
  const AuthAccountObject* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  const PlayerData* player = CurPlayerData();
  if (account == nullptr || player == nullptr) return;
  service.WithRoleConnection(account->uin, player->roleid, [&](devserver::GameConnection& connection) {
    std::optional<devserver::StoredRole> role = accounts.RoleOf(connection.uin, connection.worldId);
    if (!role || role->level >= kLevel) return;
    role->level = kLevel;
    accounts.UpdateRole(connection.uin, *role);
  });
}

}  // namespace LumoGame::testing
