#pragma once

// Sample welfare state for the window tests: open activities and every page's configuration and progress.

#include <cstdint>
#include <initializer_list>

namespace LumoGame::testing {

constexpr uint32_t kWelfareNow = 1'800'000'000;

// Opens the activity types from a day ago for a week, on a server clock at kWelfareNow.
void OpenWelfareActivities(std::initializer_list<int32_t> types);
// A role, the activities of the hub and a configuration and state for each page.
void FillWelfareSamples();
// The second charge (the first drawn, 120 of 300 charged) and a special sale for 300 diamonds.
void FillWelfareOfferSamples();
void ClearWelfareSamples();

}  // namespace LumoGame::testing
