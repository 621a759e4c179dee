#pragma once

// The monster kind lives with the other actor kinds.
#include "BattleCore/actors/kinds/MonsterEntity.h"
