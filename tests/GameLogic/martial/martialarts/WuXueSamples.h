#pragma once

// The martial-arts page's pieces on a panel of their own, as the page lays them out: the four type tabs with the
// inner arts chosen, the two slotted moves with the page's inner-force label, and the attribute lines.

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {
class UIManager;
}

namespace LumoGame::testing {

class WuXueShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuXueShelfUI";
};

// A role of level 12 that has learnt the inner art 101 (level 2) and the move 102, so that the vault art 103,
// which collects both, can be taken.
void FillWuXueSamples();
void OpenWuXueShelf(UIManager& mgr);

}  // namespace LumoGame::testing
