/*
 * Finds the other players online in a connection's world and builds the card they show to others.
 * LiveRole searches the list OtherLiveRoles makes, so both skip the caller's own connection and
 * any other connection of the same role. The pointers belong to the service.
 */
#include "devserver/LivePlayers.h"

#include "devserver/RoleFight.h"

namespace devserver {

std::vector<GameConnection*> OtherLiveRoles(const GameContext& context) {
  std::vector<GameConnection*> others;
  for (GameConnection* connection : context.connection.Service().RoleConnections()) {
    if (connection == &context.connection || connection->roleId == context.connection.roleId) continue;
    if (connection->worldId == context.connection.worldId) others.push_back(connection);
  }
  return others;
}

GameConnection* LiveRole(const GameContext& context, uint64_t roleId) {
  if (roleId == 0) return nullptr;
  for (GameConnection* connection : OtherLiveRoles(context)) {
    if (connection->roleId == roleId) return connection;
  }
  return nullptr;
}

net::CSRoleBaseShowData LiveShowData(AccountStore& accounts, const GameConnection& connection) {
  net::CSRoleBaseShowData data{.Uin = connection.uin,
                               .RoleID = connection.roleId,
                               .WorldID = static_cast<uint16_t>(connection.worldId),
                               .BirthWorldID = static_cast<uint16_t>(connection.worldId)};
  // The stored role must still be the one this connection is logged in to. Otherwise the card
  // keeps only its ids, and name, level and fighting value stay at their defaults.
  if (auto role = accounts.RoleOf(connection.uin, connection.worldId); role && role->roleId == connection.roleId) {
    data.RoleName = role->name;
    data.Level = role->level;
    data.BodyType = static_cast<uint8_t>(role->bodyType);
    data.FightVal = RoleFight(*role);
    data.Stma = 100;
  }
  return data;
}

}  // namespace devserver
