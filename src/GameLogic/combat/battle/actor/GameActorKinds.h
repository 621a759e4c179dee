/*
 * Declares the actor classes that sit on top of GameActor, one for each way an actor is set up in
 * battle. Each reports its ActorType and overrides the protected hooks: OnCreate takes the battle
 * entity, OnEnterMap follows when the actor joins the map, and some kinds add OnLeaveMap. State
 * that a kind keeps for itself, such as ids, config rows and timers, starts empty or zero in the
 * member initialisers.
 */
#pragma once

// The kinds of battle actors: which display each loads and which components and models it carries.

#include <cstdint>
#include <memory>

#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/GameTimer.h"

namespace ResDef {
struct MonsterCfg;
}

namespace BattleCore {
struct NpcCreateParam;
}

namespace LumoGame {

class EmjioDisplay;
class TitleDisplay;

class GamePlayer : public GameActor {
 public:
  ActorType GetActorType() const override { return ActorType::eGamePlayer; }
  uint64_t RoleId() const { return m_roleId; }
  // Sets the display from the player's creation parameters.
  void CreateModel(BattleCore::ActorEntity& playerEntity);
  // Shows a battle emoji over the player.
  void HandEmjio(int32_t emojiId);
  // Null while no emoji display has been set, so callers must check it; the same holds for
  // GetTitleDisplay.
  EmjioDisplay* EmojiDisplay() const { return m_emjioDisplay; }
  TitleDisplay* GetTitleDisplay() const { return m_titleDisplay; }

 protected:
  bool OnCreate(BattleCore::ActorEntity& entity) override;
  void OnEnterMap() override;
  void OnLeaveMap() override;

 private:
  EmjioDisplay* m_emjioDisplay = nullptr;
  TitleDisplay* m_titleDisplay = nullptr;
  uint64_t m_roleId = 0;
};

class GameMonster : public GameActor {
 public:
  ActorType GetActorType() const override { return ActorType::eMonster; }
  uint32_t GetActorConfigId() const override;
  bool IsFlyMonster() const;
  // The pointer starts null, so a caller that may run before the config is set must test it.
  const ResDef::MonsterCfg* Cfg() const { return m_cfg; }
  // Answers from the timer handle alone: true as long as m_bornEffectTimer is not null by
  // GameTimer's own test.
  bool BornEffectPending() const { return !GameTimer::IsNull(m_bornEffectTimer); }

 protected:
  bool OnCreate(BattleCore::ActorEntity& entity) override;
  void OnEnterMap() override;
  void OnLeaveMap() override;

 private:
  void PlayBornEffect();
  void RaiseBossBarOnceInSight();
  bool BossInSight();

  const ResDef::MonsterCfg* m_cfg = nullptr;
  GameTimerPtr m_bornEffectTimer;
  GameTimerPtr m_bossBarTimer;
};

class GamePet : public GameActor {
 public:
  ActorType GetActorType() const override { return ActorType::ePet; }
  // Reads 0 until the pet's id is set.
  uint32_t GetActorConfigId() const override { return m_petId; }

 protected:
  bool OnCreate(BattleCore::ActorEntity& entity) override;
  void OnEnterMap() override;

 private:
  uint32_t m_petId = 0;
};

// Keeps no state of its own and leaves OnLeaveMap to the base class.
class GameShadowPlayer : public GameActor {
 public:
  ActorType GetActorType() const override { return ActorType::eShadowPlayer; }

 protected:
  bool OnCreate(BattleCore::ActorEntity& entity) override;
  void OnEnterMap() override;
};

class GameSummonPet : public GameActor {
 public:
  ActorType GetActorType() const override { return ActorType::eSummonPet; }

 protected:
  bool OnCreate(BattleCore::ActorEntity& entity) override;
  void OnEnterMap() override;

 private:
  uint32_t m_canShowTime = 0;
  uint32_t m_fightTime = 0;
};

class GameNpc : public GameActor {
 public:
  // The other kinds return a constant, but this one returns a member, so its type can differ
  // between instances; it reads eNpc until changed.
  ActorType GetActorType() const override { return m_actorType; }

 protected:
  bool OnCreate(BattleCore::ActorEntity& entity) override;
  void OnEnterMap() override;
  void OnLeaveMap() override;

 private:
  uint32_t m_id = 0;
  ActorType m_actorType = ActorType::eNpc;
  // Shared ownership keeps the parameters alive for as long as this actor holds them.
  std::shared_ptr<BattleCore::NpcCreateParam> m_npcCreateParam;
  uint32_t m_shenJiId = 0;  // a ShenJi's id and worn refit, for its enter and leave effects
  uint32_t m_shenJiRefitId = 0;
};

}  // namespace LumoGame
