#pragma once

// Sample state of choose-your-pool and the layered wheel for the window tests: their activities open, the
// development server's sample configuration, and a role's progress in them.

namespace LumoGame::testing {

// Every grid filled, 12 draws made, the first stage claimable, the free draw waiting; `firstOpen` shows the
// start page instead of the board.
void FillTimeLuckSamples(bool firstOpen = false, bool freeDrawUsed = false);
// A role on layer 3 with 2 rounds done (the first box taken), two recent draws and the free draw in 5 hours.
void FillYongPanSamples();
void ClearWheelLotterySamples();

}  // namespace LumoGame::testing
