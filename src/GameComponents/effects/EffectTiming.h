#pragma once

// Components that effect templates carry to time their parts and to end cleanly. Times are seconds of scaled
// game time.

#include <cstdint>
#include <vector>

#include "Engine/scene/Component.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "GameComponents/ObjectList.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace LumoGame {

// After a delay, switches a target on or off, starts or stops its particles or its frame animation.
class EffectTimeDelay : public engine::Component {
 public:
  enum class EffectTimeDelayMode : int32_t {
    None = 0,
    ObjectOn = 1,
    ObjectOff = 2,
    EmitterOn = 3,
    EmitterOff = 4,
    AnimationStart = 5,
    AnimationStop = 6,
  };

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnEffectEventFire();

  EffectTimeDelayMode ModeSet = EffectTimeDelayMode::None;
  float timeDelay = 0;
  lumo::Ref<engine::Node> trans;  // the target's object

 private:
  void Animate(bool play);

  bool m_trigger = false;  // never cleared, so a disable after any fire puts the target back
  bool m_waitFrame = false;
};

// Lets an effect fade out: hides some parts at once, stops emission, plays end animations; enabling the effect
// again undoes the first two.
class EffectDestroyCtr : public engine::Component, public IEffectDestroy {
 public:
  void DelayDestroy() override;
  void PlayNormalAnimations() { SetDestroyParameter(false); }
  void SetDisapear();
  // `isStop` true switches emission on: the name is kept, the meaning is "emit".
  void SetParticalsStop(bool isStop);
  void PlayOverAnimations() { SetDestroyParameter(true); }
  void OnEnable() override;

  NodeList DestroyImmediatelyObjects;
  std::vector<lumo::Ref<engine::ParticleSystem>> DestroyLateParticles;
  std::vector<lumo::Ref<engine::Animator>> DestroyAnimators;

 private:
  void SetDestroyParameter(bool value);
  bool m_setDisappeared = false;
};

// Destroys its object a fixed time after it is enabled, after running the callbacks added to it once.
class DestroySelfAfterTime : public engine::Component {
 public:
  using LeftWork = lumo::Callback<void()>;

  void AddLeftWork(LeftWork work) { m_kLeftWork.push_back(std::move(work)); }
  void RemoveLeftWork(const LeftWork& work);
  void OnEnable() override;
  void OnDisable() override;

  float _timeToHide = 3;

 private:
  void Finish();
  std::vector<LeftWork> m_kLeftWork;
  int m_invoke = 0;
};

// Makes its object appear a fixed time after it has been enabled.
class Delay : public engine::Component {
 public:
  void OnEnable() override;
  void DelayFunc();

  float delayTime = 1;

 private:
  bool m_enableMySelf = false;
};

// Scales a trail's duration with its parent's x scale, and clears the trail when disabled.
class TrailRenderClear : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  float TrailTime = 0;

 private:
  engine::TrailRenderer* m_render = nullptr;
  lumo::Ref<engine::Node> m_parentTrans;
  float m_scaleFactorX = 1;
};

}  // namespace LumoGame
