#pragma once

// The rule book of one running level. The kernel makes one per battle from the level type of the start data and
// drives it through Init, Start, GameStart, Update each frame, GameEnd and Destroy. Every mode is a subclass that
// overrides some of the slots below; actors, bullets, skills, items, collectibles and frame commands call the level
// through them, so the defaults here are the behaviour of every mode that does not override them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"
#include "GameProto/battle/FrameCmd.h"

namespace BattleCore {

class ActorEntity;
class Battle;
class CollectItemEntity;
class LevelExpCalc;
class LevelItemEntity;
class LevelLogicInfo;
class LevelMonsterMgr;
class LevelPlayerBornPosMgr;
class PlayerEntity;
class ActorAttrData;
struct LevelBaseConfig;

enum class LevelStatus : int32_t { levelInit = 0, levelAppear = 1, levelStart = 2, levelRunning = 3, levelEnd = 4 };

// The parameter of the level-end visual event.
struct BattleEndReasonParam : VisualParamObject {
  BattleEndReason m_endReason = BattleEndReason::Reason_TimeOver;
};

// The parameter of a new wave (LEVEL_SHOW_MONSTER_WAVE).
struct LevelMonsterWaveParam : VisualParamObject {
  uint32_t curLevel = 0;
  int32_t curWave = 0;    // waves triggered so far
  int32_t waveCount = 0;  // wave rows of the level
  FP refreshTime;
  uint32_t waveType = 0;
};

// Where a boss will land (LEVEL_BOSS_SHOW_POS).
struct LevelShowBossPosData : VisualParamObject {
  TSVector Pos;
  uint32_t ModelId = 0;
};

// The parameter of the random-skill and collectible events.
struct LevelEventParam : VisualParamObject {
  uint64_t RoleId = 0;
  uint32_t GID = 0;
  std::vector<int32_t> SkillList;
  int32_t skillCount = 0;
  uint32_t canLearnNum = 0;
  uint32_t stageId = 0;
};

// A random skill and its level, granted at once.
struct EndlessSkillData {
  uint32_t SkillId = 0;
  int32_t Level = 0;
};

// A boxed value as an event payload (the played-wave count, the world boss's HP).
template <class T>
struct LevelValueParam : VisualParamObject {
  T value{};
};

class BattleLevelLogic : public Entity {
 public:
  // Bound to the battle's context at Init.
  BattleLevelLogic();
  ~BattleLevelLogic() override;
  // The level logic of a level type, or none for a type that has none (0, 2 and the rest).
  static std::unique_ptr<BattleLevelLogic> Create(LevelLogicType type);

  std::string name() const override { return {}; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic); }

  // Lifecycle, called by the kernel in this order.
  bool Init(Battle& battle);
  bool Start(uint32_t levelId, const StartLevelParam& startParam);
  void GameStart();
  void GameEnd();
  void Destroy();
  // Runs every frame after the battle's systems: delivers the queued level events, then the mode's step.
  virtual void Update();

  LevelStatus GetLevelStatus() const { return m_levelStatus; }
  LevelLogicType LogicType() const { return m_levelLogicType; }
  Battle& OwnBattle() const { return *m_battle; }
  LevelMonsterMgr* GetCurLevelMonsterMgr() const { return m_monsterMgr.get(); }
  const LevelBaseConfig* GetCurLevelBaseCfg() const { return m_curLevelBaseCfg; }
  const StartLevelParam& GetStartParam() const { return m_startParam; }
  uint32_t LevelID() const { return m_levelID; }

  // The slots (defaults are the neutral behaviour).
  virtual bool CheckPosIsValid(FP x, FP y) { return true; }
  virtual void SyncPlayerEntityData(uint64_t roleID, int32_t hp, int32_t reliveNum, int32_t noDeathCount,
                                    int32_t shield) {}
  virtual void SyncPlayerEntityAttr(uint64_t roleID, const ActorAttrData& attrData) {}
  virtual void SyncPlayerSkill(uint64_t roleID, uint32_t skillID) {}
  virtual void SyncPlayerSkillByInitSkillCntAttr(PlayerEntity& player) {}
  virtual void RelivePlayer(ActorEntity& entity, FP hpPercent, uint32_t cmdReliveType);
  virtual BattleLogicData* GetBattleLogicData() { return &m_battleLogicData; }
  virtual LevelLogicInfo* GetLogicInfo() { return nullptr; }
  virtual LevelExpCalc* GetExpCalc() { return nullptr; }
  virtual int32_t GetCurWave() const { return 0; }
  virtual int32_t GetCurReRandomSkillCount() const { return 0; }
  virtual void RecordReRandomSkillCount(int32_t value) {}
  virtual bool CheckIsCompeletedTimeOverEvent() { return false; }
  virtual bool OnDoTimeOverEvent() { return false; }
  // Whether a bullet lies inside the view around its caster (edges count as inside).
  virtual bool IsBulletInView(const TSVector2& bulletCurrPos, const TSVector2& casterCurrPos, uint32_t castActorId) {
    return false;
  }
  // Whether the segment leaves the view; the edge's normal, or zero, when it does not.
  virtual bool GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo, const TSVector2& castVector,
                                    uint32_t castActorId, TSVector& reflectNormal);
  virtual void DestroyItem(LevelItemEntity& item);
  virtual LevelItemEntity* GetItemEntityByCfgId(uint32_t cfgId);
  virtual void ClientLearnSkill(uint64_t roleId, int32_t skillId) {}
  virtual void TriggerRandomSkillEvent(uint64_t roleID) {}
  virtual void TriggerBoxRandomSkillEvent(uint64_t roleID, uint32_t learnNum) {}
  virtual void SelectClientRandomSkill(ActorEntity& actor, uint32_t gid, int32_t skillId) {}
  virtual void SelectClientBoxRandomSkill(ActorEntity& actor, uint32_t boxGid, int32_t skillCount) {}
  virtual void ClientReRandomSkill(ActorEntity& actor, uint32_t gid) {}
  virtual void ClientEquipZhaoShi(ActorEntity& actor, int32_t zhaoShiId) {}
  virtual void OnCmdSkill(ActorEntity& actor, uint32_t skillID) {}
  virtual void OnOnCollectSucc(ActorEntity& actor, CollectItemEntity& item) {}
  virtual bool CheckActorCanCollect(ActorEntity& actor, CollectItemEntity& item) { return true; }
  virtual FP GetRefreshMonsterTime() const { return FP::Zero; }
  virtual FP GetMaxRefreshMonsterTime() const { return FP::Zero; }
  virtual FP GetCurBattleLimitTime() const { return FP::Zero; }
  // type: a RandomSkillClasifyType in its low byte.
  virtual int32_t GetMaxLearnSkillCount(int32_t type) { return 0; }
  virtual void TriggerSkillEvent(ActorEntity& actor, uint32_t skill) {}
  virtual void CollectItem(ActorEntity& actor, int32_t num, const std::vector<uint32_t>& types) {}
  virtual void RandomStartSkillList() {}
  virtual void StartPlaySpecialLevel(bool isReset) {}
  virtual TSVector2 GetRangeConfig() { return TSVector2::zero; }
  virtual void JumpWave(int32_t index) {}
  virtual std::optional<std::vector<int32_t>> GetPlayerSkillLibraryList(uint64_t roleId) { return std::nullopt; }
  virtual bool IsMultiPlayer() const { return false; }
  virtual bool IsMaxPlayWave(int32_t waveCnt) { return false; }
  virtual int32_t GetCurLevelPlayWaveCount() const { return 0; }
  virtual int32_t GetCurRemainTime() const { return 0; }
  // What the result snapshot reads of the world-boss and martial-hall modes.
  virtual std::vector<LevelBoxSkillData> GetWorldBossReRollSkills(uint64_t roleId) const { return {}; }
  virtual const WuGuanZhengBaParam* GetWuGuanZhengBaParam() const { return nullptr; }

  // Actor operate orders (frame command 15): the god tree handles all of them, others only ShenJi creation.
  void HandelActorOperateOrder(ActorEntity& ownEntity, uint32_t operateID, uint32_t operateType, FP param1, FP param2,
                               FP param3);
  // The level of a learnt random skill of the player with that role id; 0 without such a player.
  int32_t GetPlayerSkillLevel(uint64_t roleID, uint32_t skillID) const;
  void SendEndEvent();

  // Set by each mode's constructor; read by the kernel and the actors.
  LevelLogicType m_levelLogicType = LevelLogicType::BaseType;

  // Skill grants to the player of a role id; each applies the player's sub-skills again afterwards.
  bool SyncPlayerSkillImpl(uint64_t roleID, uint32_t skillID);
  void SyncPlayerSkillImpllevel(uint64_t roleID, uint32_t skillID, int32_t level);
  void SyncPlayerSkillsImpl(uint64_t roleId, const std::vector<EndlessSkillData>& skills);
  // The skills a player took from the pick its battle opens with (frame command 16): learnt once, each at its next
  // level; a repeat (a command sent again that crossed the first in the relay's frames) learns nothing. False
  // without a player build or for a repeat.
  bool LearnStartSkills(const ActorEntity& actor, const std::vector<uint32_t>& skills);
  bool HasTakenStartSkills(uint64_t roleId) const;
  // The role id an actor plays for; 0 for actors without a player build.
  static uint64_t RoleIdOf(const ActorEntity& actor);

 protected:
  // The level id and start data are stored before this runs.
  virtual bool OnStart(uint32_t levelId, const StartLevelParam& startParam) { return true; }
  virtual void OnGameStart() {}
  virtual bool OnInit() { return true; }
  virtual void OnDestroy() {}
  virtual void OnUpdate() {}
  // By default the end event goes out at once.
  virtual void OnAfterBattleEnd() { SendEndEvent(); }
  // The god tree's own orders.
  virtual void HandelActorOperate(ActorEntity& ownEntity, uint32_t operateID, uint32_t operateType, FP param1,
                                  FP param2, FP param3) {}
  void HandelCreateShenJiOperate(ActorEntity& ownEntity, uint32_t shenJiId);
  PlayerEntity* FindPlayer(uint64_t roleId) const;

  Battle* m_battle = nullptr;
  uint32_t m_levelID = 0;
  StartLevelParam m_startParam;
  const LevelBaseConfig* m_curLevelBaseCfg = nullptr;
  std::unique_ptr<LevelMonsterMgr> m_monsterMgr;
  std::unique_ptr<LevelPlayerBornPosMgr> m_playerBornPosMgr;
  LevelStatus m_levelStatus = LevelStatus::levelInit;
  BattleLogicData m_battleLogicData;
  int32_t m_curWave = 0;
  int32_t m_reRandomSkillCount = 0;
  std::vector<uint64_t> m_startSkillRoles;  // the roles that took their start pick, in the order they took it
};

}  // namespace BattleCore
