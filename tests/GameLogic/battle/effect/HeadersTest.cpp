#include <gtest/gtest.h>

#include "GameLogic/battle/effect/EffectPos.h"
#include "GameLogic/battle/effect/EffectSys.h"
#include "GameLogic/battle/visual/BulletVisual.h"
#include "GameLogic/battle/visual/CameraMgr.h"
#include "GameLogic/battle/visual/LightChainBulletVisual.h"
#include "GameLogic/input/InPutSys.h"
