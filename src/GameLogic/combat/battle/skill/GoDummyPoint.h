#pragma once

// Attach points of an actor's model: the bones named after the kernel's dummy points, looked up once per model
// and cached (misses included), and the placement helpers that effects, hits and buffs share.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/DummyPoint.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/effect/EffectPos.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine {
class Node;
}

namespace LumoGame {

class GameActor;

// A listener told when the bone of an attach point changes with the model.
struct GoDummyListenData {
  BattleCore::DummyPoint m_dummyPoint = BattleCore::DummyPoint::DM_NONE;
  lumo::Callback<void(BattleCore::DummyPoint, engine::Transform*)> m_action;
  engine::Transform* m_currTrans = nullptr;

  void Call(engine::Transform* trans);
};

class GoDummyPoint {
 public:
  engine::Transform* GetDummyPoint(BattleCore::DummyPoint dummyPoint);
  engine::Transform* GetDummyPoint(const std::string& name);
  // A new model root: the cache starts again and listeners hear of changed bones.
  void Refresh(engine::Transform* rootTransform);
  engine::Transform* Root() const;

 private:
  lumo::Ref<engine::Node> m_goRootTrans;
  // A null entry is a bone the model does not have.
  std::unordered_map<int32_t, lumo::Ref<engine::Node>> m_dummyCacheMap;
  std::vector<GoDummyListenData> m_listChangedListen;
};

// The float form of the kernel's attach parameter.
EffectVisualDummyParam MakeEffectVisualDummyParam(const BattleCore::SkillDummyParam& param);

// Placement at an actor's attach points.
class EffectUtil {
 public:
  static engine::Transform* GetDummyPointTransform(GameActor* actor, BattleCore::DummyPoint dummyPoint);
  static engine::Transform* GetDummyPointTransform(GameActor* actor, const std::string& name);
  // The named point's world position, or the actor's own position when its model lacks the bone.
  static engine::Vec3 GetDummyPointPosition(GameActor* actor, const std::string& name);
  static engine::Vec3 GetEffectPos(engine::Transform* transform, const EffectVisualDummyParam& param);

  // The attach points of an actor, kept while the actor lives.
  static GoDummyPoint* ActorDummyPoints(GameActor* actor);
  // Effects do not own their positions: a new one is handed to the next create call, then `KeepEffectPos` with
  // the id it returned keeps it (and the actor's view of it) until that effect has ended.
  static EffectPos* NewActorEffectPos(GameActor* actor, const BattleCore::SkillDummyParam& param, bool isSelfAxis);
  static EffectPos* NewActorEffectPos(GameActor* actor, const std::string& dummyName, const engine::Vec3& offset);
  static uint64_t KeepEffectPos(uint64_t effectId);
  // Forgets the attach points of destroyed actors and the positions of ended effects.
  static void Prune();
  static void ClearAll();
  static size_t LiveEffectPosCount();
};

}  // namespace LumoGame
