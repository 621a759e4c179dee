#pragma once

// A level-20 role with the golem active at level 1 in the first fight slot, the ghost not yet active, two golem
// tokens and a few star stones, with the forms open.

namespace LumoGame::testing {

void FillFormSamples();

}  // namespace LumoGame::testing
