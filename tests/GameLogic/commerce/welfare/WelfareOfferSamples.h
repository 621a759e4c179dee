#pragma once

// Sample state of the personal DIY gift, the target gifts and the rice-full board for the window tests, on the
// welfare samples' server clock.

#include <cstdint>

namespace LumoGame::testing {

constexpr uint32_t kPersonalGiftGoods = 80001;
constexpr uint32_t kFreePersonalGift = 80002;
constexpr uint32_t kChapterGiftGoods = 80011;

// A gift for money (goods 80001) with a fixed and an optional box, picked when `picked`, bought `bought` times of
// two; and a free gift with one optional box, picked when `picked`.
void FillPersonalDiySamples(bool picked, int32_t bought);
// A level gift of 60 diamonds reached at 1000 seconds before the clock for `delay` seconds, with `awards` gold
// rewards; a chapter gift for chapter `chapter` sold as goods 80011 for 6.
void FillTargetGiftSamples(int32_t delay, int32_t awards, uint32_t chapter);
// The board on day `day`: cells of 60, 300 and 680 a day, day 1 charged 300 with its first cell claimed, a column
// and a row box per day, and the big award at 1280 in all.
void FillRiceFullSamples(uint32_t day, uint32_t finishedCells);
// The booty's announcement with three rewards, activity 102 open for a week.
void FillTimeLimitBootySamples();
// The store review's two rewards, not yet taken.
void FillStoreReviewSamples();
void ClearWelfareOfferSamples();

}  // namespace LumoGame::testing
