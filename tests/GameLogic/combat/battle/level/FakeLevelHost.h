/*
 * Gives level tests a battle host without a real battle behind it. Questions are answered from
 * public fields that a test can set, or with fixed values, and the calls that matter to the tests
 * are recorded in the order they arrive. A test points levelMgr at its own manager and registers
 * the host through SetLevelBattleHost before it runs any level code.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameProto/net/Common.h"

namespace LumoGame::testing {

// The battle system as the level manager sees it, with a kernel that can be told to fail.
class FakeLevelHost : public ILevelBattleHost {
 public:
  // Dereferences a pointer that starts out null, so the fixture has to set levelMgr before
  // anything asks for the manager.
  LevelMgr& GetLevelMgr() override { return *levelMgr; }
  BattleRunDataList& RunDatas() override { return runs; }
  bool HasMainPlayerEntity() const override { return true; }
  bool IsInBattle() const override { return true; }
  bool IsMultiPlayer() const override { return false; }
  bool IsEndless() const override { return endless; }
  bool IsWorldBoss() const override { return worldBoss; }
  uint64_t GID() const override { return 1; }
  bool CanRelive() const override { return canRelive; }
  void StopBattle(int32_t reason) override { stops.push_back(reason); }
  void LeaveBattle(bool jumpMain) override { leaves.push_back(jumpMain); }
  // Only the result code is kept, which is enough to tell which refusal arrived.
  void OnFinLevelFailed(const net::ProtoResult& result) override { failures.push_back(result.Ret); }
  const std::vector<std::string>& BattleGmList() const override { return gm; }
  engine::Transform* TransBattleRoot() override { return nullptr; }
  // Picks the entry of a map's background and scrolling scene lists that the preload fetches.
  int32_t GetPackageMapResIndex() const override { return mapVariant; }
  void StartLevel(const net::CSNotifyEnterLevel&) override {}
  void OnLevelEnd(int32_t reason) override { levelEnds.push_back(reason); }
  BattleCore::ActorEntity* GetMainPlayerEntity() const override { return mainPlayer; }
  // Null unless a test supplies a camera; LevelMgrTest starts levels both with and without one.
  CameraMgr* GetCameraMgr() const override { return camera; }
  void CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus&) override {}
  void SyncPlayerAttr(uint64_t, const BattleRunData&) override {}
  void SyncPlayerData(uint64_t, int32_t, int32_t, int32_t, int32_t) override {}
  void SyncPlayerSkill(uint64_t, uint32_t) override {}
  bool InitBattle(const BattleCore::StartLevelParam&, const BattleParam&) override {
    // Counted before the answer, so a failed start counts as an attempt too.
    ++inits;
    return initSucceeds;
  }
  bool IsCurrBattleFinish() const override { return false; }
  void SendBattleGm(const std::string& line) override { sentGm.push_back(line); }
  void TeammateFinLevel(uint64_t) override {}
  // Refuses to fill the report of a finished level. LevelMgr::OnLevelEnd then has nothing to send
  // and ends in OnFinLevelFailed, the path that LevelMgrTest checks.
  bool FillCSLevelStartParam(net::CSBattleLevelStartParam&, net::CSBattlePackData&,
                             net::CSBattlePlayerRunCheckData&) override {
    return false;
  }
  float GetBattleTime() const override { return 0; }
  uint32_t TakePauseTime() override { return 0; }
  uint32_t GetRemainTime() const override { return 0; }
  std::vector<std::pair<uint32_t, uint32_t>> GetPlayerSkillParams() const override { return {}; }
  void SaveRecordFile(const net::CSLevelFinStageClientData&) override {}

  // Not owned, like the camera and the main player below: the test keeps these objects alive while
  // the host is in use.
  LevelMgr* levelMgr = nullptr;
  BattleRunDataList runs;
  bool canRelive = true;
  bool initSucceeds = true;
  int inits = 0;
  std::vector<int32_t> stops;
  std::vector<bool> leaves;
  std::vector<int32_t> failures;  // the refusals the battle was left with
  int32_t mapVariant = 0;
  bool endless = false;
  bool worldBoss = false;
  // One line by default, so that a successful level start has something to pass to SendBattleGm
  // and a failed one visibly sends nothing.
  std::vector<std::string> gm{"addbuff 1"};
  std::vector<std::string> sentGm;
  std::vector<int32_t> levelEnds;
  BattleCore::ActorEntity* mainPlayer = nullptr;
  CameraMgr* camera = nullptr;
};

}  // namespace LumoGame::testing
