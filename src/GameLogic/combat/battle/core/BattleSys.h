#pragma once

// The battle session on the client: which level and chapter run, whether a battle runs and of which kind (single
// player, multi player, replay, client only), the players' run data, the pause counter and the time scale, the
// level-load task, the four ways a battle starts, and the tear-down when the player leaves it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/combat/battle/core/BattleCorePreCache.h"
#include "GameLogic/combat/battle/core/BattleSession.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelStartModes.h"
#include "GameLogic/combat/battle/relay/RelayBattleSession.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/input/InPutSys.h"
#include "Support/Ref.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace BattleCore {
class ActorEntity;
struct StartLevelParam;
}  // namespace BattleCore

namespace net {
struct CSBattleLevelStartParam;
struct CSBattlePackData;
struct CSBattlePlayerRunCheckData;
struct CSLevelFinStageClientData;
struct CSLevelVerifyBattleReq;
struct CSNotifyEnterLevel;
struct CSNotifyLevelRoomStatus;
struct CSPvpNotifyEnterBattle;
struct ProtoResult;
}  // namespace net

namespace ResDef {
struct ChapterConfig;
struct LevelBaseConfig;
}  // namespace ResDef

namespace LumoGame {

class BattleRunDataList;
class CameraMgr;
class LevelLogicVisual;
class LevelMgr;
class RelayBattleMgr;
struct BattleParam;
struct RelayBattleStartParam;
struct VisitStartParam;

enum class BattleClearType : int32_t {
  None = 0,
  Leave = 1,
  Visit = 2,
  EnterLevel = 3,
  Pvp = 4,
};

class BattleSys : public BaseLogicSys<BattleSys>,
                  public ILevelBattleHost,
                  public IBattleSession,
                  public IRelayBattleSession,
                  public IInputBattle,
                  public lumo::Tracked {
 public:
  BattleSys();
  ~BattleSys() override;

  bool OnInit() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  // Called by the kernel driver after the kernel input's late update.
  void OnAfterCoreUpdate() override;

  // Starting a battle.
  void StartLevel(const net::CSNotifyEnterLevel& resData) override;
  void StartPvp(const net::CSPvpNotifyEnterBattle& resData);
  void StartBattleClient(uint32_t levelID);
  void StartVisitLevel(const std::string& filePath);
  void ReqLevelVerifyBattle(const std::vector<uint8_t>& bytes);
  int32_t PrepareVisitLevel(const net::CSLevelVerifyBattleReq& record);
  void CreateVisitBattle(const net::CSLevelVerifyBattleReq& record, std::shared_ptr<VisitStartParam> visitParam);
  void StartLevelForClient(uint32_t levelID, int32_t randSeed);
  void EnterLevel(uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                  std::shared_ptr<RelayBattleStartParam> relayParam, std::shared_ptr<VisitStartParam> visitParam,
                  LevelModeParams modes);
  void EnterLevelFromRelay(uint32_t battleSeq, uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                           std::shared_ptr<RelayBattleStartParam> relayParam) override;
  void CancelLevelByRelay(uint32_t battleSeq) override;
  bool IsWaitingExitHome() const override;
  uint64_t RelayRoleId() const override;
  RelayBattleMgr& GetRelayMgr() { return *m_relayMgr; }
  bool ChangeChapter(uint32_t levelID);

  // Ending a battle.
  void StopBattle(int32_t reason) override;
  void StopBattleDelayTime(int32_t reason);
  void OnFinLevelFailed(const net::ProtoResult* result);
  void OnFinLevelFailed(const net::ProtoResult& result) override { OnFinLevelFailed(&result); }
  void LeaveBattle(bool jumpMain) override;
  void BackToHome();
  void OnLevelEnd(int32_t reason) override;
  void CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus& resBody) override;

  // Time and frame rate.
  bool IsPause() const { return m_isPause; }
  void SetIsPause(bool pause);
  bool TwiceSpeed() const { return m_twiceSpeed; }
  void SetTwiceSpeed(bool on);
  void ReCalcTimeScale();
  void TryShowPauseUI();
  bool CurLevelIsSupportMuliltSpeed() const;
  int32_t GetBattleFrameRate() const;
  static int32_t GetH5OrMiniFrameRate();
  static int32_t GetOutBattleFrameRate();
  float GetBattleTime() const override;
  // The time the battle's clock and its result show: the running time, stopped where the level ended (the time
  // its report sends).
  float GetShownBattleTime() const;
  int32_t PauseCount() const { return m_pauseCount; }

  // Accessors.
  CameraMgr* GetCameraMgr() const override;
  CameraMgr& CameraManager();
  void InitCameraMgr();
  LevelMgr& GetLevelMgr() override { return *m_levelMgr; }
  BattleCorePreCache& PreCache() { return m_cache; }
  const ResDef::LevelBaseConfig* GetCurLevelBaseCfg() const { return m_curLevelCfg; }
  const ResDef::ChapterConfig* GetCurChapterCfg() const { return m_curChapterCfg; }
  uint32_t CurLevelID() const { return m_currLevelID; }
  uint32_t RunningLevelId() const override { return m_currLevelID; }
  void UpdateWorldBossHP(uint32_t bossID, int32_t currHP, int32_t hpCount) override;
  int32_t CurChapter() const { return m_currChapter; }
  bool IsInBattle() const override { return m_isInBattle; }
  bool IsSingle() const { return m_isInBattle && m_isSingleMode; }
  bool IsMulti() const override { return m_isInBattle && !m_isSingleMode; }
  bool IsVisitMode() const { return m_isVisitMode; }
  bool IsClientOnly() const { return m_clientOnly; }
  bool HasTeammate() const { return m_hasTeammate; }
  bool IsOnShowJueJi() const override { return m_isOnShowJueJi; }
  void SetOnShowJueJi(bool on) { m_isOnShowJueJi = on; }
  uint64_t GID() const override { return m_gid; }
  bool IsAutoSelec() const { return m_isAutoSelec; }
  void SetIsAutoSelec(bool on) { m_isAutoSelec = on; }
  bool IsQuickSelecPanel() const { return m_isQuickSelecPanel; }
  void SetIsQuickSelecPanel(bool on) { m_isQuickSelecPanel = on; }
  bool IsIgnoreLearnSkill() const { return m_isIgnoreLearnSkill; }
  void SetIsIgnoreLearnSkill(bool on) { m_isIgnoreLearnSkill = on; }
  BattleClearType ClearType() const { return m_clearType; }
  uint32_t CurrBattleSeq() const { return m_currBattleSeq; }
  bool IsLoading() const { return m_loadCorout.has_value() && m_loadCorout->IsRunning(); }
  BattleRunDataList& RunDatas() override { return *m_listRunData; }
  BattleCore::ActorEntity* GetMainPlayerEntity() const override;
  std::string RunDataDiagnostics() const override;
  LevelLogicVisual& LogicVisual() { return *m_logicVisual; }
  int32_t GetPackageMapResIndex() const override;
  static int32_t GetGuideRandSeed();
  float GetBattleMonsterRunTime() const;
  float GetMaxRefreshMonsterTime() const;
  float GetCurBattleLimitTime() const;
  // The battle's progress: the wave its level logic has reached (endless waves count on from the entered one); 0
  // outside a battle and in a level that counts no waves.
  int32_t GetCurProcess() const;
  // The developer command's view of the controlled actor's target: a line "name     value" for each shown
  // attribute that is set; empty without a target.
  std::string GetCurBossAttrData() const;
  // One attribute of the entity as text: integers as such, the maximum MP in the fixed-point number's own form,
  // the other fixed-point values as decimals; empty for no entity and for the types the command does not show.
  static std::string GetCurBossAttrDataByAttrID(const BattleCore::ActorEntity* entity, int32_t type);

  // What the level manager asks of the session and the kernel.
  bool HasMainPlayerEntity() const override { return GetMainPlayerEntity() != nullptr; }
  bool IsMultiPlayer() const override { return IsMulti(); }
  bool CanRelive() const override;
  // Relives the level still allows, and relives the player used.
  int32_t GetLeftReliveCnt() const;
  int32_t GetReliveCnt() const;
  // Counts one relive and relives the player (DoRelive).
  void TryRelive(uint32_t reliveType);
  // Sends the relive command to the kernel, plays the revive sound and closes the relive windows.
  void DoRelive(uint32_t reliveType);
  // Re-rolls of the random-skill choice the own player used, and the re-rolls the level allows.
  int32_t GetUseRerandSkillCount() const;
  int32_t GetMaxRerandSkillCount() const;
  // The start time of the running world-boss level, 0 outside one.
  uint32_t CurWorBossLevelTime() const { return m_curWorBossLevelTime; }
  void SyncPlayerAttr(uint64_t roleId, const BattleRunData& run) override;
  void SyncPlayerData(uint64_t roleId, int32_t hp, int32_t reliveNum, int32_t noDeathCount, int32_t shield) override;
  void SyncPlayerSkill(uint64_t roleId, uint32_t skillId) override;
  const std::vector<std::string>& BattleGmList() const override { return m_battleGMList; }
  engine::Transform* TransBattleRoot() override;
  bool InitBattle(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam) override;
  bool IsCurrBattleFinish() const override;
  void SendBattleGm(const std::string& line) override;
  void TeammateFinLevel(uint64_t quitRoleId) override;
  bool FillCSLevelStartParam(net::CSBattleLevelStartParam& startParam, net::CSBattlePackData& input,
                             net::CSBattlePlayerRunCheckData& check) override;
  uint32_t TakePauseTime() override;
  uint32_t GetRemainTime() const override;
  std::vector<std::pair<uint32_t, uint32_t>> GetPlayerSkillParams() const override;
  void SaveRecordFile(const net::CSLevelFinStageClientData& data) override;

  // What the input system asks of the battle.
  bool IsLevelLoaded() const override;
  engine::Camera* BattleCamera() const override;
  void SetRuntimeInput(bool move, std::optional<engine::Vec2> dir) override;
  // A tap on the map in the god-tree mode: the build slot under it opens its panel.
  void OnClickScreen(const engine::Vec3& worldPos) override;

  // Developer commands.
  void AddBattleGM(const std::string& line);
  const std::vector<std::string>& GetBattleGMList() const { return m_battleGMList; }

  // Mode predicates, by chapter type; all false without a chapter row.
  bool IsEndless() const override { return ChapterTypeIs(2); }
  bool IsWorldBoss() const override { return ChapterTypeIs(3); }
  bool IsNormal() const { return ChapterTypeIs(1) || ChapterTypeIs(4) || ChapterTypeIs(6); }
  bool IsWuGuanZhengBa() const override { return ChapterTypeIs(5); }
  bool IsMysticalGrotto() const { return ChapterTypeIs(6); }
  bool IsXianDaoXunDan() const override { return ChapterTypeIs(7); }
  bool IsGodTree() const override { return ChapterTypeIs(8); }
  // A PvP battle is one whose running level logic keeps the players' PvP records; no level of this system
  // starts one, as a PvP battle needs the PvP chapter.
  bool IsPvp() const;
  // The secret realm is the chapter its parameter names; a hell level is a level of a hell-difficulty chapter.
  bool IsMiJing() const override;
  void ReportModeFinish() override;
  bool IsForever() const { return false; }
  bool IsCustomBoss() const { return false; }
  bool IsHellLevel() const;
  bool IsGuardBlitz() const { return false; }
  bool IsPengPengTuTeng() const { return false; }

  // The world-boss counters written by the player world-boss push.
  int32_t m_curBuyWorldBossFightCnt = 0;
  int32_t m_curWatchADWorldBossFightCnt = 0;
  int32_t m_curWorldBossFightCnt = 0;
  int32_t m_curWorldBossLastCnt = 0;
  int32_t m_curMaxDamageCount = 0;
  int32_t m_curTotalDamage = 0;
  uint32_t m_curWorBossLevelTime = 0;
  int64_t m_curLevelFightBossAtkValue = 0;
  std::vector<uint32_t> XYSkillList;

  // Engine objects that parent the battle's visuals.
  engine::Node* GoBattleRoot() const { return m_goBattleRoot.Get(); }
  engine::Node* GoActorRoot() const { return m_goActorRoot.Get(); }
  // The parents of actor visuals, of obstacles and map items, and of collectibles; null before the roots exist.
  engine::Transform* TransActorRoot() const;
  engine::Transform* TransSceneRoot() const;
  engine::Transform* TransCollectItemRoot() const;

 private:
  struct LoadRequest;

  bool ChapterTypeIs(int32_t type) const;
  void ClearRunData(BattleClearType type);
  void SetBattleFrameRate(bool relay);
  void SetClientBattleFrameRate();
  void OnLoadingShown(std::shared_ptr<LoadRequest> request);
  engine::Task CortStartLevel(std::shared_ptr<LoadRequest> request);
  void FinishLoading(bool started);
  void StopLoadTask();
  // The mode window of the chapter type left opens once home shows; the left level's rows are gone by then.
  void ShowHomeAfterLeave(int32_t chapterType);
  void OnLevelbattleGameMianUIShow(int32_t chapterType);
  void CreateRoots();
  LevelModeParams ModesFromStart(const net::CSNotifyEnterLevel& resData);
  void OnRelayStartFailed();

  // The run data, the managers, the level-event visual and the cached pushes are held through pointers, made with
  // the system and kept to its end, so that this header, which many windows include, needs only their
  // declarations.
  std::unique_ptr<BattleRunDataList> m_listRunData;
  std::unique_ptr<LevelMgr> m_levelMgr;
  std::unique_ptr<RelayBattleMgr> m_relayMgr;
  lumo::Ref<engine::Node> m_goBattleRoot;
  lumo::Ref<engine::Node> m_goActorRoot;
  lumo::Ref<engine::Node> m_sceneRoot;
  lumo::Ref<engine::Node> m_collectItemRoot;
  std::unique_ptr<CameraMgr> m_cameraMgr;
  const ResDef::ChapterConfig* m_curChapterCfg = nullptr;
  const ResDef::LevelBaseConfig* m_curLevelCfg = nullptr;
  std::unique_ptr<LevelLogicVisual> m_logicVisual;  // the one level event visual of all battles
  int32_t m_currChapter = 0;
  uint32_t m_currLevelID = 0;
  int32_t m_battleStatus = 0;
  GameTimerPtr m_battleEndTimer;
  bool m_twiceSpeed = false;
  bool m_isPause = false;
  int32_t m_pauseCount = 0;
  bool m_isAutoSelec = false;
  bool m_isQuickSelecPanel = false;
  bool m_isOnShowJueJi = false;
  bool m_hasTeammate = false;
  bool m_clientOnly = false;
  std::vector<std::string> m_battleGMList;
  std::optional<GameCoroutine> m_loadCorout;
  bool m_isIgnoreLearnSkill = false;
  bool m_isInBattle = false;
  bool m_isSingleMode = false;
  bool m_isVisitMode = false;
  int32_t m_pvpNotifyTime = 0;
  int32_t m_levelNotifyTime = 0;
  std::unique_ptr<net::CSPvpNotifyEnterBattle> m_pvpNotifyEnterCache;
  std::unique_ptr<net::CSNotifyEnterLevel> m_levelNotifyEnterCache;
  uint64_t m_gid = 0;
  BattleClearType m_clearType = BattleClearType::None;
  uint32_t m_currBattleSeq = 1;
  BattleCorePreCache m_cache;
  // The replay or relay of the level being loaded, handed to the kernel driver when the level manager starts it.
  std::shared_ptr<LoadRequest> m_loading;
};

}  // namespace LumoGame
