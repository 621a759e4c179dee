#pragma once

// What the level manager and the level messages need of the battle system and the kernel driver. The battle
// system implements it and installs itself with SetLevelBattleHost; tests install their own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BattleCore {
struct StartLevelParam;
class ActorEntity;
}  // namespace BattleCore

namespace engine {
class Transform;
}

namespace net {
struct CSBattleLevelStartParam;
struct CSBattlePackData;
struct CSBattlePlayerRunCheckData;
struct CSLevelFinStageClientData;
struct CSNotifyEnterLevel;
struct CSNotifyLevelRoomStatus;
struct ProtoResult;
}  // namespace net

namespace LumoGame {

struct BattleParam;
class BattleRunData;
class BattleRunDataList;
class LevelMgr;
class CameraMgr;

class ILevelBattleHost {
 public:
  virtual ~ILevelBattleHost() = default;

  // BattleSys: players and state of the running battle.
  virtual LevelMgr& GetLevelMgr() = 0;
  // The players of the running battle, in kernel order.
  virtual BattleRunDataList& RunDatas() = 0;
  virtual bool HasMainPlayerEntity() const = 0;
  // The controlled player's kernel entity, or null.
  virtual BattleCore::ActorEntity* GetMainPlayerEntity() const { return nullptr; }
  // The level logic ended the battle; the battle system hands the reason to the level manager.
  virtual void OnLevelEnd(int32_t reason);
  // What the session knows of the pushes that built the run data, for a report when a role's run data is missing.
  virtual std::string RunDataDiagnostics() const { return {}; }
  virtual bool IsEndless() const { return false; }
  virtual bool IsWorldBoss() const { return false; }
  virtual bool IsWuGuanZhengBa() const { return false; }
  virtual bool IsXianDaoXunDan() const { return false; }
  virtual bool IsMiJing() const { return false; }
  // Sends what a mode reports of its own just before the level's finish report (the secret realm's score).
  virtual void ReportModeFinish() {}
  virtual bool IsInBattle() const = 0;
  virtual bool IsMultiPlayer() const = 0;
  virtual uint64_t GID() const = 0;
  virtual bool CanRelive() const = 0;
  virtual void StopBattle(int32_t reason) = 0;
  virtual void LeaveBattle(bool jumpMain) = 0;
  virtual void OnFinLevelFailed(const net::ProtoResult& result) = 0;
  virtual void StartLevel(const net::CSNotifyEnterLevel& data) = 0;
  virtual void CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus& data) = 0;
  // Pushes server data into the running level logic.
  virtual void SyncPlayerAttr(uint64_t roleId, const BattleRunData& run) = 0;
  virtual void SyncPlayerData(uint64_t roleId, int32_t hp, int32_t reliveNum, int32_t noDeathCount, int32_t shield) = 0;
  virtual void SyncPlayerSkill(uint64_t roleId, uint32_t skillId) = 0;
  virtual const std::vector<std::string>& BattleGmList() const = 0;
  // The parent of the battle's scene objects, and the package's map resource variant.
  virtual engine::Transform* TransBattleRoot() = 0;
  virtual int32_t GetPackageMapResIndex() const = 0;
  // The battle camera's manager, or null.
  virtual CameraMgr* GetCameraMgr() const { return nullptr; }

  // BattleCoreSys: the kernel battle.
  virtual bool InitBattle(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam) = 0;
  virtual bool IsCurrBattleFinish() const = 0;
  virtual void SendBattleGm(const std::string& line) = 0;
  virtual void TeammateFinLevel(uint64_t quitRoleId) = 0;
  // The running level's id, and a world boss's HP moved to the server's value.
  virtual uint32_t RunningLevelId() const { return 0; }
  virtual void UpdateWorldBossHP(uint32_t bossID, int32_t currHP, int32_t hpCount) {}
  virtual bool FillCSLevelStartParam(net::CSBattleLevelStartParam& startParam, net::CSBattlePackData& input,
                                     net::CSBattlePlayerRunCheckData& check) = 0;
  virtual float GetBattleTime() const = 0;
  virtual uint32_t TakePauseTime() = 0;
  virtual uint32_t GetRemainTime() const = 0;
  // The controlled player's learned level skills, as (skill id, level).
  virtual std::vector<std::pair<uint32_t, uint32_t>> GetPlayerSkillParams() const = 0;
  virtual void SaveRecordFile(const net::CSLevelFinStageClientData& data) = 0;
};

// The installed host, or null before the battle system exists.
ILevelBattleHost* GetLevelBattleHost();
void SetLevelBattleHost(ILevelBattleHost* host);

}  // namespace LumoGame
