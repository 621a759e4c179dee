#pragma once

// Sample state of the sign-in, the funds, the lucky week card, the super month card and the seven-day carnival
// for the window tests, on the welfare samples' server clock.

#include <cstdint>

namespace LumoGame::testing {

constexpr uint32_t kSuperFundGoods = 88001;
constexpr uint32_t kGrowFundGoods = 88002;
constexpr uint32_t kWeekCardGoods = 88003;
constexpr uint32_t kValueMonthCardGoods = 88004;
constexpr uint32_t kDeluxeMonthCardGoods = 88005;

// Thirty days with ten signed and day 11 claimable, milestones at 3, 7, 15, 22 and 30; a super-value fund for
// days 1 to 7 (days 1 and 2 claimed, day 3 current) and a growth fund for levels 10 to 50; the goods of both.
void FillSignInSamples();
// Seven days, days 2 and 5 optional with three boxes each; `picked` gives both a box, `bought` buys the card on
// its day `day`.
void FillLuckyCardSamples(bool picked, bool bought, int32_t day);
// Two cards; the value card has an optional daily slot. `bought` buys the value card, `claimed` claims it today.
void FillMonthCardSamples(bool pickedOptional, bool bought, bool claimed);
// Days 1 to 3 with tasks (day 2 has three), on day `curDay`; count awards at 5, 10 and 15, with 10 completed.
void FillCarnivalSamples(uint32_t curDay);
// Three diamond gifts: free with one optional box (unpicked), 60 diamonds with a picked box, and one sold out.
void FillDiySamples();
void ClearWelfareCardSamples();

}  // namespace LumoGame::testing
