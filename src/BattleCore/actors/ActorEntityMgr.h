#pragma once

// The battle system that owns every actor of one battle: it gives the ids, builds the kind of an actor type,
// keeps the actors in creation order and by side, steps them at a fixed cadence (players every frame, the others
// every second frame with twice the step, split by id parity), destroys the dead when their wait is over and
// answers the actor queries. The server re-runs battles, so every order and comparison here is part of the result.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorSnapshotMgr.h"
#include "BattleCore/actors/MonsterEntity.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/skills/SkillImpact.h"
#include "Support/Callback.h"

namespace BattleCore {

class ActorPhysics;
struct GridListCollectActorResult;

// The number of side slots (SideNone to SideNpc).
inline constexpr int32_t kActorSideCount = 21;

using ActorList = std::vector<ActorEntity*>;

// Subscribers of one manager callback, called in subscription order; gone owners are skipped.
template <class... A>
class ActorCallbackList {
 public:
  void Add(lumo::Callback<void(A...)> callback) { m_list.push_back(std::move(callback)); }
  void Remove(const lumo::Callback<void(A...)>& callback) {
    std::erase_if(m_list, [&](const auto& item) { return item == callback; });
  }
  void Invoke(A... args) const {
    for (size_t i = 0; i < m_list.size(); ++i) m_list[i](args...);
  }

 private:
  std::vector<lumo::Callback<void(A...)>> m_list;
};

// The damage and impact records that every HP change without a caster reuses.
struct DirectAddHpRecords {
  DamageInfo damage;
  SkillImpactData impact;
};

class ActorEntityMgr : public BattleSystem {
 public:
  ActorEntityMgr();
  ~ActorEntityMgr() override;

  bool OnInit() override;
  void FixedUpdate() override;
  void JobUpdate() override;
  void OnDestroy() override;

  ActorEntity* CreateActorEntity(std::unique_ptr<ActorEntityCreateData> createData, bool isStartActor);
  bool DestroyActor(ActorEntity& actor);

  void OnActorDied(ActorEntity& actor);
  void OnActorRelive(ActorEntity& actor);
  void OnActorKill(ActorEntity* killer, ActorEntity* victim, const ActorList* assists);

  ActorEntity* GetActorById(uint32_t actorId) const;
  // The manager's own list of a side; null for a value outside the sides.
  const ActorList* GetAllActorsBySide(ActorEntitySide side) const;
  void GetAllActorsBySide(const ActorEntitySideFilter& side, ActorList& list) const;
  void GetAllActorsBySide(const ActorEntitySideFilter& side, FMultiList<ActorEntity*>& list) const;
  const std::vector<PlayerEntity*>& GetPlayerEntityList() const { return m_listPlayer; }
  bool IsMultiPlayer() const { return m_listPlayer.size() > 1; }
  PlayerEntity* FindPlayerEntityByRoleId(uint64_t roleId) const;
  PlayerEntity* GetClosePlayer(const ActorEntity& ownActor) const { return ClosePlayer(ownActor, nullptr); }
  PlayerEntity* GetClosePlayer(const ActorEntity& ownActor, const ActorEntity& ignorePlayer) const {
    return ClosePlayer(ownActor, &ignorePlayer);
  }

  std::optional<ActorList> FindNearActor(const TSVector& centerPos, const ActorEntitySideFilter& side, FP distance,
                                         int32_t targetNum, const ActorEntity* ignoreActor, bool forSkillTarget);
  ActorList FindNearActorBySide(const TSVector& centerPos, const ActorEntitySideFilter& side, FP distance,
                                int32_t targetNum, const ActorEntity* ignoreActor, bool forSkillTarget);
  std::optional<ActorList> FindNearActorByScreen(const ActorEntity* castActor, const ActorEntitySideFilter& side,
                                                 int32_t targetNum);
  void SortActorEntityByFindNearest(ActorList& list, const TSVector& centerPos);
  void ResetPlayerPos(const lumo::Callback<void()>& callback);
  void ResetPetPos();

  // All actors not yet destroyed, in creation order.
  const ActorList& Actors() const { return m_listActor; }
  const ActorList& DiedActors() const { return m_listDiedActor; }
  DirectAddHpRecords& DirectAddHpRecord() { return m_directAddHp; }

  ActorCallbackList<ActorEntity*> OnActorCreate;
  ActorCallbackList<ActorEntity*> OnActorDestory;
  ActorCallbackList<ActorEntity*> OnActorDieAction;
  ActorCallbackList<ActorEntity*, ActorEntity*, const ActorList*> OnActorKillAction;

  std::vector<PlayerEntity*> m_listPlayer;
  // The exact actor queries of this battle.
  ActorPhysics* Physics() const { return m_physics.get(); }

 private:
  std::optional<ActorList> FindNearActorByGrid(const TSVector& centerPos, const ActorEntitySideFilter& side,
                                               FP distance, int32_t targetNum, bool forSkillTarget);

  std::unique_ptr<ActorPhysics> m_physics;
  std::unique_ptr<GridListCollectActorResult> m_listActorResult;
  std::unique_ptr<ActorEntity> MakeKind(ActorEntityType type);
  void StepActors(bool job);
  void CheckDiedActors();
  void FreeReleased();
  PlayerEntity* ClosePlayer(const ActorEntity& ownActor, const ActorEntity* ignorePlayer) const;

  std::unordered_map<uint32_t, ActorEntity*> m_actorPool;
  ActorList m_listActor;
  std::array<ActorList, kActorSideCount> m_listSide;
  ActorList m_listDiedActor;
  uint32_t m_nextActorId = 1;
  FMultiList<ActorEntity*> m_listResult;
  TSVector m_tempPos;
  DirectAddHpRecords m_directAddHp;
  std::unordered_map<const ActorEntity*, std::unique_ptr<ActorEntity>> m_owned;
  // Destroyed actors, freed at the start of the next frame: raw references of this frame stay valid.
  std::vector<std::unique_ptr<ActorEntity>> m_released;
};

}  // namespace BattleCore
