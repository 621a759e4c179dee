#pragma once

// The picture of a chapter for this package's map variant.

#include <string>

#include "GameProto/res/Chapter.h"

namespace LumoGame {

// The IconName entry of the package's map resource index, or entry 0 when the index is beyond the list.
const std::string& ChapterIconName(const ResDef::ChapterConfig& chapter);

}  // namespace LumoGame
