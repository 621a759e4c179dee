// The battle kernel's headers that most of its sources include (the context, the actors, skills and levels and
// their tables, the battle log), precompiled after cmake/StdHeaders.h for lumo_BattleCore and its tests in the
// test preset (see cmake/ProjectPch.cmake). A header here, and everything it includes, rebuilds every kernel
// source when it changes: only the stable base goes here.

#include "ZavProtoBase/BLogger.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
