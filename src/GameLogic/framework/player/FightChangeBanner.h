#pragma once

// The banner that greets a rise of the main player's fight value, and holding it back. While a hold lasts, rises
// wait; its end shows one banner from the value before the first rise to the last value, so that a breakthrough
// shows its outcome before the power it brings.

#include <cstdint>

namespace LumoGame::FightChangeBanner {

// A rise from `from` to `to`: shown at once, or kept while held.
void Rise(uint32_t from, uint32_t to);
void Hold();
// Ends the hold and shows the rise it kept, if any.
void Release();
// Drops the hold and what it kept, as the player it was for is gone.
void Forget();

}  // namespace LumoGame::FightChangeBanner
