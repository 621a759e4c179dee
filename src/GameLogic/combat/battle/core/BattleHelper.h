#pragma once

// Converts between the server's records of a battle's participants and modes and the kernel's start records:
// message to kernel when a battle starts or a record is replayed, and the mode records back for the finish
// report.

#include <memory>

#include "GameProto/net/Battle.h"

namespace BattleCore {
struct GodTreeParam;
struct GodTreePlayerData;
struct MysticalGrottoCsParam;
struct PlayerCreateParam;
struct PlayerHorseData;
struct StartLevelParam;
struct WorldBossParam;
struct WuGuanZhengBaParam;
struct WuJingParam;
}  // namespace BattleCore

namespace LumoGame {

class BattleHelper {
 public:
  static constexpr int32_t kMaxPlayers = 6;

  static std::shared_ptr<BattleCore::StartLevelParam> CreateBattleParam(const net::CSBattleLevelStartParam& cs);
  static std::shared_ptr<BattleCore::PlayerCreateParam> GetPlayerCreateParamFromCSPlayerData(
      const net::CSBattleLevelPlayData& cs);

  // Message to kernel.
  static void WuJingParamFromCs(BattleCore::WuJingParam& data, const net::CSBattleLevelWuJingData& cs);
  static void WorldBossParamFromCs(BattleCore::WorldBossParam& data, const net::CSBattleLevelWorldBossData& cs);
  static void WuGuanZhengBaParamFromCs(BattleCore::WuGuanZhengBaParam& param, const net::CSBattleLevelWuGuanData& cs);
  static void MysticalGrottoParamFromCs(BattleCore::MysticalGrottoCsParam& param,
                                        const net::CSBattleLevelMysticalGrottoData& cs);
  static void GodTreeParamFromCs(BattleCore::GodTreeParam& param, const net::CSBattleGodTreeData& cs);
  static void GodTreePlayerDataFromCs(BattleCore::GodTreePlayerData& data, const net::CSBattleGodTreePlayerData& cs);
  static void CSHorseToPlayerHorse(const net::CSLevelActorHorseData& cs, BattleCore::PlayerHorseData& horse);

  // Kernel to message; false when the kernel list is longer than the record's array.
  static bool WuJingParamToCs(const BattleCore::WuJingParam& data, net::CSBattleLevelWuJingData& cs);
  static bool WorldBossParamToCs(const BattleCore::WorldBossParam& data, net::CSBattleLevelWorldBossData& cs);
  static bool WuGuanZhengBaParamToCs(const BattleCore::WuGuanZhengBaParam& param, net::CSBattleLevelWuGuanData& cs);
  static bool MysticalGrottoParamToCs(const BattleCore::MysticalGrottoCsParam& param,
                                      net::CSBattleLevelMysticalGrottoData& cs);
  static bool GodTreeParamToCs(const BattleCore::GodTreeParam& param, net::CSBattleGodTreeData& cs);
  static bool GodTreePlayerDataToCs(const BattleCore::GodTreePlayerData& data, net::CSBattleGodTreePlayerData& cs);
  static void PlayerHorseToCsHorse(const BattleCore::PlayerHorseData& horse, net::CSLevelActorHorseData& cs);
};

}  // namespace LumoGame
