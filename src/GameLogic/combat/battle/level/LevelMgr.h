#pragma once

// Keeps the status of the level the battle session runs, from loading to the return home: prepares the start
// data and map, starts the level on the kernel, reports its end with the finish request and sends that request
// again until the server answers, delays the relive check, and clears what belongs to the level when it is left.
// The battle system owns the one instance.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "Engine/tasks/Task.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelStartModes.h"
#include "GameLogic/combat/battle/level/LevelStatus.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameProto/CSPkg.h"
#include "Support/Ref.h"

namespace ResDef {
struct MapConfig;
struct LevelBaseConfig;
}  // namespace ResDef

namespace LumoGame {

class BattleLearnSkillCtrl;
class ScrollSceneSys;

class LevelMgr : public lumo::Tracked {
 public:
  LevelMgr();
  ~LevelMgr();
  LevelMgr(const LevelMgr&) = delete;
  LevelMgr& operator=(const LevelMgr&) = delete;

  void Init();
  // The queue of the battle's skill choices.
  BattleLearnSkillCtrl& LearnSkillCtrl() { return *m_learnSkillCtrl; }

  LevelStatus Status() const { return m_status; }
  // A value equal to the current one changes nothing, not even the status time.
  void SetStatus(LevelStatus status);
  bool IsLoadedStatus() const;
  const ResDef::MapConfig* CurrMapCfg() const { return m_mapCfg; }
  const ResDef::LevelBaseConfig* CurrLevelBase() const { return m_levelBase; }
  const BattleCore::StartLevelParam* CurrStartParam() const { return m_startParam.get(); }
  uint32_t GetCurMapId() const;
  bool IsBattleFinished() const;
  bool IsBossLevel() const { return false; }
  // Read by the screens; nothing sets it.
  bool IsLevelClear = false;

  // Level start, in the order the battle system's level-start task calls them.
  bool PrepareStartLevel(uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                         const LevelModeParams& modeParams);
  // The web edition's preload of the map group's backgrounds, colliders, level data and scrolling scenes.
  engine::Task PreloadLevelDataWebGL(uint32_t mapGroupID);
  void BeforeStartLevelLogic(uint32_t mapGroupID);
  // False when the kernel battle could not be created; the caller leaves the battle then.
  bool StartLevel(uint32_t levelID, const BattleParam& battleParam);

  void OnLevelEnd(int32_t reason);
  void SetWaitFinLevelReq(const net::CSPkg* csPkg);
  void OnUpdate();
  bool IsStatusTimeout() const;
  void LeaveLevel();
  // The finish request waiting for its answer, or null.
  const net::CSPkg* WaitReqPkg() const { return m_waitReqPkg.get(); }
  float StatusTime() const { return m_statusTime; }
  // The battle's time when its level ended, the time its report gives; none while the level runs.
  std::optional<float> EndTime() const { return m_endTime; }

  void ShowReliveUI();
  void CheckRelive();

  void AddPreloadAsset(const std::string& path);
  std::shared_ptr<BattleCore::StartLevelParam> CreateLevelParam(uint32_t levelID, const BattleParam& battleParam,
                                                                bool isAutoFinish,
                                                                const LevelModeParams& modeParams) const;
  bool InitBattleCore(const BattleParam& battleParam);
  void CreateScrollSceneGo();
  void ScrollSceneGoUpdate();
  ScrollSceneSys* ScrollScene() const { return m_scrollSceneSys.get(); }

 private:
  void AddMapPreloads(const ResDef::MapConfig& map, int32_t variant);
  bool FailLoading(const std::string& message);

  LevelStatus m_status = LevelStatus::StatusInit;
  float m_statusTime = 0;
  std::optional<float> m_endTime;
  std::unique_ptr<net::CSPkg> m_waitReqPkg;
  const ResDef::MapConfig* m_mapCfg = nullptr;
  const ResDef::LevelBaseConfig* m_levelBase = nullptr;
  std::unique_ptr<ScrollSceneSys> m_scrollSceneSys;
  std::unique_ptr<BattleLearnSkillCtrl> m_learnSkillCtrl;
  GameTimerPtr m_checkReliveTimer;
  std::shared_ptr<BattleCore::StartLevelParam> m_startParam;
};

// The resource path of a map item, for the pre-cache.
class LevelItemPreloadHelper {
 public:
  static std::optional<std::string> GetItemResPath(uint32_t itemId);
};

}  // namespace LumoGame
