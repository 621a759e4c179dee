#pragma once

// What the spending tiers of the welfare and the festival share: diamonds paid anywhere in the game count toward
// them while their event runs, not only what the event itself sells.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>

namespace devserver {

struct GameContext;
struct StoredRole;

constexpr uint64_t kSpendingNotSeen = std::numeric_limits<uint64_t>::max();

// `seen` is the role's spending counter (`StoredRole::diamondsSpent`) when the tiers last counted it. A state that
// has never counted starts from the role's counter, so what was spent before the role met the event stays out. Adds
// the diamonds paid since to `spent` while the event runs; answers whether anything was added.
bool CountDiamondsSpent(const StoredRole& role, uint64_t& seen, std::map<uint8_t, int32_t>& spent, bool running);

// After a request of a logged-in role: runs `count` on the role as the request kept it.
void CountAfterTheRequest(GameContext& context, const std::function<void(const StoredRole&)>& count);

}  // namespace devserver
