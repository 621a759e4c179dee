#pragma once

// The common reward window after a choose-your-pool draw, with the offer to draw again as many times as the
// draw just made, at that draw kind's price.

namespace LumoGame {

void ShowDiyTreasuryAgainOffer();

}  // namespace LumoGame
