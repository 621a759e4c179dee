#pragma once

// The god tree: players defend the tree through waves with rest waves between them, and in a rest wave build
// ShenJi war machines on the map's build slots with the spirit energy that ending a rest wave pays.

#include <map>
#include <memory>

#include "Support/Ref.h"

#include "BattleCore/levels/logic/NormalLevelLogic.h"

namespace BattleCore {

class MapItemBedEntity;
class NpcEntity;
struct GodTreeParam;
struct GodTreeShenJiLibraryConfig;
struct NpcCreateParam;
struct ShenJiEntry;

// One standing machine on a build slot.
struct GodTreeShenJiData {
  uint32_t ID = 0;
  uint32_t StrongLv = 1;
  uint32_t AllCostMoney = 0;    // the library price and every upgrade; 0 for an own ShenJi
  bool IsFormSys = false;       // a library machine
  lumo::Ref<NpcEntity> Entity;  // the NPC may die and go while the machine stands
  // The role of the player who placed it, kept for the machine's life on the slot: once its NPC has gone, nothing
  // else tells whose own ShenJi still holds the slot. The battle itself never reads it.
  uint64_t OwnerRoleID = 0;
};

class BattleGodTreeLevelLogic : public NormalLevelLogic {
 public:
  BattleGodTreeLevelLogic();
  ~BattleGodTreeLevelLogic() override;

  // Ends a rest wave: pays every player and moves the waves on.
  void StartPlaySpecialLevel(bool isReset) override;
  // The base's random-skill and skill slots keep their neutral defaults in this mode.
  void SyncPlayerSkill(uint64_t roleID, uint32_t skillID) override {}
  void SyncPlayerSkillByInitSkillCntAttr(PlayerEntity& player) override {}
  LevelExpCalc* GetExpCalc() override { return nullptr; }
  void ClientLearnSkill(uint64_t roleId, int32_t skillId) override {}
  void TriggerRandomSkillEvent(uint64_t roleID) override {}
  void TriggerBoxRandomSkillEvent(uint64_t roleID, uint32_t learnNum) override {}
  void SelectClientRandomSkill(ActorEntity& actor, uint32_t gid, int32_t skillId) override {}
  void SelectClientBoxRandomSkill(ActorEntity& actor, uint32_t boxGid, int32_t skillCount) override {}
  void ClientReRandomSkill(ActorEntity& actor, uint32_t gid) override {}
  int32_t GetMaxLearnSkillCount(int32_t type) override { return 0; }
  std::optional<std::vector<int32_t>> GetPlayerSkillLibraryList(uint64_t roleId) override { return std::nullopt; }
  void DestroyItem(LevelItemEntity& item) override { BattleLevelLogic::DestroyItem(item); }
  LevelItemEntity* GetItemEntityByCfgId(uint32_t cfgId) override {
    return BattleLevelLogic::GetItemEntityByCfgId(cfgId);
  }
  FP GetRefreshMonsterTime() const override { return FP::Zero; }
  FP GetMaxRefreshMonsterTime() const override { return FP::Zero; }

  const GodTreeParam* GetGodTreeParam() const { return m_startParam.m_godTreeParam.get(); }
  // The current wave is a rest wave: the one time machines are built, levelled up and pulled down.
  bool InRestWave() const;
  const std::map<int32_t, GodTreeShenJiData>& Machines() const { return m_dictCreateNpcData; }
  // How many machines each player's role has built in this battle, pulled down or not.
  const std::map<uint64_t, uint32_t>& MachinesBuilt() const { return m_machinesBuilt; }
  const std::map<int32_t, MapItemBedEntity*>& Beds() const { return m_dictMapItemBedEntity; }
  // Called by each build slot when it is initialised.
  void AddMapItemBedEntity(MapItemBedEntity* slot);
  // Spirit energy: the player's drop component's ShowKuangShi.
  bool AddPlayMoney(ActorEntity* actor, uint32_t amount);
  void AddAllPlayMoney(uint32_t amount);
  bool HandelPlayerMoneyCost(ActorEntity* actor, uint32_t amount, bool needCost);

 protected:
  bool OnInit() override;
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void HandelActorOperate(ActorEntity& ownEntity, uint32_t operateID, uint32_t operateType, FP param1, FP param2,
                          FP param3) override;

 private:
  void CreateShenJi(ActorEntity& owner, uint32_t shenJiId, FP param1, FP param2, FP param3);
  void UpgradeShenJi(ActorEntity& owner, int32_t slot);
  void DestroyShenJi(ActorEntity& owner, int32_t slot);
  std::shared_ptr<NpcCreateParam> CreatePlayerShenJiParam(ActorEntity& owner, const ShenJiEntry& entry);
  std::shared_ptr<NpcCreateParam> CreateSystemShenJiParam(ActorEntity& owner, const GodTreeShenJiLibraryConfig& row);
  void LearnGodTreeSkills();

  std::map<int32_t, MapItemBedEntity*> m_dictMapItemBedEntity;
  std::map<int32_t, GodTreeShenJiData> m_dictCreateNpcData;
  std::map<uint64_t, uint32_t> m_machinesBuilt;
  // The refit entries of library machines, which their NPCs point at.
  std::vector<std::unique_ptr<ShenJiEntry>> m_systemEntries;
};

}  // namespace BattleCore
