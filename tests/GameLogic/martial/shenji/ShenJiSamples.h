#pragma once

// A role of level 30 with ShenJi materials and the push of its ShenJi: the Bronze Golem at level 2 wearing the
// Thunder Frame (star 2), the Thunder Drum and Jade Crossbow fresh, the Jade Frame at star 1, the storm blueprint
// in the bag and the first fetter at level 1.

#include "GameProto/net/ShenJi.h"

namespace LumoGame::testing {

net::CSNotifyShenJiData SampleShenJiPush();
void FillShenJiSamples();

}  // namespace LumoGame::testing
