/*
 * Walks the resources a level and its players need and has the kernel's cache helper record them
 * in a BattleCacheMetaData. FindMissing brackets that walk between BeginCollect and EndCollect,
 * then returns the missing list. CollectMeta opens no collection itself, so another caller can run
 * it inside its own. Moves are turned into skills through a table keyed by id and level.
 */
#include "GameLogic/combat/battle/core/BattleDataCheck.h"

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleCacheHelper.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "GameLogic/framework/config/ResTables.h"
#include "GameProto/res/MartialArt.h"

namespace LumoGame {

using namespace BattleCore;

namespace {

constexpr int32_t kPvpLevelType = static_cast<int32_t>(LevelLogicType::PVPLevelType);

// Loaded on first use and kept for the process.
const ResDef::WuXueLevelUpConfig* WuXueLevelUp(int32_t id, int32_t level) {
  static auto* table = [] {
    auto* made = new ResDictionary<uint64_t, ResDef::WuXueLevelUpConfig>();
    made->Init([](const ResDef::WuXueLevelUpConfig& row) {
      // Packs both numbers into one key: id 3 at level 2 gives (3 << 32) | 2. The casts through
      // uint32_t stop a negative level from sign-extending over the id, and the lookup below must
      // pack the same way.
      return (static_cast<uint64_t>(static_cast<uint32_t>(row.ID)) << 32) | static_cast<uint32_t>(row.Level);
    });
    return made;
  }();
  return table->Find((static_cast<uint64_t>(static_cast<uint32_t>(id)) << 32) | static_cast<uint32_t>(level));
}

}  // namespace

void BattleDataCheck::CollectMeta(const StartLevelParam& start, BattleCacheMetaData& meta) {
  BattleCacheHelper::CollectMonsterMeta(meta, start.m_levelID);
  const bool pvp = static_cast<int32_t>(start.LevelType) == kPvpLevelType;
  for (const auto& player : start.m_playerCreateParam) {
    BattleCacheHelper::CollectPlayerWeaponMeta(meta, player->weaponID, player->ModelID);
    auto collectMoves = [&meta](const auto& moves) {
      for (const ZhaoShiEntry& move : moves) {
        if (move.m_id <= 0) continue;
        if (const auto* row = WuXueLevelUp(move.m_id, move.m_level))
          BattleCacheHelper::CollectSkillMeta(meta, static_cast<uint32_t>(row->SkillID));
      }
    };
    // PVP gathers from the full move list, other level types from the slotted one.
    if (pvp) {
      collectMoves(player->m_allZhaoShiList);
    } else {
      collectMoves(player->m_zhaoShiList);
    }
    BattleCacheHelper::CollectPlayerMeta(meta, *player);
  }
}

std::vector<std::string> BattleDataCheck::FindMissing(const StartLevelParam& start) {
  BattleCacheMetaData meta;
  BattleCacheHelper::BeginCollect();
  BattleCacheHelper::CollectLevelFiles(meta, start.m_levelID);
  CollectMeta(start, meta);
  BattleCacheHelper::EndCollect();
  return meta.m_missingList;
}

}  // namespace LumoGame
