#pragma once

// Where a following or line effect sits: an attach point of an actor, or of a plain engine object, plus an offset
// turned and scaled by the attach point's transform.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "BattleCore/actors/DummyPoint.h"
#include "Engine/scene/Transform.h"
#include "Support/Ref.h"

namespace engine {
class Node;
}
namespace BattleCore {
class SkillDummyParam;
}

namespace LumoGame {

using BattleCore::SkillDummyParam;

// An attach point and an offset from it.
struct EffectVisualDummyParam {
  BattleCore::DummyPoint m_pos = BattleCore::DummyPoint::DM_NONE;
  engine::Vec3 m_posOffset{0};
};

// What an effect needs of an actor. The battle actor implements it; `EffectPos` keeps the actor's life token as
// well, so a destroyed actor reads as absent.
class IEffectActor {
 public:
  virtual ~IEffectActor() = default;
  virtual bool IsModelVisible() const = 0;
  // The transform of an attach point of the actor's model, or null.
  virtual engine::Transform* GetDummyPoint(BattleCore::DummyPoint point) const = 0;
  // The kernel's facing of the actor, as a float vector.
  virtual engine::Vec3 KernelForward() const = 0;
};

struct EffectPose {
  engine::Vec3 position{0};
  engine::Quat rotation{1, 0, 0, 0};
};

class EffectPos {
 public:
  virtual ~EffectPos() = default;

  // The actor must be alive while this is called; the position reads empty once it is destroyed.
  template <class Actor>
  void Init(Actor* actor, const SkillDummyParam& param, bool isSelfAxis = false) {
    InitActor(actor, actor ? actor->Token() : nullptr, param, isSelfAxis);
  }
  template <class Actor>
  void Init(Actor* actor, const std::string& dummyName, float offsetX, float offsetY, float offsetZ) {
    InitActorByName(actor, actor ? actor->Token() : nullptr, dummyName, engine::Vec3(offsetX, offsetY, offsetZ));
  }
  void Clear();

  virtual std::optional<engine::Vec3> GetWorldPos() const;
  virtual std::optional<EffectPose> GetWorldPosRot() const;

  bool IsActorPos() const { return m_isActorPos; }
  const EffectVisualDummyParam& DummyParam() const { return m_dmParam; }

  // The attach point's position plus the offset turned and scaled by the point's transform.
  static engine::Vec3 GetEffectPos(const engine::Transform& point, const EffectVisualDummyParam& param);

 protected:
  bool m_isActorPos = false;
  EffectVisualDummyParam m_dmParam;

 private:
  void InitActor(IEffectActor* actor, std::shared_ptr<lumo::LifeToken> token, const SkillDummyParam& param,
                 bool isSelfAxis);
  void InitActorByName(IEffectActor* actor, std::shared_ptr<lumo::LifeToken> token, const std::string& dummyName,
                       const engine::Vec3& offset);
  engine::Transform* ActorPoint() const;

  IEffectActor* m_target = nullptr;
  std::shared_ptr<lumo::LifeToken> m_targetToken;
};

// The same rule for a plain engine object: the attach point is its child named after the point's bone.
class EffectPosEx : public EffectPos {
 public:
  void Init(engine::Node* target, const SkillDummyParam& param);
  engine::Node* TargetActor() const;

  std::optional<engine::Vec3> GetWorldPos() const override;
  std::optional<EffectPose> GetWorldPosRot() const override;

 private:
  engine::Transform* PointTransform() const;

  lumo::Ref<engine::Node> m_target;
};

}  // namespace LumoGame
