#pragma once

// Keep the engine objects of one actor in step: all animators of its models get each parameter change and a
// model shown later is brought to the remembered state; name plates follow a point above the actor at a readable
// size; a rider's bind point follows its mount's; animation events reach handlers by their integer id.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/render/Camera.h"
#include "Engine/tween/Curve.h"
#include "Support/OrderedMap.h"
#include "Support/Ref.h"

namespace LumoGame {

class ActorAnimatorAgent {
 public:
  // 1 updates bones only while visible, 0 always animates, 2 culls completely. The desktop animator always
  // animates, so the mode is remembered for the models' sake and changes nothing here.
  using CullingMode = int32_t;

  void AddAnimator(engine::Animator* animator);
  void RmvAnimator(engine::Animator* animator);
  void ClearAnimator() { m_listAnimator.clear(); }
  void Destroy() { ClearAnimator(); }

  void SetBool(int32_t id, bool value);
  void SetInteger(int32_t id, int32_t value);
  void SetFloat(int32_t id, float value);
  void SetLayerWeight(int32_t layer, int32_t weight);
  void SetTrigger(int32_t id);
  void ResetTrigger(int32_t id);
  void SetSpeed(float speed);
  void SetAnimCullingMode(CullingMode mode) { m_cullingMode = mode; }
  // Speed, then the remembered integers, bools, floats and layer weights.
  void RecoveryAnimator(engine::Animator* animator) const;
  void ReBindAnimator(engine::Animator* animator) const;
  void ClearAllValue();

  size_t AnimatorCount() const { return m_listAnimator.size(); }
  CullingMode GetCullingMode() const { return m_cullingMode; }

 private:
  template <class Fn>
  void ForEach(Fn&& fn) {
    for (const auto& animator : m_listAnimator) {
      if (animator) fn(*animator);
    }
  }

  std::vector<lumo::Ref<engine::Animator>> m_listAnimator;
  lumo::OrderedMap<int32_t, bool> m_boolMap;
  lumo::OrderedMap<int32_t, int32_t> m_intMap;
  lumo::OrderedMap<int32_t, float> m_floatMap;
  lumo::OrderedMap<int32_t, int32_t> m_layerMap;
  float m_speed = 1;
  CullingMode m_cullingMode = 1;
};

class ActorNameAgent : public std::enable_shared_from_this<ActorNameAgent> {
 public:
  // The first call also registers the agent with the pool.
  void Init(engine::Transform* rootTrans, engine::Transform* followTrans);
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);
  // The pool drops it at its next update.
  void Destroy();
  void LateUpdate(const engine::Camera* camera, const engine::Transform* cameraTrans);
  bool IsDestroyed() const { return m_destroy; }

  float m_hpPosY = 0;

 private:
  lumo::Ref<engine::Node> m_rootTrans;
  lumo::Ref<engine::Node> m_followTrans;
  bool m_visible = false;
  bool m_destroy = false;
  bool m_inited = false;
};

class ActorNameAgentPool {
 public:
  static void AddAgent(std::shared_ptr<ActorNameAgent> agent) { m_listAgent.push_back(std::move(agent)); }
  static int AgentCount() { return static_cast<int>(m_listAgent.size()); }
  static void SetCurrCamera(engine::Camera* camera);
  static void LateUpdate();

 private:
  static inline std::vector<std::shared_ptr<ActorNameAgent>> m_listAgent;
  static inline lumo::Ref<engine::Camera> m_currCamera;
};

class ActorBindTransformAgent {
 public:
  void SetBindTransform(engine::Transform* actorBind, engine::Transform* horseBind);
  void Unbind();
  bool IsValid() const { return m_tranActorBind && m_transHorseBind; }
  void LateUpdate();
  bool m_destroy = false;

 private:
  friend class ActorBindTransformPool;
  lumo::Ref<engine::Node> m_tranActorBind;
  lumo::Ref<engine::Node> m_transHorseBind;
};

class ActorBindTransformPool {
 public:
  static std::shared_ptr<ActorBindTransformAgent> CreateBindTransform();
  // The first call removes it; later calls do nothing.
  static void DestroyBindTranform(const std::shared_ptr<ActorBindTransformAgent>& agent);
  static int BindCount() { return static_cast<int>(m_listTransform.size()); }
  static void LateLoop();

 private:
  static inline std::vector<std::shared_ptr<ActorBindTransformAgent>> m_listTransform;
};

// Forwards the animation events named "OnAnimEventHandle" of its node's animator to handlers, by integer id.
class AnimEventBehaviour : public engine::Component {
 public:
  using Handler = std::function<void(int32_t)>;
  // Returns an id for RemoveEventHandle; a handler added twice runs twice.
  int AddEventHandle(Handler handler);
  void RemoveEventHandle(int id);
  void OnAnimEventHandle(int32_t eventId);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnEvent(const engine::AnimationEvent& event);

  std::vector<std::pair<int, Handler>> m_handle;
  int m_nextId = 0;
  int m_listenerId = 0;
  lumo::Ref<engine::Animator> m_animator;
};

// Carries one curve authored on an object template.
class AnimCurveObject : public engine::Component {
 public:
  engine::AnimationCurve m_animCurve;
};

}  // namespace LumoGame
