#pragma once

// A role of level 20 holding five rubies, two stacks of mount skill books and the herbs of a pill, with the compound
// window, pill cooking and the mount-skill compound open.

namespace LumoGame {
class UIManager;
}

namespace LumoGame::testing {

void FillCompoundSamples();
// The compound window on a tab: 1 with three rubies picked, 2 with the Qi pill chosen, 3 with a book picked.
void OpenCompound(UIManager& mgr, int tab);
// The gem result of three rubies, after its opening animation.
void OpenCompoundResult(UIManager& mgr);

}  // namespace LumoGame::testing
