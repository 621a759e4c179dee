/*
 * Puts the state of the client's battle behind one logic system that other code queries through
 * small inline getters. The managers, run data and level visual are owned through unique pointers
 * and lent out as raw pointers or references, while the level and chapter rows are borrowed.
 * Single or multi player is answered from flags that count only while a battle runs, and the mode
 * predicates from the chapter row's type. A start carries its optional mode records in
 * BattleModeParams down to EnterLevel.
 */
#pragma once

// The battle session on the client: which level and chapter run, whether a battle runs and of which kind (single
// player, multi player, replay, client only), the players' run data, the pause counter and the time scale, the
// level-load task, the four ways a battle starts, and the tear-down when the player leaves it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/battle/core/BattleCorePreCache.h"
#include "GameLogic/battle/core/BattleParam.h"
#include "GameLogic/core/CoroutineMgr.h"
#include "GameLogic/core/GameTimer.h"
#include "GameLogic/core/ILogicSys.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"
#include "Support/Ref.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace BattleCore {
class PlayerEntity;
struct GodTreeParam;
struct MysticalGrottoCsParam;
struct WorldBossParam;
struct WuGuanZhengBaParam;
struct WuJingParam;
}  // namespace BattleCore

namespace LumoGame {

// Names are enough here because the header only holds these types through pointers. Code that
// calls into them needs their own headers.
class BattleRunData;
class CameraMgr;
class LevelLogicVisual;
class LevelMgr;
class RelayBattleMgr;

// The mode records a level start may carry; each is set only when the start names its mode.
struct BattleModeParams {
  // Shared pointers work with the forward-declared record types, and copying the struct shares the
  // records instead of duplicating them. A record the start did not name stays null, so test the
  // pointer before reading it.
  std::shared_ptr<BattleCore::WuJingParam> wuJing;
  std::shared_ptr<BattleCore::WorldBossParam> worldBoss;
  std::shared_ptr<BattleCore::WuGuanZhengBaParam> wuGuan;
  std::shared_ptr<BattleCore::MysticalGrottoCsParam> mysticalGrotto;
  std::shared_ptr<BattleCore::GodTreeParam> godTree;
};

// The reason passed to ClearRunData. ClearType() reports None on a newly built system.
enum class BattleClearType : int32_t {
  None = 0,
  Leave = 1,
  Visit = 2,
  EnterLevel = 3,
  Pvp = 4,
};

class BattleSys : public BaseLogicSys<BattleSys> {
 public:
  BattleSys();
  // Has to be defined where BattleRunData, LevelMgr, RelayBattleMgr, CameraMgr and
  // LevelLogicVisual are complete types, because their unique pointers cannot delete a type that
  // is only forward-declared. Defaulting it inside the class would break files that include just
  // this header.
  ~BattleSys() override;

  bool OnInit() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  // Called by the kernel driver after the kernel input's late update.
  void OnAfterCoreUpdate();

  // Starting a battle.
  void StartLevel(const net::CSNotifyEnterLevel& resData);
  void StartPvp(const net::CSPvpNotifyEnterBattle& resData);
  void StartBattleClient(uint32_t levelID);
  void StartVisitLevel(const std::string& filePath);
  void ReqLevelVerifyBattle(const std::vector<uint8_t>& bytes);
  int32_t PrepareVisitLevel(const net::CSLevelVerifyBattleReq& record);
  void CreateVisitBattle(const net::CSLevelVerifyBattleReq& record, std::shared_ptr<VisitStartParam> visitParam);
  void StartLevelForClient(uint32_t levelID, int32_t randSeed);
  void EnterLevel(uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                  std::shared_ptr<RelayBattleStartParam> relayParam, std::shared_ptr<VisitStartParam> visitParam,
                  BattleModeParams modes);
  // Takes what EnterLevel takes apart from the visit parameters and the mode records, plus a
  // sequence number. CancelLevelByRelay receives nothing but such a number, so it is what
  // identifies the battle to cancel.
  void EnterLevelFromRelay(uint32_t battleSeq, uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                           std::shared_ptr<RelayBattleStartParam> relayParam);
  void CancelLevelByRelay(uint32_t battleSeq);
  bool ChangeChapter(uint32_t levelID);

  // Ending a battle.
  void StopBattle(int32_t reason);
  void StopBattleDelayTime(int32_t reason);
  void OnFinLevelFailed(const net::ProtoResult* result);
  void LeaveBattle(bool jumpMain);
  void BackToHome();
  void OnLevelEnd(int32_t reason);
  void CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus& resBody);

  // Time and frame rate.
  bool IsPause() const { return m_isPause; }
  void SetIsPause(bool pause);
  bool TwiceSpeed() const { return m_twiceSpeed; }
  void SetTwiceSpeed(bool on);
  void ReCalcTimeScale();
  void TryShowPauseUI();
  bool CurLevelIsSupportMuliltSpeed() const;
  int32_t GetBattleFrameRate() const;
  // The static rates can be asked for without an instance and so cannot read the current level's
  // members, unlike GetBattleFrameRate.
  static int32_t GetH5OrMiniFrameRate();
  static int32_t GetOutBattleFrameRate();
  float GetBattleTime() const;
  int32_t PauseCount() const { return m_pauseCount; }

  // Accessors.
  CameraMgr* GetCameraMgr() const;
  CameraMgr& CameraManager();
  void InitCameraMgr();
  // Dereferences without a check, so the level manager must exist before this is called.
  // GetRelayMgr and GetLogicVisual return plain pointers instead, which are null while their
  // object is not set.
  LevelMgr& GetLevelMgr() const { return *m_levelMgr; }
  RelayBattleMgr* GetRelayMgr() const { return m_relayMgr.get(); }
  LevelLogicVisual* GetLogicVisual() const { return m_logicVisual.get(); }
  BattleCorePreCache& PreCache() { return m_cache; }
  // Both rows start as null, so a caller that may run before a level is chosen has to check the
  // result.
  const ResDef::LevelBaseConfig* GetCurLevelBaseCfg() const { return m_curLevelCfg; }
  const ResDef::ChapterConfig* GetCurChapterCfg() const { return m_curChapterCfg; }
  uint32_t CurLevelID() const { return m_currLevelID; }
  int32_t CurChapter() const { return m_currChapter; }
  bool IsInBattle() const { return m_isInBattle; }
  // Outside a battle both IsSingle and IsMulti are false, so the negation of one does not imply
  // the other. With m_isInBattle false and m_isSingleMode true, for example, neither holds.
  bool IsSingle() const { return m_isInBattle && m_isSingleMode; }
  bool IsMulti() const { return m_isInBattle && !m_isSingleMode; }
  // Unlike the two queries above, this flag and the ones below are returned as stored, without
  // testing whether a battle runs.
  bool IsVisitMode() const { return m_isVisitMode; }
  bool IsClientOnly() const { return m_clientOnly; }
  bool HasTeammate() const { return m_hasTeammate; }
  bool IsOnShowJueJi() const { return m_isOnShowJueJi; }
  uint64_t GID() const { return m_gid; }
  bool IsAutoSelec() const { return m_isAutoSelec; }
  void SetIsAutoSelec(bool on) { m_isAutoSelec = on; }
  bool IsQuickSelecPanel() const { return m_isQuickSelecPanel; }
  void SetIsQuickSelecPanel(bool on) { m_isQuickSelecPanel = on; }
  bool IsIgnoreLearnSkill() const { return m_isIgnoreLearnSkill; }
  void SetIsIgnoreLearnSkill(bool on) { m_isIgnoreLearnSkill = on; }
  BattleClearType ClearType() const { return m_clearType; }
  uint32_t CurrBattleSeq() const { return m_currBattleSeq; }
  // The optional is tested first because reading through an empty one is undefined. No coroutine
  // at all and a coroutine that has finished both count as not loading.
  bool IsLoading() const { return m_loadCorout.has_value() && m_loadCorout->IsRunning(); }
  // Callers cannot add or remove entries, but the const stops at the pointers: the run data behind
  // them can still be modified.
  const std::vector<std::unique_ptr<BattleRunData>>& RunDataList() const { return m_listRunData; }
  BattleCore::PlayerEntity* GetMainPlayerEntity() const;
  static int32_t GetPackageMapResIndex();
  static int32_t GetGuideRandSeed();
  float GetBattleMonsterRunTime() const;
  float GetMaxRefreshMonsterTime() const;
  float GetCurBattleLimitTime() const;
  int32_t GetCurProcess() const { return 0; }

  // Developer commands.
  void AddBattleGM(const std::string& line);
  const std::vector<std::string>& GetBattleGMList() const { return m_battleGMList; }

  // Mode predicates, by chapter type; all false without a chapter row.
  bool IsEndless() const { return ChapterTypeIs(2); }
  bool IsWorldBoss() const { return ChapterTypeIs(3); }
  // Chapter type 6 is both normal and mystical grotto: IsNormal and IsMysticalGrotto are then true
  // together. Code that treats the grotto specially must test for it before testing IsNormal.
  bool IsNormal() const { return ChapterTypeIs(1) || ChapterTypeIs(4) || ChapterTypeIs(6); }
  bool IsWuGuanZhengBa() const { return ChapterTypeIs(5); }
  bool IsMysticalGrotto() const { return ChapterTypeIs(6); }
  bool IsXianDaoXunDan() const { return ChapterTypeIs(7); }
  bool IsGodTree() const { return ChapterTypeIs(8); }
  bool IsPvp() const { return false; }
  bool IsMiJing() const { return false; }
  bool IsForever() const { return false; }
  bool IsCustomBoss() const { return false; }
  bool IsHellLevel() const { return false; }
  bool IsGuardBlitz() const { return false; }
  bool IsPengPengTuTeng() const { return false; }

  // The world-boss counters written by the player world-boss push.
  int32_t m_curBuyWorldBossFightCnt = 0;
  int32_t m_curWatchADWorldBossFightCnt = 0;
  int32_t m_curWorldBossFightCnt = 0;
  int32_t m_curWorldBossLastCnt = 0;
  int32_t m_curMaxDamageCount = 0;
  int32_t m_curTotalDamage = 0;
  net::CSNotifyWorldBossData m_curWorldBossData;
  std::vector<net::CSWorldBossDataEntry> m_worldBossDataList;
  uint32_t m_curWorBossLevelTime = 0;
  int64_t m_curLevelFightBossAtkValue = 0;
  std::vector<uint32_t> XYSkillList;

  // Engine objects that parent the battle's visuals.
  engine::Node* GoBattleRoot() const { return m_goBattleRoot.Get(); }
  engine::Node* GoActorRoot() const { return m_goActorRoot.Get(); }
  engine::Node* SceneRoot() const { return m_sceneRoot.Get(); }
  engine::Node* CollectItemRoot() const { return m_collectItemRoot.Get(); }

 private:
  // OnLoadingShown and CortStartLevel both take the request as a shared pointer by value, so it
  // lives until the last of its holders is done with it.
  struct LoadRequest;

  bool ChapterTypeIs(int32_t type) const;
  void ClearRunData(BattleClearType type);
  void SetBattleFrameRate(bool relay);
  void OnLoadingShown(std::shared_ptr<LoadRequest> request);
  engine::Task CortStartLevel(std::shared_ptr<LoadRequest> request);
  void StopLoadTask();
  void ShowHomeAfterLeave();
  void OnLevelbattleGameMianUIShow();
  void CreateRoots();
  // Returns the type that EnterLevel takes as its last argument.
  BattleModeParams ModesFromStart(const net::CSNotifyEnterLevel& resData);

  // Members are destroyed in reverse order of declaration. Unless the destructor resets them
  // earlier, the level visual and camera manager go first, then the root nodes, the relay and
  // level managers, and this list last. Moving a declaration changes that order.
  std::vector<std::unique_ptr<BattleRunData>> m_listRunData;
  std::unique_ptr<LevelMgr> m_levelMgr;
  std::unique_ptr<RelayBattleMgr> m_relayMgr;
  lumo::Ref<engine::Node> m_goBattleRoot;
  lumo::Ref<engine::Node> m_goActorRoot;
  lumo::Ref<engine::Node> m_sceneRoot;
  lumo::Ref<engine::Node> m_collectItemRoot;
  std::unique_ptr<CameraMgr> m_cameraMgr;
  // The two config pointers are not owned and are never deleted through this class; the rows must
  // outlive their use here.
  const ResDef::ChapterConfig* m_curChapterCfg = nullptr;
  const ResDef::LevelBaseConfig* m_curLevelCfg = nullptr;
  // The kernel borrows this object as the level logic entity's visual. The factory's release
  // function leaves it allocated, so this pointer remains the sole owner.
  std::unique_ptr<LevelLogicVisual> m_logicVisual;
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
  // Empty until a load has been started, which is why IsLoading checks for a value.
  std::optional<GameCoroutine> m_loadCorout;
  bool m_isIgnoreLearnSkill = false;
  bool m_isInBattle = false;
  bool m_isSingleMode = false;
  bool m_isVisitMode = false;
  int32_t m_pvpNotifyTime = 0;
  int32_t m_levelNotifyTime = 0;
  // The two start messages are held as whole copies, so they remain valid after the referenced
  // message given to a start method is gone.
  net::CSPvpNotifyEnterBattle m_pvpNotifyEnterCache;
  net::CSNotifyEnterLevel m_levelNotifyEnterCache;
  uint64_t m_gid = 0;
  BattleClearType m_clearType = BattleClearType::None;
  // Begins at 1, so a sequence number of 0 does not match a newly built system.
  uint32_t m_currBattleSeq = 1;
  // Held by value, which is why its header is included instead of a forward declaration.
  BattleCorePreCache m_cache;
};

}  // namespace LumoGame
