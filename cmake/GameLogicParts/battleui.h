// The battle's headers, which nearly every source of the battle screens includes, precompiled for src/GameLogic/
// battleui/ after cmake/GameHeaders.h. A header here rebuilds every source of the folder when it changes, as most
// of them would rebuild anyway.
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
