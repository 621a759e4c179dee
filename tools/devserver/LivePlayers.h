#pragma once

// The other players online on this server: roles logged in on other connections of the same world, whom a player
// may invite into a co-op team. On the service's loop only, as in a handler.

#include <cstdint>
#include <vector>

#include "GameProto/net/Common.h"
#include "devserver/GameService.h"

namespace devserver {

// The connection of another player online in the context's world with that role, or none.
GameConnection* LiveRole(const GameContext& context, uint64_t roleId);
// Every other player online in the context's world.
std::vector<GameConnection*> OtherLiveRoles(const GameContext& context);
// How a player online shows to others: the name, level, body and fighting value of the connection's role.
net::CSRoleBaseShowData LiveShowData(AccountStore& accounts, const GameConnection& connection);

// A push to another player's connection.
template <class T>
void PushTo(GameConnection& connection, T record) {
  connection.Send(MakePackage(std::move(record), 0));
}

}  // namespace devserver
