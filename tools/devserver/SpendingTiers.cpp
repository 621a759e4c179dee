/*
 * Adds a role's newly paid diamonds to a running total, and lets a feature do its counting after a
 * request.
 */
#include "devserver/SpendingTiers.h"

#include <algorithm>

#include "devserver/AccountStore.h"
#include "devserver/GameService.h"

namespace devserver {

bool CountDiamondsSpent(const StoredRole& role, uint64_t& seen, std::map<uint8_t, int32_t>& spent, bool running) {
  constexpr uint8_t kDiamond = 3;
  // A counter below the last seen one also starts afresh, as the subtraction would wrap.
  if (seen == kSpendingNotSeen || role.diamondsSpent < seen) {
    seen = role.diamondsSpent;
    return false;
  }
  const uint64_t newly = role.diamondsSpent - seen;
  // Moved on even while the event is stopped, so diamonds paid then are not added later.
  seen = role.diamondsSpent;
  if (newly == 0 || !running) return false;
  int32_t& total = spent[kDiamond];
  const uint64_t sum = static_cast<uint64_t>(std::max(total, 0)) + newly;
  total = static_cast<int32_t>(std::min<uint64_t>(sum, std::numeric_limits<int32_t>::max()));
  return true;
}

void CountAfterTheRequest(GameContext& context, const std::function<void(const StoredRole&)>& count) {
  if (context.connection.roleId == 0) return;
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) count(*role);
}

}  // namespace devserver
