/*
 * Declares the chain bullet, its links and the callbacks that draw them. A caller runs Create,
 * then Update until it returns false; OnDestroy then empties the chain and drops the callbacks.
 * The bullet owns its links through m_listChain, and the drawing side knows a link by its node id.
 * The config pointers are set in Create and released in OnDestroy, so accessors that read them are
 * valid only in between.
 */
#pragma once

// A lightning chain: a link grows from its start to a first target, hits it, then jumps to the nearest other
// enemy, link after link; after the last link the chain stays visible for a while and ends.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/skills/bullet/Bullet.h"
#include "Support/Callback.h"

namespace BattleCore {

// Init leaves both positions alone: StartNewNode sets m_startPos, and m_endPos has no meaning for
// this link until UpdateFlying first writes it.
struct LightChainNode : public FMemPoolObject {
  void Init(uint32_t nodeId, FP now, ActorEntity* target) {
    m_nodeId = nodeId;
    m_createTime = now;
    m_target = target;
  }

  uint32_t m_nodeId = 0;  // 1-based place in the chain
  FP m_createTime;
  TSVector m_startPos;
  TSVector m_endPos;
  lumo::Ref<ActorEntity> m_target;
};

// What the presentation draws the chain with; each may be unset.
struct LightChainVisualInterface {
  lumo::Callback<void()> CreateStartEffect;
  // Receives the node id and the link's start point.
  lumo::Callback<void(uint32_t, TSVector)> CreateLightNode;
  // Receives the node id and the current end point, on each update while the link grows.
  lumo::Callback<void(uint32_t, TSVector)> UpdateNodePos;
  void Clear() {
    CreateStartEffect = {};
    CreateLightNode = {};
    UpdateNodePos = {};
  }
};

// The normal order is by value, but WaitFly and Flying can go straight to FlyDestroy when there is
// no target.
enum class ChainBulletStatus : int32_t { WaitFly = 0, Flying = 1, FlyReached = 2, FlyDestroy = 3 };

class LightChainBullet : public Bullet {
 public:
  static constexpr int32_t kTypeId = 5;

  LightChainBullet();
  std::string name() const override { return "LightChainBullet"; }
  int32_t GetTypeId() const override { return kTypeId; }
  void SelfDestroy(std::unique_ptr<Bullet> self) override;
  bool Create(const CreateBulletBaseParam& baseParam, const CreatLightChainBulletParam& lightChainParam);
  bool Update(FP now, FP deltaTime) override;
  void OnDestroy() override;

  ChainBulletStatus Status() const { return m_status; }
  // In link order; the last one is the link that is growing or was last to arrive.
  const std::vector<std::unique_ptr<LightChainNode>>& Chain() const { return m_listChain; }
  const TSVector& StartPos() const { return m_startPos; }
  // Dereferences without a check, so call it only between a successful Create and OnDestroy.
  const SkillElemLightChain& ElemData() const { return *m_elemData; }

  LightChainVisualInterface VisualInter;

 private:
  void SetStatus(ChainBulletStatus status);
  bool BindPosition(const TSVector& initPos);
  void SetStartPos(ActorEntity& actor);
  void SetCasterFirePosition(ActorEntity& actor, const SkillLightChainPosition& posData);
  void UpdateWaitFly();
  void UpdateFlying();
  void UpdateReached();
  ActorEntity* FindNextNearEnemyActor(const ActorEntitySideFilter& sides, const TSVector& centerPos, FP maxDist,
                                      const ActorEntity* ignoreActor);
  ActorEntity* FindNextNearEnemyActor(ActorEntity& centerActor, const ActorEntitySideFilter& sides, FP maxDist);
  void StartNewNode(const TSVector& startPos, ActorEntity* target);
  LightChainNode& CreateNewNode(ActorEntity* target);
  bool ProcessHitActor(FP now, ActorEntity& actor, const TSVector& dir);
  void OnHitTarget(ActorEntity& actor, const TSVector& dir);
  bool InReflectedList(const ActorEntity* actor) const;
  const SkillLightChainPosition& Pos() const { return *m_bulletData->m_position; }

  std::shared_ptr<const SkillElemLightChain> m_elemData;
  std::shared_ptr<const SkillLightChainData> m_bulletData;
  lumo::Ref<ActorEntity> m_lastHitActor;
  FP m_lastHitActorTime;
  FP m_impcatMinInteravl;
  FP m_startFlyTime;
  TSVector m_startPos;
  std::vector<std::unique_ptr<LightChainNode>> m_listChain;
  // Set only when the position data says FollowActor; otherwise the start point stays put.
  lumo::Ref<ActorEntity> m_bindActor;
  lumo::Ref<ActorEntity> m_firstSelectActor;
  ChainBulletStatus m_status = ChainBulletStatus::WaitFly;
  FP m_statusTime;
  FP m_damageRatio;
  // Actors the chain started from or linked to. Being listed lowers an actor's rank in the search
  // but does not rule it out.
  std::vector<lumo::Ref<ActorEntity>> m_reflectedList;
  // Scratch space for the search, emptied before and after use.
  FMultiList<ActorEntity*> m_listResult;
  HitInfo m_hitInfo;
  DamageInfo m_damageInfo;
};

}  // namespace BattleCore
