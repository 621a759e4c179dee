#pragma once

// A role with three friends (one online, one with 3 stamina gifts waiting), an application and a blocked
// player, as the friend windows and their tests show them.

namespace LumoGame::testing {

void FillFriendSamples();

}  // namespace LumoGame::testing
