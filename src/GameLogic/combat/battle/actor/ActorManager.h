#pragma once

// Owns every actor of the running battle and finds them by actor id, role id or entity.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/core/Singleton.h"
#include "Support/Callback.h"

namespace BattleCore {
class Entity;
}

namespace LumoGame {

class GameActor;

class ActorManager : public BaseLogicSys<ActorManager> {
 public:
  bool OnInit() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  GameActor* CreateActor(int32_t typeId, BattleCore::Entity& entity);
  bool DestroyActor(GameActor* actor);

  GameActor* GetActorByID(uint32_t actorId) const;
  GameActor* GetActorByEntity(const BattleCore::Entity* entity) const;
  GameActor* GetActorByRoleID(uint64_t roleId) const;
  std::vector<GameActor*> GetAllActor() const;
  // The live actors.
  size_t ActorCount() const { return m_owned.size(); }
  // The number of real monsters; countNum: those summoned by the controlled actor.
  int32_t GetCurMonsterCount(int32_t& countNum) const;
  GameActor* CtrlActor() const { return m_ctrlActor; }
  float GroundHeight() const { return m_groundHeight; }
  // Lets go of actors destroyed before this frame.
  void ReleaseDestroyed();

  std::vector<lumo::Callback<void(GameActor*)>> OnActorCreate;
  std::vector<lumo::Callback<void(GameActor*)>> OnActorDestory;
  // A boss monster is about to be torn down; the battle screens hear it as IBattleUI.OnBossActorDie.
  std::vector<lumo::Callback<void(GameActor*)>> OnBossActorDie;

 private:
  static std::unique_ptr<GameActor> NewActor(int32_t typeId);
  void Forget(GameActor& actor);

  // Every live actor; the id table may lose an entry to a later actor of the same id, the actor stays owned here.
  std::unordered_map<GameActor*, std::unique_ptr<GameActor>> m_owned;
  std::unordered_map<uint32_t, GameActor*> m_dictAllActor;
  std::unordered_map<uint64_t, GameActor*> m_dictRoleIDActor;
  std::vector<GameActor*> m_monsters;
  GameActor* m_ctrlActor = nullptr;
  std::vector<std::unique_ptr<GameActor>> m_destroyed;
  float m_groundHeight = 0;
};

// The movement axes of the keyboard, read by the battle's move controls.
class JoyStickMgr : public Singleton<JoyStickMgr> {
 public:
  // The input axis of that name ("Horizontal", "Vertical"); 0 for an axis the input does not know.
  float GetAxis(const std::string& axisName) const;
};

}  // namespace LumoGame
