#pragma once

// Which game functions are open to a role. A function opens once the role has the level, the age in days and the
// passed stage that its row of the client's function table asks; a function without a row is open from the start.
// Only the functions the client has built are ever open.

#include <cstdint>
#include <vector>

#include "devserver/store/AccountStore.h"

namespace devserver {

class GameService;
struct GameContext;

// The open functions in the order of the built list, as the answer to 3013 and its pushes carry them.
std::vector<uint32_t> OpenFeatures(const StoredRole& role, uint32_t now);
bool IsFeatureOpen(const StoredRole& role, uint32_t funcId, uint32_t now);

// Pushes the functions open now that `before` lacks (nothing when none opened), so that the client announces them.
void PushOpenedFeatures(GameContext& context, const std::vector<uint32_t>& before, const StoredRole& role);

// Wraps the handlers of requests that belong to a function: while the function is closed for the role, the request
// is refused with the "not open" text and changes nothing. Called once every handler is registered.
void GuardClosedFeatures(GameService& service);

}  // namespace devserver
