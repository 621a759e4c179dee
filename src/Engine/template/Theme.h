#pragma once

// The theme's colours and text sizes, which templates name by word: ink, jade and gold on mid-tone panels.

#include <optional>
#include <string_view>

#include "Engine/render/Color.h"

namespace engine::tpl {

class ComponentRegistry;

namespace theme {
inline const Color kInk = ColorFromRgb(0x1f2a2e);
inline const Color kJade = ColorFromRgb(0x6fd0a8);
inline const Color kGold = ColorFromRgb(0xf0d58a);
inline const Color kPaper = ColorFromRgb(0xf6efdd);
inline const Color kPanel = ColorFromRgb(0x5b6e67);
inline const Color kRed = ColorFromRgb(0xe8604c);
inline const Color kGrey = ColorFromRgb(0xa9b1ad);
inline const Color kBrown = ColorFromRgb(0x5e4412);
// The light jade and red as a rich-text colour tag names them: counts that read on dark and mid-tone plates.
constexpr const char* kJadeTag = "6FD0A8";
constexpr const char* kRedTag = "E8604C";

// Font sizes of the text styles.
constexpr int kH1 = 44, kH2 = 34, kH3 = 30, kBody = 26, kSmall = 22;
}  // namespace theme

// Adds the engine's components and fields.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine::tpl
