#pragma once

// Sample state of the tribal carnival and the theme shop for the window tests: their activities open, the
// development server's sample configuration, and a role's progress in them.

namespace LumoGame::testing {

// Day 7 of seven configured, day 2 missed, three tickets, a milestone reached, score for two rewards.
void FillCarnivalSamples();
// Seven entries, score 250, the first entry exchanged 4 of 5 times.
void FillThemeShopSamples();
void ClearLotterySamples();

}  // namespace LumoGame::testing
