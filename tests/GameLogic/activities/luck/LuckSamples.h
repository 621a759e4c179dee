#pragma once

// Sample state of the wheel events for the window tests: their activities open, the development server's
// sample configuration, and a role's progress in them.

namespace LumoGame::testing {

// Forty turns this week with the first box taken, luck 60 of 100, a free turn due, five recent winners.
void FillVaultSamples();
// The first of three tiers, charged enough to play, with two recent wins.
void FillMoneyTreeSamples();
// 300 charged (the second of four tiers), 700 diamonds charged and one feedback award of two taken.
void FillDiamondReturnSamples();
// The three wheels, 25 lucky turns with the first box claimed, the lucky turn free, 320 diamonds bought.
void FillLuckWheelSamples();
// Nine cells, two found, 150 score.
void FillTreasureHuntSamples();

}  // namespace LumoGame::testing
