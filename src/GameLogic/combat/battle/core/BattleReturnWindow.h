// The mode window a battle started from, opened again on the way home when the chapter type names no window.

#pragma once

#include <functional>

namespace LumoGame {

namespace BattleReturnWindow {

// The opener of the first mode window open now, or none when no such window is open.
std::function<void()> OpenerOfOpenWindow();

}  // namespace BattleReturnWindow

}  // namespace LumoGame
