#pragma once

// The other players of a world: roles logged in on other connections, whom a player may chat with, befriend or
// invite into a co-op team, and the roles of the world that the store keeps, online or not. What one player does
// to another reaches the other at once when it is online (a push to its connection) and otherwise waits in its
// stored role for its next login. On the service's loop only, as in a handler.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameProto/net/Common.h"
#include "devserver/frame/GameService.h"

namespace devserver {

// The connection of another player online in the context's world with that role, or none.
GameConnection* LiveRole(const GameContext& context, uint64_t roleId);
// Whether the connection's role is logged in on another connection as well: a client that came back before the
// server saw its old connection close.
bool PlaysElsewhere(const GameContext& context);
// Every other player online in the context's world.
std::vector<GameConnection*> OtherLiveRoles(const GameContext& context);
// Every other player online in any world, as the cross-server channel reaches them.
std::vector<GameConnection*> OtherLiveRolesEverywhere(const GameContext& context);
// How a player online shows to others: the name, level, body and fighting value of the connection's role.
net::CSRoleBaseShowData LiveShowData(AccountStore& accounts, const GameConnection& connection);
// How a stored role shows to others, its look included: the worn cloth and weapon and the worn wing.
net::CSRoleBaseShowData RoleShowData(const StoredRole& role);
// The costume of the role's wing when it wears the wing (its worn wing skin, else its stage's own), else 0.
uint32_t WornWingFashion(const StoredRole& role);
// What the role's hero wears as every window draws it: the worn cloth costume, else the worn coat piece; the worn
// weapon costume, else the worn weapon piece; the worn wing's costume, 0 when none.
struct WornLook {
  uint32_t cloth = 0;
  uint32_t weapon = 0;
  uint32_t wing = 0;
};
WornLook WornLookOf(const StoredRole& role);
// Dresses shown data in the role's worn look.
void SetShownLook(net::CSRoleBaseShowData& data, const StoredRole& role);

// A role of the context's world as the store keeps it, with its account's number.
struct WorldRole {
  uint32_t uin = 0;
  StoredRole role;
};
// Another role of the context's world, online or not; none for the player's own role or an unknown one.
std::optional<WorldRole> OtherWorldRole(const GameContext& context, uint64_t roleId);
// The other roles of the context's world whose name holds `text`, or whose role id it is.
std::vector<WorldRole> FindWorldRoles(const GameContext& context, const std::string& text);

// Shows the role online, as it is now, in the lists of its friends online; its going away shows when its
// connection closes.
void PushPresenceToFriends(const GameContext& context, const StoredRole& role);

// A push to another player's connection.
template <class T>
void PushTo(GameConnection& connection, T record) {
  connection.Send(MakePackage(std::move(record), 0));
}

// The context of another player's connection, for sending it the pushes that its own requests would bring; it has
// no request of its own to answer, and pushes nothing once a change of the request was not kept.
inline GameContext ContextOf(const GameContext& context, GameConnection& other) {
  return GameContext{.connection = other,
                     .accounts = context.accounts,
                     .request = context.request,
                     .unkeptBefore = context.unkeptBefore};
}

// Runs `change` on another role of the world, online or not, and keeps it when it succeeds (answers 0); then, when
// the role is online, `pushes` gets its connection's context and the changed role. Answers the change's result, or
// `unknown` when there is no such role.
template <class Change, class Pushes>
int32_t ChangeOtherRole(const GameContext& context, uint64_t roleId, int32_t unknown, Change change, Pushes pushes) {
  std::optional<WorldRole> other = OtherWorldRole(context, roleId);
  if (!other) return unknown;
  const int32_t ret = change(other->role);
  if (ret != 0) return ret;
  if (!context.accounts.UpdateRole(other->uin, other->role)) return kResultNotKept;
  if (GameConnection* live = LiveRole(context, roleId)) {
    GameContext there = ContextOf(context, *live);
    pushes(there, static_cast<const StoredRole&>(other->role));
  }
  return 0;
}

}  // namespace devserver
