#pragma once

// At server time 1,800,000,000, a level-30 role in Azure Peak as an inner disciple with 500 contribution: three of five
// gold donations made today, the salary not yet taken, the sweeping task running, no cultivation, favour with three
// NPCs, seven plum teas and three hairpins in the bag, and two open encounters.

#include <cstdint>

#include "GameProto/net/Sect.h"

namespace LumoGame::testing {

void FillSectSamples();
// The NPC entry of a favour level and points, with the favour levels whose reward was claimed.
net::CSMenPaiNpcEntry SectNpc(uint32_t npcId, uint32_t level, uint32_t points, std::vector<uint32_t> claimed = {});
// A push of the parts given; the others stay absent.
void PushSectBase(uint32_t menPaiId, uint32_t office);

}  // namespace LumoGame::testing
