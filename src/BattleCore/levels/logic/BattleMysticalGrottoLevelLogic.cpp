/*
 * Runs a timed wave level whose first player starts with the buffs, skills and weapon level of a
 * grotto record. OnStart keeps a pointer to that record and reads the weapon level from it;
 * OnGameStart creates the players, applies the record to the first one and only then starts the
 * waves. Without a record the level runs as plain waves.
 */
#include "BattleCore/levels/logic/BattleMysticalGrottoLevelLogic.h"

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "BattleCore/skills/SubSkillMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

BattleMysticalGrottoLevelLogic::BattleMysticalGrottoLevelLogic() {
  m_levelLogicType = LevelLogicType::MysticalGrottoLevelType;
}

bool BattleMysticalGrottoLevelLogic::OnInit() {
  CreateModeParts();
  CreateBornPosMgr();
  SubscribeActorEvents();
  return true;
}

bool BattleMysticalGrottoLevelLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  // The grotto grants its buffs and skills to the first player; a start without one cannot run.
  if (startParam.m_mysticalGrottoCsParam && startParam.GetPlayerCnt() == 0) {
    BLogger::Warning("grotto level {0} has no player in its start data; the level cannot start", levelId);
    return false;
  }
  // Set before StartTimedLevel, so whatever that call runs can already reach the record through
  // GeMysticalGrottoParam. The pointer does not own the record; m_startParam does.
  m_mysticalGrottoParam = m_startParam.m_mysticalGrottoCsParam.get();
  if (!StartTimedLevel(levelId)) return false;
  if (m_mysticalGrottoParam) m_weaponLevel = m_mysticalGrottoParam->WeaponLevel;
  return true;
}

void BattleMysticalGrottoLevelLogic::OnGameStart() {
  StartCamera();
  CreatePlayers(true, true);
  const MysticalGrottoCsParam* param = GeMysticalGrottoParam();
  // Buffs come first, then skills, then the weapon skill, all before the first wave. The other
  // players receive nothing from the record.
  if (param && m_startParam.GetPlayerCnt() > 0) {
    const uint64_t roleId = m_startParam.GetPlayerParam(0)->roleId;
    AddGrottoBuffs(*param, roleId);
    LearnSkills(*param, roleId);
    LearnWeaponSkillAtLevel(roleId, static_cast<int32_t>(m_weaponLevel));
  }
  m_monsterMgr->StartSpawn(1);
}

void BattleMysticalGrottoLevelLogic::AddGrottoBuffs(const MysticalGrottoCsParam& param, uint64_t roleId) {
  PlayerEntity* player = FindPlayer(roleId);
  auto* buffs = player ? player->GetCmpt<BuffManger>() : nullptr;
  // A missing player or buff component drops the buffs without an error, and the level goes on.
  if (!buffs) return;
  // The count the server sent is kept within the list it sent.
  const size_t count = std::min<size_t>(param.BuffCnt, param.BuffList.size());
  for (size_t i = 0; i < count; ++i) buffs->AddBuff(static_cast<int32_t>(param.BuffList[i]), nullptr, false, 0);
}

void BattleMysticalGrottoLevelLogic::LearnSkills(const MysticalGrottoCsParam& param, uint64_t roleId) {
  const size_t count = std::min<size_t>(param.SkillCnt, param.SkillList.size());
  for (size_t j = 0; j < count; ++j) {
    const LevelBoxSkillData& skill = param.SkillList[j];
    // An empty entry is skipped but still uses up the count: with SkillCnt 3 and the ids 5, 0, 7,
    // 9, only 5 and 7 are learned.
    if (skill.SkillID == 0) continue;
    SyncPlayerSkillImpllevel(roleId, static_cast<uint32_t>(skill.SkillID), skill.SkillLv);
  }
}

void BattleMysticalGrottoLevelLogic::LearnWeaponSkillAtLevel(uint64_t roleId, int32_t level) {
  PlayerEntity* player = FindPlayer(roleId);
  if (!player) return;
  // The weapon skill is learned first, so that the sub skills are applied with its new level in
  // place.
  player->LearnWeaponSkillAtLevel(level);
  if (SkillCaster* caster = player->GetSkillCaster(); caster && caster->GetSubSkillMgr())
    caster->GetSubSkillMgr()->ApplyAllSubSkill();
}

void BattleMysticalGrottoLevelLogic::ClientLearnSkilllevel(uint64_t roleId, int32_t skillId, int32_t level) {
  SyncPlayerSkillImpllevel(roleId, static_cast<uint32_t>(skillId), level);
}

void BattleMysticalGrottoLevelLogic::OnRefusedPick(ActorEntity& actor, uint32_t gid, int32_t skillId) {
  BLogger::Warning("selectRandomSkill error! name:{0}, get gid:{1}, skillId:{2}", actor.GetActorName(), gid, skillId);
}

}  // namespace BattleCore
