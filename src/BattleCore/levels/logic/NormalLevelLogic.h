#pragma once

// The ordinary chapter level, and the frame of the other wave modes: players enter at the level's start positions,
// monsters come in the level's waves, the map, its items and the collectibles run beside them, players level up and
// pick random skills, a dead player is revived automatically while automatic relives remain, and the level ends by
// its time limit or by the waves' end-win rule. The end event follows after a configured delay.

#include <cstdint>
#include <memory>

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "FixedMath/FP.h"

namespace BattleCore {

class ActorEntity;
class LevelCollectItemMgr;
class LevelItemMgr;
class LevelMapCtrl;
class LevelRandomSkillCtrl;
struct ExpParam;

class NormalLevelLogic : public BattleLevelLogic {
 public:
  NormalLevelLogic();
  ~NormalLevelLogic() override;

  bool CheckPosIsValid(FP x, FP y) override { return true; }
  void SyncPlayerEntityData(uint64_t roleID, int32_t hp, int32_t reliveNum, int32_t noDeathCount,
                            int32_t shield) override;
  void SyncPlayerEntityAttr(uint64_t roleID, const ActorAttrData& attrData) override;
  void SyncPlayerSkill(uint64_t roleID, uint32_t skillID) override;
  void SyncPlayerSkillByInitSkillCntAttr(PlayerEntity& player) override;
  LevelExpCalc* GetExpCalc() override;
  bool IsBulletInView(const TSVector2& bulletCurrPos, const TSVector2& casterCurrPos, uint32_t castActorId) override;
  bool GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo, const TSVector2& castVector,
                            uint32_t castActorId, TSVector& reflectNormal) override;
  void DestroyItem(LevelItemEntity& item) override;
  LevelItemEntity* GetItemEntityByCfgId(uint32_t cfgId) override;
  void ClientLearnSkill(uint64_t roleId, int32_t skillId) override;
  void TriggerRandomSkillEvent(uint64_t roleID) override;
  void TriggerBoxRandomSkillEvent(uint64_t roleID, uint32_t learnNum) override;
  void SelectClientRandomSkill(ActorEntity& actor, uint32_t gid, int32_t skillId) override;
  void SelectClientBoxRandomSkill(ActorEntity& actor, uint32_t boxGid, int32_t skillCount) override;
  void ClientReRandomSkill(ActorEntity& actor, uint32_t gid) override;
  FP GetRefreshMonsterTime() const override;
  FP GetMaxRefreshMonsterTime() const override;
  int32_t GetMaxLearnSkillCount(int32_t type) override;
  void TriggerSkillEvent(ActorEntity& actor, uint32_t skill) override;
  void CollectItem(ActorEntity& actor, int32_t num, const std::vector<uint32_t>& types) override;
  TSVector2 GetRangeConfig() override;
  void JumpWave(int32_t index) override;
  std::optional<std::vector<int32_t>> GetPlayerSkillLibraryList(uint64_t roleId) override;
  bool IsMultiPlayer() const override;

  // The segment test of the view bounds; every product and quotient in the order written.
  static bool IsLineIntersection(const TSVector2& a, const TSVector2& b, const TSVector2& c, const TSVector2& d);
  // The first edge of the rectangle, in the order left, top, right, bottom, that the segment crosses: its inward
  // normal, or zero when it crosses none.
  static bool CrossViewEdge(const TSVector2& pointOne, const TSVector2& pointTwo, const TSVector2& min,
                            const TSVector2& max, TSVector& reflectNormal);
  FP BattleEndTime() const { return m_battleEndTime; }
  // Read-only views for the presentation's checks.
  const LevelCollectItemMgr* CollectItems() const { return m_collectItemMgr.get(); }
  const LevelMapCtrl* MapCtrl() const { return m_mapCtrl.get(); }

 protected:
  bool OnInit() override;
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnUpdate() override;
  void OnAfterBattleEnd() override;
  // The end event, once the collectibles have flown to the players.
  void OnAfterBattleEndAction();
  void OnDestroy() override;
  virtual void DoOnInit();
  virtual void DoOnStart() {}

  virtual void OnActorCreate(ActorEntity& actor);
  virtual void OnActorDie(ActorEntity& actor);
  void OnExpChange(ActorEntity& actor, const ExpParam& param);
  // The parts each mode has; the mode's OnInit makes them in its order.
  void CreateMapCtrl();
  void CreateItemMgr();
  void CreateCollectItemMgr();
  void CreateExpCalc();
  void CreateRandomSkillCtrl();
  void CreateBornPosMgr();
  // The monster manager and the parts that the modes with their own start (endless, grotto) make, in this order.
  void CreateModeParts();
  // The map, the offers, the waves and the collectibles of the level row, as the normal level starts them.
  void StartLevelParts(uint32_t levelId);
  // The level row, the time limit and the level's parts; false (logged) without a level row.
  bool StartTimedLevel(uint32_t levelId);
  void StartCamera();
  // Players at their start positions (or at the origin), appearing, bound to the map and followed by the camera.
  // Steps the level's parts while a player lives.
  void StepLevelParts();
  bool AnyPlayerAlive() const;
  // Ends the battle by time once the limit passed; true when it did.
  bool CheckTimeOver();
  void CreatePlayers(bool atBornPos, bool syncInitSkills);
  // Runs for each created player before it appears.
  virtual void BeforePlayerAppear(PlayerEntity& player) {}
  // A pick the offers refused; the grotto logs it.
  virtual void OnRefusedPick(ActorEntity& actor, uint32_t gid, int32_t skillId) {}
  void StartAutoRelive(ActorEntity& actor);
  void SubscribeActorEvents();
  void UnsubscribeActorEvents();
  void DestroyTimers();
  // Refuses a start without a level row, naming the level.
  bool RequireLevelRow(uint32_t levelId) const;
  // The view rectangle around a position (min, max), from the map controller.
  std::pair<TSVector2, TSVector2> ViewRect(const TSVector2& pos, uint32_t castActorId);

  const LevelBaseConfig* m_levelBaseConfig = nullptr;
  std::unique_ptr<LevelMapCtrl> m_mapCtrl;
  std::unique_ptr<LevelCollectItemMgr> m_collectItemMgr;
  std::unique_ptr<LevelItemMgr> m_itemMgr;
  std::unique_ptr<LevelExpCalc> m_levelExpCalc;
  std::unique_ptr<LevelRandomSkillCtrl> m_randomSkillCtrl;
  FTimerSlot m_autoReliveTimer;
  FP m_battleEndTime;
  FTimerSlot m_battleEndDelayTime;
  FTimerSlot m_ColletPickEndDelayTime;

 private:
  struct Subscriber : lumo::Tracked {};
  std::unique_ptr<Subscriber> m_subscriber;
};

// The XianDao level: the normal level under its own type.
class BattleXianDaoLevelLogic : public NormalLevelLogic {
 public:
  BattleXianDaoLevelLogic() { m_levelLogicType = LevelLogicType::XianDaoXunDanLevelType; }
};

}  // namespace BattleCore
