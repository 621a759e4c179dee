#pragma once

// The player kind lives with the other actor kinds.
#include "BattleCore/actors/kinds/PlayerEntity.h"
