#pragma once

// The item kinds: traps that hurt through a buff (always, while raised, or sliding), ice that gives a buff, grass
// that hides players and slows monsters, teleporter pads, god-tree build slots and plain obstacles. Each steps on
// the battle's timers.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/levels/items/LevelItemEntity.h"

namespace BattleCore {

class ActorEntity;

// The corner-anchored box of a kind: the item's position is the centre of its first unit cell.
class LevelItemBoxEntity : public LevelItemEntity {
 public:
  using LevelItemEntity::LevelItemEntity;

 protected:
  TSVector CornerBoxCenter() const;
  // Clears and fills the list with the actors of the matching sides in the item's box.
  void SearchBox(const TSVector& center, const ActorEntitySideFilter& filter, ActorList& hits);
  static ActorEntitySideFilter NotDefSide();
};

class TrapEntity : public LevelItemBoxEntity {
 public:
  using LevelItemBoxEntity::LevelItemBoxEntity;

  virtual void OnUpdate() {}
  virtual bool NeedCheckCollision() const { return true; }

  ActorList m_listHit;
  FTimerSlot m_updateTimer;
  FTimerSlot m_delayDestroyTimer;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void Step();
  void CheckCollision();
  void DoTrapDamage(ActorEntity& actor);
  FP CalcDamage() const;
};

// Spikes: raised and lowered every 2 s, hurting only while raised.
class JianciTrapEntity : public TrapEntity {
 public:
  using TrapEntity::TrapEntity;

  void OnUpdate() override;
  bool NeedCheckCollision() const override { return m_isVisible; }

  bool m_isVisible = false;
  FP m_chgInterval = FP(2);
  FP m_nextChgTime;

 protected:
  void OnInit() override;
};

// Slides to and fro along x (wider than 1) or along −z.
class WheelTrapEntity : public TrapEntity {
 public:
  using TrapEntity::TrapEntity;

  void OnUpdate() override;

  FP m_maxVal, m_curVal, m_speed, m_direct;
  bool m_isHoriz = false;
  TSVector m_initPos;

 protected:
  void OnInit() override;
};

class IceEntity : public LevelItemBoxEntity {
 public:
  using LevelItemBoxEntity::LevelItemBoxEntity;

  virtual void OnUpdate() {}
  virtual bool NeedCheckCollision() const { return true; }

  ActorList m_listHit;
  FTimerSlot m_updateTimer;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void Step();
};

class GrassEntity : public LevelItemBoxEntity {
 public:
  using LevelItemBoxEntity::LevelItemBoxEntity;

  virtual void OnUpdate() {}
  virtual bool NeedCheckCollision() const { return true; }

  ActorList m_listHit;
  ActorList m_listPlayerHit;
  FTimerSlot m_updateTimer;
  bool m_havePlayerEnter = false;
  std::unordered_map<uint32_t, FP> m_dotActorDic;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void Step();
  void MonsterPass();
  void PlayerPass();
};

// A pad that moves a player standing on it for its loading time to the target pad.
class TeleporterPos : public LevelItemEntity {
 public:
  using LevelItemEntity::LevelItemEntity;

  void GetLoadingActorIdList(std::vector<uint32_t>& list) const { list = m_loadingActorId; }
  FP GetLoadingBeginTime(uint32_t actorId) const;
  FP GetCastTime() const { return m_castTime; }
  bool IsLoading(uint32_t actorId) const;
  void SetTeleporterEndState(uint32_t actorId);

  std::unordered_map<uint32_t, FP> m_beginTimeDic;
  std::vector<uint32_t> m_loadingActorId;
  ActorList m_listHit;
  std::vector<uint32_t> m_teleporterEndIdList;
  std::vector<uint32_t> m_tmpIdList;
  uint32_t m_targetPosId = 0;
  FP m_castTime = FP::One;
  FTimerSlot m_updateTimer;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void Step();
  void CheckCollision();
  void CheckTeleport();
  void StopLoading(uint32_t actorId);
};

enum class GodTreePositionPlanType : int32_t { GODTREE_PLAN_NONPUBLIC = 1, GODTREE_PLAN_PUBLIC = 2 };
enum class GodTreePositionPlayerType : int32_t { GODTREE_PLAYER_CAPTAIN = 1, GODTREE_PLAYER_MEMBER_ONE = 2 };

// A god-tree build slot and the player it belongs to.
class MapItemBedEntity : public LevelItemEntity {
 public:
  using LevelItemEntity::LevelItemEntity;

  void UpdateDataInfo(GodTreePositionPlanType planType, GodTreePositionPlayerType playerType);
  bool CheckCanOperate(ActorEntity* actor) const;
  bool CheckIsOwnActor(ActorEntity* actor) const;

  int32_t Index() const { return m_index; }
  // Set when a building is placed on the slot and cleared when it is pulled down.
  bool HaveBuilding() const { return m_haveBuilding; }
  void SetHaveBuilding(bool value) { m_haveBuilding = value; }

  GodTreePositionPlanType m_positionPlanType = GodTreePositionPlanType::GODTREE_PLAN_NONPUBLIC;
  GodTreePositionPlayerType m_positionPlayerType = GodTreePositionPlayerType::GODTREE_PLAYER_CAPTAIN;
  lumo::Ref<ActorEntity> m_ownEntity;

 protected:
  void OnInit() override;

 private:
  void UpdateOwnEntity();

  int32_t m_index = 0;
  bool m_haveBuilding = false;
};

class ObstacleEntity : public LevelItemEntity {
 public:
  using LevelItemEntity::LevelItemEntity;
};

}  // namespace BattleCore
