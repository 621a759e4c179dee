#pragma once

// What the equipment and forge handlers share: the role's pieces, their table rows, paying, and running a change
// on the connection's role that is kept and pushed only when it succeeds.

#include <cstdint>
#include <utility>

#include "GameProto/net/Account.h"
#include "GameProto/res/Equip.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"

namespace devserver::equip {

constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrNoPiece = 4201;    // the role holds no such piece
constexpr int32_t kErrCannotPay = 4205;  // the role lacks the currency or the items
constexpr int32_t kCurrencyGold = 2;
constexpr int32_t kCurrencyDiamond = 3;
constexpr int32_t kCurrencyQiHun = 8;
constexpr int32_t kCurrencyReputation = 13;
constexpr int32_t kCurrencyWuGuanScore = 21;

const ResDef::EquipConfig* PieceRow(uint32_t itemId);
// A new piece of the item in the role's bag, at the first quality and prefix; its instance id, above every other.
uint32_t AddPiece(StoredRole& role, uint32_t itemId);
StoredEquip* Piece(StoredRole& role, uint32_t gid);
// Pays gold, diamonds, weapon souls, hall score or world-boss reputation; false, and nothing paid, for another currency
// or a short wallet. Gold and diamonds paid count as spent (`SpendingTiers.h`).
bool PayCurrency(StoredRole& role, int32_t type, int32_t amount);
// Pays diamonds and counts them as spent; false, and nothing paid, for a short wallet.
bool PayDiamonds(StoredRole& role, uint32_t amount);

// Runs `change` on the connection's role, keeps and pushes it when the change succeeds; true then.
template <class Res, class Change>
bool ChangeEquipment(GameContext& context, Res res, Change change) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = role ? change(*role, res) : kErrNoRole;
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  if (changed) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  return changed;
}

}  // namespace devserver::equip
