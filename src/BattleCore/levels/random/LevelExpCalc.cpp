/*
 * Works out a player's new level and leftover experience from a raw gain, reading the actor
 * without changing it. Old and new values leave together in one callback, and without a callback
 * the result is dropped.
 */
#include "BattleCore/levels/random/LevelExpCalc.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"

namespace BattleCore {

void LevelExpCalc::AddExp(ActorEntity* actor, int32_t exp) {
  if (!m_owner || !actor) return;
  const ActorData& data = actor->Data();
  const int32_t gain = (FP(exp) * (FP::One + data.AttrData().AddExpRatio)).AsInt();
  const LevelBaseConfig* level = m_owner->GetCurLevelBaseCfg();
  if (!level) return;
  int32_t e = data.Exp() + gain;
  int32_t lv = data.ExpLevel();
  // Each step climbs to a higher level of a finite table, so the climb ends at its last row.
  while (const BattleLvUpConfig* row = LevelCfgMgr::Instance().GetLvUpConfig(level->UpLevelID, lv)) {
    // A row's Exp is the price of leaving that level, and meeting it exactly is enough. With
    // prices 100 and 150, a total of 280 at level 1 ends at level 3 with 30 left.
    if (e < row->Exp) break;
    ++lv;
    e -= row->Exp;
  }
  // A level without a row is the top, where leftover experience is discarded.
  if (!LevelCfgMgr::Instance().GetLvUpConfig(level->UpLevelID, lv)) e = 0;
  if (!m_expChangeCallBack) return;
  ExpParam param;
  const ActorEntityCreateData* created = actor->CreateData();
  param.roleId = created && created->m_playerParam ? created->m_playerParam->roleId : 0;
  param.oldLv = data.ExpLevel();
  param.oldExp = data.Exp();
  param.newLv = lv;
  param.newExp = e;
  param.loseExpVal = 0;
  m_expChangeCallBack(*actor, param);
}

}  // namespace BattleCore
