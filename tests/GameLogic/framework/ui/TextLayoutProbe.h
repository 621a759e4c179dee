#pragma once

// Finds the shown texts of a window that a player reads cut or crowded: letters drawn past the screen's edge, and
// a button's label that runs to (or past) the ends of its button.

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace LumoGame::testing {

// The room a button's label keeps from each end of the button, in screen units.
inline constexpr float kButtonLabelMargin = 8;

// One line for each shown text under `root` drawn past the edges of `screen` (the window's whole rectangle), and
// for each button label closer than `kButtonLabelMargin` to an end of its button.
std::vector<std::string> TextsCutOrCrowded(engine::Node& root);

}  // namespace LumoGame::testing
