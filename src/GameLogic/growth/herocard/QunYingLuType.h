#pragma once

// The hero-card window's pages, which its tabs and the jumps into it select.

#include <cstdint>

namespace LumoGame {

enum class QunYingLuType : int32_t { eQunYingPage = 0, eQunYingWine = 1, eQunYingBag = 2, eQunYingChange = 3 };

}  // namespace LumoGame
