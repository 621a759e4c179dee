#pragma once

// Finds what a player reads cut or crowded in a window: letters drawn past the screen's edge, a button's or tab's
// label that runs to (or past) the ends of its button, and the parts of a framed row or column that hang past it;
// and what a node draws, so that a test can tell a label lying on a picture.

#include <optional>
#include <string>
#include <vector>

#include "Engine/render/Color.h"

namespace engine {
class Node;
}

namespace LumoGame::testing {

// The room a button's or tab's label keeps from each end of it, in screen units.
inline constexpr float kButtonLabelMargin = 8;

// One line for each shown text under `root` drawn past the edges of `screen` (the window's whole rectangle), and
// for each button label closer than `kButtonLabelMargin` to an end of its button, and for each part of a framed
// row or column laid out past its frame.
std::vector<std::string> TextsCutOrCrowded(engine::Node& root);

// The screen rectangle that the shown graphics under a node cover: a text's letters as drawn, over all its lines,
// and an image's rectangle, clipped or not. None when nothing under the node is shown.
std::optional<engine::Rect> DrawnArea(engine::Node& node);

}  // namespace LumoGame::testing
