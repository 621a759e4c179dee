#pragma once

// What the spending tiers of the welfare and the festival share: gold and diamonds paid anywhere in the game count
// toward them while their event runs, not only what the event itself sells.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>

namespace devserver {

struct GameContext;
struct StoredRole;

constexpr uint64_t kSpendingNotSeen = std::numeric_limits<uint64_t>::max();

// Counts `amount` paid from `wallet` as spent when the wallet is the role's gold or diamonds
// (`StoredRole::goldSpent`, `StoredRole::diamondsSpent`); another wallet is not counted.
void CountPaid(StoredRole& role, const uint32_t* wallet, uint64_t amount);

// Whether what is paid in a currency is counted on the role (gold and diamonds), so the tiers take it from there
// and not where an event's own price is paid.
bool CountedOnTheRole(uint32_t currencyType);

// `diamondsSeen` and `goldSeen` are the role's spending counters when the tiers last counted them. A state that has
// never counted starts from the role's counters, so what was spent before the role met the event stays out. Adds
// the diamonds and gold paid since to `spent` while the event runs; answers whether anything was added.
bool CountCurrencySpent(const StoredRole& role, uint64_t& diamondsSeen, uint64_t& goldSeen,
                        std::map<uint8_t, int32_t>& spent, bool running);

// After a request of a logged-in role: runs `count` on the role as the request kept it.
void CountAfterTheRequest(GameContext& context, const std::function<void(const StoredRole&)>& count);

}  // namespace devserver
