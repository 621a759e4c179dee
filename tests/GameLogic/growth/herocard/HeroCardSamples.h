#pragma once

// Sample state of the hero cards for the window tests: a role of level 30 with tokens, five cards held, the
// first bond active, chips and both draw states, and a five-card draw result.

#include "GameProto/net/HeroCard.h"

namespace LumoGame::testing {

void FillHeroCardSamples();
net::CSTakeCardTakeRes HeroCardDrawSample();

}  // namespace LumoGame::testing
