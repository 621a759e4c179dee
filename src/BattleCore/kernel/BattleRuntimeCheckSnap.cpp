/*
 * Copies a running battle's results into fixed per-player entries that can be read later without
 * the battle. Refresh walks the player list and fills each entry in two passes: FillPlayer takes
 * the values common to every mode, FillModeExtras those of the current level type. It then counts
 * the living monsters on the defending side. Entries are reused from one Refresh to the next, so
 * only those below m_playerCount belong to the latest one.
 */
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

namespace BattleCore {

// Linear search by role id, null when the role has no record. The pointer goes into
// PlayerBattleInfos, so it must not be kept across a change to that vector.
const BattlePvpPlayerInfo* BattlePvpLevelData::GetPlayerBattleInfo(uint64_t roleId) const {
  for (const auto& info : PlayerBattleInfos)
    if (info.RoleId == roleId) return &info;
  return nullptr;
}

namespace {

void FillPlayer(BattlePlayRuntimeData& entry, const PlayerEntity& player) {
  const ActorData& data = player.Data();
  entry.m_roleID = player.m_roleId;
  entry.m_actorID = player.ActorID();
  entry.m_HP = data.HP();
  entry.m_MP = data.MP();
  entry.m_autoReliveNum = data.AutoReliveCnt;
  entry.m_totalReliveNum = data.TotalReliveCnt;
  entry.NoDeathCount = data.NoDeathCount();
  entry.Shield = data.Shield();
  entry.TotalUseZhaoShiNum = data.TotalUseZhaoShiNum();
  entry.m_killMonsterNum = player.m_killMonsterNumber;
  entry.m_damage = player.RealTotalDamage();
  entry.m_maxDamageCount = player.RealTotalDamageCnt;
  if (ActorBootyCmpt* booty = player.GetBootyMgr()) {
    // The entry gets a vector of its own, so booty gained after the refresh does not alter the
    // snapshot.
    entry.m_bootAwardCfgs = std::make_shared<std::vector<BootyConfig>>(booty->FinalBootyAward());
    entry.m_gold = static_cast<uint64_t>(booty->Gold);
  }
  if (const RandomSkillCmpt* random = player.GetRandomSkillCmpt())
    entry.m_levelSkillParam = std::make_shared<std::vector<SkillData>>(random->GetLevelCacheSkill());
}

// The flags are cleared first because the entry may still hold an earlier refresh's values. All
// four cases test the same level type, so at most one flag ends up true. Extra data under a false
// flag is not reset, so readers must check the flag first.
void FillModeExtras(BattlePlayRuntimeData& entry, const PlayerEntity& player, BattleLevelLogic* logic) {
  entry.HavePvpExtraData = false;
  entry.HaveWuJinLevelData = false;
  entry.HaveWorldBossLevelData = false;
  entry.HaveWuGuanLevelData = false;
  if (!logic) return;
  if (logic->m_levelLogicType == LevelLogicType::PVPLevelType) {
    BattleLogicData* data = logic->GetBattleLogicData();
    const BattlePvpPlayerInfo* info =
        data && data->HavePvpLevelData ? data->m_battlePvpLevelData.GetPlayerBattleInfo(player.m_roleId) : nullptr;
    // Stays without PvP data unless the level has logic data, its PvP part is present and this
    // role has a record there.
    if (info) {
      entry.HavePvpExtraData = true;
      // LastKillTime is stored as whole thousandths: a fixed-point 12.5 becomes 12500.
      entry.m_pvpExtraData = {.KillCnt = info->BattleRecore.KillCnt,
                              .DiedCnt = info->BattleRecore.DiedCnt,
                              .Level = info->Level,
                              .LastKillTime = (info->BattleRecore.LastKillTime * FP(1000)).AsInt(),
                              .AssistCnt = info->BattleRecore.AssistKillCnt};
    }
  }
  if (logic->m_levelLogicType == LevelLogicType::WuJinLevelType) {
    entry.HaveWuJinLevelData = true;
    entry.m_wujinExtraData = {.Wave = logic->GetCurWave(),
                              .ReRandomSkillCount = logic->GetCurReRandomSkillCount(),
                              .CurLevelPlayerWaveCount = logic->GetCurLevelPlayWaveCount()};
  }
  if (logic->m_levelLogicType == LevelLogicType::WorldBossLevelType) {
    entry.HaveWorldBossLevelData = true;
    entry.m_worldBossExtraData.m_skillDatas = logic->GetWorldBossReRollSkills(player.m_roleId);
  }
  if (logic->m_levelLogicType == LevelLogicType::WuGuanZhengBaLevelType && logic->GetWuGuanZhengBaParam()) {
    const WuGuanZhengBaParam& param = *logic->GetWuGuanZhengBaParam();
    entry.HaveWuGuanLevelData = true;
    entry.m_wuGuanExtraData = {
        .RivalRoleID = param.RivalRoleID,
        .BattleUnitNum = param.BattleUnitNum,
        .BattleUnitList = std::make_shared<std::vector<WuGuanBattleUnitEntry>>(param.BattleUnitList),
        .AtkAddRatio = param.AtkAddRatio,
        .HPAddRatio = param.HPAddRatio,
        .ReduceDamageRatio = param.ReduceDamageRatio};
  }
}

}  // namespace

void BattleRuntimeCheckSnap::Refresh(Battle& battle) {
  m_playerCount = 0;
  BattleContext& context = battle.Context();
  ActorEntityMgr* actors = context.actorMgr;
  if (!actors) return;
  for (PlayerEntity* player : actors->m_listPlayer) {
    // m_playerData has kMaxPlayers slots. With eight players in the list, the first six get
    // entries and the count stays at 6.
    if (m_playerCount >= kMaxPlayers) break;
    BattlePlayRuntimeData& entry = m_playerData[m_playerCount];
    FillPlayer(entry, *player);
    FillModeExtras(entry, *player, battle.Logic());
    entry.HaveMysticalGrottoData = false;
    entry.HaveXianDaoLevelData = false;
    ++m_playerCount;
  }
  m_monsterCount = 0;
  // A null list leaves the count at 0. Actors that are destroyed, dead or not monsters are
  // skipped.
  if (const auto* defenders = actors->GetAllActorsBySide(ActorEntitySide::SideDef)) {
    for (const ActorEntity* actor : *defenders)
      if (!actor->IsDestroyed() && !actor->IsDied() && actor->ActorType() == ActorEntityType::eMonster)
        ++m_monsterCount;
  }
}

}  // namespace BattleCore
