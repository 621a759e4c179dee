/*
 * Carries what a role pays in gold and diamonds into an event's own amounts. CountPaid raises two
 * counters on the role; later CountCurrencySpent compares them with the values the event state saw
 * last and adds the difference.
 */
#include "devserver/rules/SpendingTiers.h"

#include <algorithm>

#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"

namespace devserver {
namespace {

constexpr uint8_t kGold = 2;
constexpr uint8_t kDiamond = 3;

// Moves one counter of the role into the tiers' amount of its currency.
bool CountOne(uint64_t counter, uint64_t& seen, int32_t& total, bool running) {
  // This only sets the baseline: with 500 remembered and 120 on the role, nothing is added and
  // counting goes on from 120.
  if (seen == kSpendingNotSeen || counter < seen) {
    seen = counter;
    return false;
  }
  const uint64_t newly = counter - seen;
  // The baseline moves even while the event is stopped, so payments made meanwhile are not added
  // when it runs again.
  seen = counter;
  if (newly == 0 || !running) return false;
  const uint64_t sum = static_cast<uint64_t>(std::max(total, 0)) + newly;
  total = static_cast<int32_t>(std::min<uint64_t>(sum, std::numeric_limits<int32_t>::max()));
  return true;
}

}  // namespace

void CountPaid(StoredRole& role, const uint32_t* wallet, uint64_t amount) {
  // The wallet is recognised by its address, so a pointer to a copy of the amount counts nothing.
  if (wallet == &role.diamond) role.diamondsSpent += amount;
  if (wallet == &role.gold) role.goldSpent += amount;
}

bool CountedOnTheRole(uint32_t currencyType) { return currencyType == kGold || currencyType == kDiamond; }

bool CountCurrencySpent(const StoredRole& role, uint64_t& diamondsSeen, uint64_t& goldSeen,
                        std::map<uint8_t, int32_t>& spent, bool running) {
  // A counter whose currency has no amount yet adds none, so a state that never spent gold lists no gold.
  int32_t diamonds = spent.contains(kDiamond) ? spent[kDiamond] : 0;
  int32_t gold = spent.contains(kGold) ? spent[kGold] : 0;
  const bool diamondsMoved = CountOne(role.diamondsSpent, diamondsSeen, diamonds, running);
  const bool goldMoved = CountOne(role.goldSpent, goldSeen, gold, running);
  if (diamondsMoved) spent[kDiamond] = diamonds;
  if (goldMoved) spent[kGold] = gold;
  return diamondsMoved || goldMoved;
}

void CountAfterTheRequest(GameContext& context, const std::function<void(const StoredRole&)>& count) {
  if (context.connection.roleId == 0) return;
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) count(*role);
}

}  // namespace devserver
