#pragma once

// A role of level 20 holding Crane Wing at star 1, level 1 with its first slot set, and Eight Gates; three kinds
// of volume (102 once, 103 three times, 105 once), 30 volume chips, waking jade and enhance manuals.

#include <cstdint>

#include "GameProto/net/Formation.h"

namespace LumoGame {
class UIManager;
}

namespace LumoGame::testing {

net::CSZhenFaEntry SampleFormation(uint32_t id, uint32_t star, uint32_t level, uint32_t wakeUp = 0);
void FillFormationSamples();
// Opens the window through the formation interface's event, as the game does.
void OpenFormationWindow(UIManager& mgr, const char* which);

}  // namespace LumoGame::testing
