#pragma once

#include <cstdint>

namespace LumoGame {

// How the rows of a rich text sit across its width.
enum class TextPivotType : int32_t { None = 0, Left = 1, Right = 2, Center = 3 };

}  // namespace LumoGame
